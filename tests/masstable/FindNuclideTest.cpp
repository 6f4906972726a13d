// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "masstable/MassTable.h"
#include "masstable/TableReader.h"
#include "masstable/TestDoubles.h"
#include "platform/SystemFileInput.h"

namespace velkora {
namespace {

using testing_support::RecordLine;
using testing_support::ScriptedFileInput;
using testing_support::TemporaryDirectory;

// A fixture directory; FindNuclide reads the MassTable.dat inside it, as MassTablePath shows
// below.
std::string Fixture(const char* Name) {
  return std::string(VELKORA_FIXTURES) + "/" + Name;
}

// LineStart and the checks of the found line apply only when Found is true.
struct SearchCase {
  const char* Name;
  const char* Table;
  std::int16_t Z, A;
  ReadEnd End;
  bool Found;
  std::string LineStart;  // the found line begins with this
  friend void PrintTo(const SearchCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class FindNuclideInFixture : public testing::TestWithParam<SearchCase> {};

// A found line must be returned without "\r" or "\n", and its RecordA must be the A asked for.
TEST_P(FindNuclideInFixture, ReturnsTheOutcome) {
  const SearchCase& Case = GetParam();
  SystemFileInput Files(Fixture(Case.Table));
  const SearchOutcome Outcome = FindNuclide({Case.Z, Case.A}, Files);
  EXPECT_EQ(Outcome.End, Case.End);
  EXPECT_EQ(Outcome.Found, Case.Found);
  if (Case.Found) {
    EXPECT_EQ(Outcome.Line.substr(0, Case.LineStart.size()), Case.LineStart);
    EXPECT_EQ(Outcome.Line.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(Outcome.RecordA, Case.A);
  }
  if (Case.End == ReadEnd::Overflow) {
    EXPECT_EQ(Outcome.Failure, OverflowFailure());
  }
}

// A record found stops the read; one not found ends it past the key's A or at the table's end.
constexpr auto Stopped = ReadEnd::Stopped;
constexpr auto End = ReadEnd::End;
constexpr auto Overflow = ReadEnd::Overflow;
constexpr bool Found = true;
constexpr bool NotFound = false;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, FindNuclideInFixture,
    testing::Values(
        SearchCase{"FirstRecord", "ordered", 0, 1, Stopped, Found, "0  1    1    0    1 n"},
        SearchCase{"SameAInAnyOrder", "ordered", 3, 6, Stopped, Found, "0  0    3    3    6 Li"},
        SearchCase{"FirstOfTwoEqualKeys", "ordered", 2, 6, Stopped, Found, "0  2    4    2    6 He"},
        SearchCase{"AfterCommentBetweenRecords", "ordered", 6, 12, Stopped, Found, "0  0    6    6   12 C"},
        SearchCase{"KeyZeroFindsNoBlankColumnLine", "ordered", 0, 0, Stopped, NotFound, ""},
        SearchCase{"ABetweenTwoRecords", "ordered", 5, 10, Stopped, NotFound, ""},
        SearchCase{"ZMissingAmongItsA", "ordered", 5, 6, Stopped, NotFound, ""},
        SearchCase{"RecordAfterTheEndMarker", "ordered", 7, 14, End, NotFound, ""},
        SearchCase{"ALargerThanEveryRecord", "ordered", 1, 300, End, NotFound, ""},
        SearchCase{"NegativeKey", "ordered", -1, -1, Stopped, NotFound, ""},
        SearchCase{"LastLineWithoutTerminator", "terminators", 2, 3, Stopped, Found, "0 -1    1    2    3 He"},
        SearchCase{"AfterLoneCarriageReturns", "terminators", 1, 2, Stopped, Found, "0  0    1    1    2 H"},
        SearchCase{"NoEndMarker", "no-end-marker", 26, 56, Stopped, Found, "0  4   30   26   56 Fe"},
        SearchCase{"NoEndMarkerALargerThanAll", "no-end-marker", 26, 57, End, NotFound, ""},
        SearchCase{"BeforeAnOverflowingRecord", "overflow", 1, 1, Stopped, Found, "0  0    0    1    1 H"},
        SearchCase{"StopsBeforeReachingOverflow", "overflow", 1, 0, Stopped, NotFound, ""},
        SearchCase{"OverflowingZEvenWhereItsAWouldStop", "overflow", 0, 1, Overflow, NotFound, ""},
        SearchCase{"OverflowingZ", "overflow", 1, 3, Overflow, NotFound, ""},
        SearchCase{"OverflowingA", "overflow-a", 1, 2, Overflow, NotFound, ""}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(MassTablePathTest, JoinsDirectoryAndName) {
  // The name is joined with a single slash: "/" and a directory with a trailing slash do not
  // double it.
  for (const auto& [Directory, Path] : std::vector<std::pair<std::string, std::string>>{
           {"/opt/velkora", "/opt/velkora/MassTable.dat"},
           {"/", "/MassTable.dat"},
           {"/opt/velkora/", "/opt/velkora/MassTable.dat"}}) {
    SystemFileInput Files(Directory);
    EXPECT_EQ(MassTablePath(Files), Path);
  }
}

// Each of the four places maps to a numbered failure: a missing table is 53, a directory in the
// table's place is 75 and names the path, and a missing folder or one that is really a file is 76.
TEST(FindNuclideTest, OpenFailuresAreReported) {
  TemporaryDirectory Missing;
  TemporaryDirectory Directory;
  std::filesystem::create_directory(Directory.Path() + "/MassTable.dat");
  TemporaryDirectory ThroughFile;
  // A regular file, later used as the directory, so the path to the table runs through a
  // non-directory.
  std::ofstream(ThroughFile.Path() + "/file") << "x";

  for (const auto& [Where, Failure] : std::vector<std::pair<std::string, FailureReport>>{
           {Missing.Path(), {53, "File not found"}},
           {Directory.Path(),
            {75, "Path/File access error: " + Directory.Path() + "/MassTable.dat is a directory"}},
           {Missing.Path() + "/no-such-folder", {76, "Path not found"}},
           {ThroughFile.Path() + "/file", {76, "Path not found"}}}) {
    SystemFileInput Files(Where);
    const SearchOutcome Outcome = FindNuclide({26, 56}, Files);
    EXPECT_EQ(Outcome.End, ReadEnd::Unopened) << Where;
    EXPECT_FALSE(Outcome.Found) << Where;
    EXPECT_EQ(Outcome.Failure, Failure) << Where;
  }
}

TEST(FindNuclideTest, TableWithoutReadPermission) {
  TemporaryDirectory Directory;
  const std::string Table = Directory.Path() + "/MassTable.dat";
  std::ofstream(Table) << RecordLine("26", "56", "Fe") << '\n';
  ::chmod(Directory.Path().c_str(), 0755);
  ::chmod(Table.c_str(), 0);
  // The directory stays searchable (0755) while the table has mode 0, so only the table's own
  // permission refuses the open.
  const auto Refused = [&Directory] {
    SystemFileInput Files(Directory.Path());
    const SearchOutcome Outcome = FindNuclide({26, 56}, Files);
    return Outcome.End == ReadEnd::Unopened && !Outcome.Found &&
           Outcome.Failure == FailureReport{70, "Permission denied"};
  };
  if (::geteuid() != 0) {
    EXPECT_TRUE(Refused());
    return;
  }
  // Permissions do not bind root: search as an unprivileged user would.
  const pid_t Child = ::fork();
  if (Child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    ::_exit(Refused() ? 0 : 1);
  }
  int Status = 0;
  // The parent passes only if the child exited normally with 0.
  ASSERT_EQ(::waitpid(Child, &Status, 0), Child);
  EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << Status;
}

TEST(FindNuclideTest, OpensTheTableBesideTheProgramAndClosesItOnEveryOutcome) {
  ScriptedFileInput Files;
  Files.Table.Lines = {RecordLine("1", "1", "H"), RecordLine("99999", "2", "Zz")};
  // (1, 1) is found on the first line, (1, 0) stops there because H's A of 1 is larger, and (1, 2)
  // reaches the overflowing line. All three must leave no file open.
  for (const NuclideKey Key : {NuclideKey{1, 1}, NuclideKey{1, 0}, NuclideKey{1, 2}}) {
    FindNuclide(Key, Files);
    EXPECT_EQ(Files.OpenFiles, 0);
  }
  EXPECT_EQ(Files.OpenedPaths, std::vector<std::string>(3, "/programs/MassTable.dat"));
}

// Each line fails in turn, either in its read or in the end test (-1 disables the other).
TEST(FindNuclideTest, ReadFailureAtAnyLineAbortsTheScanAndClosesTheFile) {
  ScriptedFileInput Files;
  Files.Table.Lines = {"* comment", "", RecordLine("1", "1", "H"), RecordLine("2", "4", "He"),
                       "/end/"};
  for (int Failing = 0; Failing < static_cast<int>(Files.Table.Lines.size()); ++Failing) {
    for (const bool InEndTest : {false, true}) {
      Files.Table.FailingRead = InEndTest ? -1 : Failing;
      Files.Table.FailingEndTest = InEndTest ? Failing : -1;
      // The key (0, 0) stops at the first record (A = 1): only a failure before it is met.
      const SearchOutcome Outcome = FindNuclide({2, 5}, Files);
      const SearchOutcome Zero = FindNuclide({0, 0}, Files);
      EXPECT_EQ(Outcome.End, ReadEnd::Unreadable) << Failing;
      EXPECT_FALSE(Outcome.Found) << Failing;
      EXPECT_EQ(Outcome.Failure, (FailureReport{57, "Device I/O error"})) << Failing;
      EXPECT_EQ(Zero.End, Failing <= 2 ? ReadEnd::Unreadable : ReadEnd::Stopped) << Failing;
      EXPECT_FALSE(Zero.Found) << Failing;
      EXPECT_EQ(Files.OpenFiles, 0);
    }
  }
}

}  // namespace
}  // namespace velkora
