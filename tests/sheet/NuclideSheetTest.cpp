// SPDX-License-Identifier: MIT
#include "sheet/NuclideSheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "masstable/TestDoubles.h"
#include "nubase/NubaseFile.h"
#include "nubase/NubaseText.h"
#include "platform/SystemFileInput.h"
#include "sheet/SheetBeside.h"

namespace velkora {

// Lets gtest print a StatusLine in failure messages as its quoted text, marked "(red)" when Error
// is set.
void PrintTo(const StatusLine& Line, std::ostream* Out) {
  *Out << '"' << Line.Text << '"' << (Line.Error ? " (red)" : "");
}

namespace {

namespace fs = std::filesystem;
using testing_support::TemporaryDirectory;

// The folder of shipped tables, fixed when the tests are built.
const fs::path Data = VELKORA_DATA_DIR;

// Every state of the nuclide in the shipped NUBASE table, ground state first.
std::deque<NubaseState> ShippedStates(NuclideKey Key) {
  // SystemFileInput rooted at the data folder opens the shipped NUBASE file directly, not under
  // its name beside the program.
  SystemFileInput Files(Data.string());
  auto Opened = Files.OpenForInput((Data / "nubase_4.mas20.txt").string());
  // std::get throws std::bad_variant_access if the open did not yield a TextFile, which ends the
  // test with an error.
  NubaseOutcome Outcome = FindNubaseStates(Key, *std::get<std::unique_ptr<TextFile>>(Opened));
  // The shipped table has a header: the reading stops past the nuclide.
  EXPECT_EQ(Outcome.End, ReadEnd::Stopped) << Key.Z << ',' << Key.A;
  // These EXPECTs do not stop the test, so a failed read still returns, possibly with an empty
  // deque. Callers guard that with ASSERT_FALSE or ASSERT_GE.
  EXPECT_FALSE(Outcome.States.empty()) << Key.Z << ',' << Key.A;
  EXPECT_TRUE(Outcome.Damaged.empty()) << Key.Z << ',' << Key.A;
  return std::move(Outcome.States);
}

// One half-life case: the nuclide, the text and tooltip expected on the sheet, and whether the
// value is flagged as estimated.
struct TipCase {
  const char* Name;
  NuclideKey Key;
  const char* Text;  // the half-life as the sheet shows it
  const char* Tip;
  bool Estimated = false;
};

// The seconds worked out by hand from NUBASE's year of 31 556 926 s: 211.1 ky is
// 6.6617 × 10¹² s, 1.2 ky 3.787 × 10¹⁰ s; 9.9 Zy is 3.1241 × 10²⁹ s.
// clang-format off
const TipCase TipCases[] = {
    {"KiloYears",        {43,  99}, "211.1 ± 1.2 ky",   "211.1 ± 1.2 ky = 6.662 × 10¹² s ± 3.8 × 10¹⁰ s"},
    {"StableWithLimit",  {20,  40}, "stable (> 9.9 Zy)", "> 9.9 Zy = > 3.124 × 10²⁹ s"},
    {"ZettaYears",       {32,  76}, "1.88 ± 0.08 Zy",   "1.88 ± 0.08 Zy = 5.933 × 10²⁸ s ± 2.5 × 10²⁷ s"},
    {"YoctoSeconds",     {2,    5}, "602 ± 22 ys",      "602 ± 22 ys = 6.02 × 10⁻²² s ± 2.2 × 10⁻²³ s"},
    {"LimitAlone",       {102, 248}, "< 2 µs",          "< 2 µs = < 2 × 10⁻⁶ s"},
    {"EstimateInPlainSeconds", {14, 43}, "30 ms (> 260 ns)", "30 ms = 0.03 s", true},
    {"AlreadySeconds",   {0,    1}, "609.8 ± 0.6 s",    "609.8 ± 0.6 s"},
    {"StableNoLimit",    {26,  56}, "stable",           ""},
};
// clang-format on

class HalfLifeTipTest : public testing::TestWithParam<TipCase> {};

// The sheet is made from the ground-state NUBASE record alone, with no mass table, so only
// NUBASE-derived properties are checked.
TEST_P(HalfLifeTipTest, GivesTheTimeInItsUnitAndInSeconds) {
  const TipCase& Case = GetParam();
  const std::deque<NubaseState> States = ShippedStates(Case.Key);
  ASSERT_FALSE(States.empty());
  SheetSources Sources;
  Sources.Key = Case.Key;
  // Sources only points at the state, so States must outlive the MakeSheet call below.
  Sources.Nubase = &States.front();
  const NuclideSheet Sheet = MakeSheet(Sources);
  const SheetValue& HalfLife = Sheet.Properties[HalfLifeProperty];
  EXPECT_EQ(HalfLife.Text, Case.Text);
  EXPECT_EQ(HalfLife.ToolTip, Case.Tip);
  EXPECT_EQ(HalfLife.Estimated, Case.Estimated);
}

// The lambda names each instance after its Name field, so failures read as, for example,
// Shipped/HalfLifeTipTest.GivesTheTimeInItsUnitAndInSeconds/KiloYears.
INSTANTIATE_TEST_SUITE_P(Shipped, HalfLifeTipTest, testing::ValuesIn(TipCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A program directory holding the shipped tables the case names.
class BesideTest : public testing::Test {
 protected:
  // Copies a shipped file into the temporary folder under the name the program looks for beside
  // it.
  void Ship(const char* From, const char* To) { fs::copy_file(Data / From, Dir / To); }
  // Without a key, only the headings read from the file headers are returned. With a key, the
  // whole table set is read and the sheet is built from it. Masses supplies mass-table quantities,
  // and "AME2020" is the mass edition the headings are compared against.
  NuclideSheet Read(std::optional<NuclideKey> Key, const NuclideQuantities* Masses = nullptr) {
    SystemFileInput Files(Dir.string());
    if (!Key) return HeadingsBeside(Files, "AME2020");
    return SheetOfSet(ReadTableSet(Files, TablesBesideProgram(Files)), Key, Masses, "AME2020");
  }
  TemporaryDirectory Temporary;
  // Dir is initialized from Temporary, so Temporary must stay declared before it, because members
  // are constructed in declaration order.
  fs::path Dir = Temporary.Path();
};

// No mass table is shipped here. The mass quantities come from Iron instead, while energies and
// properties come from the shipped reaction and NUBASE tables.
TEST_F(BesideTest, EveryValueOfAMeasuredNuclideWithItsUncertaintyAndProcess) {
  Ship("rct1.mas20.txt", "ReactionTable1.dat");
  Ship("rct2_1.mas20.txt", "ReactionTable2.dat");
  Ship("nubase_4.mas20.txt", "NubaseTable.dat");
  NuclideQuantities Iron;
  Iron.Symbol = "Fe";
  Iron.Value[MassExcess] = -60.6054;
  Iron.Uncertainty[MassExcess] = 0.0004;
  Iron.Status[BetaDecay] = QuantityStatus::NotCalculable;
  const NuclideSheet Sheet = Read(NuclideKey{26, 56}, &Iron);

  EXPECT_EQ(Sheet.Name, "⁵⁶Fe");
  EXPECT_EQ(Sheet.Symbol, "Fe");
  EXPECT_EQ(Sheet.Values[MassExcess],
            (SheetValue{"-60.6054", "0.0004", "MeV", false, false, "± 0.0004 MeV"}));
  // A NotCalculable status is shown as the text "Not Calculable" with empty uncertainty and unit,
  // and the fifth field set.
  EXPECT_EQ(Sheet.Values[BetaDecay], (SheetValue{"Not Calculable", "", "", false, true, ""}));
  const SheetValue& Neutron = Sheet.Energies[NeutronSeparation];
  EXPECT_EQ(Neutron.Text, "11.1970596");
  // The separation-energy tooltip joins its uncertainty to the reaction it stands for, separated
  // by CR LF.
  EXPECT_EQ(Neutron.ToolTip, "± " + Neutron.Uncertainty + " MeV\r\n⁵⁶Fe → ⁵⁵Fe + n");
  EXPECT_TRUE(Sheet.Energies[QuadrupleBetaMinusDecay].Estimated);  // "#" in the file
  EXPECT_EQ(Sheet.Properties[HalfLifeProperty].Text, "stable");
  EXPECT_EQ(Sheet.Properties[SpinProperty].Text, "0+");
  EXPECT_EQ(Sheet.Properties[AbundanceProperty].Text, "91.754(106) %");
  EXPECT_TRUE(Sheet.Properties[ExcitationProperty].Text.empty());  // of a ground state
  EXPECT_TRUE(Sheet.AnyEstimate());
  EXPECT_EQ(Sheet.EnergyHeading, (StatusLine{"AME2020 (MeV)", false}));
  EXPECT_EQ(Sheet.NubaseHeading, (StatusLine{"NUBASE2020", false}));
  EXPECT_EQ(Sheet.EnergyStatus, StatusLine{});
  EXPECT_EQ(Sheet.NubaseStatus, StatusLine{});
}

// Nothing is shipped, so each missing table is named in a grey status line, one per line for the
// two reaction tables.
TEST_F(BesideTest, MissingTablesAreSaidInGreyAndLeaveTheirValuesEmpty) {
  const NuclideSheet Sheet = Read(NuclideKey{26, 56});
  EXPECT_EQ(Sheet.EnergyStatus, (StatusLine{"ReactionTable1.dat is not beside the program\r\n"
                                            "ReactionTable2.dat is not beside the program",
                                            false}));
  EXPECT_EQ(Sheet.NubaseStatus, (StatusLine{"NubaseTable.dat is not beside the program", false}));
  for (const SheetValue& Energy : Sheet.Energies) EXPECT_EQ(Energy, SheetValue{});
  for (const SheetValue& Property : Sheet.Properties) EXPECT_EQ(Property, SheetValue{});
  EXPECT_FALSE(Sheet.AnyEstimate());
}

// Tables of other editions are loaded. The mismatch with AME2020 is shown in red in the headings.
TEST_F(BesideTest, AnotherEditionIsNamedInRedAndANuclideItLacksInGrey) {
  fs::copy_file(fs::path(VELKORA_EDITIONS_DIR) / "nubase2016.txt", Dir / "NubaseTable.dat");
  Ship("rct1.mas20.txt", "ReactionTable1.dat");
  fs::copy_file(fs::path(VELKORA_EDITIONS_DIR) / "rct2_exp.mas95", Dir / "ReactionTable2.dat");
  const NuclideSheet Loaded = Read(std::nullopt);
  EXPECT_EQ(Loaded.NubaseHeading, (StatusLine{"NUBASE2016, masses AME2020", true}));
  EXPECT_TRUE(Loaded.EnergyHeading.Error);
  // Only the start of the energy heading is fixed. The rest, naming the other edition, is printed
  // if it fails.
  EXPECT_EQ(Loaded.EnergyHeading.Text.find("ReactionTable1.dat: AME2020, ReactionTable2.dat: "), 0u)
      << Loaded.EnergyHeading.Text;
  // A nuclide absent from the NUBASE file gives a grey status naming it, not an error.
  const NuclideSheet Found = Read(NuclideKey{26, 300});
  EXPECT_EQ(Found.NubaseStatus, (StatusLine{"³⁰⁰Fe is not in NubaseTable.dat", false}));
}

// The tables of a program directory, as one case ships or spoils them.
struct HeadingsCase {
  // The case name, used both as the test name and as the only thing gtest prints for it.
  const char* Name;
  std::vector<std::pair<fs::path, const char*>> Shipped;  // from, to
  // The text that stays of the NUBASE file: its header alone.
  bool NubaseHeaderOnly = false;
  // Printing only the name keeps gtest from dumping the path pairs in failure messages.
  friend void PrintTo(const HeadingsCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

const fs::path Editions = VELKORA_EDITIONS_DIR;

// The cases cover the full shipped set, nothing shipped, other editions, a NUBASE file cut to its
// header, and tables placed under the names of another kind.
const HeadingsCase HeadingsCases[] = {
    {"Shipped",
     {{Data / "rct1.mas20.txt", "ReactionTable1.dat"},
      {Data / "rct2_1.mas20.txt", "ReactionTable2.dat"},
      {Data / "nubase_4.mas20.txt", "NubaseTable.dat"}}},
    {"NoneBeside", {}},
    {"OtherEditions",
     {{Data / "rct1.mas20.txt", "ReactionTable1.dat"},
      {Editions / "rct2_exp.mas95", "ReactionTable2.dat"},
      {Editions / "nubase2016.txt", "NubaseTable.dat"}}},
    {"NubaseWithoutRecords", {{Data / "nubase_4.mas20.txt", "NubaseTable.dat"}}, true},
    {"TableOfAnotherKind",
     {{Data / "nubase_4.mas20.txt", "ReactionTable1.dat"},
      {Data / "rct1.mas20.txt", "ReactionTable2.dat"}}},
};

class HeadingsTest : public testing::TestWithParam<HeadingsCase> {};

// The window loads with the headings read from the headers alone, and shows them again from the
// whole set after a Find that failed: they must not change between the two.
TEST_P(HeadingsTest, AsLoadedTheyAreAsTheSetGivesThem) {
  TemporaryDirectory Temporary;
  const fs::path Dir = Temporary.Path();
  for (const auto& [From, To] : GetParam().Shipped) fs::copy_file(From, Dir / To);
  // Keeps the text up to and including the newline before the first record starting "001 0000". If
  // that marker is not found, find gives npos, npos + 1 wraps to 0, and the file is left empty.
  if (GetParam().NubaseHeaderOnly) {
    std::ifstream In(Dir / "NubaseTable.dat", std::ios::binary);
    const std::string Text((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    std::ofstream(Dir / "NubaseTable.dat", std::ios::binary | std::ios::trunc)
        << Text.substr(0, Text.find("\n001 0000") + 1);
  }
  SystemFileInput Files(Dir.string());
  // Both paths read the same folder through one SystemFileInput: the headers alone here, the whole
  // set below.
  const NuclideSheet Loaded = HeadingsBeside(Files, "AME2020");
  const NuclideSheet FromSet =
      SheetOfSet(ReadTableSet(Files, TablesBesideProgram(Files)), std::nullopt, nullptr, "AME2020");
  EXPECT_EQ(FromSet.EnergyHeading, Loaded.EnergyHeading);
  EXPECT_EQ(FromSet.EnergyStatus, Loaded.EnergyStatus);
  EXPECT_EQ(FromSet.NubaseHeading, Loaded.NubaseHeading);
  EXPECT_EQ(FromSet.NubaseStatus, Loaded.NubaseStatus);
  // Whatever is shipped, the NUBASE heading always has text to show.
  EXPECT_FALSE(Loaded.NubaseHeading.Text.empty());
}

INSTANTIATE_TEST_SUITE_P(Beside, HeadingsTest, testing::ValuesIn(HeadingsCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Index 1 is the first state after the ground state, since ShippedStates returns the ground state
// first.
TEST(SheetTest, AnotherStateShowsNubasesMassExcessInMeVAndAGroundStateItsStates) {
  const std::deque<NubaseState> States = ShippedStates({73, 180});
  ASSERT_GE(States.size(), 2u);
  SheetSources Isomer;
  Isomer.Key = {73, 180};
  Isomer.Letter = "m";
  Isomer.Nubase = &States[1];
  const NuclideSheet Sheet = MakeSheet(Isomer);
  EXPECT_EQ(Sheet.Name, "¹⁸⁰ᵐTa");
  // NUBASE: -48858.3 keV ± 1.6 keV.
  EXPECT_EQ(Sheet.Values[MassExcess],
            (SheetValue{"-48.8583", "0.0016", "MeV", false, false, "± 0.0016 MeV"}));
  // An isomer's sheet has no values from BindingPerNucleon onward, only the mass excess NUBASE
  // gives: −48858.3 keV / 1000 = −48.8583 MeV.
  for (int Slot = BindingPerNucleon; Slot < QuantitySlotCount; ++Slot)
    EXPECT_EQ(Sheet.Values[Slot], SheetValue{}) << Slot;
  EXPECT_EQ(Sheet.Properties[HalfLifeProperty].Text, "stable (> 45 Py)");
  EXPECT_FALSE(Sheet.Properties[ExcitationProperty].Text.empty());

  SheetSources Ground;
  Ground.Key = {73, 180};
  Ground.Nubase = &States[0];
  // The ground sheet takes pointers into the deque. These stay valid because States is not changed
  // while the sheet is made.
  for (std::size_t I = 1; I < States.size(); ++I) Ground.OtherStates.push_back(&States[I]);
  const NuclideSheet GroundSheet = MakeSheet(Ground);
  ASSERT_EQ(GroundSheet.OtherStates.size(), States.size() - 1);
  // PlainName spells the state without superscripts, while the name cell keeps them.
  EXPECT_EQ(GroundSheet.OtherStates[0].PlainName, "180mTa");
  EXPECT_EQ(GroundSheet.OtherStates[0].Cells[StateNameColumn].Text, "¹⁸⁰ᵐTa");
  EXPECT_EQ(GroundSheet.OtherStates[0].Cells[HalfLifeColumn].Text,
            Sheet.Properties[HalfLifeProperty].Text);
}

}  // namespace
}  // namespace velkora
