// SPDX-License-Identifier: MIT
#include "names/NuclideNames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "quantities/Elements.h"

namespace velkora {
namespace {

// Turns either outcome into the text the cases expect, so one string comparison checks the key or
// the reason and a failure shows both sides. A key gives Z and A, plus a blank and the state when
// State is not empty, as in "43 99 m" for Tc-99m. A NoNuclide gives "no nuclide: " followed by its
// Reason.
std::string Describe(const std::variant<NamedKey, NoNuclide>& Read) {
  if (const auto* None = std::get_if<NoNuclide>(&Read)) return "no nuclide: " + None->Reason;
  const auto& Key = std::get<NamedKey>(Read);
  return std::to_string(Key.Z) + " " + std::to_string(Key.A) +
         (Key.State.empty() ? "" : " " + Key.State);
}

struct NameCase {
  const char* Typed;
  const char* Read;  // "Z A state", or "no nuclide: " and the reason
  friend void PrintTo(const NameCase& Case, std::ostream* Out) { *Out << Case.Typed; }
};

class ReadNuclideNameTest : public testing::TestWithParam<NameCase> {};

// The cases expect a second isomer written m2 to come back as state "n", while m3 stays "m3". A
// blank may stand for the hyphen, and English names may stand for symbols in any letter case.
TEST_P(ReadNuclideNameTest, ReadsWhatThePhysicistTyped) {
  EXPECT_EQ(Describe(ReadNuclideName(GetParam().Typed)), GetParam().Read);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Names, ReadNuclideNameTest, testing::Values(
    // The command's forms.
    NameCase{"U-235", "92 235"}, NameCase{"235U", "92 235"}, NameCase{"Fe56", "26 56"},
    NameCase{"fe-56", "26 56"}, NameCase{"26,56", "26 56"}, NameCase{" 26 , 56 ", "26 56"},
    NameCase{"99mTc", "43 99 m"}, NameCase{"Tc-99m", "43 99 m"}, NameCase{"178m2Hf", "72 178 n"},
    NameCase{"Hf-178m2", "72 178 n"}, NameCase{"Hf-178m3", "72 178 m3"},
    NameCase{"1n", "0 1"}, NameCase{"16N", "7 16"}, NameCase{"16mN", "7 16 m"},
    // Blanks for the hyphen, and English names.
    NameCase{"Iron 56", "26 56"}, NameCase{"56 Fe", "26 56"}, NameCase{"  iron   56 ", "26 56"},
    NameCase{"iron - 56", "26 56"}, NameCase{"uranium-235", "92 235"},
    NameCase{"URANIUM235", "92 235"}, NameCase{"technetium-99m", "43 99 m"},
    NameCase{"aluminium-27", "13 27"}, NameCase{"Aluminum 27", "13 27"},
    NameCase{"caesium-137", "55 137"}, NameCase{"cesium-137", "55 137"},
    NameCase{"sulfur-32", "16 32"}, NameCase{"Sulphur-32", "16 32"},
    NameCase{"oganesson-294", "118 294"}, NameCase{"neutron-1", "0 1"},
    // What names no nuclide, with the parser's own reasons.
    NameCase{"Xx-56", "no nuclide: unknown element symbol \"Xx\""},
    NameCase{"ironium-56", "no nuclide: unknown element symbol \"ironium\""},
    NameCase{"Fe", "no nuclide: no mass number"}, NameCase{"iron", "no nuclide: no mass number"},
    NameCase{"56", "no nuclide: no element symbol"}, NameCase{"", "no nuclide: empty query"},
    NameCase{"Fe 56 2", "no nuclide: not a nuclide name"},
    NameCase{"Fe-99999", "no nuclide: mass number out of range"},
    NameCase{"26,", "no nuclide: not a nuclide name"}));
// clang-format on

// Every element by its symbol and by its name in any case, each name of one element only.
TEST(ElementNamesTest, EveryElementIsReadByItsSymbolAndItsName) {
  // Starts at Z = 0, which the cases read as the neutron; value() throws unless every Z up to
  // HeaviestElement has both a name and a symbol.
  for (int Z = 0; Z <= HeaviestElement; ++Z) {
    const std::string Name(ElementName(Z).value());
    std::string Upper = Name;
    // Shifting by 'a' - 'A' gives upper case only for lowercase ASCII letters, so this relies on
    // ElementName giving lowercase names, as the next test shows.
    for (char& C : Upper) C = static_cast<char>(C - 'a' + 'A');
    EXPECT_EQ(ZOfElementName(Name), Z) << Name;
    EXPECT_EQ(ZOfElementName(Upper), Z) << Upper;
    // Mass number 300 is used for every element, so the reader must accept it whatever the Z;
    // "Fe-99999" is the case that falls out of range.
    EXPECT_EQ(Describe(ReadNuclideName(Name + "-300")), std::to_string(Z) + " 300") << Name;
    const std::string Symbol(ElementSymbol(Z).value());
    EXPECT_EQ(Describe(ReadNuclideName("300" + Symbol)), std::to_string(Z) + " 300") << Symbol;
  }
  EXPECT_EQ(ElementName(HeaviestElement + 1), std::nullopt);
  EXPECT_EQ(ElementName(-1), std::nullopt);
  // A known name with one letter more, or an empty name, matches no element.
  EXPECT_EQ(ZOfElementName("irons"), std::nullopt);
  EXPECT_EQ(ZOfElementName(""), std::nullopt);
}

TEST(ElementNamesTest, NamesAsTheNuclidesAreCalled) {
  EXPECT_EQ(ElementName(1), "hydrogen");
  EXPECT_EQ(ElementName(26), "iron");
  EXPECT_EQ(ElementName(55), "caesium");
  EXPECT_EQ(ElementName(74), "tungsten");
  EXPECT_EQ(ElementName(92), "uranium");
  EXPECT_EQ(ElementName(118), "oganesson");
}

}  // namespace
}  // namespace velkora
