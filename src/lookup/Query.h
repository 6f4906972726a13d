// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace velkora {

// "56Fe", "Fe56", "Fe-56", "fe-56": a symbol, to be looked up in the table, and A. A state
// letter after the mass number ("Tc-99m", "Tc99m") is State; one before the symbol ("99mTc")
// stays in Symbol, since only the table's symbols tell "16mN" from a symbol "mN".
struct SymbolAndA {
  std::string Symbol;
  std::int16_t A = 0;
  std::optional<char> State{};  // lower case
  friend bool operator==(const SymbolAndA&, const SymbolAndA&) = default;
};

// "26,56".
struct ZAndA {
  std::int16_t Z = 0;
  std::int16_t A = 0;
  friend bool operator==(const ZAndA&, const ZAndA&) = default;
};

// A text that names no nuclide, and why.
struct NoNuclide {
  std::string Reason;
  friend bool operator==(const NoNuclide&, const NoNuclide&) = default;
};

using ParsedQuery = std::variant<SymbolAndA, ZAndA, NoNuclide>;

// Blanks and tabs at both ends of Text do not matter.
ParsedQuery ParseQuery(std::string_view Text);

// Text without blanks, tabs and a line's CR at both ends.
std::string_view TrimQuery(std::string_view Text);

// C in lower case, when it is an ASCII letter.
char AsciiLower(char C);

// Whether NUBASE names states with C: "m", "n", "p", "q", "r", "x", "i", "j".
bool IsStateLetter(char C);

// The nuclide's name in the "56Fe" form.
std::string NuclideName(std::int16_t A, std::string_view Symbol);

}  // namespace velkora
