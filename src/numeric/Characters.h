// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace velkora {

// The tables are ASCII: their digits and letters are these, whatever the locale says.
constexpr bool IsDigit(char C) {
  return C >= '0' && C <= '9';
}

constexpr bool IsLetter(char C) {
  return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z');
}

// Number in raised digits (UTF-8), "⁵⁶", "⁻²¹": mass numbers and powers of ten.
inline std::string SuperscriptNumber(long long Number) {
  static constexpr std::array<std::string_view, 10> Digits{"⁰", "¹", "²", "³", "⁴",
                                                           "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string Raised = Number < 0 ? "⁻" : "";
  for (const char Digit : std::to_string(Number < 0 ? -Number : Number))
    Raised += Digits[static_cast<std::size_t>(Digit - '0')];
  return Raised;
}

// The letters NUBASE gives states and their raised forms; "q" has none in common fonts, so a
// front end that can raise text draws it raised itself.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 17> RaisedForms = {{
    {"0", "⁰"},
    {"1", "¹"},
    {"2", "²"},
    {"3", "³"},
    {"4", "⁴"},
    {"5", "⁵"},
    {"6", "⁶"},
    {"7", "⁷"},
    {"8", "⁸"},
    {"9", "⁹"},
    {"m", "ᵐ"},
    {"n", "ⁿ"},
    {"p", "ᵖ"},
    {"r", "ʳ"},
    {"x", "ˣ"},
    {"i", "ⁱ"},
    {"j", "ʲ"},
}};

}  // namespace velkora
