// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velkora {

// A number as the evaluations print it in a fixed-width field.
struct TableNumber {
  double Value = 0;
  bool Estimated = false;  // "#" stood in place of the full stop
};

// The field, blanks at both ends allowed, read as [+|-]digits[.digits][(E|e)[+|-]digits], at
// least one digit before or after the full stop, and estimated with "#" either in place of the
// full stop ("-24580#", "12#5") or after the number ("8.3#", "3.310e-5#"), never both. Anything
// else, an empty field included, is no number. The value is NumericPrefixValue's.
std::optional<TableNumber> ReadTableNumber(std::string_view Field);

// Text with every control character, and every byte that is not part of valid UTF-8, written
// as \xNN: safe to put before a user in a message or on a terminal.
std::string PrintableText(std::string_view Text);

}  // namespace velkora
