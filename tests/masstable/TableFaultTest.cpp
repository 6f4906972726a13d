// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "masstable/MassTable.h"
#include "masstable/NuclideRecords.h"
#include "masstable/TableReader.h"
#include "masstable/TestDoubles.h"
#include "platform/SystemFileInput.h"
#include "quantities/NuclideQuantities.h"

namespace velkora {
namespace {

using testing_support::TemporaryDirectory;

const std::string Damaged = VELKORA_DAMAGED_TABLES;

// What the window's search and the decoding of its record say of a key.
std::string SearchSays(const std::string& Folder, NuclideKey Key) {
  SystemFileInput Files(Folder);
  const SearchOutcome Outcome = FindNuclide(Key, Files);
  switch (Outcome.End) {
    case ReadEnd::End:
    case ReadEnd::Stopped:
    case ReadEnd::NoRecord:  // searched in vain
      break;
    default:
      return "error " + std::to_string(Outcome.Failure.Number) + ": " + Outcome.Failure.Description;
  }
  if (!Outcome.Found) return "not found";
  const auto Decoded = DecodeQuantities(Outcome.Line, Outcome.RecordA, *Outcome.Format.Masses);
  if (const auto* Field = std::get_if<DamagedField>(&Decoded))
    return "line " + std::to_string(Outcome.LineNumber) + ": " + DamagedRecordMessage(Key, *Field);
  if (std::holds_alternative<FailureReport>(Decoded)) return "failure";
  return "found " + QuantityDisplayText(std::get<NuclideQuantities>(Decoded), AtomicMass);
}

struct FaultCase {
  const char* Folder;  // under tests/data/damaged
  NuclideKey Key;
  std::string Said;
  friend void PrintTo(const FaultCase& Case, std::ostream* Out) {
    *Out << Case.Folder << " " << Case.Key.Z << "," << Case.Key.A;
  }
};

class DamagedTableSearch : public testing::TestWithParam<FaultCase> {};

TEST_P(DamagedTableSearch, NamesTheFaultAndShowsNoNumberOfIt) {
  const FaultCase& Case = GetParam();
  EXPECT_EQ(SearchSays(Damaged + "/" + Case.Folder, Case.Key), Case.Said);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedTableSearch,
    testing::Values(
        // The last record cut inside its atomic mass, before the estimate's "#", and inside the
        // uncertainty: neither a wrong value nor a value without its uncertainty is shown.
        FaultCase{"cut-in-atomic-mass", {118, 295},
                  R"(line 18: The record of Z = 118, A = 295 is damaged: atomic mass "2161", cut short)"},
        FaultCase{"cut-in-atomic-mass", {118, 294}, "found 294.213979"},
        FaultCase{"cut-in-uncertainty", {118, 295},
                  R"(line 18: The record of Z = 118, A = 295 is damaged: atomic mass uncertainty "70", cut short)"},
        FaultCase{"cut-short", {118, 295},
                  R"(line 18: The record of Z = 118, A = 295 is damaged: beta-decay energy "")"},
        // A stray letter in Z: the window's search, whose record rule it breaks, passes over it
        // (its reading of every record names it, below).
        FaultCase{"stray-in-key", {26, 56}, "not found"},
        FaultCase{"stray-in-key", {27, 56}, "found 55.939838032"},
        FaultCase{"stray-in-key", {118, 295}, "found 295.216178"},
        FaultCase{"stray-in-key", {24, 54}, "not found"},
        // A file that is no text says what it is, with the file's name.
        FaultCase{"gzip", {26, 56}, "error 1008: MassTable.dat: the file is compressed (gzip)"},
        FaultCase{"utf-16", {26, 56}, "error 1008: MassTable.dat: the file is UTF-16 text"},
        FaultCase{"empty", {26, 56}, "error 1008: MassTable.dat: the file is empty"}));
// clang-format on

// The records the one reader hands on, and what it says of the table beside them.
std::string RecordsOf(const std::string& Path) {
  SystemFileInput Files(std::filesystem::path(Path).parent_path().string());
  const auto Read = ReadTableRecords(Files, Path, TableKind::MassTable);
  if (const auto* Failure = std::get_if<FailureReport>(&Read)) return Failure->Description;
  const TableRecords& Table = std::get<TableRecords>(Read);
  std::ostringstream Said;
  for (const NuclideRecord& Record : Table.Records) Said << Record.A << Record.Symbol << " ";
  if (Table.OutOfOrder) Said << "| " << Table.OutOfOrder->Description;
  for (const DamagedKeyLine& Line : Table.DamagedKeys) Said << "| " << Line.Message();
  for (const std::string& Repeated : RepeatedRecords(Table.Records)) Said << "| " << Repeated;
  return Said.str();
}

struct RecordsCase {
  std::string Path;
  std::string Said;
};

class TableRecordsOfFault : public testing::TestWithParam<RecordsCase> {};

TEST_P(TableRecordsOfFault, KeepsEveryRecordAndSaysWhatIsWrong) {
  EXPECT_EQ(RecordsOf(GetParam().Path), GetParam().Said);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableRecordsOfFault,
    testing::Values(
        RecordsCase{Damaged + "/repeated/MassTable.dat",
                    "56Mn 56Fe 56Fe 56Co 293Ts 293Og 294Ts 294Og 295Og | line 13: Z = 26, A = 56 "
                    "again, as on line 12; the first is the one read"},
        RecordsCase{Damaged + "/stray-in-key/MassTable.dat",
                    "56Mn 56Co 293Ts 293Og 294Ts 294Og 295Og | line 12: the record's Z, A or "
                    "symbol cannot be read: \"2x   56 Fe\""},
        // Read past the record out of order: the records after it are there too.
        RecordsCase{std::string(VELKORA_LOOKUP_FIXTURES) + "/unsorted/MassTable.dat",
                    "1n 1H 4He 56Fe 7Li 57Fe 16O 208Pb | line 16: A = 7 after A = 56: records out "
                    "of order"},
        RecordsCase{Damaged + "/empty/MassTable.dat", "the file is empty"}));

// Whether the records of a table out of order can be told as the window's search finds them.
TEST(TableRecordsTest, OutOfOrderLeavesUnsureWhatTheWindowsSearchWouldNotFind) {
  SystemFileInput Files(VELKORA_LOOKUP_FIXTURES);
  const auto Read =
      ReadTableRecords(Files, std::string(VELKORA_LOOKUP_FIXTURES) + "/unsorted/MassTable.dat",
                       TableKind::MassTable);
  const TableRecords& Table = std::get<TableRecords>(Read);
  const auto Of = [&Table](std::int16_t Z, std::int16_t A) -> const NuclideRecord* {
    for (const NuclideRecord& Record : Table.Records)
      if (Record.Z == Z && Record.A == A) return &Record;
    return nullptr;
  };
  const std::string Cut = "line 16: A = 7 after A = 56: records out of order";
  EXPECT_EQ(Table.Unsure({2, 4}, Of(2, 4)), std::nullopt);      // found before the break
  EXPECT_EQ(Table.Unsure({26, 56}, Of(26, 56)), std::nullopt);  // the record before it
  EXPECT_EQ(Table.Unsure({3, 7}, Of(3, 7)), Cut);               // the search stops at Fe-56
  EXPECT_EQ(Table.Unsure({8, 16}, Of(8, 16)), Cut);
  EXPECT_EQ(Table.Unsure({26, 57}, Of(26, 57)), Cut);      // the search reaches the break
  EXPECT_EQ(Table.Unsure({2, 5}, nullptr), std::nullopt);  // in no place of the table
  EXPECT_EQ(Table.Unsure({82, 209}, nullptr), Cut);
}

// Each published table without the lines before its first record reads as the whole file does;
// 1983's A, written on a chain's first line only, holds for the lines below it.
class HeaderlessEdition : public testing::TestWithParam<std::pair<const char*, TableKind>> {};

TEST_P(HeaderlessEdition, ReadsAsTheWholeFile) {
  const std::string Path = std::string(VELKORA_EDITIONS) + "/" + GetParam().first;
  SystemFileInput Files(VELKORA_EDITIONS);
  const auto Whole = ReadTableRecords(Files, Path, GetParam().second);
  ASSERT_TRUE(std::holds_alternative<TableRecords>(Whole));
  const TableRecords& Headed = std::get<TableRecords>(Whole);
  ASSERT_FALSE(Headed.Records.empty());

  TemporaryDirectory Directory;
  const std::string Cut = Directory.Path() + "/table.dat";
  std::ifstream In(Path, std::ios::binary);
  std::ofstream Out(Cut, std::ios::binary);
  std::string Line;
  for (std::size_t Number = 1; std::getline(In, Line); ++Number)
    if (Number >= Headed.Records.front().LineNumber) Out << Line << '\n';
  Out.close();
  const auto Read = ReadTableRecords(Files, Cut, GetParam().second);
  ASSERT_TRUE(std::holds_alternative<TableRecords>(Read));
  const TableRecords& Headless = std::get<TableRecords>(Read);
  ASSERT_EQ(Headless.Records.size(), Headed.Records.size());
  const std::size_t Skipped = Headed.Records.front().LineNumber - 1;
  for (std::size_t I = 0; I < Headed.Records.size(); ++I) {
    EXPECT_EQ(Headless.Records[I].Z, Headed.Records[I].Z) << I;
    EXPECT_EQ(Headless.Records[I].A, Headed.Records[I].A) << I;
    EXPECT_EQ(Headless.Records[I].Line, Headed.Records[I].Line) << I;
    EXPECT_EQ(Headless.Records[I].LineNumber + Skipped, Headed.Records[I].LineNumber) << I;
  }
  EXPECT_EQ(Headless.Format.Masses, Headed.Format.Masses);
  EXPECT_EQ(Headless.Format.Reactions, Headed.Format.Reactions);
  EXPECT_EQ(Headless.Format.Tagged, Headed.Format.Tagged);
  EXPECT_TRUE(Headless.DamagedKeys.empty());
  EXPECT_TRUE(Headed.DamagedKeys.empty());
  EXPECT_FALSE(Headless.OutOfOrder);
}

INSTANTIATE_TEST_SUITE_P(Editions, HeaderlessEdition,
                         testing::Values(std::pair{"mass.mas83", TableKind::MassTable},
                                         std::pair{"rct1.mas83", TableKind::ReactionPart1},
                                         std::pair{"rct2.mas83", TableKind::ReactionPart2},
                                         std::pair{"mass_exp.mas95", TableKind::MassTable},
                                         std::pair{"rct1_exp.mas95", TableKind::ReactionPart1},
                                         std::pair{"rct2_exp.mas95", TableKind::ReactionPart2}),
                         [](const auto& Info) {
                           std::string Name = Info.param.first;
                           std::erase_if(Name, [](char C) {
                             return !std::isalnum(static_cast<unsigned char>(C));
                           });
                           return Name;
                         });

TEST(HeaderlessEditionTest, The1983MassTableHasEveryNuclide) {
  SystemFileInput Files(VELKORA_EDITIONS);
  const auto Read =
      ReadTableRecords(Files, std::string(VELKORA_EDITIONS) + "/mass.mas83", TableKind::MassTable);
  EXPECT_EQ(std::get<TableRecords>(Read).Records.size(), 2209u);
}

}  // namespace
}  // namespace velkora
