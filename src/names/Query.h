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
// stays in Symbol, since only the table's symbols tell "16mN" from a symbol "mN". An isomer
// numbered as physicists write it ("178m2Hf", "Hf-178m2") is Isomer: no symbol holds a digit.
struct SymbolAndA {
  std::string Symbol;
  std::int16_t A = 0;
  std::optional<char> State{};  // lower case
  std::optional<int> Isomer{};  // 2 of "m2"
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

// C in lower case, when it is an ASCII letter.
char AsciiLower(char C);

// Whether NUBASE names states with C: "m", "n", "p", "q", "r", "x", "i", "j".
bool IsStateLetter(char C);

// The state an isomer's number names: NUBASE's "m" for m1 and "n" for m2. NUBASE gives the
// further isomers no fixed letter (its "p" may be a level), so "m3" and beyond stay as written
// and name no state.
std::string IsomerState(int Number);

// Whether State is such a numbered isomer that names no NUBASE state: "m3".
bool IsUnnamedIsomer(std::string_view State);

}  // namespace velkora
