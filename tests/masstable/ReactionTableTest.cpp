// SPDX-License-Identifier: MIT
#include "masstable/ReactionTable.h"

#include <gtest/gtest.h>

#include "masstable/Evaluations.h"
#include "masstable/MassTable.h"
#include "masstable/TableReader.h"
#include "masstable/TestDoubles.h"

namespace velkora {
namespace {

using testing_support::RecordLine;
using testing_support::ScriptedFile;
using testing_support::ScriptedTable;

// Which layout a case expects ReactionLayoutOf to choose: the earlier six-pair layout or the 2020
// one.
enum class Told { Earlier, In2020 };

// One reaction-table line and the layout it should be recognised as. Name also becomes the gtest
// case name through the suite's name generator.
struct LayoutCase {
  const char* Name;
  std::string Line;
  Told Expected;
  // With PrintTo defined, gtest prints only the case name in a failure message instead of dumping
  // the struct's bytes.
  friend void PrintTo(const LayoutCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class ReactionLayoutOfLine : public testing::TestWithParam<LayoutCase> {};

// ReactionLayoutOf returns a reference, and the test compares its address. The result must
// therefore be one of the two layout objects itself, not an equal copy.
TEST_P(ReactionLayoutOfLine, IsToldByItsMarks) {
  const LayoutCase& Case = GetParam();
  const ReactionLayout* Expected =
      Case.Expected == Told::In2020 ? &ReactionLayout2020 : &EarlierReactionLayout;
  // Comparing pointers means a layout with the right content but stored elsewhere would still
  // fail.
  EXPECT_EQ(&ReactionLayoutOf(Case.Line), Expected);
}

constexpr auto Earlier = Told::Earlier;
// In the cases below, a line too short to show its marks falls back to the earlier layout. Such a
// line may be cut inside its key or be empty. A 2020 line cut just after its first uncertainty is
// still recognised as 2020.
constexpr auto In2020 = Told::In2020;

// Lines of the 2020 files as published, and lines written in the earlier 6(f10.2,f8.2) format.
// ....+....1....+....2....+....3....+....4....+....5....+....6....+....7....+....8....+....9....+...10....+...11....+...12....+...13....+...14....
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ReactionLayoutOfLine,
    testing::Values(
        LayoutCase{"ValuesThroughout2020", " 130 I   53   15340.7940    4.7978  16884.2785   19.0416  -2967.9684   32.0018    -36.4335    8.9320  -9595.7749   21.4438  -6311.4363    3.1537", In2020},
        LayoutCase{"FirstValueThenStars2020", "0  3 H    1    8481.7963    0.0009      *                     *                -13717#     2000#          *                     *", In2020},
        LayoutCase{"FirstStarThenValue2020", "   3 He   2       *                  7718.0413    0.0004      *                     *                     *                     *", In2020},
        LayoutCase{"FirstStarThenEstimate2020", "   3 Li   3       *                 -6800#     2000#          *                     *                  8242#     2000#          *", In2020},
        LayoutCase{"TwoStarsThenZero2020", "   4 He   2       *                     *                     0.0       0.0         *                     *                -34313#     2000#", In2020},
        LayoutCase{"FirstEstimate2020", " 286 Fl 114   13316#      855#       5387#      940#      10355.0663   40.5683      *                  -769#      747#          *", In2020},
        LayoutCase{"AllStars2020", "0  1  n   0       *                     *                     *                     *                     *                     *", In2020},
        LayoutCase{"ThreeStarsThenValue2020", "   3 Li   3       *                     *                     *                  1234.5678    0.7812      *                     *", In2020},
        LayoutCase{"FourStarsThenValue2020", "   3 Li   3       *                     *                     *                     *                  1234.5678    0.7812      *", In2020},
        LayoutCase{"LastEstimateOnly2020", "   3 Li   3       *                     *                     *                     *                     *                 -6800#     2000#", In2020},
        LayoutCase{"FirstValueWithoutUncertainty2020", "   3 Li   3    1234.5678                *                     *                     *                     *                     *", In2020},
        LayoutCase{"CutAfterFirstUncertainty2020", " 130 I   53   15340.7940    4.7978", In2020},
        LayoutCase{"FirstValueThenStarsEarlier", "   3 Li   3    1234.56    0.78      *                 *                 *                 *                 *", Earlier},
        LayoutCase{"FirstStarThenValueEarlier", "   3 Li   3       *              1234.56    0.78      *                 *                 *                 *", Earlier},
        LayoutCase{"TwoStarsThenEstimateEarlier", "   3 Li   3       *                 *             -6800#   2000#        *                 *                 *", Earlier},
        // Its value's point stands in column 74, where the 2020 layout has an uncertainty's.
        LayoutCase{"ThreeStarsThenValueEarlier", "   3 Li   3       *                 *                 *              1234.56    0.78      *                 *", Earlier},
        LayoutCase{"LastEstimateOnlyEarlier", "   3 Li   3       *                 *                 *                 *                 *             -6800#   2000#", Earlier},
        LayoutCase{"AllStarsEarlier", "   3 Li   3       *                 *                 *                 *                 *                 *", Earlier},
        LayoutCase{"AllStarsRightAlignedEarlier", "   3 Li   3          *                 *                 *                 *                 *                 *", Earlier},
        LayoutCase{"FirstValueWithoutUncertaintyEarlier", "   3 Li   3    1234.56              *                 *              1234.56    0.78      *                 *", Earlier},
        LayoutCase{"CutInsideTheKey", " 130 I   5", Earlier},
        LayoutCase{"Empty", "", Earlier}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

struct KeyCase {
  // Line is a reaction-table line, and ZA is the expected (Z, A) pair in that order. For example,
  // " 130 I   53" gives (53, 130), because the line writes A before the symbol and Z after it.
  const char* Name;
  std::string Line;
  std::optional<std::pair<int, int>> ZA;  // none: not a record
  friend void PrintTo(const KeyCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class ReactionRecordKey : public testing::TestWithParam<KeyCase> {};

// The cases show which lines count as records under the reaction key. Page feeds, banners, rulers,
// column headings and job-log lines yield no record. A line laid out in mass-table columns yields
// no record either.
TEST_P(ReactionRecordKey, FollowsTheRecordRule) {
  const KeyCase& Case = GetParam();
  // The line is read with ReactionTableKey, the reaction table's key columns, rather than the mass
  // table's.
  const auto Key = RecordKeyOf(Case.Line, ReactionTableKey);
  // None of these lines may produce a FailureReport. Each must read cleanly as either a record or
  // no record.
  ASSERT_TRUE(std::holds_alternative<std::optional<RecordKey>>(Key));
  const auto& Record = std::get<std::optional<RecordKey>>(Key);
  // Presence is checked first, so an unexpected record fails here instead of dereferencing an
  // empty ZA below.
  ASSERT_EQ(Record.has_value(), Case.ZA.has_value());
  if (Record) {
    // The extra parentheses stop the comma inside std::pair<int, int> from splitting the macro's
    // arguments.
    EXPECT_EQ((std::pair<int, int>(Record->Key.Z, Record->Key.A)), *Case.ZA);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ReactionRecordKey,
    testing::Values(
        KeyCase{"Neutron", "0  1  n   0       0.0       0.0         *", std::pair(0, 1)},
        KeyCase{"NoControlCharacter", " 130 I   53   15340.7940    4.7978", std::pair(53, 130)},
        KeyCase{"ThreeDigitA", "0295 Og 118   13576#      965#", std::pair(118, 295)},
        KeyCase{"ColumnHeading", "1 A  elt  Z        S(n)                  S(p)                  Q(4B-)", std::nullopt},
        KeyCase{"PageFeed", "1", std::nullopt},
        KeyCase{"Banner", "1    a0dsskgw                                 A T O M I C   M A S S   A D J U S T M E N T", std::nullopt},
        KeyCase{"Range", "0        *********************                               A=   0 TO 295", std::nullopt},
        KeyCase{"Ruler", "....+....1....+....2....+....3", std::nullopt},
        KeyCase{"JobLogCounts", "     4064 / 4450 masses (total)           0 /    50 stand. added in Ph4", std::nullopt},
        KeyCase{"JobLogEnd", " NORMAL END OF PHASE 4                                    time is    1.", std::nullopt},
        KeyCase{"JobLogDate", "The current date is: Wed 03/03/2021 ", std::nullopt},
        KeyCase{"MassTableRecord", RecordLine("26", "56", "Fe"), std::nullopt}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

struct NameCase {
  const char* Name;
  std::string Line;
  // The evaluation name is returned in capitals, e.g. "Ame2020" gives "AME2020". Only "Ame" or
  // "AME" followed by exactly four digits counts, and only when not inside a word. The first match
  // on the line wins. A false start such as "Ame20" does not stop the scan for a later name.
  std::optional<std::string> Evaluation;
  friend void PrintTo(const NameCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class EvaluationNamedIn : public testing::TestWithParam<NameCase> {};

TEST_P(EvaluationNamedIn, Line) {
  // EvaluationNamed returns an optional string, so a line naming nothing compares equal to
  // std::nullopt.
  EXPECT_EQ(EvaluationNamed(GetParam().Line), GetParam().Evaluation);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, EvaluationNamedIn,
    testing::Values(
        NameCase{"Title2020", "       \"The Ame2020 atomic mass evaluation (I)\"   by W.J.Huang", "AME2020"},
        NameCase{"Capitals", "   Warnings  :  this format is not identical to that used in AME2016;", "AME2016"},
        NameCase{"Earlier", "   Test lines in the layout of the Ame2016 reaction energies", "AME2016"},
        NameCase{"FirstOfTwo", "not identical to the ones used in Ame2016, unlike Ame2020", "AME2016"},
        NameCase{"InParentheses", "* A small subset of the 2016 Atomic Mass Evaluation (AME2016), in its", "AME2016"},
        NameCase{"WholeLine", "Ame2003", "AME2003"},
        NameCase{"AfterAFalseStart", "Ame20 and Ame2012", "AME2012"},
        NameCase{"None", "   format    :  a1,i3,1x,a3,i3,1x,6(f12.4,f10.4)", std::nullopt},
        NameCase{"FileNameIsNoName", "   * file : rct1.mas20 *", std::nullopt},
        NameCase{"LowerCase", "ame2020", std::nullopt},
        NameCase{"MixedCase", "AMe2020", std::nullopt},
        NameCase{"ThreeDigits", "Ame202", std::nullopt},
        NameCase{"FiveDigits", "Ame20201", std::nullopt},
        NameCase{"BlankBeforeYear", "AME 2020", std::nullopt},
        NameCase{"InsideAWord", "NAME2020", std::nullopt},
        NameCase{"Empty", "", std::nullopt}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

constexpr auto Stopped = ReadEnd::Stopped;
// Named booleans make the Found column of the case table read as a word.
constexpr bool Found = true;
constexpr bool NotFound = false;

struct HeaderCase {
  const char* Name;
  // The number after the lines, where one is given, picks the line whose read fails. With {"x",
  // Title, Iron} and 1, the read of Title fails, so no evaluation has been named yet.
  ScriptedTable Table;
  NuclideKey Key;
  // How the search ended.
  ReadEnd End;
  bool Found;
  // This stays empty when no line before the first record names an evaluation.
  std::string Evaluation;
  friend void PrintTo(const HeaderCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class EvaluationOfTheSearch : public testing::TestWithParam<HeaderCase> {};

// The cases show an evaluation is taken only from lines before the first record. The first naming
// line wins. A title after a record, or after an "/end/" marker, is ignored.
TEST_P(EvaluationOfTheSearch, IsNamedBeforeTheFirstRecord) {
  const HeaderCase& Case = GetParam();
  int OpenFiles = 0;
  // OpenFiles is the counter the ScriptedFile double is built with; this test does not check it.
  ScriptedFile File(Case.Table, OpenFiles);
  // Here is how the ends arise. A key of (26, 55) stops at Iron's larger A = 56 with End Stopped
  // and not found. A Z of 99999 gives Overflow. An empty table gives NotText.
  const SearchOutcome Outcome = FindRecord(Case.Key, File, TableKind::MassTable);
  EXPECT_EQ(Outcome.End, Case.End);
  EXPECT_EQ(Outcome.Found, Case.Found);
  EXPECT_EQ(Outcome.Evaluation, Case.Evaluation);
}

// This title line names AME2020. Iron and Cobalt are built by RecordLine in mass-table columns.
const std::string Title = "   \"The Ame2020 atomic mass evaluation (I)\"";
const std::string Iron = RecordLine("26", "56", "Fe");
const std::string Cobalt = RecordLine("27", "57", "Co");

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, EvaluationOfTheSearch,
    testing::Values(
        HeaderCase{"Found", {{"1 banner", Title, Iron}}, {26, 56}, Stopped, Found, "AME2020"},
        HeaderCase{"NotFoundAtALargerA", {{Title, Iron, Cobalt}}, {26, 55}, Stopped, NotFound, "AME2020"},
        HeaderCase{"NotFoundAtTheEnd", {{Title, Iron}}, {27, 57}, ReadEnd::End, NotFound, "AME2020"},
        HeaderCase{"FailedAtAnOverflow", {{Title, RecordLine("99999", "56", "Fe")}}, {26, 56}, ReadEnd::Overflow, NotFound, "AME2020"},
        HeaderCase{"AbortedAfterTheHeader", {{Title, Iron, Cobalt}, 2}, {27, 57}, ReadEnd::Unreadable, NotFound, "AME2020"},
        HeaderCase{"AbortedInTheHeader", {{"x", Title, Iron}, 1}, {26, 56}, ReadEnd::Unreadable, NotFound, ""},
        HeaderCase{"InAComment", {{"* A subset of AME2016", "", Iron}}, {26, 56}, Stopped, Found, "AME2016"},
        HeaderCase{"FirstOfTheHeader", {{"* Ame2016", Title, Iron}}, {26, 56}, Stopped, Found, "AME2016"},
        HeaderCase{"NotAfterTheFirstRecord", {{Iron, Title, "* AME2016", Cobalt}}, {27, 57}, Stopped, Found, ""},
        HeaderCase{"NotAfterTheEndMarker", {{"/end/", Title, Iron}}, {26, 56}, ReadEnd::NoRecord, NotFound, ""},
        HeaderCase{"NoneNamed", {{"1 banner", Iron}}, {26, 56}, Stopped, Found, ""},
        HeaderCase{"EmptyTable", {{}}, {26, 56}, ReadEnd::NotText, NotFound, ""}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(EvaluationOfTheSearchTest, ReactionTableKeyFindsThePublishedRecord) {
  // This table has a title, a column heading, the He-4 record in reaction-table columns and an H-5
  // record after it. The heading is passed over as no record.
  const ScriptedTable Table{{Title, "1 A  elt  Z        S(n)", "   4 He   2   20577.6211    0.0005",
                             "0  5 H    1    -200.0000  134.1641"}};
  int OpenFiles = 0;
  ScriptedFile File(Table, OpenFiles);
  // With TableKind::ReactionPart2 the reaction key is used, so "   4 He   2" reads as Z = 2, A =
  // 4. The search stops on that record.
  const SearchOutcome Outcome = FindRecord({2, 4}, File, TableKind::ReactionPart2);
  EXPECT_TRUE(Outcome.Found);
  EXPECT_EQ(Outcome.End, ReadEnd::Stopped);
  // The whole record line is handed back, along with its A and the evaluation named by the title
  // before it.
  EXPECT_EQ(Outcome.Line, Table.Lines[2]);
  EXPECT_EQ(Outcome.RecordA, 4);
  EXPECT_EQ(Outcome.Evaluation, "AME2020");
}

}  // namespace
}  // namespace velkora
