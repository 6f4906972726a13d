// SPDX-License-Identifier: MIT
#include "quantities/Elements.h"

#include "numeric/Characters.h"

#include <array>

namespace velkora {
namespace {

// clang-format off
constexpr std::array<std::string_view, HeaviestElement + 1> Symbols{
    "n",
    "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",
    "S",  "Cl", "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn",
    "Ga", "Ge", "As", "Se", "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh",
    "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe", "Cs", "Ba", "La", "Ce", "Pr", "Nd",
    "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf", "Ta", "W",  "Re",
    "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th",
    "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr", "Rf", "Db",
    "Sg", "Bh", "Hs", "Mt", "Ds", "Rg", "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og"};
// clang-format on

}  // namespace

std::optional<std::string_view> ElementSymbol(int Z) {
  if (Z < 0 || Z > HeaviestElement) return std::nullopt;
  return Symbols[static_cast<std::size_t>(Z)];
}

std::optional<std::string> NuclideName(int Z, int A) {
  const auto Symbol = ElementSymbol(Z);
  if (!Symbol || A < 1) return std::nullopt;
  if (Z == 0 && A == 1) return std::string(*Symbol);
  return SuperscriptNumber(A) + std::string(*Symbol);
}

}  // namespace velkora
