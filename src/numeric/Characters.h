// SPDX-License-Identifier: MIT
#pragma once

namespace velkora {

// The tables are ASCII: their digits and letters are these, whatever the locale says.
constexpr bool IsDigit(char C) {
  return C >= '0' && C <= '9';
}

constexpr bool IsLetter(char C) {
  return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z');
}

}  // namespace velkora
