// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "masstable/MassTable.h"
#include "masstable/TableReader.h"
#include "masstable/TestDoubles.h"
#include "numeric/TableNumber.h"
#include "platform/SystemFileInput.h"

namespace velkora {
namespace {

using testing_support::AccessModesOn;
using testing_support::RecordingFileInput;
using testing_support::RecordLine;
using testing_support::TemporaryDirectory;

class TableOnDisk : public testing::Test {
 protected:
  void Write(const std::string& Bytes) {
    // Truncates so each Write replaces the whole table, and writes in binary so "\r\n", NUL and
    // 8-bit bytes reach the file exactly as given.
    std::ofstream(Path, std::ios::binary | std::ios::trunc) << Bytes;
  }
  // Each call goes through FindNuclide afresh with the same Files, so a change made to the file
  // between two calls is seen by the next one.
  SearchOutcome Find(std::int16_t Z, std::int16_t A) { return FindNuclide({Z, A}, Files); }

  TemporaryDirectory Directory;
  // Built from Directory, so it must stay declared after Directory: members are initialised in the
  // order they are declared.
  std::string Path = Directory.Path() + "/MassTable.dat";
  SystemFileInput Files{Directory.Path()};
};

// The first Find opens and reads the table; once the file is removed, the next Find must report it
// unopened with FileMissing, not answer from the earlier read.
TEST_F(TableOnDisk, TableDisappearingBetweenTwoFinds) {
  Write(RecordLine("26", "56", "Fe") + "\n");
  EXPECT_TRUE(Find(26, 56).Found);
  std::filesystem::remove(Path);
  const SearchOutcome Outcome = Find(26, 56);
  EXPECT_EQ(Outcome.End, ReadEnd::Unopened);
  EXPECT_FALSE(Outcome.Found);
  EXPECT_EQ(Outcome.Failure.Number, FileMissing);
}

TEST_F(TableOnDisk, ALineOfTenMegabytesFailsTheReadWithItsNumber) {
  const std::string Long(10 * 1024 * 1024, 'x');
  Write("* header\r\n" + RecordLine("1", "1", "H") + "\r\n" + RecordLine("26", "56", "Fe") + Long +
        "\r\n" + RecordLine("92", "238", "U") + "\r\n");
  EXPECT_TRUE(Find(1, 1).Found);
  for (const NuclideKey Beyond : {NuclideKey{26, 56}, NuclideKey{92, 238}}) {
    const SearchOutcome Outcome = Find(Beyond.Z, Beyond.A);
    EXPECT_EQ(Outcome.End, ReadEnd::Unreadable);
    EXPECT_FALSE(Outcome.Found);
    EXPECT_EQ(Outcome.Failure, LineTooLong(3));
    EXPECT_EQ(Outcome.Failure.Description, "Line too long: line 3");
  }
}

// Both the comment and the record are exactly MaxLineLength bytes. The record is found, and Line
// equals the padded record, so its trailing blanks are kept and the terminator is not.
TEST_F(TableOnDisk, LinesUpToTheLimitReadAndOneByteMoreFails) {
  std::string Record = RecordLine("26", "56", "Fe");
  Record.resize(MaxLineLength, ' ');
  std::string Comment = "*";
  Comment.resize(MaxLineLength, 'x');
  Write(Comment + "\r\n" + Record + "\r\n");
  const SearchOutcome Outcome = Find(26, 56);
  ASSERT_TRUE(Outcome.Found);
  EXPECT_EQ(Outcome.End, ReadEnd::Stopped);
  EXPECT_EQ(Outcome.Line, Record);

  Write(Comment + "x\r\n" + Record + "\r\n");
  EXPECT_EQ(Find(26, 56).Failure, LineTooLong(1));
  Write(Comment + "\n" + Record + " ");  // the last line has no terminator
  EXPECT_EQ(Find(26, 56).Failure, LineTooLong(2));
}

// NUL goes at byte 0 of the O record and 0xE9 at byte 25. The comment literal is given its length,
// 12, so its embedded NUL is written. The H line ends in two 8-bit bytes. Both records are found,
// and Line keeps the odd bytes, the NUL included.
TEST_F(TableOnDisk, NulAndEightBitBytesOutsideTheKeyAreKept) {
  std::string Odd = RecordLine("8", "16", "O");
  Odd[0] = '\0';
  Odd[25] = '\xE9';
  Write(std::string("*\xFF\0 comment\n", 12) + RecordLine("1", "1", "H") + "\xC4\xFF\n" + Odd +
        "\n");
  EXPECT_EQ(Find(8, 16).Line, Odd);
  EXPECT_TRUE(Find(1, 1).Found);
}

// Each symbol holds a NUL or an 8-bit byte. The line is not taken for a record, so the search runs
// to End rather than stopping, while the H record before it is still found.
TEST_F(TableOnDisk, ASymbolOfNulOrEightBitBytesIsNoRecord) {
  for (const std::string& Symbol : {std::string("O\0", 2), std::string("\xC4\xFF"),
                                    std::string("O\xE9"), std::string("\0", 1)}) {
    Write(RecordLine("1", "1", "H") + "\n" + RecordLine("8", "16", Symbol) + "\n");
    const SearchOutcome Oxygen = Find(8, 16);
    // PrintableText makes the unprintable symbol readable in a failure message.
    EXPECT_FALSE(Oxygen.Found) << PrintableText(Symbol);
    EXPECT_EQ(Oxygen.End, ReadEnd::End) << PrintableText(Symbol);
    EXPECT_TRUE(Find(1, 1).Found) << PrintableText(Symbol);
  }
}

// Each value lies beyond 16 bits or beyond a double ("1E999", "1e310"). The key (5, 5) has an A
// larger than H's 1, so the search must read the huge line. It ends in Overflow whether Z or A
// carries the value, and H before it is still found.
TEST_F(TableOnDisk, HugeNumbersInTheKeyColumns) {
  for (const char* Huge : {"1E999", "99999", "-1E99", "1e310"}) {
    Write(RecordLine("1", "1", "H") + "\n" + RecordLine(Huge, "2", "Zz") + "\n");
    const SearchOutcome ZOutcome = Find(5, 5);
    EXPECT_EQ(ZOutcome.End, ReadEnd::Overflow) << Huge;
    EXPECT_FALSE(ZOutcome.Found) << Huge;
    EXPECT_EQ(ZOutcome.Failure, OverflowFailure());
    Write(RecordLine("1", "1", "H") + "\n" + RecordLine("2", Huge, "Zz") + "\n");
    const SearchOutcome AOutcome = Find(5, 5);
    EXPECT_EQ(AOutcome.End, ReadEnd::Overflow) << Huge;
    EXPECT_FALSE(AOutcome.Found) << Huge;
    EXPECT_TRUE(Find(1, 1).Found) << Huge;
  }
}

// Z = Record % 40 and A = 1 + Record / 40 give 40 records for each A. The last record, 999999, is
// Z 39, A 1 + 24999 = 25000.
TEST_F(TableOnDisk, AMillionRecords) {
  {
    // The inner block closes Out, so every byte is on disk before the first Find.
    std::ofstream Out(Path, std::ios::binary);
    for (int Record = 0; Record < 1'000'000; ++Record) {
      const int A = 1 + Record / 40;
      Out << RecordLine(std::to_string(Record % 40), std::to_string(A), "Xx", "-1.5") << '\n';
    }
  }
  const SearchOutcome Last = Find(39, 25000);
  ASSERT_TRUE(Last.Found);
  EXPECT_EQ(Last.RecordA, 25000);
  // (40, 25000) and (0, 25001) both end at End, not Stopped, because no record with a larger A
  // follows to stop the search.
  for (const NuclideKey Beyond : {NuclideKey{40, 25000}, NuclideKey{0, 25001}}) {
    const SearchOutcome Outcome = Find(Beyond.Z, Beyond.A);
    EXPECT_FALSE(Outcome.Found) << Beyond.Z << "," << Beyond.A;
    EXPECT_EQ(Outcome.End, ReadEnd::End) << Beyond.Z << "," << Beyond.A;
  }
}

// Every part of a Find's answer, in words a failure can show.
std::string Answer(const SearchOutcome& Outcome) {
  // Names a layout by the address of the known layout objects, so two answers compare as text; a
  // layout that is none of these reads "unknown".
  const auto LayoutName = [](const void* Layout) -> std::string {
    if (Layout == &EarlierLayout || Layout == &EarlierReactionLayout) return "earlier";
    if (Layout == &Layout2020 || Layout == &ReactionLayout2020) return "2020";
    if (Layout == &Layout1995) return "1995";
    return "unknown";
  };
  const TableFormat& Format = Outcome.Format;
  std::ostringstream Text;
  // Every field goes into the text, so two answers are equal only when the outcomes agree in all
  // of them.
  Text << "found " << Outcome.Found << ", end " << static_cast<int>(Outcome.End) << ", line "
       << Outcome.LineNumber << " \"" << Outcome.Line << "\", A " << Outcome.RecordA << ", failure "
       << Outcome.Failure.Number << " \"" << Outcome.Failure.Description << "\", evaluation \""
       << Outcome.Evaluation << "\"; format: table " << static_cast<int>(Format.Kind) << " \""
       << Format.Evaluation << "\" captioned " << Format.Captioned << " masses "
       << LayoutName(Format.Masses) << " tagged " << Format.Tagged << " reactions "
       << LayoutName(Format.Reactions);
  return Text.str();
}

// The published files beside the demonstration table's folder.
const std::string Published2020 = VELKORA_DEMO_TABLE_DIR "/../../../data/";
const std::string Editions = VELKORA_DEMO_TABLE_DIR "/../editions/";

// Reads the demonstration table in binary, so Write lays down exactly its bytes.
std::string DemoTable() {
  std::ifstream Demo(VELKORA_DEMO_TABLE_DIR "/MassTable.dat", std::ios::binary);
  std::stringstream Bytes;
  Bytes << Demo.rdbuf();
  return Bytes.str();
}

// What stands in the table's place for a Find that fails, stops early or reads a table unlike
// the demonstration table.
enum class Place { Bytes, Copy, Missing, Directory, Fifo };

// One Find run before the demonstration table is laid again. Key, End and Found are what that Find
// must itself answer.
struct EarlierFind {
  const char* Name;
  Place What;
  std::string Content;  // the bytes, or the file copied
  NuclideKey Key;
  ReadEnd End;
  bool Found;

