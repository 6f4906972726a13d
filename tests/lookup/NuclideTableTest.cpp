// SPDX-License-Identifier: MIT
#include "lookup/NuclideTable.h"

#include <gtest/gtest.h>

#include "masstable/MassTable.h"
#include "masstable/TestDoubles.h"
#include "numeric/NumericText.h"

namespace velkora {
namespace {

using testing_support::RecordLine;
using testing_support::ScriptedFileInput;

using Keys = std::vector<std::string>;

// "Z A Symbol" of every record read, or the failure.
Keys Read(ScriptedFileInput& Files) {
  const auto Records = ReadTableRecords(Files, "/tables/MassTable.dat", TableKind::MassTable);
  if (const auto* Failure = std::get_if<FailureReport>(&Records))
    return {"failed " + std::to_string(Failure->Number) + " " + Failure->Description};
  Keys Read;
  const TableRecords& Table = std::get<TableRecords>(Records);
  for (const NuclideRecord& Record : Table.Records)
    Read.push_back(std::to_string(Record.Z) + " " + std::to_string(Record.A) + " " + Record.Symbol);
  if (Table.OutOfOrder)
    Read.push_back("out of order " + std::to_string(Table.OutOfOrder->Number) + " " +
                   Table.OutOfOrder->Description);
  if (Table.CutShort)
    Read.push_back("cut short " + std::to_string(Table.CutShort->Number) + " " +
                   Table.CutShortText());
  return Read;
}

TEST(NuclideTableTest, ReadsTheRecordsThatNameANuclideUpToTheEndMarker) {
  ScriptedFileInput Files;
  Files.Table.Lines = {
      "1    a0dsskgw          A T O M I C   M A S S   A D J U S T M E N T",
      "0        *********************                               A=   0 TO 295",
      "* comment",
      "",
      std::string(40, ' '),
      RecordLine("0", "1", "n"),
      RecordLine("1", "1", "H"),
      RecordLine("1", "0", "H"),    // A below 1
      RecordLine("1", "2", ""),     // no symbol
      RecordLine("1.0", "2", "H"),  // Z not a plain whole number
      RecordLine("1", "2E0", "H"),  // A not a plain whole number
      RecordLine("-1", "2", "H"),   // nor a signed one
      RecordLine("1", "2", "H"),
      RecordLine("1", "2", "H"),  // a key given twice stays twice in table order
      "....+....1....+....2....+....3",
      RecordLine("118", "295", "Og"),
      "/END/",
      RecordLine("26", "56", "Fe"),  // after the end: neither read nor out of order
  };
  EXPECT_EQ(Read(Files), (Keys{"0 1 n", "1 1 H", "1 2 H", "1 2 H", "118 295 Og"}));
  EXPECT_EQ(Files.OpenFiles, 0);
  EXPECT_EQ(Files.OpenedPaths, Keys{"/tables/MassTable.dat"});
}

TEST(NuclideTableTest, AFailureEndsTheReadingKeepingTheRecordsBeforeIt) {
  ScriptedFileInput Files;
  Files.OpenFailure = FailureReport{FileMissing, "File not found"};
  EXPECT_EQ(Read(Files), Keys{"failed 53 File not found"});
  Files.OpenFailure.reset();

  // Before any record the table fails; after one, it is cut short there, naming the line.
  Files.Table.Lines = {"* comment", RecordLine("1", "1", "H"), RecordLine("2", "4", "He")};
  const std::vector<Keys> Expected = {{"failed 57 line 1: Device I/O error"},
                                      {"failed 57 line 2: Device I/O error"},
                                      {"1 1 H", "cut short 57 line 3: Device I/O error"}};
  for (const int Failing : {0, 1, 2}) {
    Files.Table.FailingRead = Failing;
    EXPECT_EQ(Read(Files), Expected[static_cast<std::size_t>(Failing)]) << Failing;
    EXPECT_EQ(Files.OpenFiles, 0);
  }
  Files.Table.FailingRead = -1;
  Files.Table.FailingEndTest = 3;
  EXPECT_EQ(Read(Files), (Keys{"1 1 H", "2 4 He", "cut short 57 line 4: Device I/O error"}));

  // A key beyond 16 bits is the window's overflow, wherever the record stands.
  Files.Table = {};
  Files.Table.Lines = {RecordLine("1", "1", "H"), RecordLine("99999", "2", "Zz")};
  EXPECT_EQ(Read(Files), (Keys{"1 1 H", "cut short 6 line 2: Overflow"}));
  Files.Table.Lines = {RecordLine("1", "40000", "H")};
  EXPECT_EQ(Read(Files), Keys{"failed 6 line 1: Overflow"});
}

struct ShortCase {
  const char* Name;
  Keys Lines;
  Keys Expected;
  friend void PrintTo(const ShortCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class TableCutShort : public testing::TestWithParam<ShortCase> {};

TEST_P(TableCutShort, KeepsWhatCameBeforeOrFailsWithItsReason) {
  ScriptedFileInput Files;
  Files.Table.Lines = GetParam().Lines;
  EXPECT_EQ(Read(Files), GetParam().Expected);
  EXPECT_EQ(Files.OpenFiles, 0);
}

const std::string MassCaptions =
    "1N-Z    N    Z   A  EL    O     MASS EXCESS        BINDING ENERGY         BETA-DECAY ENERGY "
    "        ATOMIC MASS";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, TableCutShort,
    testing::Values(
        // A record out of order is noted, and the reading goes on past it.
        ShortCase{"ADescends",
                  {"* header", RecordLine("1", "1", "H"), RecordLine("2", "4", "He"), "", RecordLine("3", "3", "Li"),
                   RecordLine("2", "2", "He")},
                  {"1 1 H", "2 4 He", "3 3 Li", "2 2 He", "out of order 1002 line 5: A = 3 after A = 4: records out of order"}},
        ShortCase{"DescendsAtTheEnd",
                  {RecordLine("26", "56", "Fe"), RecordLine("1", "1", "H")},
                  {"26 56 Fe", "1 1 H", "out of order 1002 line 2: A = 1 after A = 56: records out of order"}},
        ShortCase{"NoLines", {}, {"failed 1008 the file is empty"}},
        ShortCase{"OnlyHeadings",
                  {"1    a0dsskgw          A T O M I C   M A S S", "* comment", "", "   ",
                   "....+....1....+....2....+....3", RecordLine("", "", "Fe"), RecordLine("1", "0", "H")},
                  {"failed 1007 not a table of the evaluation"}},
        // The columns of a mass table, headed, with no record under them.
        ShortCase{"OnlyCaptions", {"1    a0dsskgw", MassCaptions, "   (keV)"}, {"failed 1003 no nuclide records"}},
        ShortCase{"RecordsOnlyAfterTheEnd",
                  {"* header", "/end/", RecordLine("1", "1", "H")},
                  {"failed 1007 not a table of the evaluation"}}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(NuclideTableTest, EqualMassNumbersMayComeInAnyOrderOfZ) {
  ScriptedFileInput Files;
  Files.Table.Lines = {RecordLine("3", "6", "Li"), RecordLine("2", "6", "He"),
                       RecordLine("4", "6", "Be")};
  EXPECT_EQ(Read(Files), (Keys{"3 6 Li", "2 6 He", "4 6 Be"}));
}

std::vector<NuclideRecord> Records(const Keys& Lines) {
  ScriptedFileInput Files;
  Files.Table.Lines = Lines;
  return std::get<TableRecords>(ReadTableRecords(Files, "/t", TableKind::MassTable)).Records;
}

// What a query names in brief: "found Z A <mass excess column>", "missing Z A" or the reason.
std::string Resolved(const NuclideIndex& Index, std::string_view Query) {
  const Answer A = Index.Resolve(Query);
  const std::string Key = std::to_string(A.Z) + " " + std::to_string(A.A);
  switch (A.What) {
    case Answer::Kind::Found:
      return "found " + Key + " " + std::string(TrimBlanks(ColumnText(A.Record->Line, {29, 41})));
    case Answer::Kind::NotFound:
      return "missing " + Key;
    case Answer::Kind::NoNuclide:
      break;
  }
  return A.Reason;
}

// The table's symbols name nothing: a name is read with IUPAC's, whatever the table writes.
TEST(NuclideIndexTest, NamesReadWithIupacSymbolsWhateverTheTableWrites) {
  const auto Table = Records({
      RecordLine("0", "1", "n", "1"),
      RecordLine("7", "14", "N", "2"),
      RecordLine("26", "56", "Fe", "3"),
      RecordLine("26", "56", "Fe", "4"),  // the first of a key is the one shown
      RecordLine("50", "100", "Ab", "5"),
      RecordLine("51", "100", "AB", "6"),
      RecordLine("52", "100", "xY", "7"),
      RecordLine("52", "101", "XY", "8"),
  });
  const RecordTable Masses({"t", "t", false}, testing_support::RecordsOf(Table));
  const NuclideIndex Index(Masses);
  const std::vector<std::pair<std::string, std::string>> Cases = {
      {"1n", "found 0 1 1"},
      {"n-1", "found 0 1 1"},
      {"14N", "found 7 14 2"},
      {"14n", "missing 0 14"},  // "n" is the neutron's, which has no A = 14
      {"1N", "missing 7 1"},
      {"Fe-56", "found 26 56 3"},
      {"fe56", "found 26 56 3"},
      {"FE-56", "found 26 56 3"},
      {"iron 56", "found 26 56 3"},
      {"26,56", "found 26 56 3"},
      {"Fe-57", "missing 26 57"},
      {"27,56", "missing 27 56"},
      {"Sn100", "found 50 100 5"},
      {"sb-100", "found 51 100 6"},
      {"tellurium-101", "found 52 101 8"},
      {"Ab100", "unknown element symbol \"Ab\""},
      {"ab100", "unknown element symbol \"ab\""},
      {"XY101", "missing 39 101"},  // NUBASE's state x of yttrium, not the table's "XY"
      {"Xx56", "unknown element symbol \"Xx\""},
      {"Fe", "no mass number"},
  };
  for (const auto& [Query, Expected] : Cases) EXPECT_EQ(Resolved(Index, Query), Expected) << Query;
  EXPECT_EQ(Index.Resolve(NamedKey{52, 100, "m"}).State, "m");
  EXPECT_EQ(Index.ByNumbers(52, 100).Record, &Masses.Read().Records[6]);
  EXPECT_EQ(Index.ByNumbers(52, 102).Record, nullptr);
}

}  // namespace
}  // namespace velkora
