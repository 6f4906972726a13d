// SPDX-License-Identifier: MIT
// The evaluation's published tables of reaction and separation energies, and test tables in their
// layouts, read through the search and the decoding.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "masstable/MassTable.h"
#include "masstable/ReactionTable.h"
#include "masstable/TableReader.h"
#include "numeric/NumericText.h"
#include "platform/SystemFileInput.h"
#include "quantities/Elements.h"
#include "quantities/ReactionEnergies.h"
#include "quantities/ReactionTestSupport.h"

namespace velkora {
namespace {

using testing_support::Described;
using testing_support::Descriptions;

constexpr auto First = ReactionPart::First;
constexpr auto Second = ReactionPart::Second;

// Builds the published table's path for one part: part one reads rct1.mas20.txt and part two reads
// rct2_1.mas20.txt, both under the directory that the build defines.
std::string Published(ReactionPart Part) {
  return std::string(VELKORA_REACTION_TABLE_DIR) +
         (Part == First ? "/rct1.mas20.txt" : "/rct2_1.mas20.txt");
}

std::string Fixture(const char* Name) {
  return std::string(VELKORA_QUANTITIES_FIXTURES) + "/reactions/" + Name;
}

// Opens a file through the platform input. A failure to open is recorded as a non-fatal test
// failure, with the path and the report's description, and the caller gets null, so each caller
// checks the result before reading.
std::unique_ptr<TextFile> Open(const std::string& Path) {
  SystemFileInput Files;
  auto Opened = Files.OpenForInput(Path);
  if (auto* Failure = std::get_if<FailureReport>(&Opened)) {
    ADD_FAILURE() << Path << ": " << Failure->Description;
    return nullptr;
  }
  return std::get<std::unique_ptr<TextFile>>(std::move(Opened));
}

// Keeps one record line whole, with the key and element symbol that the record rule read from it.
// Tests can then decode the line again and compare the symbol with the one that Z implies.
struct TableRecord {
  std::string Line;
  NuclideKey Key;
  std::string Symbol;
};

// Every line of the table that the record rule takes for a record.
std::vector<TableRecord> RecordsOf(const std::string& Path) {
  std::vector<TableRecord> Records;
  const auto File = Open(Path);
  if (!File) return Records;
  std::string_view Line;
  bool FileEnd = false;
  // Reads until ReadLine reports an error or the end of the file. Lines that the rule does not
  // take as records give an empty optional and are skipped.
  while (!ReadLine(*File, Line, FileEnd) && !FileEnd) {
    const auto Key = RecordKeyOf(Line, ReactionTableKey);
    // The other alternative of the result means the key's numbers overflowed. That is recorded as
    // a failure, but reading goes on so one bad line does not hide the rest.
    if (!std::holds_alternative<std::optional<RecordKey>>(Key)) {
      ADD_FAILURE() << "overflow: " << Line;
      continue;
    }
    if (const auto& Record = std::get<std::optional<RecordKey>>(Key))
      Records.push_back({std::string(Line), Record->Key, std::string(Record->Symbol)});
  }
  return Records;
}

// Reduces records to (Z, A) pairs in file order, so two tables can be compared for the same
// nuclides in the same order.
std::vector<std::pair<int, int>> KeysOf(const std::vector<TableRecord>& Records) {
  std::vector<std::pair<int, int>> Keys;
  for (const TableRecord& Record : Records) Keys.emplace_back(Record.Key.Z, Record.Key.A);
  return Keys;
}

// The MeV text of a keV field, worked out on its digits: "-13717#" gives "-13.717", "0.0009"
// gives "0.0000009", "-0.0000" gives "0".
std::string MeVText(std::string_view Field) {
  std::string Digits;
  bool Negative = false;
  std::optional<std::size_t> Point;
  // The code treats '#' like a decimal point, so both record the count of digits read so far. The
  // sign only sets Negative.
  for (const char C : Field) {
    if (C == '-') {
      Negative = true;
    } else if (C == '.' || C == '#') {
      Point = Digits.size();
    } else {
      Digits += C;
    }
  }
  // Whole counts the keV integer digits. Padding to at least four keeps one MeV integer digit in
  // front of the three that move into the fraction. For example, "0.0009" gives digits 00009 with
  // Whole 1; padding makes 00000009 with Whole 4, so Integer is "0" and Fraction is "0000009".
  std::size_t Whole = Point.value_or(Digits.size());
  while (Whole < 4) Digits.insert(0, "0"), ++Whole;
  std::string Integer = Digits.substr(0, Whole - 3), Fraction = Digits.substr(Whole - 3);
  // Strips leading zeros but keeps one digit. On an all-zero string find_first_not_of gives npos,
  // and the min caps the count at size − 1.
  Integer.erase(0, std::min(Integer.find_first_not_of('0'), Integer.size() - 1));
  Fraction.erase(Fraction.find_last_not_of('0') + 1);
  // A zero value prints as "0" with no sign, so "-0.0000" gives "0" rather than "-0".
  if (Integer == "0" && Fraction.empty()) return "0";
  return (Negative ? "-" : "") + Integer + (Fraction.empty() ? "" : "." + Fraction);
}

std::string_view Field(std::string_view Line, std::size_t First, std::size_t Last) {
  return TrimBlanks(ColumnText(Line, {First, Last}));
}

// What a 2020 record must decode to, from its digits: six pairs as 6(f12.4,f10.4) from column 13.
Descriptions PublishedDigits(std::string_view Line) {
  Descriptions Texts;
  // Pair n starts at column 13 + 22n: a 12-column value, then a 10-column uncertainty. For
  // example, pair 1 spans 35–46 and 47–56.
  for (std::size_t Pair = 0; Pair < ReactionColumnCount; ++Pair) {
    const std::size_t Start = 13 + 22 * Pair;
    const std::string_view Value = Field(Line, Start, Start + 11);
    const std::string_view Uncertainty = Field(Line, Start + 12, Start + 21);
    // A "*" value expects the star alone, with no uncertainty.
    if (Value == "*") {
      Texts[Pair] = "*";
      continue;
    }
    // The '#' of an estimate is moved to the end of the MeV text, so "-13717#" becomes "-13.717#".
    Texts[Pair] = MeVText(Value) + (Value.ends_with('#') ? "#" : "");
    // A blank uncertainty field leaves the value's text alone.
    if (!Uncertainty.empty()) Texts[Pair] += " ± " + MeVText(Uncertainty);
  }
  return Texts;
}

// Runs each published-table test once per part; the instantiation below names them Rct1 and Rct2.
class PublishedTable : public testing::TestWithParam<ReactionPart> {};

// Checks every record in three ways. The 2020 layout must be detected, compared by address, so it
// must be that very layout object. The symbol must agree with Z. The decoded values must describe
// as the digits worked out independently above.
TEST_P(PublishedTable, EveryRecordShowsThePublishedDigits) {
  const auto Records = RecordsOf(Published(GetParam()));
  // EXPECT rather than ASSERT, so a wrong count still lets every record that was read be checked.
  EXPECT_EQ(Records.size(), 3558u);  // the evaluation's count of nuclides
  for (const TableRecord& Record : Records) {
    EXPECT_EQ(&ReactionLayoutOf(Record.Line), &ReactionLayout2020) << Record.Line;
    EXPECT_EQ(ElementSymbol(Record.Key.Z), Record.Symbol) << Record.Line;
    const auto Decoded = DecodeReactionRecord(Record.Line, GetParam());
    // ASSERT ends the test at the first record that does not decode, before std::get could throw.
    ASSERT_TRUE(std::holds_alternative<ReactionValues>(Decoded)) << Record.Line;
    EXPECT_EQ(Described(std::get<ReactionValues>(Decoded)), PublishedDigits(Record.Line))
        << Record.Line;
  }
}

// The heading's names in ASCII, as the files write them.
const std::map<std::string, std::string_view> HeadingNames{
    {"S(n)", "S(n)"},     {"S(p)", "S(p)"},     {"S(2n)", "S(2n)"},   {"S(2p)", "S(2p)"},
    {"Q(a)", "Q(α)"},     {"Q(2B-)", "Q(2β⁻)"}, {"Q(ep)", "Q(εp)"},   {"Q(B- n)", "Q(β⁻n)"},
    {"Q(4B-)", "Q(4β⁻)"}, {"Q(d,a)", "Q(d,α)"}, {"Q(p,a)", "Q(p,α)"}, {"Q(n,a)", "Q(n,α)"}};

// Skips to the heading line that starts with "1 A  elt  Z" and reads the names after the Z. Each
// name is mapped through HeadingNames, and the labels must equal the part's slot labels in order.
TEST_P(PublishedTable, ColumnsHoldTheEnergiesTheHeadingNames) {
  std::ifstream In(Published(GetParam()), std::ios::binary);
  std::string Heading;
  // The empty body only skips lines; the assert after the loop fails if the file ends without a
  // heading.
  while (std::getline(In, Heading) && !Heading.starts_with("1 A  elt  Z")) {
  }
  ASSERT_TRUE(Heading.starts_with("1 A  elt  Z"));
  std::vector<std::string_view> Labels;
  for (std::size_t At = Heading.find('Z') + 1; At < Heading.size();) {
    const std::size_t Start = Heading.find_first_not_of(' ', At);
    if (Start == std::string::npos) break;
    // A name such as "Q(B- n)" holds a single blank, so only a double blank or the line's end
    // closes a name.
    const std::size_t End = std::min(Heading.find("  ", Start), Heading.size());
    // A name missing from the map fails the test before Name is dereferenced.
    const auto Name = HeadingNames.find(Heading.substr(Start, End - Start));
    ASSERT_NE(Name, HeadingNames.end()) << Heading.substr(Start, End - Start);
    Labels.push_back(Name->second);
    At = End;
  }
  std::vector<std::string_view> Expected;
  for (const ReactionSlot Slot : SlotsOf(GetParam()))
    Expected.push_back(ReactionEnergies[Slot].Label);
  EXPECT_EQ(Labels, Expected);
}

// Names each instantiation after its part, so a failure says which file it read.
INSTANTIATE_TEST_SUITE_P(Files, PublishedTable, testing::Values(First, Second),
                         [](const auto& Info) {
                           return std::string(Info.param == First ? "Rct1" : "Rct2");
                         });

// Both parts must list the same (Z, A) pairs in the same order.
TEST(ShippedReactionTablesTest, BothFilesListTheSameNuclides) {
  EXPECT_EQ(KeysOf(RecordsOf(Published(First))), KeysOf(RecordsOf(Published(Second))));
}

// Describes one published energy to look up. The slot picks the part and the column, and Expected
// is the described text. PrintTo makes gtest show only the case name.
struct SpotCase {
  const char* Name;
  ReactionSlot Slot;
  NuclideKey Nuclide;
  std::string Expected;
  friend void PrintTo(const SpotCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class PublishedEnergy : public testing::TestWithParam<SpotCase> {};

// Searches the part's file for the nuclide, expects the search to name AME2020, decodes with the
// format the search returned, and describes only the slot's column.
TEST_P(PublishedEnergy, IsFoundAndDecoded) {
  const SpotCase& Case = GetParam();
  const ReactionEnergy& Energy = ReactionEnergies[Case.Slot];
  const auto File = Open(Published(Energy.Part));
  ASSERT_TRUE(File);
  const SearchOutcome Outcome = FindRecord(Case.Nuclide, *File, KindOf(Energy.Part));
  ASSERT_TRUE(Outcome.Found);
  EXPECT_EQ(Outcome.Evaluation, "AME2020");
  const auto Decoded = DecodeReactionRecord(Outcome.Line, Energy.Part, *Outcome.Format.Reactions);
  ASSERT_TRUE(std::holds_alternative<ReactionValues>(Decoded));
  EXPECT_EQ(Described(std::get<ReactionValues>(Decoded)[Energy.Column]), Case.Expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, PublishedEnergy,
    testing::Values(
        SpotCase{"Iodine130NeutronSeparation", NeutronSeparation, {53, 130}, "6.50033 ± 0.00004"},
        SpotCase{"Tellurium105Alpha", AlphaDecay, {52, 105}, "5.0691999 ± 0.003"},
        SpotCase{"TritiumDoubleBetaMinusEstimate", DoubleBetaMinusDecay, {1, 3}, "-13.717# ± 2"},
        SpotCase{"TritiumDeuteronAlpha", DeuteronAlphaReaction, {1, 3}, "17.5892999 ± 0.0000005"},
        SpotCase{"Helium4Alpha", AlphaDecay, {2, 4}, "0 ± 0"},
        SpotCase{"Helium4DeuteronAlpha", DeuteronAlphaReaction, {2, 4}, "0 ± 0"},
        SpotCase{"Helium4NeutronAlphaNegativeZero", NeutronAlphaReaction, {2, 4}, "0 ± 0"},
        SpotCase{"NeutronOfTheNeutron", NeutronSeparation, {0, 1}, "0 ± 0"},
        SpotCase{"Hydrogen1NeutronNotCalculable", NeutronSeparation, {1, 1}, "*"},
        SpotCase{"Iron56ProtonSeparation", ProtonSeparation, {26, 56}, "10.1835922 ± 0.000157"},
        SpotCase{"Iron56QuadrupleBetaMinusEstimate", QuadrupleBetaMinusDecay, {26, 56}, "-35.217# ± 0.4"},
        SpotCase{"LastRecord", TwoNeutronSeparation, {118, 295}, "13.576# ± 0.965"}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

// The original rct2.mas20 repeats its column heading on every page.
TEST(PagedTableTest, OnlyTheNuclidesAreRecords) {
  // The paged fixture's repeated headings must give no records. The expected keys are the
  // fixture's nuclides in file order, and each record must decode as part two.
  const auto Records = RecordsOf(Fixture("rct2-paged.mas20"));
  const std::vector<std::pair<int, int>> Expected{
      {0, 1}, {1, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 3}, {1, 4}, {2, 4},   {3, 4},   {1, 5},  {2, 5},
      {3, 5}, {4, 5}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {25, 56}, {26, 56}, {27, 56}};
  EXPECT_EQ(KeysOf(Records), Expected);
  for (const TableRecord& Record : Records)
    EXPECT_TRUE(std::holds_alternative<ReactionValues>(DecodeReactionRecord(Record.Line, Second)))
        << Record.Line;
}

// The search must skip the page headings to reach ⁵⁶Fe and still report the evaluation. The six
// texts are part two's columns in table order.
TEST(PagedTableTest, FindsARecordPastTheHeadings) {
  const auto File = Open(Fixture("rct2-paged.mas20"));
  ASSERT_TRUE(File);
  const SearchOutcome Outcome = FindRecord({26, 56}, *File, TableKind::ReactionPart2);
  ASSERT_TRUE(Outcome.Found);
  EXPECT_EQ(Outcome.Evaluation, "AME2020");
  const auto Decoded = DecodeReactionRecord(Outcome.Line, Second);
  ASSERT_TRUE(std::holds_alternative<ReactionValues>(Decoded));
  EXPECT_EQ(
      Described(std::get<ReactionValues>(Decoded)),
      (Descriptions{"11.1970596 ± 0.0002291", "10.1835922 ± 0.000157", "-35.217# ± 0.4",
                    "5.6618904 ± 0.0010371", "-1.0527583 ± 0.0004003", "0.3268566 ± 0.0002748"}));
}

// The 1-based number of the first line of the file that starts with Start.
std::size_t LineStarting(const std::string& Path, std::string_view Start) {
  std::ifstream In(Path, std::ios::binary);
  std::size_t Number = 0;
  for (std::string Line; std::getline(In, Line);) {
    ++Number;
    if (Line.starts_with(Start)) return Number;
  }
  // Zero means no line starts with Start; the caller asserts the result is positive.
  return 0;
}

// The fixture has no record with A = 10. The search stops on the first record with a larger A,
// here ⁵⁶Mn after the A = 6 records, and reports Stopped.
TEST(PagedTableTest, StopsAtTheFirstLargerA) {
  const std::string Path = Fixture("rct2-paged.mas20");
  const auto File = Open(Path);
  ASSERT_TRUE(File);
  const SearchOutcome Outcome = FindRecord({5, 10}, *File, TableKind::ReactionPart2);
  EXPECT_FALSE(Outcome.Found);
  EXPECT_EQ(Outcome.End, ReadEnd::Stopped);
  EXPECT_EQ(Outcome.Evaluation, "AME2020");
  const std::size_t FirstLarger = LineStarting(Path, "  56 Mn  25");
  ASSERT_GT(FirstLarger, 0u);
  // The line number equals the 1-based number that LineStarting found only if the search read no
  // further than that record.
  EXPECT_EQ(File->LineNumber(), FirstLarger);
}

// A = 56 is the fixture's largest mass number, so no record stops a search for A = 57. It reads
// through the trailing lines to the end and reports End.
TEST(PagedTableTest, ReadsThroughTheJobLogToTheEnd) {
  const auto File = Open(Fixture("rct2-paged.mas20"));
  ASSERT_TRUE(File);
  const SearchOutcome Outcome = FindRecord({26, 57}, *File, TableKind::ReactionPart2);
  EXPECT_FALSE(Outcome.Found);
  EXPECT_EQ(Outcome.End, ReadEnd::End);
  EXPECT_EQ(std::get<bool>(File->AtEnd()), true);
}

// Test lines in the earlier 6(f10.2,f8.2) layout, each value and uncertainty the 2020 one rounded
// to two decimals.
TEST(EarlierLayoutTableTest, EveryRecordAgreesWithThePublishedOneRounded) {
  // Indexes the 2020 records by (Z, A), so each earlier record is checked against the same
  // nuclide's 2020 line.
  const auto Earlier = RecordsOf(Fixture("rct1-2016.txt"));
  const auto Records2020 = RecordsOf(Published(First));
  std::map<std::pair<int, int>, std::string> Lines2020;
  for (const TableRecord& Record : Records2020)
    Lines2020[{Record.Key.Z, Record.Key.A}] = Record.Line;
  ASSERT_EQ(Earlier.size(), 16u);
  // Half a hundredth of a keV, in MeV, widened by a factor of 1 + 1e-9 so a difference of exactly
  // half a unit still passes despite floating-point error.
  constexpr double HalfAHundredthKeV = 0.005 * KeVToMeV * (1 + 1e-9);
  for (const TableRecord& Record : Earlier) {
    EXPECT_EQ(&ReactionLayoutOf(Record.Line), &EarlierReactionLayout) << Record.Line;
    const auto Decoded = DecodeReactionRecord(Record.Line, First);
    const auto Decoded2020 = DecodeReactionRecord(Lines2020[{Record.Key.Z, Record.Key.A}], First);
    ASSERT_TRUE(std::holds_alternative<ReactionValues>(Decoded)) << Record.Line;
    ASSERT_TRUE(std::holds_alternative<ReactionValues>(Decoded2020)) << Record.Line;
    for (std::size_t Column = 0; Column < ReactionColumnCount; ++Column) {
      const MeasuredValue& Value = std::get<ReactionValues>(Decoded)[Column];
      const MeasuredValue& Value2020 = std::get<ReactionValues>(Decoded2020)[Column];
      // Status must match exactly; only values and uncertainties get the rounding tolerance.
      EXPECT_EQ(Value.Status, Value2020.Status) << Record.Line;
      EXPECT_NEAR(Value.Value, Value2020.Value, HalfAHundredthKeV) << Record.Line;
      // ASSERT, so the dereference below never meets an uncertainty present on one side only.
      ASSERT_EQ(Value.Uncertainty.has_value(), Value2020.Uncertainty.has_value()) << Record.Line;
      if (Value.Uncertainty) {
        EXPECT_NEAR(*Value.Uncertainty, *Value2020.Uncertainty, HalfAHundredthKeV) << Record.Line;
      }
    }
  }
}

// The search must name the earlier-layout fixture AME2016, and ⁵⁶Fe must decode as part one with
// five decimals in MeV.
TEST(EarlierLayoutTableTest, FindsIron56AndTheEvaluation) {
  const auto File = Open(Fixture("rct1-2016.txt"));
  ASSERT_TRUE(File);
  const SearchOutcome Outcome = FindRecord({26, 56}, *File, TableKind::ReactionPart1);
  ASSERT_TRUE(Outcome.Found);
  EXPECT_EQ(Outcome.Evaluation, "AME2016");
  const auto Decoded = DecodeReactionRecord(Outcome.Line, First);
  ASSERT_TRUE(std::holds_alternative<ReactionValues>(Decoded));
  EXPECT_EQ(Described(std::get<ReactionValues>(Decoded)),
            (Descriptions{"20.49518 ± 0.00028", "18.24973 ± 0.00027", "-7.61257 ± 0.00028",
                          "-6.69951 ± 0.00032", "-12.78581 ± 0.00033", "-14.64849 ± 0.00034"}));
}

}  // namespace
}  // namespace velkora
