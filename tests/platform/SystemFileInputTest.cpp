// SPDX-License-Identifier: MIT
#include "platform/SystemFileInput.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "masstable/TestDoubles.h"

namespace velkora {
namespace {

using testing_support::TemporaryDirectory;

// Collects what ReadAll saw. Lines and Numbers grow together, one entry per line read without
// failure, so they always have equal sizes; Failure is set only when a read fails, and the line
// that failed is then in neither vector.
struct FileLines {
  std::vector<std::string> Lines;
  std::vector<std::size_t> Numbers;  // LineNumber() after each line
  std::optional<FailureReport> Failure;
};

// The lines of a file with these bytes, read as the table reader reads them, up to the end or
// the first failure.
FileLines ReadAll(const std::string& Bytes) {
  TemporaryDirectory Directory;
  const std::string Path = Directory.Path() + "/MassTable.dat";
  // The temporary ofstream is destroyed at the end of this statement, so the bytes are flushed and
  // the file closed before OpenForInput reads it; binary mode writes "\r\n" and "\r" unchanged.
  std::ofstream(Path, std::ios::binary) << Bytes;
  SystemFileInput Files;
  auto Opened = Files.OpenForInput(Path);
  // If opening gave a FailureReport instead, std::get throws std::bad_variant_access, which fails
  // the test.
  auto& File = *std::get<std::unique_ptr<TextFile>>(Opened);
  FileLines Read;
  // Before any read the count is zero, so the first line read must bring it to 1.
  EXPECT_EQ(File.LineNumber(), 0u);
  // The end is checked before each read, so an empty file reads no lines at all; std::get<bool>
  // again throws if AtEnd reports a failure.
  while (!std::get<bool>(File.AtEnd())) {
    // Seeded with "stale" so that a read that succeeds but leaves Line untouched shows up as a
    // "stale" line in the comparison.
    std::string_view Line = "stale";
    Read.Failure = File.ReadNextLine(Line);
    if (Read.Failure) break;
    // Copied into an owned string here, so later reads cannot change what was stored.
    Read.Lines.emplace_back(Line);
    Read.Numbers.push_back(File.LineNumber());
  }
  return Read;
}

std::vector<std::string> LinesOf(const std::string& Bytes) {
  FileLines Read = ReadAll(Bytes);
  // The streamed message is evaluated only when the expectation fails, that is when Failure holds
  // a value, so the dereference never touches an empty optional.
  EXPECT_FALSE(Read.Failure.has_value()) << Read.Failure->Description;
  return Read.Lines;
}

using Lines = std::vector<std::string>;

// Traced: "a\n\r\n\rb" is "a" ended by "\n", an empty line ended by "\r\n", another ended by "\r",
// then "b". A terminator at the very end adds no empty line ("a\n" gives only "a"), but a lone
// "\r" after it does ("a\n\r" gives "a" and "").
TEST(SystemFileInputTest, SplitsLinesAtCrLfCrAndLf) {
  const std::vector<std::pair<std::string, Lines>> Cases = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\nc", {"a", "b", "c"}},
      {"a\n\r\n\rb", {"a", "", "", "b"}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"\n", {""}},
      {"\r\r\n", {"", ""}},
      {"a\n\r", {"a", ""}},
      {"last", {"last"}},
  };
  for (const auto& [Bytes, Expected] : Cases) EXPECT_EQ(LinesOf(Bytes), Expected) << Bytes;
}

TEST(SystemFileInputTest, KeepsEveryByteAsOneCharacter) {
  // The length keeps the embedded NUL; without 7 the literal would stop at the \0.
  const std::string Odd{"a\0b\xE9\xFF\t ", 7};
  EXPECT_EQ(LinesOf(Odd + "\n" + Odd), (Lines{Odd, Odd}));
}

TEST(SystemFileInputTest, LinesCrossBlockBoundaries) {
  // Blocks are 64 KiB: a CR LF pair split between two blocks is still one terminator.
  constexpr std::size_t Block = 64 * 1024;
  // First is one byte short of a block, so its "\r" is the block's last byte and the "\n" the next
  // block's first; the pair must not count as two terminators.
  const std::string First(Block - 1, 'x');
  EXPECT_EQ(LinesOf(First + "\r\nnext"), (Lines{First, "next"}));
  // Here the first "\r" ends the block and a whole "\r\n" pair follows it: one line ended by "\r",
  // then one empty line, not two.
  EXPECT_EQ(LinesOf(First + "\r\r\n"), (Lines{First, ""}));
  // Each of these lines starts in one block and ends in the next.
  const std::string Long(Block - 5, 'y');
  EXPECT_EQ(LinesOf(Long + "\r" + Long + "\n" + Long), (Lines{Long, Long, Long}));
  // A line of exactly MaxLineLength is accepted, so OneByteTooMany below is the shortest line
  // refused.
  const std::string Longest(MaxLineLength, 'z');
  EXPECT_EQ(LinesOf("ab\n" + Longest + "\r\n" + Longest), (Lines{"ab", Longest, Longest}));
}

TEST(SystemFileInputTest, CountsTheLinesRead) {
  // Five lines, "a", "", "b", "", "c": each read raises the count by one whatever its terminator.
  EXPECT_EQ(ReadAll("a\r\n\rb\n\nc").Numbers, (std::vector<std::size_t>{1, 2, 3, 4, 5}));
  const std::string Long(MaxLineLength - 3, 'y');
  EXPECT_EQ(ReadAll(Long + "\r\n" + Long + "\r\n" + Long).Numbers,
            (std::vector<std::size_t>{1, 2, 3}));
}

// LinesRead lines come back before the failure, and FailingLine, the 1-based number the report
// names, is one more than LinesRead in each case below.
struct LimitCase {
  const char* Name;
  std::string Bytes;
  std::size_t LinesRead;  // before the failure
  std::size_t FailingLine;
  // Lets gtest show the case's Name in messages instead of a dump of its bytes.
  friend void PrintTo(const LimitCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class LineLongerThanTheLimit : public testing::TestWithParam<LimitCase> {};

TEST_P(LineLongerThanTheLimit, FailsWithItsNumber) {
  const LimitCase& Case = GetParam();
  const FileLines Read = ReadAll(Case.Bytes);
  EXPECT_EQ(Read.Lines.size(), Case.LinesRead);
  ASSERT_TRUE(Read.Failure.has_value());
  EXPECT_EQ(*Read.Failure, LineTooLong(Case.FailingLine));
  EXPECT_EQ(Read.Failure->Number, 1001);
  EXPECT_EQ(Read.Failure->Description, "Line too long: line " + std::to_string(Case.FailingLine));
}

const std::string OneByteTooMany(MaxLineLength + 1, 'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, LineLongerThanTheLimit,
    testing::Values(
        LimitCase{"FirstLine", OneByteTooMany + "\n", 0, 1},
        LimitCase{"LastLineWithoutTerminator", "a\nb\r\n" + OneByteTooMany, 2, 3},
        LimitCase{"AfterABlockBoundary", std::string(40000, 'a') + "\n" + OneByteTooMany, 1, 2},
        LimitCase{"ManyBlocks", "a\n" + std::string(10 * MaxLineLength, 'x') + "\nb\n", 1, 2},
        LimitCase{"TerminatorAfterTheLimit", std::string(MaxLineLength + 1, '\0') + "\r\n", 0, 1}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(SystemFileInputTest, ProgramDirectoryIsWhereTheProgramLies) {
  SystemFileInput Files;
  char Program[4096] = {};
  // readlink adds no terminating NUL; the array is zero-filled and at most sizeof - 1 bytes are
  // written, so Program stays a C string.
  ASSERT_GT(::readlink("/proc/self/exe", Program, sizeof Program - 1), 0);
  const std::string Expected = std::filesystem::path(Program).parent_path().string();
  EXPECT_EQ(Files.ProgramDirectory(), Expected);
  EXPECT_FALSE(Files.ProgramDirectory().ends_with('/'));
  // A directory passed to the constructor is returned as given.
  EXPECT_EQ(SystemFileInput("/elsewhere").ProgramDirectory(), "/elsewhere");
}

// Number 75 and its text, then the file and what it is; a FIFO is not waited on.
TEST(SystemFileInputTest, RefusesWhatIsNotARegularFileAndSaysWhatItIs) {
  TemporaryDirectory Directory;
  const std::string Folder = Directory.Path() + "/folder";
  std::filesystem::create_directory(Folder);
  const std::string Fifo = Directory.Path() + "/fifo";
  ASSERT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
  const std::string Loop = Directory.Path() + "/loop";
  // A link named "loop" that points to itself, so resolving it never ends.
  std::filesystem::create_symlink("loop", Loop);
  const std::string ToFolder = Directory.Path() + "/to-folder";
  std::filesystem::create_directory_symlink(Folder, ToFolder);
  const std::vector<std::pair<std::string, std::string>> Cases = {
      {Folder, " is a directory"},
      {ToFolder, " is a directory"},
      {Fifo, " is a FIFO"},
      {Loop, " is a loop of symbolic links"},
      {"/dev/null", " is a character device"},
      {"/dev/zero", " is a character device"},
      {"/", " is a directory"},
  };
  SystemFileInput Files;
  for (const auto& [Path, What] : Cases) {
    const auto Opened = Files.OpenForInput(Path);
    // ASSERT inside the loop stops the whole test at the first path that opened; streaming Path
    // names it.
    ASSERT_TRUE(std::holds_alternative<FailureReport>(Opened)) << Path;
    EXPECT_EQ(std::get<FailureReport>(Opened),
              (FailureReport{75, "Path/File access error: " + Path + What}));
  }
}

}  // namespace
}  // namespace velkora