  // Lets gtest print a case by its name instead of its bytes.
  friend void PrintTo(const EarlierFind& Find, std::ostream* Out) { *Out << Find.Name; }
};

std::vector<EarlierFind> EarlierFinds() {
  // One byte over the limit, which the tests above show fails a read.
  const std::string Long(MaxLineLength + 1, 'x');
  return {
      {"TableMissing", Place::Missing, "", {26, 56}, ReadEnd::Unopened, false},
      {"DirectoryInItsPlace", Place::Directory, "", {26, 56}, ReadEnd::Unopened, false},
      {"FifoInItsPlace", Place::Fifo, "", {26, 56}, ReadEnd::Unopened, false},
      {"ReactionTable",
       Place::Copy,
       Published2020 + "rct1.mas20.txt",
       {26, 56},
       ReadEnd::WrongKind,
       false},
      {"NubaseTable",
       Place::Copy,
       Published2020 + "nubase_4.mas20.txt",
       {26, 56},
       ReadEnd::WrongKind,
       false},
      {"OutOfOrder",
       Place::Bytes,
       RecordLine("1", "2", "H") + "\n" + RecordLine("1", "1", "H") + "\n",
       {1, 3},
       ReadEnd::OutOfOrder,
       false},
      {"KeyBeyond16Bits",
       Place::Bytes,
       RecordLine("1", "1", "H") + "\n" + RecordLine("99999", "2", "Zz") + "\n",
       {1, 2},
       ReadEnd::Overflow,
       false},
      {"LineTooLong",
       Place::Bytes,
       RecordLine("1", "1", "H") + "\r\n" + Long + "\r\n" + RecordLine("26", "56", "Fe") + "\r\n",
       {26, 56},
       ReadEnd::Unreadable,
       false},
      {"EndsInALongLine",
       Place::Bytes,
       RecordLine("1", "1", "H") + "\n" + Long,
       {26, 56},
       ReadEnd::Unreadable,
       false},
      {"EmptyFile", Place::Bytes, "", {26, 56}, ReadEnd::NotText, false},  // said to be empty
      {"NotInTheTable", Place::Bytes, DemoTable(), {5, 5}, ReadEnd::Stopped, false},
      {"Captioned2020",
       Place::Copy,
       Published2020 + "mass.mas20.txt",
       {26, 56},
       ReadEnd::Stopped,
       true},
      {"CarriedA1983", Place::Copy, Editions + "mass.mas83", {92, 238}, ReadEnd::Stopped, true},
  };
}

class TableOnDiskAfterAFind : public TableOnDisk, public testing::WithParamInterface<EarlierFind> {
 protected:
  // remove_all first, because the previous content may be a directory or FIFO that Write could not
  // replace. A failing ASSERT here leaves only this void function.
  void Lay(const EarlierFind& Find) {
    std::filesystem::remove_all(Path);
    switch (Find.What) {
      case Place::Bytes:
        Write(Find.Content);
        break;
      case Place::Copy:
        std::filesystem::copy_file(Find.Content, Path);
        break;
      case Place::Missing:
        break;
      case Place::Directory:
        std::filesystem::create_directory(Path);
        break;
      case Place::Fifo:
        ASSERT_EQ(::mkfifo(Path.c_str(), 0644), 0);
        break;
    }
  }

