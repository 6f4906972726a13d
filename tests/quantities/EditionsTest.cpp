// SPDX-License-Identifier: MIT
// Every published layout of the mass and reaction tables since 1983, read by the one reader:
// the edition, the records, and every value exactly as the file prints it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "masstable/Evaluations.h"
#include "masstable/NuclideRecords.h"
#include "masstable/TableReader.h"
#include "numeric/NumericText.h"
#include "platform/SystemFileInput.h"
#include "quantities/NuclideQuantities.h"
#include "quantities/ReactionEnergies.h"

namespace velkora {
namespace {

// Roots of the fixtures: Editions holds whole files of the older editions, Cuts holds excerpts and
// already ends in a slash so a bare file name follows it, and Shipped holds the tables that come
// with the program.
const std::string Editions = VELKORA_EDITIONS_DIR;
const std::string Cuts = VELKORA_QUANTITIES_FIXTURES "/editions/";
const std::string Shipped = VELKORA_DATA_DIR;

// Reads through the real file system. A failure is reported as a non-fatal test failure naming the
// path, and an empty TableRecords is returned so the test goes on and fails again on its own
// checks, for instance when RecordOf finds nothing.
TableRecords Read(const std::string& Path, TableKind Kind) {
  SystemFileInput Files;
  // The result is a variant of the records or a FailureReport, so exactly one of the two branches
  // below applies.
  auto Read = ReadTableRecords(Files, Path, Kind);
  if (const auto* Failure = std::get_if<FailureReport>(&Read)) {
    ADD_FAILURE() << Path << ": " << Failure->Description;
    return {};
  }
  return std::get<TableRecords>(std::move(Read));
}

// Linear search that returns the first record whose Z and A both match, or nullptr when the file
// has no such nuclide; the pointer is only valid while Table lives.
const NuclideRecord* RecordOf(const TableRecords& Table, NuclideKey Key) {
  for (const NuclideRecord& Record : Table.Records)
    if (Record.Z == Key.Z && Record.A == Key.A) return &Record;
  return nullptr;
}

// A value as the window writes it, "#" after an estimate, "*" where it is not calculable.
std::string Text(double Value, QuantityStatus Status) {
  // A value that is not calculable is written "*" whatever Value holds. Otherwise the trimmed text
  // gets "#" only for an estimate, e.g. 11.256 estimated gives "11.256#".
  if (Status == QuantityStatus::NotCalculable) return "*";
  return std::string(TrimBlanks(QuantityText(Value))) +
         (Status == QuantityStatus::Estimated ? "#" : "");
}

// One nuclide of one file. Values are written as Text writes them, in the five slots' order.
// BindingUncertainty is "none" when no uncertainty is shown.
struct MassCase {
  std::string Name;
  std::string Path;
  NuclideKey Key;
  std::string Evaluation;
  std::string Symbol;
  // Mass excess, binding energy per nucleon, binding energy, beta-decay energy, atomic mass.
  std::array<std::string, QuantitySlotCount> Values;
  std::string BindingUncertainty;  // of the total, as the window shows it
};

class MassTableEdition : public testing::TestWithParam<MassCase> {};

TEST_P(MassTableEdition, ReadsTheRecordAsTheFilePrintsIt) {
  const MassCase& Case = GetParam();
  // Format.Evaluation is the edition name the reader found, as in "AME1983".
  const TableRecords Table = Read(Case.Path, TableKind::MassTable);
  EXPECT_EQ(Table.Format.Evaluation, Case.Evaluation);
  const NuclideRecord* Record = RecordOf(Table, Case.Key);
  ASSERT_NE(Record, nullptr);
  // Decodes with the record's own A and the layout the reader chose for this edition.
  // Format.Masses is dereferenced, so the reader must have found a mass-table layout.
  const auto Decoded = DecodeQuantities(Record->Line, Record->A, *Table.Format.Masses);
  ASSERT_TRUE(std::holds_alternative<NuclideQuantities>(Decoded));
  const auto& Q = std::get<NuclideQuantities>(Decoded);
  EXPECT_EQ(Q.Symbol, Case.Symbol);
  // Each slot is compared as text, and the slot index is streamed so a failure names the slot.
  for (int Slot = 0; Slot < QuantitySlotCount; ++Slot)
    EXPECT_EQ(Text(Q.Value[Slot], Q.Status[Slot]), Case.Values[Slot]) << Slot;
  // value_or turns a missing uncertainty into "none", which the demonstration table expects.
  EXPECT_EQ(TrimBlanks(UncertaintyDisplayText(Q, BindingTotal).value_or("none")),
            Case.BindingUncertainty);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, MassTableEdition,
    testing::Values(
        // 1983: A only on a chain's first line; the total binding energy in keV, from which the
        // energy per nucleon is worked out to the digits its uncertainty has.
        MassCase{"Helium4Of1983", Cuts + "mass.mas83", {2, 4}, "AME1983", "He",
                 {"2.424922", "7.0739688", "28.295875", "-22.69978", "4.002603241"}, "0.000026"},
        // A carried across a page heading.
        MassCase{"Carbon17AfterAPageHeading", Cuts + "mass.mas83", {6, 17}, "AME1983", "C",
                 {"21.026718", "6.558383", "111.492516", "13.15591", "17.022572938"}, "0.035011"},
        // The line of the isomer below it is no ground state.
        MassCase{"Aluminium26Of1983", Cuts + "mass.mas83", {13, 26}, "AME1983", "Al",
                 {"-12.209911", "8.149811", "211.89509", "-5.065606", "25.986892222"}, "0.00086"},
        MassCase{"EstimatesOf1983", Cuts + "mass.mas83", {15, 26}, "AME1983", "P",
                 {"11.256#", "7.187#", "186.865#", "*", "26.012083#"}, "0.3"},
        // The binding energy runs into its uncertainty: "2.1151801704.590".
        MassCase{"Uranium238Of1983", Cuts + "mass.mas83", {92, 238}, "AME1983", "U",
                 {"47.305976", "7.570187", "1801.70459", "-0.145601", "238.050784665"}, "0.003344"},
        MassCase{"Uranium238Of1995", Cuts + "mass_exp.mas95", {92, 238}, "AME1995", "U",
                 {"47.303664", "7.5701456", "1801.694651", "-0.147065", "238.050782583"}, "0.002006"},
        MassCase{"EstimatesOf1995", Cuts + "mass_exp.mas95", {90, 238}, "AME1995", "Th",
                 {"52.39#", "7.5553#", "1798.173#", "1.626#", "238.056243#"}, "0.361"},
        MassCase{"Uranium238Of2020", Shipped + "/mass.mas20.txt", {92, 238}, "AME2020", "U",
                 {"47.307732", "7.5701262", "1801.6900356", "-0.1468652", "238.050786936"}, "0.0014994"},
        // The demonstration table names its evaluation in a comment.
        MassCase{"DemonstrationTable", VELKORA_DEMO_TABLE_DIR "/MassTable.dat", {26, 56}, "AME2016", "Fe",
                 {"-60.607082", "8.790354", "492.259824", "-4.56668", "55.934935617"}, "none"}),
    [](const auto& Info) { return Info.param.Name; });
// clang-format on

// Only the reader's records reach the window, and their A is at least 1; a line decoded for no
// nucleon keeps its total and has no share of it.
TEST(TotalBindingEnergy, IsSharedByNoNucleonOfARecordWithoutThem) {
  const TableRecords Table = Read(Cuts + "mass_exp.mas95", TableKind::MassTable);
  const NuclideRecord* Record = RecordOf(Table, {92, 238});
  ASSERT_NE(Record, nullptr);
  // The line is decoded with A = 0 and the 1995 layout given directly. The per-nucleon share must
  // then be not calculable, while the total keeps the file's digits.
  const auto Decoded = DecodeQuantities(Record->Line, 0, Layout1995);
  ASSERT_TRUE(std::holds_alternative<NuclideQuantities>(Decoded));
  const auto& Q = std::get<NuclideQuantities>(Decoded);
  EXPECT_EQ(Q.Status[BindingPerNucleon], QuantityStatus::NotCalculable);
  EXPECT_EQ(Text(Q.Value[BindingTotal], Q.Status[BindingTotal]), "1801.694651");
}

// Part chooses which reaction table is meant; KindOf turns it into the TableKind the reader needs.
// Values follow the file's column order, with Text's "#" and "*".
struct ReactionCase {
  std::string Name;
  std::string Path;
  ReactionPart Part;
  NuclideKey Key;
  std::string Evaluation;
  std::array<std::string, ReactionColumnCount> Values;  // in the file's column order
};

class ReactionTableEdition : public testing::TestWithParam<ReactionCase> {};

TEST_P(ReactionTableEdition, ReadsTheRecordAsTheFilePrintsIt) {
  const ReactionCase& Case = GetParam();
  // Reading with the kind of the wanted part makes the reader refuse a file of the other part
  // instead of decoding it.
  const TableRecords Table = Read(Case.Path, KindOf(Case.Part));
  EXPECT_EQ(Table.Format.Evaluation, Case.Evaluation);
  const NuclideRecord* Record = RecordOf(Table, Case.Key);
  ASSERT_NE(Record, nullptr);
  // Format.Reactions is dereferenced, so the reader must have found a reaction layout for the
  // file.
  const auto Decoded = DecodeReactionRecord(Record->Line, Case.Part, *Table.Format.Reactions);
  ASSERT_TRUE(std::holds_alternative<ReactionValues>(Decoded));
  const auto& Six = std::get<ReactionValues>(Decoded);
  // Every column is compared as text, and the column index is streamed to name a failing column.
  for (std::size_t Column = 0; Column < ReactionColumnCount; ++Column)
    EXPECT_EQ(Text(Six[Column].Value, Six[Column].Status), Case.Values[Column]) << Column;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ReactionTableEdition,
    testing::Values(
        // 1983: rounded values, many without a decimal point; A carried across a page heading.
        ReactionCase{"Part1Of1983AfterAPageHeading", Cuts + "rct1.mas83", ReactionPart::First, {6, 17}, "AME1983",
                     {"4.99", "*", "-16.35#", "21.84", "*", "7.27"}},
        ReactionCase{"Part1Of1983", Cuts + "rct1.mas83", ReactionPart::First, {26, 56}, "AME1983",
                     {"20.496", "18.2511", "-7.6138", "-6.702", "-12.7872", "-14.6495"}},
        ReactionCase{"Part2Of1983", Cuts + "rct2.mas83", ReactionPart::Second, {26, 56}, "AME1983",
                     {"11.198", "10.1839", "*", "5.6608", "-1.0527", "0.3258"}},
        ReactionCase{"Part1Of1995", Cuts + "rct1_exp.mas95", ReactionPart::First, {23, 56}, "AME1995",
                     {"12.49527", "26.35202", "-8.28401", "10.6662", "-25.02461", "0.79262"}},
        ReactionCase{"Part2Of1995", Cuts + "rct2_exp.mas95", ReactionPart::Second, {23, 56}, "AME1995",
                     {"5.16338", "11.72288", "9.79565", "10.23575", "5.44931", "-1.62856"}},
        ReactionCase{"Part2Of2020", Shipped + "/rct2_1.mas20.txt", ReactionPart::Second, {26, 56}, "AME2020",
                     {"11.1970596", "10.1835922", "-35.217#", "5.6618904", "-1.0527583", "0.3268566"}}),
    [](const auto& Info) { return Info.param.Name; });
// clang-format on

// The field's digits as the window writes the value in the shown unit: the decimal point moved
// Places to the left, "#" kept, "*" as it stands.
std::string Shifted(std::string_view Field, std::size_t Places) {
  // Worked example with Places 3: field "-60607.082" gives Digits "60607082" with the point after
  // 5 digits. Three zeros go in front, making "00060607082" with the point still at 5. That splits
  // into "00060" and "607082", which gives "-60.607082".
  Field = TrimBlanks(Field);
  if (Field == "*") return "*";
  // Any "#" in the field marks an estimate, which the result carries at its end.
  const bool Estimated = Field.ends_with('#') || Field.find('#') != std::string_view::npos;
  std::string Digits;
  std::size_t Point = std::string::npos;
  bool Negative = false;
  for (const char C : Field) {
    // A minus sign anywhere in the field makes the result negative; only digits are collected.
    if (C == '-') Negative = true;
    // In fields without a decimal point, "#" stands where the point would be. "11256#" with Places
    // 3 thus becomes "11.256#". Only the first point or "#" counts.
    if (C == '.' || C == '#') {
      if (Point == std::string::npos) Point = Digits.size();
    } else if (C >= '0' && C <= '9') {
      Digits += C;
    }
  }
  // A field with neither point nor "#" is a whole number, so its point follows the last digit.
  if (Point == std::string::npos) Point = Digits.size();
  // Prepending Places zeros while keeping Point in place moves the point Places digits to the left
  // without running out of integer digits.
  Digits.insert(0, Places, '0');
  std::string Integer = Digits.substr(0, Point);
  std::string Fraction = Digits.substr(Point);
  // Leading zeros are dropped. std::min keeps the count in range when the integer part is all
  // zeros, leaving it empty so it is written "0".
  Integer.erase(0, std::min(Integer.find_first_not_of('0'), Integer.size()));
  // Trailing zeros of the fraction go. When the fraction is all zeros, npos + 1 is 0 and the whole
  // fraction is erased, so no point is written.
  Fraction.erase(Fraction.find_last_not_of('0') + 1);
  std::string Text = Integer.empty() ? "0" : Integer;
  if (!Fraction.empty()) Text += "." + Fraction;
  // A value that comes out as zero is written "0", never "-0".
  if (Negative && Text != "0") Text = "-" + Text;
  return Text + (Estimated ? "#" : "");
}

// Read in binary mode so a carriage return survives getline and is stripped here; files with CRLF
// and LF endings thus give the same lines. A file that cannot be opened gives no lines.
std::vector<std::string> FileLines(const std::string& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::vector<std::string> Lines;
  for (std::string Line; std::getline(In, Line);) {
    if (Line.ends_with('\r')) Line.pop_back();
    Lines.push_back(Line);
  }
  return Lines;
}

// Empty when the decoder gave no uncertainty. The value's status only decides the "#": any status
// other than an estimate is written as plain digits, so an uncertainty is never "*".
std::string Uncertainty(const std::optional<double>& Value, QuantityStatus Status) {
  if (!Value) return "";
  return Text(*Value, Status == QuantityStatus::Estimated ? Status : QuantityStatus::Experimental);
}

// A whole file of one edition, by test name and path.
struct WholeFile {
  std::string Name;
  std::string Path;
};

class WholeMassTable : public testing::TestWithParam<WholeFile> {};

// Every ground state of the file (a line with the beta-decay tag and a symbol) is read, and each
// of its values and uncertainties gives back the digits of its field.
TEST_P(WholeMassTable, EveryValueIsTheFilesOwnDigits) {
  // Every record of the file is decoded, and each value is checked against the digits in its own
  // columns.
  const TableRecords Table = Read(GetParam().Path, TableKind::MassTable);
  const RecordLayout& Layout = *Table.Format.Masses;
  // Ground states are counted straight from the raw lines, apart from the reader, so records it
  // skipped or made up would show as a different count.
  std::size_t Tagged = 0;
  for (const std::string& Line : FileLines(GetParam().Path))
    Tagged += HasDecayTag(Line) && !TrimBlanks(ColumnText(Line, SymbolColumns)).empty();
  EXPECT_EQ(Table.Records.size(), Tagged);
  // The reader must have found the records in order.
  EXPECT_FALSE(Table.OutOfOrder);
  // Layouts that carry the total binding energy hold it in the columns named BindingPerNucleon, so
  // the slot compared with those columns depends on the layout.
  const QuantitySlot Binding = Layout.TotalBinding ? BindingTotal : BindingPerNucleon;
  for (const NuclideRecord& Record : Table.Records) {
    const auto Decoded = DecodeQuantities(Record.Line, Record.A, Layout);
    ASSERT_TRUE(std::holds_alternative<NuclideQuantities>(Decoded)) << Record.Line;
    const auto& Q = std::get<NuclideQuantities>(Decoded);
    const auto Field = [&Record](Columns Place) { return ColumnText(Record.Line, Place); };
    // The value must equal its field with the point moved Places to the left. The uncertainty must
    // equal its own field moved the same way, or be empty exactly when that field is blank.
    const auto Check = [&](QuantitySlot Slot, MeasuredColumns Place, std::size_t Places) {
      EXPECT_EQ(Text(Q.Value[Slot], Q.Status[Slot]), Shifted(Field(Place.Value), Places))
          << Record.LineNumber << ": " << Record.Line;
      const std::string_view Given = TrimBlanks(Field(Place.Uncertainty));
      EXPECT_EQ(Uncertainty(Q.Uncertainty[Slot], Q.Status[Slot]),
                Given.empty() ? "" : Shifted(Given, Places))
          << Record.LineNumber << ": " << Record.Line;
    };
    // Three places, as in the mass excess "-60607.082" giving "-60.607082".
    Check(MassExcess, Layout.MassExcess, 3);
    Check(Binding, Layout.BindingPerNucleon, 3);
    Check(BetaDecay, Layout.BetaDecay, 3);
    // The atomic mass comes from two fields. The micro-unit part moved six places, e.g.
    // "050786.936" to "0.050786936", gives its fraction to the whole-units field "238", making
    // "238.050786936". When the micro part does not start with "0.", the whole units alone are
    // expected.
    const std::string Micro = Shifted(Field(Layout.AtomicMassMicro.Value), 6);
    const std::string Whole = std::string(TrimBlanks(Field(Layout.AtomicMassUnits)));
    const std::string Mass = Micro.starts_with("0.") ? Whole + Micro.substr(1) : Whole;
    EXPECT_EQ(Text(Q.Value[AtomicMass], Q.Status[AtomicMass]), Mass) << Record.Line;
  }
}

// Whole files of the 1983, 1995 and 2020 mass tables.
INSTANTIATE_TEST_SUITE_P(Files, WholeMassTable,
                         testing::Values(WholeFile{"Of1983", Editions + "/mass.mas83"},
                                         WholeFile{"Of1995", Editions + "/mass_exp.mas95"},
                                         WholeFile{"Of2020", Shipped + "/mass.mas20.txt"}),
                         [](const auto& Info) { return Info.param.Name; });

// A whole reaction file and the part it is read as.
struct WholeReactions {
  std::string Name;
  std::string Path;
  ReactionPart Part;
};

class WholeReactionTable : public testing::TestWithParam<WholeReactions> {};

// Every column of every record must give back its field and its uncertainty with the point moved
// three places. The file must yield at least one record, or the loop would prove nothing.
TEST_P(WholeReactionTable, EveryValueIsTheFilesOwnDigits) {
  const TableRecords Table = Read(GetParam().Path, KindOf(GetParam().Part));
  EXPECT_FALSE(Table.OutOfOrder);
  ASSERT_FALSE(Table.Records.empty());
  const ReactionLayout& Layout = *Table.Format.Reactions;
  for (const NuclideRecord& Record : Table.Records) {
    const auto Decoded = DecodeReactionRecord(Record.Line, GetParam().Part, Layout);
    ASSERT_TRUE(std::holds_alternative<ReactionValues>(Decoded)) << Record.Line;
    const auto& Six = std::get<ReactionValues>(Decoded);
    for (std::size_t Column = 0; Column < ReactionColumnCount; ++Column) {
      EXPECT_EQ(Text(Six[Column].Value, Six[Column].Status),
                Shifted(ColumnText(Record.Line, Layout[Column].Value), 3))
          << Record.LineNumber << ": " << Record.Line;
      const std::string_view Given =
          TrimBlanks(ColumnText(Record.Line, Layout[Column].Uncertainty));
      EXPECT_EQ(Uncertainty(Six[Column].Uncertainty, Six[Column].Status),
                Given.empty() ? "" : Shifted(Given, 3))
          << Record.LineNumber << ": " << Record.Line;
    }
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Files, WholeReactionTable,
    testing::Values(WholeReactions{"Part1Of1983", Editions + "/rct1.mas83", ReactionPart::First},
                    WholeReactions{"Part2Of1983", Editions + "/rct2.mas83", ReactionPart::Second},
                    WholeReactions{"Part1Of1995", Editions + "/rct1_exp.mas95", ReactionPart::First},
                    WholeReactions{"Part2Of1995", Editions + "/rct2_exp.mas95", ReactionPart::Second},
                    WholeReactions{"Part1Of2020", Shipped + "/rct1.mas20.txt", ReactionPart::First},
                    WholeReactions{"Part2Of2020", Shipped + "/rct2_1.mas20.txt", ReactionPart::Second}),
    [](const auto& Info) { return Info.param.Name; });
// clang-format on

// In the 1983 files every chain's nuclides are there, though A is written only on its first line.
TEST(WholeReactionTable, The1983FilesHaveARecordForEveryLineThatNamesANuclide) {
  // In the 1983 reaction files, a line names a nuclide when its Z columns hold only digits and its
  // symbol columns are not blank. The reader must give one record for each such line, whether or
  // not A is written on it.
  const std::pair<std::string, TableKind> Files[] = {{"/rct1.mas83", TableKind::ReactionPart1},
                                                     {"/rct2.mas83", TableKind::ReactionPart2}};
  for (const auto& [File, Kind] : Files) {
    const TableRecords Table = Read(Editions + File, Kind);
    std::size_t Named = 0;
    for (const std::string& Line : FileLines(Editions + File)) {
      const std::string_view Z = TrimBlanks(ColumnText(Line, ReactionTableKey.Z));
      // The Z field must be non-empty and all digits, which rules out page headings and other text
      // in those columns.
      Named += !Z.empty() && Z.find_first_not_of("0123456789") == std::string_view::npos &&
               !TrimBlanks(ColumnText(Line, ReactionTableKey.Symbol)).empty();
    }
    EXPECT_EQ(Table.Records.size(), Named) << File;
  }
}

// A file read as a kind it is not, with the refusal it must get.
struct RefusalCase {
  std::string Name;
  std::string Path;
  TableKind Wanted;
  // Written as the number, one space, then the description, as the test joins them.
  std::string Failure;  // its number and description
};

class ForeignFile : public testing::TestWithParam<RefusalCase> {};

// The reader must refuse with a FailureReport, and both its number and its wording are checked.
TEST_P(ForeignFile, IsRefusedByWhatItIs) {
  SystemFileInput Files;
  const auto Read = ReadTableRecords(Files, GetParam().Path, GetParam().Wanted);
  ASSERT_TRUE(std::holds_alternative<FailureReport>(Read));
  const auto& Failure = std::get<FailureReport>(Read);
  EXPECT_EQ(std::to_string(Failure.Number) + " " + Failure.Description, GetParam().Failure);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ForeignFile,
    testing::Values(
        RefusalCase{"PartTwoAsPartOne", Shipped + "/rct2_1.mas20.txt", TableKind::ReactionPart1,
                    "1006 this is part 2 of the reaction energies (S(n), S(p), …), given as part 1"},
        RefusalCase{"PartOneAsPartTwo", Shipped + "/rct1.mas20.txt", TableKind::ReactionPart2,
                    "1006 this is part 1 of the reaction energies (S(2n), S(2p), …), given as part 2"},
        RefusalCase{"PartOneOf1983AsPartTwo", Editions + "/rct1.mas83", TableKind::ReactionPart2,
                    "1006 this is part 1 of the reaction energies (S(2n), S(2p), …), given as part 2"},
        RefusalCase{"ReactionsAsMasses", Shipped + "/rct1.mas20.txt", TableKind::MassTable,
                    "1006 this is part 1 of the reaction energies (S(2n), S(2p), …), given as the mass table"},
        RefusalCase{"MassesAsReactions", Editions + "/mass.mas83", TableKind::ReactionPart2,
                    "1006 this is a mass table (mass excess, binding energy, …), given as part 2"},
        RefusalCase{"NubaseAsMasses", Shipped + "/nubase_4.mas20.txt", TableKind::MassTable,
                    "1006 this is a NUBASE table (half-lives, spins, decay modes, …), given as the mass table"},
        RefusalCase{"HeaderlessNubaseAsReactions", Editions + "/nubase2016.txt", TableKind::ReactionPart1,
                    "1006 this is a NUBASE table (half-lives, spins, decay modes, …), given as part 1"},
        // Its first two captions are part 2's, the others are not.
        RefusalCase{"ThirdReactionTableOf1993", Cuts + "rct3.mas93", TableKind::ReactionPart2,
                    "1006 this is the 1993 edition's third table of reaction energies (S(n), S(p), Q(B-), "
                    "Dnn, …), given as part 2"},
        RefusalCase{"NoTableAtAll", Editions + "/README.md", TableKind::MassTable,
                    "1007 not a table of the evaluation"},
        RefusalCase{"NoReactionTableAtAll", Editions + "/README.md", TableKind::ReactionPart1,
                    "1007 not a table of the evaluation"}),
    [](const auto& Info) { return Info.param.Name; });
// clang-format on

struct HeaderCase {
  // Header lines, fed in order, and the edition name they must yield; "" when none can be told.
  std::string Name;
  std::vector<std::string> Lines;
  std::string Evaluation;
};

class EditionOfTheHeader : public testing::TestWithParam<HeaderCase> {};

// Each line is given to Note in turn before Evaluation is asked, so the ranking of name over words
// over date is tested against the order the lines come in.
TEST_P(EditionOfTheHeader, IsToldByNameWordsOrDate) {
  HeaderEdition Edition;
  for (const std::string& Line : GetParam().Lines) Edition.Note(Line);
  EXPECT_EQ(Edition.Evaluation(), GetParam().Evaluation);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, EditionOfTheHeader,
    testing::Values(
        HeaderCase{"Named", {"0   DATE  3 Mar 2021 TIME 22:41", "  \"The Ame2020 atomic mass evaluation (I)\""}, "AME2020"},
        HeaderCase{"InWords", {"0   DATE 29oct95 TIME 20: 4", "  \"The 1995 update to the atomic mass evaluation\"  by"}, "AME1995"},
        HeaderCase{"InWordsOf1993", {"  \"The 1993 atomic mass evaluation\"  (I)"}, "AME1993"},
        // The 1983 files name no evaluation: their date does.
        HeaderCase{"DatedOnly", {"0      DATE 831222 TIME 1019", "0      A=   0 TO 266"}, "AME1983"},
        HeaderCase{"DatedWithAMonth", {"0      DATE 14jul93 TIME 10: 2"}, "AME1993"},
        // A name outranks words, and words a date, whatever their order.
        HeaderCase{"NameAfterWords", {"  The 2003 atomic mass evaluation", "  used in AME2016"}, "AME2016"},
        HeaderCase{"None", {"1    a0dsskgw    A T O M I C   M A S S", "  in 2020 or so"}, ""}),
    [](const auto& Info) { return Info.param.Name; });
// clang-format on

}  // namespace
}  // namespace velkora
