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

// The nuclide written with its mass number in superscript digits (UTF-8), "⁵⁶Fe", "¹H", and the
// neutron as "n"; nothing for a Z without a symbol or an A below 1.
std::optional<std::string> NuclideName(int Z, int A);

}  // namespace velkora
