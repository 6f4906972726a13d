// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "sheet/NuclideSheet.h"
#include "sheet/Rgb.h"

namespace velkora {

// A status line that tells of no error.
inline constexpr Rgb StatusGrey{96, 96, 96};

// A text as a panel draws it. An empty tooltip is none; in the list of states, the cell's own
// text, which a narrow column may cut.
struct PanelText {
  std::string Text;
  Rgb Colour = Black;
  std::string ToolTip{};
  friend bool operator==(const PanelText&, const PanelText&) = default;
};

// A value: red when it is an estimate.
inline PanelText ValueText(const SheetValue& Value) {
  return {Value.Text, Value.Estimated ? Red : Black, Value.ToolTip};
}

// A heading: red when the tables are of mixed editions.
inline PanelText HeadingText(const StatusLine& Line) {
  return {Line.Text, Line.Error ? Red : Black};
}

// A status line: red for a table that is there but cannot be read, else grey.
inline PanelText StatusText(const StatusLine& Line) {
  return {Line.Text, Line.Error ? Red : StatusGrey};
}

}  // namespace velkora