  // The Find, and what the system shows of the table's file after it: opened only for reading,
  // once, and closed again.
  SearchOutcome RecordedFind(NuclideKey Key) {
    // Expects exactly one new open, of the table's path. Every descriptor opened so far must have
    // been read-only, each must be closed again, and the system must show none left on the file.
    const std::size_t OpensBefore = Recorded.OpenedPaths.size();
    SearchOutcome Outcome = FindNuclide(Key, Recorded);
    EXPECT_EQ(Recorded.OpenedPaths.size(), OpensBefore + 1);
    EXPECT_EQ(Recorded.OpenedPaths.back(), Path);
    for (const std::vector<int>& Modes : Recorded.ModesAtOpen)
      EXPECT_EQ(Modes, std::vector<int>{O_RDONLY}) << "descriptors on the table and their modes";
    EXPECT_EQ(Recorded.Closed, Recorded.ModesAtOpen.size()) << "files opened and closed";
    EXPECT_EQ(AccessModesOn(Path), std::vector<int>{}) << "descriptors left on the table";
    return Outcome;
  }

  // Wraps the base's Files, which is built before this member because base-class members are
  // initialised first.
  RecordingFileInput Recorded{Files};
};

// A failed, aborted, out-of-order, wrong-kind or other-edition Find leaves nothing that the next
// Find sees: it answers the demonstration table exactly as one that starts afresh.
TEST_P(TableOnDiskAfterAFind, EachFindReadsTheTableOnlyAndLeavesNothingBehind) {
  // The demonstration table's answers: three records found, (5, 5) stopping between records, and
  // (1, 300) running past every A to End.
  const struct {
    NuclideKey Key;
    ReadEnd End;
    bool Found;
  } Asked[] = {{{0, 1}, ReadEnd::Stopped, true},
               {{26, 56}, ReadEnd::Stopped, true},
               {{92, 238}, ReadEnd::Stopped, true},
               {{5, 5}, ReadEnd::Stopped, false},
               {{1, 300}, ReadEnd::End, false}};
  Write(DemoTable());
  std::vector<std::string> Fresh;
  for (const auto& Each : Asked) {
    // A fresh SystemFileInput for each baseline Find, so the baseline shares no state or recorder
    // with the later Finds.
    SystemFileInput Untouched(Directory.Path());
    const SearchOutcome Outcome = FindNuclide(Each.Key, Untouched);
    EXPECT_EQ(Outcome.End, Each.End);
    EXPECT_EQ(Outcome.Found, Each.Found);
    Fresh.push_back(Answer(Outcome));
  }

  const EarlierFind& Earlier = GetParam();
  Lay(Earlier);
  const SearchOutcome Outcome = RecordedFind(Earlier.Key);
  EXPECT_EQ(Outcome.End, Earlier.End);
  EXPECT_EQ(Outcome.Found, Earlier.Found);

  // Whatever Lay placed (a file, directory or FIFO) is removed before the demonstration table is
  // written again.
  std::filesystem::remove_all(Path);
  Write(DemoTable());
  // Each answer after the earlier Find must match, field for field, the answer from a fresh start.
  for (std::size_t Each = 0; Each < Fresh.size(); ++Each)
    EXPECT_EQ(Answer(RecordedFind(Asked[Each].Key)), Fresh[Each]);
}

INSTANTIATE_TEST_SUITE_P(Tables, TableOnDiskAfterAFind, testing::ValuesIn(EarlierFinds()),
                         [](const auto& Case) { return std::string(Case.param.Name); });

}  // namespace
}  // namespace velkora
