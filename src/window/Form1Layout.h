// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "sheet/Rgb.h"

namespace velkora {

enum class ControlName {
  Label1,
  txtZ,
  Label2,
  txtA,
  cmdFind,
  Label8,
  Line1,
  Label3,
  txtValue,
  cmdCopy,  // index arrays 0 to 4, one row per quantity
  Label7,
  cmdEnd,
  Label4,
};

struct ControlId {
  ControlName Name;
  int Index = 0;
  friend constexpr bool operator==(const ControlId&, const ControlId&) = default;
};

enum class ControlKind { Label, TextBox, Button, Line };
enum class TextAlign { Left, Centre, Right };

struct FontSpec {
  double Points = 0;  // 0: the window's default font
  bool Bold = false;
};

// One control as designed. Geometry is in twips (15 to a pixel); a line runs from
// (Left, Top) to (Left + Width, Top + Height).
struct ControlLayout {
  ControlId Id;
  ControlKind Kind;
  int Left, Top, Width, Height;
  std::string_view Text;
  FontSpec Font;
  TextAlign Align = TextAlign::Left;
  std::optional<Rgb> Background;  // none: the window shows through (labels) or the default
  std::optional<Rgb> Foreground;
  int TabIndex = -1;  // -1: none; labels and the line never take the focus
  bool ReadOnly = false;
};

inline constexpr int TwipsPerPixel = 15;

struct WindowLayout {
  std::string_view Caption = "Velkora";
  int ClientWidth = 5580, ClientHeight = 4965;  // twips
  Rgb Background{255, 255, 192};
};

inline constexpr WindowLayout Form1Window{};

// The controls of Form1, in the order they are created.
const std::array<ControlLayout, 25>& Form1Controls();

// "txtZ", "txtValue": the name a control (or its array) is known by.
std::string_view ControlNameText(ControlName Name);

}  // namespace velkora
