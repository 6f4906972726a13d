// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "masstable/MassTable.h"
#include "masstable/TestDoubles.h"

namespace velkora {
namespace {

using testing_support::ScriptedFile;
using testing_support::ScriptedTable;

// Lines is the scripted table's content. Records is the expected sequence of lines that ReadLine
// passes on.
struct ClassifyCase {
  const char* Name;
  std::vector<std::string> Lines;
  // Comment and empty lines never appear here.
  std::vector<std::string> Records;  // what ReadLine delivers before the table ends
  friend void PrintTo(const ClassifyCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class ReadLineClassifies : public testing::TestWithParam<ClassifyCase> {};

TEST_P(ReadLineClassifies, DeliversOnlyRecordsUpToTheEnd) {
  const ScriptedTable Table{GetParam().Lines};
  int OpenFiles = 0;
  ScriptedFile File(Table, OpenFiles);
  std::vector<std::string> Records;
  std::string_view Line;
  bool FileEnd = false;
  // ReadLine returns std::nullopt on success. It sets FileEnd once the table ends, either at an
  // end marker or at the end of the file. The Line from that final call is not kept.
  while (true) {
    // An ASSERT returns from the test on failure, so a failing read cannot keep the loop going.
    ASSERT_EQ(ReadLine(File, Line, FileEnd), std::nullopt);
    if (FileEnd) break;
    Records.emplace_back(Line);
  }
  EXPECT_EQ(Records, GetParam().Records);
}

// The cases show the rules. A "*" in the first column marks a comment. "/end/" at the line's
// start, in any letter case, ends the table. A leading blank turns either one into a record.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadLineClassifies,
    testing::Values(
        ClassifyCase{
            "CommentsAndEmptyLinesArePassedOver", {"* a", "", "r1", "*", "", "r2"}, {"r1", "r2"}},
        ClassifyCase{"EndMarkerStopsTheTable", {"r1", "/end/", "r2"}, {"r1"}},
        ClassifyCase{"MarkerInCapitalsWithTextAfterIt", {"r1", "/END/ of table", "r2"}, {"r1"}},
        ClassifyCase{"MarkerInMixedCase", {"/EnD/x"}, {}},
        ClassifyCase{"CommentMarkerIsAComment", {"*/end/", "r1"}, {"r1"}},
        ClassifyCase{"FourCharactersAreARecord", {"/end", "r1"}, {"/end", "r1"}},
        ClassifyCase{"BlankBeforeMarkerIsARecord", {" /end/", " *", "r1"}, {" /end/", " *", "r1"}},
        ClassifyCase{"LineOfBlanksIsARecord", {"   ", "/end/"}, {"   "}},
        ClassifyCase{"NoMarkerEndsAtEndOfFile", {"* only", "r1"}, {"r1"}},
        ClassifyCase{"EmptyFile", {}, {}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

struct FailureCase {
  const char* Name;
  ScriptedTable Table;
  std::string LineBefore;
  std::string LineAfter;  // the last line read and copied, or what Lstr held
  friend void PrintTo(const FailureCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class ReadLineFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(ReadLineFailure, IsReturnedWithoutEnd) {
  int OpenFiles = 0;
  ScriptedFile File(GetParam().Table, OpenFiles);
  // Line views the parameter's own string, which outlives the call. A failing read must leave it
  // as LineBefore or set it to LineAfter.
  std::string_view Line = GetParam().LineBefore;
  // FileEnd starts true, so the check below proves ReadLine clears it when a read fails.
  bool FileEnd = true;
  // The expected result is the table's own Failure, so the double's report must come back from
  // ReadLine unchanged, including one with a negative number.
  EXPECT_EQ(ReadLine(File, Line, FileEnd), GetParam().Table.Failure);
  EXPECT_FALSE(FileEnd);
  EXPECT_EQ(Line, GetParam().LineAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadLineFailure,
    testing::Values(FailureCase{"ReadOfFirstLine", {{"r1"}, 0}, "before", "before"},
                    FailureCase{"ReadWhileSkippingComments", {{"* a", "", "r1"}, 2}, "before", ""},
                    FailureCase{"EndTest", {{"* a", "r1"}, -1, 1}, "", "* a"},
                    FailureCase{
                        "NegativeNumber", {{"r1"}, 0, -1, {-2147483647, "Strange"}}, "x", "x"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace velkora
