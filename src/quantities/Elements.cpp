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

// Indexed by Z like Symbols, with entry 0 for the neutron.
constexpr std::array<std::string_view, HeaviestElement + 1> Names{
    "neutron",
    "hydrogen",     "helium",      "lithium",     "beryllium",   "boron",       "carbon",
    "nitrogen",     "oxygen",      "fluorine",    "neon",        "sodium",      "magnesium",
    "aluminium",    "silicon",     "phosphorus",  "sulfur",      "chlorine",    "argon",
    "potassium",    "calcium",     "scandium",    "titanium",    "vanadium",    "chromium",
    "manganese",    "iron",        "cobalt",      "nickel",      "copper",      "zinc",
    "gallium",      "germanium",   "arsenic",     "selenium",    "bromine",     "krypton",
    "rubidium",     "strontium",   "yttrium",     "zirconium",   "niobium",     "molybdenum",
    "technetium",   "ruthenium",   "rhodium",     "palladium",   "silver",      "cadmium",
    "indium",       "tin",         "antimony",    "tellurium",   "iodine",      "xenon",
    "caesium",      "barium",      "lanthanum",   "cerium",      "praseodymium", "neodymium",
    "promethium",   "samarium",    "europium",    "gadolinium",  "terbium",     "dysprosium",
    "holmium",      "erbium",      "thulium",     "ytterbium",   "lutetium",    "hafnium",
    "tantalum",     "tungsten",    "rhenium",     "osmium",      "iridium",     "platinum",
    "gold",         "mercury",     "thallium",    "lead",        "bismuth",     "polonium",
    "astatine",     "radon",       "francium",    "radium",      "actinium",    "thorium",
    "protactinium", "uranium",     "neptunium",   "plutonium",   "americium",   "curium",
    "berkelium",    "californium", "einsteinium", "fermium",     "mendelevium", "nobelium",
    "lawrencium",   "rutherfordium", "dubnium",   "seaborgium",  "bohrium",     "hassium",
    "meitnerium",   "darmstadtium", "roentgenium", "copernicium", "nihonium",   "flerovium",
    "moscovium",    "livermorium", "tennessine",  "oganesson"};

// A second spelling and the Z it stands for.
struct OtherSpelling {
  std::string_view Name;
  int Z;
};

// IUPAC accepts both spellings of these.
constexpr std::array<OtherSpelling, 3> OtherSpellings{
    {{"aluminum", 13}, {"sulphur", 16}, {"cesium", 55}}};
// clang-format on

bool SameLetters(std::string_view Lower, std::string_view Typed) {
  // Strings of different lengths never match.
  if (Lower.size() != Typed.size()) return false;
  for (std::size_t I = 0; I < Lower.size(); ++I) {
    const char C = Typed[I];
    // Only the ASCII capitals of Typed are lowered; Lower must already be lower case. "Carbon" and
    // "CARBON" both match "carbon".
    if (Lower[I] != (C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C)) return false;
  }
  return true;
}

// The lone neutron, A = 1 with symbol "n", is written without its mass number.
constexpr int FreeNeutronA = 1;
constexpr std::string_view NeutronSymbol = "n";

// A state's letter raised where it has a raised form; digits are no letter of a state.
std::string RaisedLetter(std::string_view Letter) {
  // A letter equal to a plain form, not starting with a digit, gets that form's raised text; any
  // other letter is returned as it is.
  for (const auto& [Plain, Up] : RaisedForms)
    if (Letter == Plain && !IsDigit(Letter.front())) return std::string(Up);
  return std::string(Letter);
}

}  // namespace

std::optional<std::string_view> ElementSymbol(int Z) {
  // Z runs from 0 to HeaviestElement, and 0 gives "n".
  if (Z < 0 || Z > HeaviestElement) return std::nullopt;
  return Symbols[static_cast<std::size_t>(Z)];
}

std::optional<std::string_view> ElementName(int Z) {
  if (Z < 0 || Z > HeaviestElement) return std::nullopt;
  return Names[static_cast<std::size_t>(Z)];
}

// Standard names are tried before the other spellings, ignoring the case of what was typed.
// "Aluminum" gives 13, "neutron" gives 0, and an unknown name gives nothing.
std::optional<int> ZOfElementName(std::string_view Name) {
  for (std::size_t Z = 0; Z < Names.size(); ++Z)
    if (SameLetters(Names[Z], Name)) return static_cast<int>(Z);
  for (const OtherSpelling& Other : OtherSpellings)
    if (SameLetters(Other.Name, Name)) return Other.Z;
  return std::nullopt;
}

std::string PlainName(int A, std::string_view Symbol) {
  // With no state: 12 and "C" give "12C".
  return PlainStateName(A, "", Symbol);
}

std::string PlainStateName(int A, std::string_view State, std::string_view Symbol) {
  // The mass number, the state as given, then the symbol: 180, "m" and "Ta" give "180mTa".
  return std::to_string(A) + std::string(State) + std::string(Symbol);
}

std::string RaisedName(int A, std::string_view Symbol) {
  return RaisedStateName(A, "", Symbol);
}

std::string RaisedStateName(int A, std::string_view State, std::string_view Symbol) {
  // Only a lone neutron with no state drops its number. A = 2 with "n" still gets a raised 2.
  if (A == FreeNeutronA && Symbol == NeutronSymbol && State.empty()) return std::string(Symbol);
  return SuperscriptNumber(A) + RaisedLetter(State) + std::string(Symbol);
}

std::optional<std::string> RaisedNameOfZ(int Z, int A) {
  const auto Symbol = ElementSymbol(Z);
  // An unknown Z or an A below 1 gives nothing. For example, Z = 6 with A = 12 gives a raised 12
  // before "C", and Z = 0 with A = 1 gives "n".
  if (!Symbol || A < 1) return std::nullopt;
  return RaisedName(A, *Symbol);
}

}  // namespace velkora
