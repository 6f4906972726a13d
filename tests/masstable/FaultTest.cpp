// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "masstable/MassTable.h"
#include "masstable/TableReader.h"
#include "masstable/TestDoubles.h"
#include "numeric/TableNumber.h"
#include "platform/SystemFileInput.h"

namespace velkora {
namespace {

using testing_support::RecordLine;
using testing_support::TemporaryDirectory;

class TableOnDisk : public testing::Test {
 protected:
  void Write(const std::string& Bytes) {
    std::ofstream(Path, std::ios::binary | std::ios::trunc) << Bytes;
  }
  SearchOutcome Find(std::int16_t Z, std::int16_t A) { return FindNuclide({Z, A}, Files); }

  TemporaryDirectory Directory;
  std::string Path = Directory.Path() + "/MassTable.dat";
  SystemFileInput Files{Directory.Path()};
};

TEST_F(TableOnDisk, TableDisappearingBetweenTwoFinds) {
  Write(RecordLine("26", "56", "Fe") + "\n");
  EXPECT_EQ(Find(26, 56).Kind, SearchKind::Found);
  std::filesystem::remove(Path);
  const SearchOutcome Outcome = Find(26, 56);
  EXPECT_EQ(Outcome.Kind, SearchKind::Failed);
  EXPECT_EQ(Outcome.Failure.Number, FileMissing);
}

TEST_F(TableOnDisk, ALineOfTenMegabytesFailsTheReadWithItsNumber) {
  const std::string Long(10 * 1024 * 1024, 'x');
  Write("* header\r\n" + RecordLine("1", "1", "H") + "\r\n" + RecordLine("26", "56", "Fe") + Long +
        "\r\n" + RecordLine("92", "238", "U") + "\r\n");
  EXPECT_EQ(Find(1, 1).Kind, SearchKind::Found);
  for (const NuclideKey Beyond : {NuclideKey{26, 56}, NuclideKey{92, 238}}) {
    const SearchOutcome Outcome = Find(Beyond.Z, Beyond.A);
    EXPECT_EQ(Outcome.Kind, SearchKind::Aborted);
    EXPECT_EQ(Outcome.Failure, LineTooLong(3));
    EXPECT_EQ(Outcome.Failure.Description, "Line too long: line 3");
  }
}

TEST_F(TableOnDisk, LinesUpToTheLimitReadAndOneByteMoreFails) {
  std::string Record = RecordLine("26", "56", "Fe");
  Record.resize(MaxLineLength, ' ');
  std::string Comment = "*";
  Comment.resize(MaxLineLength, 'x');
  Write(Comment + "\r\n" + Record + "\r\n");
  const SearchOutcome Outcome = Find(26, 56);
  ASSERT_EQ(Outcome.Kind, SearchKind::Found);
  EXPECT_EQ(Outcome.Line, Record);

  Write(Comment + "x\r\n" + Record + "\r\n");
  EXPECT_EQ(Find(26, 56).Failure, LineTooLong(1));
  Write(Comment + "\n" + Record + " ");  // the last line has no terminator
  EXPECT_EQ(Find(26, 56).Failure, LineTooLong(2));
}

TEST_F(TableOnDisk, NulAndEightBitBytesOutsideTheKeyAreKept) {
  std::string Odd = RecordLine("8", "16", "O");
  Odd[0] = '\0';
  Odd[25] = '\xE9';
  Write(std::string("*\xFF\0 comment\n", 12) + RecordLine("1", "1", "H") + "\xC4\xFF\n" + Odd +
        "\n");
  EXPECT_EQ(Find(8, 16).Line, Odd);
  EXPECT_EQ(Find(1, 1).Kind, SearchKind::Found);
}

TEST_F(TableOnDisk, ASymbolOfNulOrEightBitBytesIsNoRecord) {
  for (const std::string& Symbol : {std::string("O\0", 2), std::string("\xC4\xFF"),
                                    std::string("O\xE9"), std::string("\0", 1)}) {
    Write(RecordLine("1", "1", "H") + "\n" + RecordLine("8", "16", Symbol) + "\n");
    EXPECT_EQ(Find(8, 16).Kind, SearchKind::NotFound) << PrintableText(Symbol);
    EXPECT_EQ(Find(1, 1).Kind, SearchKind::Found) << PrintableText(Symbol);
  }
}

TEST_F(TableOnDisk, HugeNumbersInTheKeyColumns) {
  for (const char* Huge : {"1E999", "99999", "-1E99", "1e310"}) {
    Write(RecordLine("1", "1", "H") + "\n" + RecordLine(Huge, "2", "Zz") + "\n");
    const SearchOutcome ZOutcome = Find(5, 5);
    EXPECT_EQ(ZOutcome.Kind, SearchKind::Failed) << Huge;
    EXPECT_EQ(ZOutcome.Failure, OverflowFailure());
    Write(RecordLine("1", "1", "H") + "\n" + RecordLine("2", Huge, "Zz") + "\n");
    EXPECT_EQ(Find(5, 5).Kind, SearchKind::Failed) << Huge;
    EXPECT_EQ(Find(1, 1).Kind, SearchKind::Found) << Huge;
  }
}

TEST_F(TableOnDisk, AMillionRecords) {
  {
    std::ofstream Out(Path, std::ios::binary);
    for (int Record = 0; Record < 1'000'000; ++Record) {
      const int A = 1 + Record / 40;
      Out << RecordLine(std::to_string(Record % 40), std::to_string(A), "Xx", "-1.5") << '\n';
    }
  }
  const SearchOutcome Last = Find(39, 25000);
  ASSERT_EQ(Last.Kind, SearchKind::Found);
  EXPECT_EQ(Last.RecordA, 25000);
  EXPECT_EQ(Find(40, 25000).Kind, SearchKind::NotFound);
  EXPECT_EQ(Find(0, 25001).Kind, SearchKind::NotFound);
}

TEST_F(TableOnDisk, FindsNeverChangeTheTable) {
  std::ifstream Demo(std::string(VELKORA_DEMO_TABLE_DIR) + "/MassTable.dat", std::ios::binary);
  std::stringstream Bytes;
  Bytes << Demo.rdbuf();
  Write(Bytes.str() + RecordLine("99999", "300", "Zz") + "\n");
  struct stat Before {};
  ASSERT_EQ(::stat(Path.c_str(), &Before), 0);

  for (int Round = 0; Round < 20; ++Round)
    for (const NuclideKey Key : {NuclideKey{26, 56}, NuclideKey{3, 3}, NuclideKey{5, 5},
                                 NuclideKey{1, 300}, NuclideKey{0, 0}})
      FindNuclide(Key, Files);

  struct stat After {};
  ASSERT_EQ(::stat(Path.c_str(), &After), 0);
  EXPECT_EQ(After.st_mtim.tv_sec, Before.st_mtim.tv_sec);
  EXPECT_EQ(After.st_mtim.tv_nsec, Before.st_mtim.tv_nsec);
  std::ifstream Again(Path, std::ios::binary);
  std::stringstream Now;
  Now << Again.rdbuf();
  EXPECT_EQ(Now.str(), Bytes.str() + RecordLine("99999", "300", "Zz") + "\n");
}

}  // namespace
}  // namespace velkora
