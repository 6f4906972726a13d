// SPDX-License-Identifier: MIT
// What the chart writes beside its colours: a cell's short half-life, minutes as "min" in cells
// and tooltips, the evaluations of the tables, and the state a long-lived state's mark picks.
#include <gtest/gtest.h>

#include <string>

#include "chart/ChartData.h"
#include "chart/ChartScheme.h"
#include "chart/ChartTables.h"

namespace velkora {
namespace {

using testing_support::ChartTables;
using testing_support::Nuclide;

// The tables are read once for the whole suite into the static Data, which each test only reads; a
// test that must change a table makes its own ChartTables.
class ChartTextTest : public testing::Test {
 protected:
  // The ChartTables temporary and its directory are gone once this line ends, so the parsed
  // ChartData is copied onto the heap to outlive them.
  static void SetUpTestSuite() { Data = new ChartData(ChartTables().Read()); }
  static void TearDownTestSuite() {
    delete Data;
    Data = nullptr;
  }
  // Looks up a nuclide in the shared data and records a failure naming Z and A when it is absent.
  static const ChartNuclide& Of(int Z, int A) {
    const ChartNuclide* Found = Nuclide(*Data, Z, A);
    EXPECT_NE(Found, nullptr) << Z << " " << A;
    return *Found;
  }
  static ChartData* Data;
};
ChartData* ChartTextTest::Data = nullptr;

struct CellTextCase {
  const char* Name;
  int Z, A;
  const char* Text;
};

// clang-format off
const CellTextCase CellTextCases[] = {
    {"Minutes",          6,  11, "20.3 min"},  // 20.3402 m
    {"MinutesFewDigits", 106, 271, "2.2 min"},
    {"Years",            1,   3, "12.3 y"},    // 12.32 y
    {"Gigayears",        19, 40, "1.25 Gy"},
    {"Seconds",          0,   1, "610 s"},     // 609.8 s
    {"Yoctoseconds",     1,   4, "139 ys"},
    {"Stable",           26, 56, "stable"},
    {"ParticleUnstable", 3,   3, "p-unstable"},
    {"LimitAlone",       102, 248, "< 2 µs"},  // "<2us" in the uncertainty's columns
    {"NotInNubase",      28, 56, ""},
};
// clang-format on

class CellHalfLifeTest : public ChartTextTest, public testing::WithParamInterface<CellTextCase> {};

// Each case reads one nuclide of the fixture and compares its short cell text: minutes become
// "min", a limit keeps its relation sign, and a nuclide not in NUBASE gives an empty string.
TEST_P(CellHalfLifeTest, ShortAsPrintedChartsWriteIt) {
  EXPECT_EQ(CellHalfLifeText(Of(GetParam().Z, GetParam().A)), GetParam().Text);
}

// The Name field becomes the test's name, so each name must use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Fixture, CellHalfLifeTest, testing::ValuesIn(CellTextCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The NUBASE state is built by hand with no tables read, so only the cell text of a timed value
// above 1600 years is tested; the number keeps all four digits.
TEST(CellHalfLifeTest, ThousandsKeepTheirDigits) {
  NubaseState State;
  State.HalfLife.Kind = HalfLifeKind::Timed;
  State.HalfLife.Value = NubaseTime{NubaseRelation::Above, 1600, false, "y", 5.05e10};
  ChartNuclide Radium;
  Radium.Nubase = &State;
  EXPECT_EQ(CellHalfLifeText(Radium), "> 1600 y");
}

struct MinutesCase {
  const char* Name;
  const char* Text;
  const char* Written;
};

// clang-format off
const MinutesCase MinutesCases[] = {
    {"WithUncertainty", "20.3402 ± 0.0053 m",  "20.3402 ± 0.0053 min"},
    {"BeforeALimit",    "30 m (> 260 ns)",     "30 min (> 260 ns)"},
    {"InALimit",        "stable (> 2 m)",      "stable (> 2 min)"},
    {"Milliseconds",    "5 ms",                "5 ms"},
    {"Metres",          "2 mm",                "2 mm"},
    {"AlreadyMinutes",  "3.6 min",             "3.6 min"},
    {"StateName",       "¹⁸⁰ᵐTa  75.3 ± 1.4 keV", "¹⁸⁰ᵐTa  75.3 ± 1.4 keV"},
    {"WordAfterNoNumber", "a m b",             "a m b"},
};
// clang-format on

class MinutesWrittenTest : public testing::TestWithParam<MinutesCase> {};

// Only a standalone "m" right after a number becomes "min": "ms" and "mm" keep their letters,
// "min" is not doubled, and a lone "m" after a word stays as it is.
TEST_P(MinutesWrittenTest, OnlyTheUnitAfterANumber) {
  EXPECT_EQ(MinutesWritten(GetParam().Text), GetParam().Written);
}

INSTANTIATE_TEST_SUITE_P(Texts, MinutesWrittenTest, testing::ValuesIn(MinutesCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(ChartTextTest, TooltipsWriteMinutes) {
  const std::vector<ToolTipLine> Lines = CellToolTip(Of(6, 11), {SchemeKind::DecayMode});
  ASSERT_GE(Lines.size(), 2u);
  EXPECT_EQ(Lines[1].Caption, "Half-life");
  EXPECT_EQ(Lines[1].Text, "20.3402 ± 0.0053 min");
  EXPECT_EQ(ToolTipText(CellToolTip(Of(106, 271), {SchemeKind::HalfLife})).find(" m\n"),
            std::string::npos);
}

// The evaluations of the tables are joined by " · ", and empty data names nothing.
TEST_F(ChartTextTest, SourceNamesTheEvaluationsOnce) {
  EXPECT_EQ(ChartSourceText(*Data), "AME2020 · NUBASE2020");
  EXPECT_EQ(ChartSourceText(ChartData{}), "");
}

// Uses its own copy of the tables, so removing NUBASE here leaves the suite's shared Data
// untouched.
TEST_F(ChartTextTest, SourceWithoutNubaseNamesTheMassesAlone) {
  ChartTables Tables;
  Tables.Remove("NubaseTable.dat");
  EXPECT_EQ(ChartSourceText(Tables.Read()), "AME2020");
}

// ¹⁷⁷Au's other state lives 1.193 s: its mark picks ¹⁷⁷ᵐAu, NUBASE's state 1, letter m.
TEST_F(ChartTextTest, TheMarkPicksTheLongLivedState) {
  const ChartNuclide& Gold = Of(79, 177);
  // ASSERT stops the test before the null dereference on the next line.
  ASSERT_NE(Gold.MarkedState, nullptr);
  EXPECT_EQ(PickOf(*Gold.MarkedState), (StatePick{{79, 177}, 1, "m"}));
  // ⁴⁰K's other state lives 336 ns: no mark, nothing to pick.
  EXPECT_EQ(Of(19, 40).MarkedState, nullptr);
  // ³H has no marked state either.
  EXPECT_EQ(Of(1, 3).MarkedState, nullptr);
}

}  // namespace
}  // namespace velkora
