// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "window/Form1Layout.h"

namespace velkora {

// What the handlers ask of the window's controls. Texts are UTF-8; a CR LF is a line break.
class FormControls {
 public:
  virtual ~FormControls() = default;
  virtual std::string Text(ControlId Box) const = 0;
  virtual void SetText(ControlId Control, std::string_view Text) = 0;
  virtual void SetVisible(ControlId Control, bool Visible) = 0;
  virtual void SetTextColour(ControlId Box, Rgb Colour) = 0;
  // An empty text removes the tooltip.
  virtual void SetToolTip(ControlId Control, std::string_view Text) = 0;
  virtual void SetFocus(ControlId Control) = 0;
  // 3 (InputMethodOff): no input method, digits expected.
  virtual void SetInputMode(ControlId Box, int Mode) = 0;
};

inline constexpr int InputMethodOff = 3;

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void ClearClipboard() = 0;
  virtual void SetClipboardText(std::string_view Text) = 0;
};

class ProgramEnd {
 public:
  virtual ~ProgramEnd() = default;
  // Ends the program at once: no handler runs after it.
  virtual void EndProgram() = 0;
};

}  // namespace velkora
