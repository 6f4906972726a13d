// SPDX-License-Identifier: MIT
// The tables beside the program read for the chart: each nuclide's class of decay from NUBASE,
// its masses and energies, and what a missing, unreadable or damaged table leaves out.
#include "chart/ChartData.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "chart/ChartScheme.h"
#include "chart/ChartTables.h"
#include "chart/ChartView.h"
#include "numeric/NumericText.h"

namespace velkora {
namespace {

using testing_support::ChartTables;
using testing_support::FileText;
using testing_support::Nuclide;
namespace fs = std::filesystem;

// One nuclide of the test tables with the class and main mode its ground state should get.
// InNubase is false for a nuclide that only the mass table lists.
struct ClassCase {
  const char* Name;
  int Z, A;
  DecayClass Class;
  const char* MainMode;
  bool InNubase = true;
};

// clang-format off
const ClassCase ClassCases[] = {
    {"StableIron56",                      26,  56, DecayClass::Stable,          ""},
    {"StableHelium4",                      2,   4, DecayClass::Stable,          ""},
    {"BetaMinusNeutron",                   0,   1, DecayClass::BetaMinus,       "B-"},
    {"BetaMinusTritium",                   1,   3, DecayClass::BetaMinus,       "B-"},
    {"BetaMinusAfterAnAbundance",         19,  40, DecayClass::BetaMinus,       "B-"},
    {"BetaPlusCarbon11",                   6,  11, DecayClass::BetaPlus,        "B+"},
    {"ElectronCaptureBeryllium7",          4,   7, DecayClass::BetaPlus,        "EC"},
    {"LargerSecondBranchNotTheIsomers",   79, 177, DecayClass::BetaPlus,        "B+"},
    {"AlphaBeryllium8",                    4,   8, DecayClass::Alpha,           "A"},
    {"ProtonLithium4",                     3,   4, DecayClass::ProtonEmission,  "p"},
    {"UnmeasuredProtonLithium3",           3,   3, DecayClass::ProtonEmission,  "p"},
    {"NeutronHydrogen4",                   1,   4, DecayClass::NeutronEmission, "n"},
    {"TwoProtonsCarbon8",                  6,   8, DecayClass::ProtonEmission,  "2p"},
    {"FissionLargerSecondBranch",        106, 271, DecayClass::Fission,         "SF"},
    {"UnmeasuredFissionNobelium248",     102, 248, DecayClass::Fission,         "SF"},
    {"NoDecayListed",                      4,   5, DecayClass::Unknown,         ""},
    {"NoNubaseEntry",                     28,  56, DecayClass::Unknown,         "", false},
};
// clang-format on

class ClassificationTest : public testing::TestWithParam<ClassCase> {
 protected:
  // The tables are read once for the whole suite and shared by every case, so no case may change
  // Data; TearDownTestSuite frees it.
  static void SetUpTestSuite() { Data = new ChartData(ChartTables().Read()); }
  static void TearDownTestSuite() { delete Data; }
  static ChartData* Data;
};
ChartData* ClassificationTest::Data = nullptr;

// Checks the nuclide's class, main mode and N = A − Z, then the fill of its cell in the decay-mode
// scheme.
TEST_P(ClassificationTest, GroundStateDecidesTheClassAndTheCellColour) {
  const ClassCase& Case = GetParam();
  const ChartNuclide* Found = Nuclide(*Data, Case.Z, Case.A);
  ASSERT_NE(Found, nullptr);
  EXPECT_EQ(Found->Decay, Case.Class);
  EXPECT_EQ(Found->MainMode, Case.MainMode);
  EXPECT_EQ(Found->InNubase(), Case.InNubase);
  EXPECT_EQ(Found->N, Case.A - Case.Z);

  const ChartView View = BuildChartView(*Data, {SchemeKind::DecayMode});
  // CellAt takes N first and Z second, so ⁵⁶Fe is CellAt(30, 26).
  const ChartCell* Cell = View.CellAt(Case.A - Case.Z, Case.Z);
  ASSERT_NE(Cell, nullptr);
  // A nuclide missing from NUBASE gets no fill at all (only an outline), not the colour of
  // DecayClass::Unknown.
  if (Case.InNubase)
    EXPECT_EQ(Cell->Fill, DecayColour(Case.Class));
  else
    EXPECT_EQ(Cell->Fill, std::nullopt);  // outlined
}

// gtest takes each case's Name as the test name, so the names must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Fixture, ClassificationTest, testing::ValuesIn(ClassCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct ModeCase {
  const char* Name;
  const char* Mode;
  DecayClass Class;
};

// clang-format off
const ModeCase ModeCases[] = {
    {"BetaMinus",              "B-",        DecayClass::BetaMinus},
    {"BetaDelayedNeutrons",    "B-2n",      DecayClass::BetaMinus},
    {"BetaDelayedAlpha",       "B-A",       DecayClass::BetaMinus},
    {"DoubleBetaMinus",        "2B-",       DecayClass::BetaMinus},
    {"BetaPlus",               "B+",        DecayClass::BetaPlus},
    {"BetaDelayedProton",      "B+p",       DecayClass::BetaPlus},
    {"ElectronCapture",        "EC",        DecayClass::BetaPlus},
    {"CaptureAndPositron",     "EC+B+",     DecayClass::BetaPlus},
    {"Positron",               "e+",        DecayClass::BetaPlus},
    {"DoubleBetaPlus",         "2B+",       DecayClass::BetaPlus},
    {"Alpha",                  "A",         DecayClass::Alpha},
    {"Proton",                 "p",         DecayClass::ProtonEmission},
    {"TwoProtons",             "2p",        DecayClass::ProtonEmission},
    {"ThreeProtons",           "3p",        DecayClass::ProtonEmission},
    {"Neutron",                "n",         DecayClass::NeutronEmission},
    {"TwoNeutrons",            "2n",        DecayClass::NeutronEmission},
    {"ThreeNeutrons",          "3n",        DecayClass::NeutronEmission},
    {"FourNeutrons",           "4n",        DecayClass::NeutronEmission},
    {"BetaDelayedNeutron",     "B-n",       DecayClass::BetaMinus},
    {"Fission",                "SF",        DecayClass::Fission},
    {"IsomericTransition",     "IT",        DecayClass::Unknown},
    {"Cluster",                "14C",       DecayClass::Unknown},
    {"Deuteron",               "d",         DecayClass::Unknown},
    {"HeliumThree",            "3He",       DecayClass::Unknown},
    {"None",                   "",          DecayClass::Unknown},
    {"AlphaIsOnlyAWholeMode",  "Ax",        DecayClass::Unknown},
};
// clang-format on

class DecayClassOfTest : public testing::TestWithParam<ModeCase> {};

// The cases show that only the listed modes give a class: "IT", clusters, "d", "3He" and the empty
// mode give Unknown, and so does "Ax", so a mode is not taken as alpha just because it starts with
// A.
TEST_P(DecayClassOfTest, ModeAsNubaseWritesIt) {
  EXPECT_EQ(DecayClassOf(GetParam().Mode), GetParam().Class);
}

INSTANTIATE_TEST_SUITE_P(Modes, DecayClassOfTest, testing::ValuesIn(ModeCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A case string takes the place of the fixture's "1.193  s 0.013" and keeps its 14 characters, so
// the columns after it stay where the reader expects them.
struct LongLivedCase {
  const char* Name;
  const char* HalfLife;  // of ¹⁷⁷ᵐAu, in its columns: value, unit, uncertainty
  bool LongLived;
};

// clang-format off
const LongLivedCase LongLivedCases[] = {
    {"AsPublished",        "1.193  s 0.013", true},
    {"UnderASecond",       "0.993  s 0.013", false},
    {"ExactlyASecond",     "1      s 0.013", true},
    {"LowerLimit",         ">5     s      ", true},
    {"LowerLimitTooShort", ">500  ms      ", false},
    {"UpperLimit",         "<5     s      ", false},
    {"Estimate",           "2#     s      ", true},
    {"LongerUnit",         "31     y 1    ", true},
    {"Stable",             "stbl          ", true},
    {"Blank",              "              ", false},
};
// clang-format on

class LongLivedStateTest : public testing::TestWithParam<LongLivedCase> {};

// The fixture's ¹⁷⁷Au has one other state; ⁴⁰K's lives 336 ns and ⁵⁶Fe's has no half-life.
TEST_P(LongLivedStateTest, AnotherStateOfASecondOrMore) {
  ChartTables Tables;
  Tables.Replace("NubaseTable.dat", "1.193  s 0.013", GetParam().HalfLife);
  const ChartData Data = Tables.Read();
  EXPECT_TRUE(Data.Problems.empty()) << ChartStatusText(Data);
  const ChartNuclide* Gold = Nuclide(Data, 79, 177);
  ASSERT_NE(Gold, nullptr);
  ASSERT_TRUE(Gold->InNubase());
  // The threshold is one second and includes it: "1 s" counts, "0.993 s" does not. A lower limit
  // counts only when its bound reaches a second (">5 s" yes, ">500 ms" no); an upper limit "<5 s"
  // never counts, an estimate "2#" counts, "stbl" counts and a blank does not.
  EXPECT_EQ(Gold->LongLivedState, GetParam().LongLived);
  ASSERT_EQ(Gold->OtherStates.size(), 1u);
  EXPECT_EQ(ChartStateOf(*Gold->OtherStates[0]).Name, "¹⁷⁷ᵐAu");
  // The change to gold must leave the other nuclides as they were: ⁴⁰K's other states are too
  // short-lived or have no half-life, ⁵⁶Fe's has no half-life, and ³H has no other state.
  EXPECT_FALSE(Nuclide(Data, 19, 40)->LongLivedState);
  EXPECT_FALSE(Nuclide(Data, 26, 56)->LongLivedState);
  EXPECT_FALSE(Nuclide(Data, 1, 3)->LongLivedState);  // no other state
}

INSTANTIATE_TEST_SUITE_P(Fixture, LongLivedStateTest, testing::ValuesIn(LongLivedCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// OtherStates follow NUBASE's record order, so ⁴⁰ᵐK comes before ⁴⁰ⁱK; a state with no half-life
// gets an empty half-life text.
TEST(ChartDataTest, OtherStatesKeepTheWindowsTextsInNubasesOrder) {
  const ChartData Data = ChartTables().Read();
  const ChartNuclide* Potassium = Nuclide(Data, 19, 40);
  ASSERT_NE(Potassium, nullptr);
  ASSERT_EQ(Potassium->OtherStates.size(), 2u);
  EXPECT_EQ(ChartStateOf(*Potassium->OtherStates[0]),
            (ChartState{"⁴⁰ᵐK", "1643.638 ± 0.011 keV", "336 ± 12 ns", false}));
  EXPECT_EQ(ChartStateOf(*Potassium->OtherStates[1]),
            (ChartState{"⁴⁰ⁱK", "4384.0 ± 0.3 keV", "", false}));
  EXPECT_TRUE(Nuclide(Data, 1, 3)->OtherStates.empty());
}

// Records keep the mass table's order, in which A never decreases, from n to ²⁷¹Sg: 20 nuclides in
// all.
TEST(ChartDataTest, EveryRecordOnceInTableOrderWithItsMassesAndEnergies) {
  const ChartData Data = ChartTables().Read();
  EXPECT_TRUE(Data.Problems.empty());
  EXPECT_TRUE(Data.HasNubase);
  EXPECT_EQ(Data.HasReactions, (std::array<bool, 2>{true, true}));
  ASSERT_EQ(Data.Nuclides.size(), 20u);
  EXPECT_EQ(Data.Nuclides.front().Name, "n");
  EXPECT_EQ(Data.Nuclides.back().Name, "²⁷¹Sg");
  for (std::size_t I = 1; I < Data.Nuclides.size(); ++I)
    EXPECT_LE(Data.Nuclides[I - 1].Key.A, Data.Nuclides[I].Key.A);

  const ChartNuclide* Iron = Nuclide(Data, 26, 56);
  ASSERT_NE(Iron, nullptr);
  ASSERT_TRUE(Iron->Masses);
  EXPECT_EQ(QuantityText(Iron->Masses->Value[BindingPerNucleon]), "8.7903563");
  ASSERT_TRUE(Iron->Reactions[NeutronSeparation]);
  EXPECT_EQ(QuantityText(Iron->Reactions[NeutronSeparation]->Value), "11.1970596");
  ASSERT_TRUE(Iron->Reactions[AlphaDecay]);
  EXPECT_EQ(QuantityText(Iron->Reactions[AlphaDecay]->Value), "-7.6125711");
  ASSERT_TRUE(Iron->InNubase());
  EXPECT_EQ(Iron->Nubase->HalfLife.Kind, HalfLifeKind::Stable);
  // With no problems, the status is the nuclide count alone.
  EXPECT_EQ(ChartStatusText(Data), "20 nuclides");
}

// Writes a second ⁵⁶Fe record straight after the first, with its binding energy per nucleon
// starting 1111 instead of 8790. There must still be 20 nuclides, with the first record's value.
TEST(ChartDataTest, AKeyGivenTwiceIsTakenFromItsFirstRecordInEveryTable) {
  ChartTables Tables;
  const std::string Mass = FileText(Tables.Dir() / "MassTable.dat");
  const std::size_t IronAt = Mass.find("  26   56 Fe");
  // If ⁵⁶Fe were on the first line, rfind would give npos, and npos + 1 wraps to 0, the start of
  // the text.
  const std::size_t LineStart = Mass.rfind('\n', IronAt) + 1;
  // The length includes the trailing newline, so the copy inserted after IronLine starts on a line
  // of its own.
  const std::string IronLine = Mass.substr(LineStart, Mass.find('\n', IronAt) + 1 - LineStart);
  std::string Changed = IronLine;
  Changed.replace(Changed.find("8790.3563"), 4, "1111");  // a later record of Fe-56
  Tables.Replace("MassTable.dat", IronLine, IronLine + Changed);
  const ChartData Data = Tables.Read();
  EXPECT_EQ(Data.Nuclides.size(), 20u);
  EXPECT_EQ(QuantityText(Nuclide(Data, 26, 56)->Masses->Value[BindingPerNucleon]), "8.7903563");
}

// A ground state NUBASE gives twice, the later record telling another decay: the chart colours
// and describes the nuclide by the first, as the window and the command read it.
struct RepeatedGroundCase {
  const char* Name;
  int Z, A;
  const char* First;  // the fixture's record
  const char* Later;  // put right after it
  DecayClass Class;   // the first record's
  const char* MainMode;
  const char* HalfLife;
};

// clang-format off
const RepeatedGroundCase RepeatedGroundCases[] = {
    {"LaterStable", 1, 3,
     "003 0010   3H      14949.81090    0.00008                              12.32   y 0.02   1/2+*         00          1934 B-=100",
     "003 0010   3H      14949.81090    0.00008                             stbl              1/2+*         00          1934 IS=100",
     DecayClass::BetaMinus, "B-", "12.32 ± 0.02 y"},
    {"LaterDecaying", 26, 56,
     "056 0260   56Fe   -60607.16       0.27                                stbl              0+            11          1923 IS=91.754 106",
     "056 0260   56Fe   -60607.16       0.27                                 12.32   y 0.02   0+            11          1923 B-=100",
     DecayClass::Stable, "", "stable"},
};
// clang-format on

class RepeatedGroundStateTest : public testing::TestWithParam<RepeatedGroundCase> {};

// The later record is added right after the first. The class, the main mode, the cell's fill and
// the tooltip's half-life must all come from the first record.
TEST_P(RepeatedGroundStateTest, IsTakenFromItsFirstRecord) {
  const RepeatedGroundCase& Case = GetParam();
  ChartTables Tables;
  // Adding "\n" to both texts makes only a whole line match, and puts the later record on the
  // following line.
  Tables.Replace("NubaseTable.dat", std::string(Case.First) + "\n",
                 std::string(Case.First) + "\n" + Case.Later + "\n");
  const ChartData Data = Tables.Read();
  const ChartNuclide* Found = Nuclide(Data, Case.Z, Case.A);
  ASSERT_NE(Found, nullptr);
  ASSERT_TRUE(Found->InNubase());
  EXPECT_EQ(Found->Decay, Case.Class);
  EXPECT_EQ(Found->MainMode, Case.MainMode);

  const ChartView View = BuildChartView(Data, {SchemeKind::DecayMode});
  const ChartCell* Cell = View.CellAt(Case.A - Case.Z, Case.Z);
  ASSERT_NE(Cell, nullptr);
  EXPECT_EQ(Cell->Fill, DecayColour(Case.Class));
  // The half-life line of the tooltip must come from the first record too: "12.32 ± 0.02 y" for
  // ³H, "stable" for ⁵⁶Fe.
  const std::vector<ToolTipLine> Lines = CellToolTip(*Found, {SchemeKind::DecayMode});
  const auto HalfLife = std::find_if(Lines.begin(), Lines.end(), [](const ToolTipLine& Line) {
    return Line.Caption == "Half-life";
  });
  ASSERT_NE(HalfLife, Lines.end()) << ToolTipText(Lines);
  EXPECT_EQ(HalfLife->Text, Case.HalfLife);
}

INSTANTIATE_TEST_SUITE_P(Fixture, RepeatedGroundStateTest, testing::ValuesIn(RepeatedGroundCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Without its three optional tables the chart still has every nuclide. Each missing table gives a
// problem that is not an error, in the order NUBASE, reaction table 1, reaction table 2, and each
// problem names what is lost.
TEST(ChartDataTest, MissingOptionalTablesLeaveTheirSchemesWithoutValues) {
  ChartTables Tables;
  for (const auto* Table : {"NubaseTable.dat", "ReactionTable1.dat", "ReactionTable2.dat"})
    Tables.Remove(Table);
  const ChartData Data = Tables.Read();
  ASSERT_EQ(Data.Nuclides.size(), 20u);
  EXPECT_FALSE(Data.HasNubase);
  ASSERT_EQ(Data.Problems.size(), 3u);
  EXPECT_EQ(Data.Problems[0].Text,
            "NubaseTable.dat is not beside the program: no decay modes or half-lives");
  EXPECT_EQ(Data.Problems[1].Text,
            "ReactionTable1.dat is not beside the program: no S(2n), S(2p), Q(α), Q(2β⁻), "
            "Q(εp), Q(β⁻n)");
  EXPECT_EQ(Data.Problems[2].Text,
            "ReactionTable2.dat is not beside the program: no S(n), S(p), Q(4β⁻), Q(d,α), "
            "Q(p,α), Q(n,α)");
  for (const StatusNote& Problem : Data.Problems) EXPECT_FALSE(Problem.Error);
  // The status is the count line followed by each problem on a line of its own.
  EXPECT_EQ(ChartStatusText(Data), "20 nuclides\n" + Data.Problems[0].Text + "\n" +
                                       Data.Problems[1].Text + "\n" + Data.Problems[2].Text);

  // Every scheme still has a cell for each of the 20 nuclides. Only the two schemes fed by the
  // mass table fill any cells; every other scheme fills none and has no legend scale.
  for (const ChartScheme Scheme : ChartSchemes()) {
    const ChartView View = BuildChartView(Data, Scheme);
    EXPECT_EQ(View.Cells.size(), 20u);
    const bool FromMassTable =
        Scheme.Kind == SchemeKind::MassOrigin || Scheme.Kind == SchemeKind::MassQuantity;
    if (FromMassTable) continue;
    EXPECT_EQ(View.Filled, 0u) << SchemeName(Scheme);
    EXPECT_EQ(View.Legend.Scale, std::nullopt) << SchemeName(Scheme);
  }
  EXPECT_EQ(BuildChartView(Data, {SchemeKind::MassOrigin}).Filled, 20u);
}

// The mass table alone supplies the nuclides: without it the problem is an error, the view is
// empty, and CellAt gives null instead of failing.
TEST(ChartDataTest, WithoutTheMassTableThereIsNoChart) {
  ChartTables Tables;
  Tables.Remove("MassTable.dat");
  const ChartData Data = Tables.Read();
  EXPECT_TRUE(Data.Nuclides.empty());
  ASSERT_EQ(Data.Problems.size(), 1u);
  EXPECT_EQ(Data.Problems[0].Text, "MassTable.dat is not beside the program: no nuclides to show");
  EXPECT_TRUE(Data.Problems[0].Error);
  const ChartView View = BuildChartView(Data, {SchemeKind::DecayMode});
  EXPECT_TRUE(View.Cells.empty());
  EXPECT_EQ(View.CellAt(0, 0), nullptr);
  EXPECT_TRUE(View.MagicLines.empty());
}

TEST(ChartDataTest, AnUnreadableTableIsAnErrorAndTheOthersAreStillRead) {
  ChartTables Tables;
  Tables.Remove("NubaseTable.dat");
  // A directory under the table's name makes the file unreadable, unlike a missing file; the
  // problem is an error that begins with the table's name.
  fs::create_directory(Tables.Dir() / "NubaseTable.dat");
  const ChartData Data = Tables.Read();
  ASSERT_EQ(Data.Problems.size(), 1u);
  EXPECT_TRUE(Data.Problems[0].Text.starts_with("NubaseTable.dat: ")) << Data.Problems[0].Text;
  EXPECT_TRUE(Data.Problems[0].Error);
  // NUBASE gives nothing, but ⁵⁶Fe keeps its reaction energies from the tables that could still be
  // read.
  EXPECT_FALSE(Nuclide(Data, 26, 56)->InNubase());
  EXPECT_TRUE(Nuclide(Data, 26, 56)->Reactions[NeutronSeparation]);
}

TEST(ChartDataTest, ADamagedNubaseRecordLosesItsOwnNuclideOnly) {
  ChartTables Tables;
  // "8l.9" puts a letter l in place of a digit in ⁸Be's half-life. Replace returns the line it
  // changed, and the problem must name that line.
  const std::size_t Line = Tables.Replace("NubaseTable.dat", "81.9   as", "8l.9   as");  // 8Be
  const ChartData Data = Tables.Read();
  ASSERT_EQ(Data.Problems.size(), 1u);
  EXPECT_EQ(Data.Problems[0].Text,
            "NubaseTable.dat: line " + std::to_string(Line) +
                ": The record of Z = 4, A = 8 is damaged: half-life \"8l.9\"");
  EXPECT_TRUE(Data.Problems[0].Error);
  // Records before the damaged one and after it are still read; only ⁸Be drops out of NUBASE.
  EXPECT_EQ(Nuclide(Data, 4, 7)->Decay, DecayClass::BetaPlus);  // read before it
  EXPECT_FALSE(Nuclide(Data, 4, 8)->InNubase());
  EXPECT_TRUE(Nuclide(Data, 26, 56)->InNubase());  // and after it
}

// Damages ⁵⁶Fe's S(n) and ⁴He's S(n) in reaction table 2, and ⁵⁶Fe's mass excess in the mass
// table. Each table gives one problem, whatever its number of bad records.
TEST(ChartDataTest, DamagedRecordsLoseTheirOwnValuesOnly) {
  ChartTables Tables;
  Tables.Replace("ReactionTable2.dat", "11197.0596", "11197.05x6");  // Fe-56's S(n)
  const std::size_t HeliumLine =
      Tables.Replace("ReactionTable2.dat", " 4 He   2   20577.6211", " 4 He   2   2O577.6211");
  const std::size_t IronLine = Tables.Replace("MassTable.dat", "-60607.1", "-6O607.1");
  const ChartData Data = Tables.Read();
  ASSERT_EQ(Data.Problems.size(), 2u);
  // The problem quotes the whole field, "-6O607.163", which is wider than the "-60607.1" that was
  // replaced.
  EXPECT_EQ(Data.Problems[0].Text, "MassTable.dat: line " + std::to_string(IronLine) +
                                       ": The record of Z = 26, A = 56 is damaged: mass excess "
                                       "\"-6O607.163\"");
  // ⁴He's line is named even though ⁵⁶Fe's value was changed first, because the table is read in
  // order and A = 4 comes first; "(and 1 more records)" counts ⁵⁶Fe's.
  EXPECT_EQ(Data.Problems[1].Text, "ReactionTable2.dat: line " + std::to_string(HeliumLine) +
                                       ": The record of Z = 2, A = 4 is damaged: S(n) "
                                       "\"2O577.6211\" (and 1 more records)");
  EXPECT_TRUE(Data.Problems[1].Error);

  // ⁵⁶Fe loses only its masses and S(n); Q(α) from reaction table 1 and its NUBASE data stay, and
  // ⁵⁶Ni's S(n) in the damaged table is unaffected.
  const ChartNuclide* Iron = Nuclide(Data, 26, 56);
  EXPECT_FALSE(Iron->Masses);
  EXPECT_FALSE(Iron->Reactions[NeutronSeparation]);
  EXPECT_TRUE(Iron->Reactions[AlphaDecay]);  // from the other table
  EXPECT_TRUE(Iron->InNubase());
  EXPECT_TRUE(Nuclide(Data, 28, 56)->Reactions[NeutronSeparation]);
  const ChartView View = BuildChartView(Data, {SchemeKind::MassQuantity, BindingPerNucleon});
  // CellAt(30, 26) is ⁵⁶Fe, left without a fill, so 19 of the 20 cells are filled.
  EXPECT_EQ(View.CellAt(30, 26)->Fill, std::nullopt);
  EXPECT_EQ(View.Filled, 19u);
}

// A table out of A order is read to its end and says where the order breaks; a file of another
// kind gives nothing and says what it is; the other tables are read as ever.
struct ForeignCase {
  // One way of spoiling a table, the single error problem it must give, and which values must
  // still be read.
  std::string Name;
  std::function<std::size_t(ChartTables&)> Change;  // returns the line the problem names, if any
  std::string Problem;                              // "LINE" stands for that line's number
  // Whether ⁵⁶Fe has masses, whether ²⁴⁸No is present, whether ⁵⁶Fe and ¹⁷⁷Au have S(2n), and
  // whether ⁵⁶Fe has S(n).
  bool IronMasses, NobeliumMasses, IronS2n, GoldS2n, IronSn;
};

class ForeignOrDisorderedTable : public testing::TestWithParam<ForeignCase> {};

TEST_P(ForeignOrDisorderedTable, IsNamedAndTheRestStays) {
  const ForeignCase& Case = GetParam();
  ChartTables Tables;
  // Change edits the tables and returns the line the problem should name; Swapped returns 0, as
  // its problems name no line.
  const std::size_t Line = Case.Change(Tables);
  const ChartData Data = Tables.Read();
  std::string Problem = Case.Problem;
  if (const std::size_t At = Problem.find("LINE"); At != std::string::npos)
    Problem.replace(At, 4, std::to_string(Line));
  ASSERT_EQ(Data.Problems.size(), 1u);
  EXPECT_EQ(Data.Problems[0].Text, Problem);
  EXPECT_TRUE(Data.Problems[0].Error);
  // Searches Nuclides directly and gives null for a pair that is absent, as every pair is when the
  // mass table is replaced by a reaction table.
  const auto Has = [&Data](int Z, int A) {
    for (const ChartNuclide& Each : Data.Nuclides)
      if (Each.Key.Z == Z && Each.Key.A == A) return &Each;
    return static_cast<const ChartNuclide*>(nullptr);
  };
  const ChartNuclide* Iron = Has(26, 56);
  // ASSERT_EQ stops the case here if ⁵⁶Fe's masses are not as expected, so the checks below never
  // run on the wrong data.
  ASSERT_EQ(Iron != nullptr && Iron->Masses.has_value(), Case.IronMasses);
  EXPECT_EQ(Has(102, 248) != nullptr, Case.NobeliumMasses);
  // Only ReactionTableGivenAsTheMassTable leaves no ⁵⁶Fe, so it checks no reaction values.
  if (!Iron) return;
  EXPECT_EQ(Iron->Reactions[TwoNeutronSeparation].has_value(), Case.IronS2n);
  EXPECT_EQ(Iron->Reactions[NeutronSeparation].has_value(), Case.IronSn);
  const ChartNuclide* Gold = Has(79, 177);
  EXPECT_EQ(Gold && Gold->Reactions[TwoNeutronSeparation].has_value(), Case.GoldS2n);
}

// Overwrites Table with Other's bytes: binary keeps them exactly as they are, and trunc drops
// whatever Table held before.
std::size_t Swapped(ChartTables& Tables, std::string_view Table, std::string_view Other) {
  const std::string Text = FileText(Tables.Dir() / Other);
  std::ofstream(Tables.Dir() / Table, std::ios::binary | std::ios::trunc) << Text;
  return 0;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ForeignOrDisorderedTable,
    testing::Values(
        ForeignCase{"MassTableOutOfOrder",
                    [](ChartTables& T) { return T.Replace("MassTable.dat", "  177 Au", "   17 Au"); },
                    "MassTable.dat: line LINE: A = 17 after A = 56: records out of order",
                    true, true, true, false, true},
        ForeignCase{"MassTableKeyDamaged",
                    [](ChartTables& T) { return T.Replace("MassTable.dat", "  177 Au", "  17x Au"); },
                    R"(MassTable.dat: line LINE: the record's Z, A or symbol cannot be read: "79  17x Au")",
                    true, true, true, false, true},
        ForeignCase{"FirstReactionTableOutOfOrder",
                    [](ChartTables& T) { return T.Replace("ReactionTable1.dat", " 177 Au", "  17 Au"); },
                    "ReactionTable1.dat: line LINE: A = 17 after A = 56: records out of order",
                    true, true, true, false, true},
        ForeignCase{"SecondReactionTableGivenAsFirst",
                    [](ChartTables& T) { return Swapped(T, "ReactionTable1.dat", "ReactionTable2.dat"); },
                    "ReactionTable1.dat: this is part 2 of the reaction energies (S(n), S(p), …), given as part 1",
                    true, true, false, false, true},
        ForeignCase{"ReactionTableGivenAsTheMassTable",
                    [](ChartTables& T) { return Swapped(T, "MassTable.dat", "ReactionTable1.dat"); },
                    "MassTable.dat: this is part 1 of the reaction energies (S(2n), S(2p), …), given as the mass table",
                    false, false, false, false, false}),
    [](const auto& Info) { return Info.param.Name; });
// clang-format on

// The shipped files, as the build puts them beside the program.
ChartData ReadShippedChart() {
  // Copies the shipped files into a temporary directory under the names the program reads, then
  // reads them as the program would.
  testing_support::TemporaryDirectory Dir;
  const fs::path Data = VELKORA_DATA_DIR;
  fs::copy_file(Data / "mass.mas20.txt", fs::path(Dir.Path()) / "MassTable.dat");
  fs::copy_file(Data / "nubase_4.mas20.txt", fs::path(Dir.Path()) / "NubaseTable.dat");
  fs::copy_file(Data / "rct1.mas20.txt", fs::path(Dir.Path()) / "ReactionTable1.dat");
  fs::copy_file(Data / "rct2_1.mas20.txt", fs::path(Dir.Path()) / "ReactionTable2.dat");
  SystemFileInput Files(Dir.Path());
  return ReadChartData(Files);
}

// Every ground state of NUBASE whose half-life column says "stbl" is black, and nothing else is.
TEST(ChartDataTest, ShippedTablesMakeTheValleyOfTheStableNuclides) {
  const fs::path Data = VELKORA_DATA_DIR;
  const ChartData Chart = ReadShippedChart();
  EXPECT_TRUE(Chart.Problems.empty()) << ChartStatusText(Chart);

  std::set<std::pair<int, int>> Stable;
  std::istringstream Nubase(FileText(Data / "nubase_4.mas20.txt"));
  // In a NUBASE record, columns 0–2 hold A, 4–6 hold Z and column 7 the state digit, 0 for a
  // ground state; the half-life field starts at column 69.
  for (std::string Line; std::getline(Nubase, Line);)
    if (IsNubaseRecord(Line) && Line[7] == '0' &&
        Line.substr(69, 9).find("stbl") != std::string::npos)
      Stable.insert({std::stoi(Line.substr(4, 3)), std::stoi(Line.substr(0, 3))});
  // Requiring more than 200 keeps the test from passing when the scan finds nothing, since two
  // empty sets would also be equal.
  ASSERT_GT(Stable.size(), 200u);

  std::set<std::pair<int, int>> Black;
  const ChartView View = BuildChartView(Chart, {SchemeKind::DecayMode});
  for (const ChartCell& Cell : View.Cells) {
    EXPECT_TRUE(Chart.Nuclides[Cell.Nuclide].InNubase()) << Chart.Nuclides[Cell.Nuclide].Name;
    // A black fill marks a stable nuclide; A is rebuilt as Z + N to match the (Z, A) pairs
    // gathered from NUBASE.
    if (Cell.Fill == Rgb{0, 0, 0}) Black.insert({Cell.Z, Cell.Z + Cell.N});
  }
  EXPECT_EQ(Black, Stable);
}

class ShippedChartTest : public testing::Test {
 protected:
  // The shipped tables are read once for every test that derives from ShippedChartTest; the tests
  // only read Chart.
  static void SetUpTestSuite() { Chart = new ChartData(ReadShippedChart()); }
  static void TearDownTestSuite() { delete Chart; }
  static ChartData* Chart;
};
ChartData* ShippedChartTest::Chart = nullptr;

// The trailing notes give NUBASE's decay text. A branch written as 0 never wins ("2n ?;B-=0" gives
// 2n), an unmeasured branch can ("A=?;B+ ?;p=0" gives A), and a stable nuclide stays stable
// whatever modes follow its abundance.
struct ShippedClassCase {
  const char* Name;
  int Z, A;
  DecayClass Class;
  const char* MainMode;
};

// clang-format off
const ShippedClassCase ShippedClassCases[] = {
    {"Oxygen28ZeroBetaMinus",     8,  28, DecayClass::NeutronEmission, "2n"},  // 2n ?;B-=0
    {"Europium132ZeroProton",    63, 132, DecayClass::BetaPlus,        "B+"},  // B+ ?;B+p ?;p=0
    {"Terbium138ZeroProton",     65, 138, DecayClass::BetaPlus,        "B+"},  // B+ ?;B+p ?;p=0
    {"Lutetium153ZeroProton",    71, 153, DecayClass::Alpha,           "A"},   // A=?;B+ ?;p=0
    {"Cobalt60",                 27,  60, DecayClass::BetaMinus,       "B-"},  // B-=100
    {"Californium252",           98, 252, DecayClass::Alpha,           "A"},   // A=96.8972 27;SF=...
    {"Uranium238AfterAbundance", 92, 238, DecayClass::Alpha,           "A"},
    {"Fermium244LowerLimit",    100, 244, DecayClass::Fission,         "SF"},  // SF>97;B+<2;A<1
    {"Beryllium6",                4,   6, DecayClass::ProtonEmission,  "2p"},
    {"Lithium10",                 3,  10, DecayClass::NeutronEmission, "n"},
    {"Hydrogen7",                 1,   7, DecayClass::NeutronEmission, "2n"},  // 2n ?
    {"Iron56",                   26,  56, DecayClass::Stable,          ""},
    {"Argon36StableWithModes",   18,  36, DecayClass::Stable,          ""},    // IS=...;2B+ ?
};
// clang-format on

class ShippedClassTest : public ShippedChartTest,
                         public testing::WithParamInterface<ShippedClassCase> {};

TEST_P(ShippedClassTest, MainModeOfThePublishedGroundState) {
  const ChartNuclide* Found = Nuclide(*Chart, GetParam().Z, GetParam().A);
  ASSERT_NE(Found, nullptr);
  ASSERT_TRUE(Found->InNubase());
  // On failure the nuclide's NUBASE decay text is printed, so the mode that was chosen can be
  // checked against it.
  EXPECT_EQ(Found->Decay, GetParam().Class) << Found->Nubase->DecayText;
  EXPECT_EQ(Found->MainMode, GetParam().MainMode) << Found->Nubase->DecayText;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedClassTest, testing::ValuesIn(ShippedClassCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A nuclide is long-lived when some other state lasts a second or more, even a stable one such as
// ¹⁸⁰ᵐTa; ⁶⁰ᵐCo at 10.467 min counts.
struct ShippedLongLivedCase {
  const char* Name;
  int Z, A;
  bool LongLived;
};

// clang-format off
const ShippedLongLivedCase ShippedLongLivedCases[] = {
    {"Tantalum180mStable",    73, 180, true},
    {"Americium242m141Years", 95, 242, true},
    {"Hafnium178n31Years",    72, 178, true},
    {"Iron56",                26,  56, false},
    {"Potassium40Nanoseconds", 19, 40, false},  // 336 ns, and an analogue state without one
    {"Cobalt60TenMinutes",    27,  60, true},   // ⁶⁰ᵐCo, 10.467 min
};
// clang-format on

class ShippedLongLivedTest : public ShippedChartTest,
                             public testing::WithParamInterface<ShippedLongLivedCase> {};

TEST_P(ShippedLongLivedTest, AnotherStateOfASecondOrMore) {
  const ChartNuclide* Found = Nuclide(*Chart, GetParam().Z, GetParam().A);
  ASSERT_NE(Found, nullptr);
  EXPECT_EQ(Found->LongLivedState, GetParam().LongLived);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLongLivedTest, testing::ValuesIn(ShippedLongLivedCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(ShippedChartTest, TantalumsToolTipListsItsOtherStatesAfterItsValues) {
  const ChartNuclide* Tantalum = Nuclide(*Chart, 73, 180);
  ASSERT_NE(Tantalum, nullptr);
  // The tooltip order is the name line with Z and N, then half-life and decay, then each other
  // state in NUBASE order with its excitation and half-life.
  const std::vector<ToolTipLine> Lines = CellToolTip(*Tantalum, {SchemeKind::DecayMode});
  const std::vector<ToolTipLine> Expected{
      {"", "¹⁸⁰Ta   Z = 73, N = 107"},
      {"Half-life", "8.154 ± 0.006 h"},
      {"Decay", "β⁺ / EC (EC)"},
      {"", "¹⁸⁰ᵐTa  75.3 ± 1.4 keV  stable (> 45 Py)"},
      {"", "¹⁸⁰ⁿTa  1452.39 ± 0.22 keV  31.2 ± 1.4 µs"},
      {"", "¹⁸⁰ᵖTa  3678.9 ± 1.0 keV  2.0 ± 0.5 µs"},
      {"", "¹⁸⁰qTa  4172.2 ± 1.6 keV  17 ± 5 µs"},
  };
  // The texts are compared first so that a failure prints the whole tooltip in readable form; the
  // vectors are then compared to check fields the text may not show.
  EXPECT_EQ(ToolTipText(Lines), ToolTipText(Expected));
  EXPECT_EQ(Lines, Expected);
}

struct CutCase {
  const char* Name;
  // With 20 states, the first 6 are listed and a last line counts the other 14.
  std::size_t States, Listed;  // Listed of States, then a line that counts the rest
};

const CutCase CutCases[] = {
    {"None", 0, 0}, {"Six", 6, 6}, {"SevenAllListed", 7, 7}, {"Eight", 8, 6}, {"Twenty", 20, 6}};

class StatesCutTest : public testing::TestWithParam<CutCase> {};

// A long list is cut so that the tooltip stays on the screen, and says what it left out; one
// state more is listed rather than counted.
TEST_P(StatesCutTest, AfterSixWithHowManyMore) {
  ChartNuclide Made;
  Made.Key = {72, 178};
  Made.N = 106;
  Made.Name = "¹⁷⁸Hf";
  // Made.OtherStates points into States, which is sized once and never grown, so the pointers stay
  // valid for the whole test.
  std::vector<NubaseState> States(GetParam().States);
  for (std::size_t I = 0; I < States.size(); ++I) {
    NubaseState& State = States[I];
    State.Key = Made.Key;
    State.StateIndex = 1;
    State.Letter = "m";
    // Every second state is an estimate: its excitation text ends in "#", and its expected line
    // carries true as its third field.
    const bool Estimate = I % 2 == 1;
    State.Excitation = MeasuredValue{
        I + 1.0, Estimate ? QuantityStatus::Estimated : QuantityStatus::Experimental, std::nullopt};
    State.ExcitationText = std::to_string(I + 1) + (Estimate ? "#" : "");
    State.HalfLife = std::get<NubaseHalfLife>(ReadHalfLife("1", "s", ""));
    Made.OtherStates.push_back(&State);
  }
  const std::vector<ToolTipLine> Lines = CellToolTip(Made, {SchemeKind::HalfLife});
  // A count line is added only when states are left out. Eight states give 6 listed plus "… 2 more
  // states", so 2 + 6 + 1 = 9 lines; seven are all listed rather than 6 plus "1 more".
  const std::size_t Counted = GetParam().Listed < GetParam().States ? 1 : 0;
  ASSERT_EQ(Lines.size(), 2 + GetParam().Listed + Counted);
  for (std::size_t I = 0; I < GetParam().Listed; ++I) {
    // Each state line gives the name, the excitation in keV and the half-life "1 s" read from
    // ("1", "s", ""), after the two lines that come before the states.
    EXPECT_EQ(Lines[2 + I],
              (ToolTipLine{"", "¹⁷⁸ᵐHf  " + std::to_string(I + 1) + " keV  1 s", I % 2 == 1}));
  }
  if (Counted > 0) {
    EXPECT_EQ(Lines.back(),
              (ToolTipLine{"", "… " + std::to_string(GetParam().States - 6) + " more states"}));
  }
}

INSTANTIATE_TEST_SUITE_P(Made, StatesCutTest, testing::ValuesIn(CutCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace velkora
