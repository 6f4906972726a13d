// SPDX-License-Identifier: MIT
#include "quantities/Elements.h"

#include <gtest/gtest.h>

#include <set>

#include "masstable/MassTable.h"
#include "platform/SystemFileInput.h"
#include "quantities/ReactionEnergies.h"

namespace velkora {
namespace {

// Every keyed line of the shipped mass table is read. The table's symbol must agree with
// ElementSymbol for its Z, and all Z from 0 to HeaviestElement must occur. The loop ends when
// ReadLine returns a true value or reports the file's end.
TEST(ElementSymbolTest, AgreesWithEveryRecordOfTheShippedMassTable) {
  SystemFileInput Files;
  auto Opened = Files.OpenForInput(VELKORA_SHIPPED_TABLE);
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<TextFile>>(Opened));
  TextFile& File = *std::get<std::unique_ptr<TextFile>>(Opened);
  std::set<int> Elements;
  std::string_view Line;
  bool FileEnd = false;
  while (!ReadLine(File, Line, FileEnd) && !FileEnd) {
    const auto Key = RecordKeyOf(Line, MassTableKey);
    // The key reader must not fail on any line of the shipped table; the streamed line names the
    // one it failed on.
    ASSERT_TRUE(std::holds_alternative<std::optional<RecordKey>>(Key)) << Line;
    const auto& Record = std::get<std::optional<RecordKey>>(Key);
    // Lines with no record key, such as headings, carry no symbol to check.
    if (!Record) continue;
    EXPECT_EQ(ElementSymbol(Record->Key.Z), Record->Symbol) << Line;
    Elements.insert(Record->Key.Z);
  }
  // Set size, smallest and largest Z together prove there is no gap. A set of HeaviestElement + 1
  // distinct values from 0 to HeaviestElement must hold each one of them.
  EXPECT_EQ(Elements.size(), static_cast<std::size_t>(HeaviestElement + 1));
  EXPECT_EQ(*Elements.begin(), 0);
  EXPECT_EQ(*Elements.rbegin(), HeaviestElement);
  // Z just outside the range at either end has no symbol.
  EXPECT_EQ(ElementSymbol(-1), std::nullopt);
  EXPECT_EQ(ElementSymbol(HeaviestElement + 1), std::nullopt);
}

// PrintTo makes test output show the case's name instead of its raw bytes.
struct NameCase {
  const char* Name;
  int Z, A;
  std::optional<std::string> Expected;
  friend void PrintTo(const NameCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class RaisedNameOfZTest : public testing::TestWithParam<NameCase> {};

// The mass number is raised, then the symbol follows. A neutron alone is "n", two neutrons are
// "²n", and A below 1, negative Z or Z beyond the heaviest element give no name.
TEST_P(RaisedNameOfZTest, Nuclide) {
  EXPECT_EQ(RaisedNameOfZ(GetParam().Z, GetParam().A), GetParam().Expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, RaisedNameOfZTest,
    testing::Values(
        NameCase{"Iron56", 26, 56, "⁵⁶Fe"},
        NameCase{"Neutron", 0, 1, "n"},
        NameCase{"Hydrogen1", 1, 1, "¹H"},
        NameCase{"Tritium", 1, 3, "³H"},
        NameCase{"EveryDigit", 6, 1234567890, "¹²³⁴⁵⁶⁷⁸⁹⁰C"},
        NameCase{"Heaviest", 118, 295, "²⁹⁵Og"},
        NameCase{"Dineutron", 0, 2, "²n"},
        NameCase{"NoNucleon", 1, 0, std::nullopt},
        NameCase{"NegativeA", 0, -1, std::nullopt},
        NameCase{"NegativeZ", -1, 1, std::nullopt},
        NameCase{"BeyondTheHeaviest", 119, 300, std::nullopt}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

struct FormCase {
  // A nuclide with an optional state label, and its plain and raised names.
  const char* Name;
  int A;
  const char* State;
  const char* Symbol;
  const char* Plain;
  const char* Raised;
  friend void PrintTo(const FormCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class NameForms : public testing::TestWithParam<FormCase> {};

TEST_P(NameForms, PlainAndRaised) {
  const FormCase& Case = GetParam();
  // The plain form is A, state and symbol side by side, as in "99mTc". The raised form raises A
  // and a single-letter state that has a raised letter: "q" has none, a digit is no letter, and
  // "m3" stays as written. A neutron of A = 1 drops its number only in the raised form.
  EXPECT_EQ(PlainStateName(Case.A, Case.State, Case.Symbol), Case.Plain);
  EXPECT_EQ(RaisedStateName(Case.A, Case.State, Case.Symbol), Case.Raised);
  // With no state, the stateless functions must give the same two names.
  if (std::string_view(Case.State).empty()) {
    EXPECT_EQ(PlainName(Case.A, Case.Symbol), Case.Plain);
    EXPECT_EQ(RaisedName(Case.A, Case.Symbol), Case.Raised);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, NameForms,
    testing::Values(
        FormCase{"Iron56", 56, "", "Fe", "56Fe", "⁵⁶Fe"},
        FormCase{"Hydrogen1", 1, "", "H", "1H", "¹H"},
        FormCase{"Neutron", 1, "", "n", "1n", "n"},
        FormCase{"Dineutron", 2, "", "n", "2n", "²n"},
        FormCase{"NeutronInAState", 1, "m", "n", "1mn", "¹ᵐn"},
        FormCase{"Isomer", 99, "m", "Tc", "99mTc", "⁹⁹ᵐTc"},
        FormCase{"SecondIsomer", 178, "n", "Hf", "178nHf", "¹⁷⁸ⁿHf"},
        FormCase{"LetterWithoutRaisedForm", 90, "q", "Nb", "90qNb", "⁹⁰qNb"},
        FormCase{"ResonanceLetter", 8, "j", "Be", "8jBe", "⁸ʲBe"},
        FormCase{"NumberedIsomer", 178, "m3", "Hf", "178m3Hf", "¹⁷⁸m3Hf"},
        FormCase{"DigitIsNoLetter", 56, "2", "Fe", "562Fe", "⁵⁶2Fe"},
        FormCase{"TablesOwnSymbol", 261, "", "Ha", "261Ha", "²⁶¹Ha"},
        FormCase{"UnknownSymbol", 300, "", "?", "300?", "³⁰⁰?"}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

struct ProcessCase {
  // A reaction slot, the nuclide it starts from, and the process text expected, or none when it
  // cannot be named.
  const char* Name;
  ReactionSlot Slot;
  NuclideKey Nuclide;
  std::optional<std::string> Expected;
  friend void PrintTo(const ProcessCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class ReactionProcessOf : public testing::TestWithParam<ProcessCase> {};

// The product's Z and A follow from the slot. No text is given when the product would be nothing,
// have Z below zero or beyond the heaviest element, or when the starting nuclide has no name. A
// product of one neutron or proton is written "n" or "¹H".
TEST_P(ReactionProcessOf, Nuclide) {
  EXPECT_EQ(ReactionProcess(GetParam().Slot, GetParam().Nuclide), GetParam().Expected);
}

// The nuclide most cases start from.
constexpr NuclideKey Iron56{26, 56};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ReactionProcessOf,
    testing::Values(
        ProcessCase{"Iron56NeutronSeparation", NeutronSeparation, Iron56, "⁵⁶Fe → ⁵⁵Fe + n"},
        ProcessCase{"Iron56ProtonSeparation", ProtonSeparation, Iron56, "⁵⁶Fe → ⁵⁵Mn + p"},
        ProcessCase{"Iron56TwoNeutronSeparation", TwoNeutronSeparation, Iron56, "⁵⁶Fe → ⁵⁴Fe + 2n"},
        ProcessCase{"Iron56TwoProtonSeparation", TwoProtonSeparation, Iron56, "⁵⁶Fe → ⁵⁴Cr + 2p"},
        ProcessCase{"Iron56AlphaDecay", AlphaDecay, Iron56, "⁵⁶Fe → ⁵²Cr + α"},
        ProcessCase{"Iron56DoubleBetaMinus", DoubleBetaMinusDecay, Iron56, "⁵⁶Fe → ⁵⁶Ni + 2e⁻"},
        ProcessCase{"Iron56ElectronCaptureProton", ElectronCaptureProtonDecay, Iron56, "⁵⁶Fe → ⁵⁵Cr + p"},
        ProcessCase{"Iron56BetaMinusNeutron", BetaMinusNeutronDecay, Iron56, "⁵⁶Fe → ⁵⁵Co + e⁻ + n"},
        ProcessCase{"Iron56QuadrupleBetaMinus", QuadrupleBetaMinusDecay, Iron56, "⁵⁶Fe → ⁵⁶Zn + 4e⁻"},
        ProcessCase{"Iron56DeuteronAlpha", DeuteronAlphaReaction, Iron56, "⁵⁶Fe(d,α)⁵⁴Mn"},
        ProcessCase{"Iron56ProtonAlpha", ProtonAlphaReaction, Iron56, "⁵⁶Fe(p,α)⁵³Mn"},
        ProcessCase{"Iron56NeutronAlpha", NeutronAlphaReaction, Iron56, "⁵⁶Fe(n,α)⁵³Cr"},
        ProcessCase{"TritiumDeuteronAlphaGivesTheNeutron", DeuteronAlphaReaction, {1, 3}, "³H(d,α)n"},
        ProcessCase{"TritiumTwoNeutrons", TwoNeutronSeparation, {1, 3}, "³H → ¹H + 2n"},
        ProcessCase{"DeuteronProtonSeparation", ProtonSeparation, {1, 2}, "²H → n + p"},
        ProcessCase{"Helium4ProtonAlpha", ProtonAlphaReaction, {2, 4}, "⁴He(p,α)¹H"},
        ProcessCase{"Helium4NeutronAlpha", NeutronAlphaReaction, {2, 4}, "⁴He(n,α)n"},
        ProcessCase{"Beryllium8Alpha", AlphaDecay, {4, 8}, "⁸Be → ⁴He + α"},
        ProcessCase{"TennessineToOganesson", BetaMinusNeutronDecay, {117, 294}, "²⁹⁴Ts → ²⁹³Og + e⁻ + n"},
        ProcessCase{"NeutronLeavesNothing", NeutronSeparation, {0, 1}, std::nullopt},
        ProcessCase{"Hydrogen1LeavesNothing", ProtonSeparation, {1, 1}, std::nullopt},
        ProcessCase{"Helium4AlphaLeavesNothing", AlphaDecay, {2, 4}, std::nullopt},
        ProcessCase{"ProductBelowZeroZ", ElectronCaptureProtonDecay, {1, 3}, std::nullopt},
        ProcessCase{"ProductBeyondTheHeaviest", DoubleBetaMinusDecay, {118, 295}, std::nullopt},
        ProcessCase{"OganessonBetaMinusNeutron", BetaMinusNeutronDecay, {118, 294}, std::nullopt},
        ProcessCase{"NuclideWithoutAName", NeutronSeparation, {119, 300}, std::nullopt}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

}  // namespace
}  // namespace velkora
