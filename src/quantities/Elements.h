// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velkora {

// The heaviest element the evaluations name: oganesson.
inline constexpr int HeaviestElement = 118;

// The element symbol of Z as the tables write it, "n" for the neutron (Z = 0); nothing outside
// 0 to HeaviestElement.
std::optional<std::string_view> ElementSymbol(int Z);

// The element's English name in lower case, IUPAC's spelling ("iron", "aluminium"), "neutron"
// for Z = 0; nothing outside 0 to HeaviestElement.
std::optional<std::string_view> ElementName(int Z);

// Z of an English element name, regardless of case; IUPAC's alternative spellings too
// ("aluminum", "cesium", "sulphur").
std::optional<int> ZOfElementName(std::string_view Name);

// What stands for the symbol of a Z that has none.
inline constexpr std::string_view UnknownSymbol = "?";

// The names of nuclides and states, mass number first. The plain ones are typed and printed by
// the tables and the command; the raised ones are shown. The free neutron is "n" raised, "1n"
// plain, as NUBASE prints it.

// "56Fe".
std::string PlainName(int A, std::string_view Symbol);

// "99mTc", "178nHf": the mass number, the state's letter and the symbol; PlainName for no letter.
std::string PlainStateName(int A, std::string_view State, std::string_view Symbol);

// "⁵⁶Fe", "¹H", "n" (UTF-8): the mass number in superscript digits.
std::string RaisedName(int A, std::string_view Symbol);

// "⁹⁹ᵐTc", "¹⁷⁸ⁿHf": the mass number and the state's letter raised; a letter without a raised
// form ("⁹⁰qNb") or a numbered isomer ("¹⁷⁸m3Hf") as it stands. RaisedName for no letter.
std::string RaisedStateName(int A, std::string_view State, std::string_view Symbol);

// RaisedName with the symbol of Z; nothing for a Z without a symbol or an A below 1.
std::optional<std::string> RaisedNameOfZ(int Z, int A);

}  // namespace velkora
