// SPDX-License-Identifier: MIT
#include "window/Form1Layout.h"

namespace velkora {
namespace {

constexpr FontSpec WindowDefault{};
constexpr FontSpec Input{11.25, false};
constexpr Rgb FindFace{255, 224, 192};
constexpr Rgb CopyFace{192, 192, 255};
constexpr Rgb EndFace{255, 192, 192};
constexpr Rgb NoteBackground{255, 255, 255};
constexpr Rgb SymbolText{0, 0, 192};

// Rows start 1080 twips down and step 600, so row 4's top is 1080 + 600 × 4 = 3480; with a height
// of 375 it ends at 3855, above Label7 and cmdEnd at 4080.
constexpr int RowTop(int Row) {
  return 1080 + 600 * Row;
}

using enum ControlName;
using enum ControlKind;

// clang-format off
// The designed controls; one row of the quantity arrays per slot, 600 twips apart.
constexpr ControlLayout Caption(int Row, int TabIndex) {
  // One caption label per row, element Row of the Label3 array. It is bold at 9.75 points,
  // right-aligned against its value box, and designed with no text.
  return {{Label3, Row},   Label,   120,  RowTop(Row), 1815, 375, "",     {9.75, true},  TextAlign::Right,  {},       {}, TabIndex};
}
constexpr ControlLayout Value(int Row, int TabIndex) {
  // The trailing true sets ReadOnly. Rows 0 to 3 take tab indexes 3 to 6, right after cmdFind's 2;
  // row 4's box takes 17, after cmdEnd's 16. Across the 24 controls other than Line1, the indexes
  // 0 to 23 each occur once, and Line1 takes -1.
  return {{txtValue, Row}, TextBox, 2160, RowTop(Row), 2055, 375, "",     Input,         TextAlign::Right,  {},       {}, TabIndex, true};
}
constexpr ControlLayout Copy(int Row, int TabIndex) {
  // A copy button to the right of each row's value box, element Row of the cmdCopy array, drawn on
  // CopyFace.
  return {{cmdCopy, Row},  Button,  4440, RowTop(Row), 615,  375, "copy", WindowDefault, TextAlign::Centre, CopyFace, {}, TabIndex};
}

//  control     kind     left  top   width height text          font           align              background      foreground  tab
constexpr std::array<ControlLayout, 25> Controls{{
    {{Label1},  Label,   240,  240,  375,  375,   "Z",          {14.25, true}, TextAlign::Centre, {},             {},         7},
    {{txtZ},    TextBox, 600,  240,  735,  375,   "",           Input,         TextAlign::Right,  {},             {},         0},
    {{Label2},  Label,   1440, 240,  375,  375,   "A",          {14.25, true}, TextAlign::Centre, {},             {},         8},
    {{txtA},    TextBox, 1800, 240,  735,  375,   "",           Input,         TextAlign::Right,  {},             {},         1},
    {{cmdFind}, Button,  2880, 240,  855,  375,   "Find",       WindowDefault, TextAlign::Centre, FindFace,       {},         2},
    {{Label8},  Label,   4200, 240,  855,  495,   "",           {20.25, true}, TextAlign::Centre, {},             SymbolText, 11},
    {{Line1},   Line,    120,  840,  5280, 0,     "",           WindowDefault, TextAlign::Left,   {},             {},         -1},
    Caption(0, 9),  Caption(1, 18), Caption(2, 19), Caption(3, 20), Caption(4, 21),
    Value(0, 3),    Value(1, 4),    Value(2, 5),    Value(3, 6),    Value(4, 17),
    Copy(0, 12),    Copy(1, 13),    Copy(2, 14),    Copy(3, 15),    Copy(4, 22),
    {{Label7},  Label,   240,  4080, 3975, 495,   "",           WindowDefault, TextAlign::Left,   NoteBackground, Red,        10},
    {{cmdEnd},  Button,  4440, 4080, 735,  495,   "End",        WindowDefault, TextAlign::Centre, EndFace,        {},         16},
    {{Label4},  Label,   0,    4800, 855,  255,   "Ver. 1.0 b", WindowDefault, TextAlign::Left,   {},             {},         23},
}};
// clang-format on

}  // namespace

// Hands out the one static table, so the reference stays valid for the whole program. It holds 7
// single controls, then 5 each of Label3, txtValue and cmdCopy, then 3 more: 25 in all.
const std::array<ControlLayout, 25>& Form1Controls() {
  return Controls;
}

// An array's elements share one name: txtValue with index 0 to 4 all give "txtValue", since only
// the ControlName is looked at.
std::string_view ControlNameText(ControlName Name) {
  switch (Name) {
    case Label1:
      return "Label1";
    case txtZ:
      return "txtZ";
    case Label2:
      return "Label2";
    case txtA:
      return "txtA";
    case cmdFind:
      return "cmdFind";
    case Label8:
      return "Label8";
    case Line1:
      return "Line1";
    case Label3:
      return "Label3";
    case txtValue:
      return "txtValue";
    case cmdCopy:
      return "cmdCopy";
    case Label7:
      return "Label7";
    case cmdEnd:
      return "cmdEnd";
    case Label4:
      return "Label4";
  }
  // Reached only for a value outside the enumerators, such as an integer cast to ControlName; the
  // result is then an empty view.
  return {};
}

}  // namespace velkora
