// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "masstable/MassTable.h"
#include "masstable/TableReader.h"
#include "masstable/TestDoubles.h"

namespace velkora {
namespace {

using testing_support::RecordLine;
using testing_support::ScriptedFileInput;

// Lines of the published 2020 mass file.
constexpr const char* Iron56 =
    "   4   30   26   56 Fe       -60607.163       0.268      8790.3563     0.0048  B-  "
    "-4566.6455     0.4104   55 934935.537       0.287";
// The neutron line starts with the control character "0" and has Z = 0. It is still a record,
// because Z may be zero while A must not be.
constexpr const char* Neutron =
    "0  1    1    0    1  n         8071.31806     0.00044       0.0        0.0     B-    "
    "782.3470     0.0004    1 008664.91590     0.00047";
// None of these header lines may read as a record, whatever their key columns happen to hold.
constexpr const char* Ruler =
    "....+....1....+....2....+....3....+....4....+....5....+....6....+....7....+....8....+....9";
constexpr const char* FirstLine =
    "1    a0dsskgw                                 A T O M I C   M A S S   A D J U S T M E N T";
constexpr const char* PageHeading =
    "0        *********************                               A=   0 TO 295";
constexpr const char* ColumnNames =
    "N-Z    N    Z   A  EL    O     MASS EXCESS           BINDING ENERGY/A        BETA-DECAY";
constexpr const char* FormatLine =
    "                cc NZ  N  Z  A    el  o     mass  unc binding unc      B  beta  unc";

// Key is the expected (Z, A), or none when the line is no record. Symbol is the element symbol
// read from its columns.
struct KeyCase {
  const char* Name;
  std::string Line;
  std::optional<NuclideKey> Key;  // none: the line is no record
  std::string Symbol;
  friend void PrintTo(const KeyCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class RecordKeyOfLine : public testing::TestWithParam<KeyCase> {};

TEST_P(RecordKeyOfLine, IsARecordOnlyWithWholeNumbersAndASymbol) {
  const KeyCase& Case = GetParam();
  const auto Read = RecordKeyOf(Case.Line, MassTableKey);
  // gtest streams this message only when the assertion fails. std::get is therefore reached only
  // when the variant holds a FailureReport.
  ASSERT_TRUE(std::holds_alternative<std::optional<RecordKey>>(Read))
      << std::get<FailureReport>(Read).Description;
  const auto& Record = std::get<std::optional<RecordKey>>(Read);
  ASSERT_EQ(Record.has_value(), Case.Key.has_value());
  if (!Record) return;
  EXPECT_EQ(Record->Key.Z, Case.Key->Z);
  EXPECT_EQ(Record->Key.A, Case.Key->A);
  EXPECT_EQ(Record->Symbol, Case.Symbol);
}

std::string WithSymbol(std::string Line, std::string_view Symbol) {
  // SymbolColumns.First counts from one, hence the minus one. Three characters are overwritten, so
  // a case can place any bytes, such as an embedded NUL, straight into the symbol columns.
  return Line.replace(SymbolColumns.First - 1, 3, Symbol);
}

// This builds the key from 16-bit numbers, the range the cases probe with 32767.
constexpr NuclideKey Key(std::int16_t Z, std::int16_t A) {
  // The cases show the record rule. Z and A must be unsigned whole numbers, with leading zeros
  // allowed, Z at least 0 and A at least 1. The symbol must be one to three letters. Signs,
  // fractions, exponents, inner blanks, digits, stars and non-ASCII bytes make the line no record.
  return {Z, A};
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordKeyOfLine,
    testing::Values(
        KeyCase{"PublishedRecord",          Iron56,                                   Key(26, 56), "Fe"},
        KeyCase{"NeutronWithZZero",         Neutron,                                  Key(0, 1),   "n"},
        KeyCase{"ThreeLetters",             RecordLine("118", "295", "Uuo"),          Key(118, 295), "Uuo"},
        KeyCase{"NumbersFillTheirColumns",  RecordLine("32767", "32767", "Zz"),       Key(32767, 32767), "Zz"},
        KeyCase{"LeadingZeros",             RecordLine("00026", "00056", "Fe"),       Key(26, 56), "Fe"},
        KeyCase{"ColumnRuler",              Ruler,                                    std::nullopt, ""},
        KeyCase{"FirstLineOfTheFile",       FirstLine,                                std::nullopt, ""},
        KeyCase{"PageHeading",              PageHeading,                              std::nullopt, ""},
        KeyCase{"ColumnNames",              ColumnNames,                              std::nullopt, ""},
        KeyCase{"FormatLine",               FormatLine,                               std::nullopt, ""},
        KeyCase{"JobLog",                   "   job 4711 ended at 22:41 on 3 Mar 2021",   std::nullopt, ""},
        KeyCase{"Blanks",                   std::string(130, ' '),                    std::nullopt, ""},
        KeyCase{"Empty",                    "",                                       std::nullopt, ""},
        KeyCase{"EndsInsideTheKey",         std::string(Iron56).substr(0, 17),        std::nullopt, ""},
        KeyCase{"EndsBeforeTheSymbol",      std::string(Iron56).substr(0, 19),        std::nullopt, ""},
        KeyCase{"BlankKeyColumns",          RecordLine("", "", "Fe"),                 std::nullopt, ""},
        KeyCase{"BlankZ",                   RecordLine("", "56", "Fe"),               std::nullopt, ""},
        KeyCase{"AZero",                    RecordLine("0", "0", "n"),                std::nullopt, ""},
        KeyCase{"FractionalZ",              RecordLine("26.0", "56", "Fe"),           std::nullopt, ""},
        KeyCase{"FractionalA",              RecordLine("26", "56.", "Fe"),            std::nullopt, ""},
        KeyCase{"SignedZ",                  RecordLine("+26", "56", "Fe"),            std::nullopt, ""},
        KeyCase{"NegativeZ",                RecordLine("-1", "56", "Fe"),             std::nullopt, ""},
        KeyCase{"SmallExponentA",           RecordLine("26", "5E1", "Fe"),            std::nullopt, ""},
        KeyCase{"BlankInsideZ",             RecordLine("2 6", "56", "Fe"),            std::nullopt, ""},
        KeyCase{"BlankSymbol",              RecordLine("26", "56", ""),               std::nullopt, ""},
        KeyCase{"DigitInSymbol",            RecordLine("26", "56", "Fe1"),            std::nullopt, ""},
        KeyCase{"StarInSymbol",             RecordLine("26", "56", "*"),              std::nullopt, ""},
        KeyCase{"BlankInsideSymbol",        RecordLine("26", "56", "F e"),            std::nullopt, ""},
        KeyCase{"EightBitSymbol",           RecordLine("26", "56", "F\xE9"),          std::nullopt, ""},
        KeyCase{"NulSymbol",                WithSymbol(RecordLine("26", "56", ""), std::string("Fe\0", 3)), std::nullopt, ""}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(RecordKeyOfTest, ANumberBeyondSixteenBitsIsAnOverflowOnAnyLine) {
  // Each value exceeds a 16-bit signed number; 32768 is just past 32767. The overflow is reported
  // even when the rest of the line would not make a record, such as a blank A, a blank symbol or a
  // "*" symbol. A small exponent like "5E1" is merely no record.
  for (const char* Huge : {"99999", "1E9", "-1E99", "32768", "1E999"}) {
    for (const std::string& Line : {RecordLine(Huge, "56", "Fe"), RecordLine("26", Huge, "Fe"),
                                    RecordLine(Huge, "", ""), RecordLine("", Huge, "*")}) {
      const auto Read = RecordKeyOf(Line, MassTableKey);
      ASSERT_TRUE(std::holds_alternative<FailureReport>(Read)) << Line;
      // The report must equal OverflowFailure() exactly, not just be some failure.
      EXPECT_EQ(std::get<FailureReport>(Read), OverflowFailure()) << Line;
    }
  }
}

TEST(RecordKeyOfTest, ReadsTheColumnsItIsGiven) {
  // A kind of table with its key further right, as another reader may have.
  constexpr KeyColumns Shifted{{20, 24}, {25, 29}, {31, 33}};
  const std::string Line = std::string(10, ' ') + RecordLine("26", "56", "Fe");
  const auto Read = RecordKeyOf(Line, Shifted);
  const auto& Record = std::get<std::optional<RecordKey>>(Read);
  ASSERT_TRUE(Record);
  EXPECT_EQ(Record->Key.Z, 26);
  EXPECT_EQ(Record->Key.A, 56);
  // Read with the mass table's own columns, the shifted line yields no record. This shows
  // RecordKeyOf uses only the columns it is given.
  EXPECT_FALSE(std::get<std::optional<RecordKey>>(RecordKeyOf(Line, MassTableKey)));
}

TEST(FindNuclideTest, NoKeyFindsAHeaderOrBlankLine) {
  ScriptedFileInput Files;
  // ReadLine passes on the blank lines and " *", but none of these lines has a valid key. The
  // table therefore holds no record, and every search ends with NoRecord.
  Files.Table.Lines = {FirstLine,    PageHeading, FormatLine, Ruler, ColumnNames,
                       "   job log", "",          "   ",      " *",  RecordLine("", "", "")};
  // Keys with Z or A of zero must not match any of these lines either.
  for (const NuclideKey Key : {NuclideKey{0, 0}, NuclideKey{1, 0}, NuclideKey{0, 1}}) {
    const SearchOutcome Outcome = FindNuclide(Key, Files);
    EXPECT_EQ(Outcome.End, ReadEnd::NoRecord) << Key.Z << "," << Key.A;
    EXPECT_FALSE(Outcome.Found) << Key.Z << "," << Key.A;
  }
  // Once one real record is present, the same kind of search finds it and stops there.
  Files.Table.Lines.emplace_back(Neutron);
  const SearchOutcome Outcome = FindNuclide({0, 1}, Files);
  ASSERT_TRUE(Outcome.Found);
  EXPECT_EQ(Outcome.End, ReadEnd::Stopped);
  EXPECT_EQ(Outcome.Line, Neutron);
}

TEST(FindNuclideTest, StopsAtTheFirstLargerAOfARecordOnly) {
  ScriptedFileInput Files;
  // A line that is no record stops no scan, whatever its A column holds.
  Files.Table.Lines = {RecordLine("1", "1", "H"), Ruler, RecordLine("", "300", ""),
                       RecordLine("26", "56", "Fe"), RecordLine("1", "2", "H")};
  EXPECT_TRUE(FindNuclide({26, 56}, Files).Found);
  // Searching for (1, 2) stops at Fe-56, whose A of 56 exceeds 2. This happens before the H-2 line
  // after it is reached, so the result is Stopped and not found.
  const SearchOutcome Hydrogen2 = FindNuclide({1, 2}, Files);
  EXPECT_FALSE(Hydrogen2.Found);
  EXPECT_EQ(Hydrogen2.End, ReadEnd::Stopped);
}

}  // namespace
}  // namespace velkora
