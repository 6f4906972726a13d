// SPDX-License-Identifier: MIT
// The reaction tables as the command reads them, and the energies in each of its formats.
#include <gtest/gtest.h>

#include <sstream>

#include "lookup/Report.h"
#include "masstable/Evaluations.h"
#include "masstable/TestDoubles.h"
#include "numeric/NumericText.h"
#include "tables/TableSet.h"

namespace velkora {
namespace {

using testing_support::RecordLine;
using testing_support::ScriptedFileInput;
using Lines = std::vector<std::string>;

// Lines of the shipped 2020 files (rct1, rct2).
const std::string Iron1 =
    "  56 Fe  26   20495.1840    0.2766  18249.7262    0.2737  -7612.5711    0.2754  -6699.5143 "
    "   0.3154 -12785.8106    0.3309 -14648.4850    0.3395";
// Values are in keV and are reported in MeV, so 11197.0596 becomes 11.1970596. The third field,
// "-35217#" with "400#", is an estimate, which is reported as "-35.217#±0.4".
const std::string Iron2 =
    "  56 Fe  26   11197.0596    0.2291  10183.5922    0.1570 -35217#      400#       5661.8904 "
    "   1.0371  -1052.7583    0.4003    326.8566    0.2748";
// Each "*" field stands for an energy that cannot be calculated, and it is reported as "*" rather
// than "-".
const std::string Triton1 =
    "0  3 H    1    8481.7963    0.0009      *                     *                -13717#     "
    "2000#          *                     *";
// The same records in the older layout, a1,i3,1x,a3,i3,1x,6(f10.2,f8.2).
const std::string Iron1Earlier =
    "  56 Fe  26   20495.18    0.28  18249.73    0.27  -7612.57    0.28  -6699.51    0.32 "
    "-12785.81    0.33 -14648.49    0.34";
const std::string Iron2Earlier =
    "  56 Fe  26   11197.06    0.23  10183.59    0.16 -35217#    400#     5661.89    1.04  "
    "-1052.76    0.40    326.86    0.27";
// A "0.00" uncertainty is still an uncertainty and is shown as "±0", unlike a blank one, which
// gives no "±" at all.
const std::string Triton2Earlier =
    "0  3 H    1    6257.23    0.00      *                 *             17589.30    0.00  "
    "19813.87    0.00      *";

// Keys are {Z, A} in that order; the lookup of {56, 26} below confirms that the order matters.
constexpr NuclideKey Iron{26, 56}, Triton{1, 3};

// The part is turned into its table kind, so the reader can refuse a file whose header belongs to
// the other part.
OrFailure<TableRecords> ReadPart(ScriptedFileInput& Files, const std::string& Path,
                                 ReactionPart Part) {
  return ReadTableRecords(Files, Path, KindOf(Part));
}

// Reads scripted lines through the same reader used for files. If the read fails, the EXPECT logs
// the report's description, and the std::get below then throws, ending the test.
RecordTable TableOf(ReactionPart Part, const Lines& Contents,
                    const std::string& Path = "/t/ReactionTable.dat") {
  ScriptedFileInput Files;
  Files.Table.Lines = Contents;
  auto Read = ReadPart(Files, Path, Part);
  EXPECT_TRUE(std::holds_alternative<TableRecords>(Read))
      << std::get<FailureReport>(Read).Description;
  return RecordTable({Path, Path, false}, std::get<TableRecords>(std::move(Read)));
}

// A set of the reaction tables alone, each part where it is given.
TableSet SetOf(std::optional<RecordTable> First, std::optional<RecordTable> Second) {
  // Slot 0 of Reactions holds part 1 and slot 1 holds part 2. A nullopt slot is a table that was
  // not given.
  TableSet Set;
  Set.Reactions = {std::move(First), std::move(Second)};
  return Set;
}

// The problems of the parts that gave one, as said.
std::vector<std::string> Said(const TabledEnergies& Energies) {
  // Only parts that reported a problem contribute, so an empty result means every given part
  // answered without one.
  std::vector<std::string> Texts;
  for (const auto& Problem : Energies.Problems)
    if (Problem) Texts.push_back(ProblemText(*Problem));
  return Texts;
}

TEST(ReactionTableTest, RecordsByKeyWithTheirLinesAndTheEvaluationOfTheHeader) {
  const RecordTable Table =
      TableOf(ReactionPart::First, {
                                       "1    a0dsskgw          A T O M I C   M A S S",
                                       "   for files : mass.mas16",
                                       "       \"The Ame2016 atomic mass evaluation (I)\"",
                                       "   not identical to the ones used in Ame2012",
                                       Triton1,
                                       "   a line after a record: Ame2003",
                                       Iron1,
                                   });
  EXPECT_EQ(Table.Evaluation(), "AME2016");
  ASSERT_NE(Table.Find(Triton), nullptr);
  EXPECT_EQ(Table.Find(Triton)->LineNumber, 5u);
  ASSERT_NE(Table.Find(Iron), nullptr);
  EXPECT_EQ(Table.Find(Iron)->Line, Iron1);
  EXPECT_EQ(Table.Find(Iron)->LineNumber, 7u);
  EXPECT_EQ(Table.Find({26, 57}), nullptr);
  EXPECT_EQ(Table.Find({56, 26}), nullptr);

  // With no header, the evaluation is the empty string.
  EXPECT_EQ(TableOf(ReactionPart::First, {Triton1}).Evaluation(), "");
}

struct UnreadableCase {
  std::string Name;
  Lines Contents;
  int FailingRead;
  std::string Expected;
};

class UnreadableReactionTableTest : public testing::TestWithParam<UnreadableCase> {};

// Besides the report, the test requires that no file is left open after any of these failures.
TEST_P(UnreadableReactionTableTest, FailsWithTheReport) {
  ScriptedFileInput Files;
  Files.Table.Lines = GetParam().Contents;
  Files.Table.FailingRead = GetParam().FailingRead;
  const auto Read = ReadPart(Files, "/t/r.dat", ReactionPart::Second);
  ASSERT_TRUE(std::holds_alternative<FailureReport>(Read));
  const auto& Failure = std::get<FailureReport>(Read);
  EXPECT_EQ(std::to_string(Failure.Number) + " " + Failure.Description, GetParam().Expected);
  EXPECT_EQ(Files.OpenFiles, 0);
}

// A header without the energy column names is error 1007. A header with no records after it is
// 1003. Part 1's column names in a file read as part 2 give 1006. A failed read gives error 57,
// with the line number.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableReactionTableTest,
    testing::Values(
        UnreadableCase{"NothingOfATable",
                       {"1 A  elt  Z  S(n)", "", "/END/"},
                       -1,
                       "1007 not a table of the evaluation"},
        UnreadableCase{"NoRecords",
                       {"1 A  elt  Z        S(n)                  S(p)                  "
                        "Q(4B-)                 Q(d,a)                Q(p,a)                "
                        "Q(n,a)",
                        "", "/END/"},
                       -1,
                       "1003 no nuclide records"},
        UnreadableCase{"PartOneGivenAsPartTwo",
                       {"1 A  elt  Z        S(2n)                 S(2p)                  "
                        "Q(a)                 Q(2B-)                Q(ep)                 "
                        "Q(B- n)",
                        Iron1},
                       -1,
                       "1006 this is part 1 of the reaction energies (S(2n), S(2p), …), "
                       "given as part 2"},
        UnreadableCase{
            "ReadFailureBeforeAnyRecord", {Triton1, Iron2}, 0, "57 line 1: Device I/O error"}),
    [](const testing::TestParamInfo<UnreadableCase>& Info) { return Info.param.Name; });

// An energy in brief: "-" when no table gives it, "*" when not calculable, else the value's text,
// "#" for an estimate and "±" and the uncertainty's text if there is one.
std::string Brief(const std::optional<MeasuredValue>& Energy) {
  if (!Energy) return "-";
  if (Energy->Status == QuantityStatus::NotCalculable) return "*";
  std::string Text = QuantityText(Energy->Value);
  if (Energy->Status == QuantityStatus::Estimated) Text += "#";
  if (Energy->Uncertainty) Text += "±" + QuantityText(*Energy->Uncertainty);
  return Text;
}

using Briefs = std::array<std::string, ReactionSlotCount>;

struct EnergiesCase {
  std::string Name;
  Lines First, Second;  // records of each table; none: the table is not there
  NuclideKey Key;
  Briefs Expected;  // in slot order: S(n), S(p), S(2n), S(2p), Q(α), Q(2β⁻), Q(εp), Q(β⁻n),
                    // Q(4β⁻), Q(d,α), Q(p,α), Q(n,α)
};

// Each case builds only the tables it lists, so an absent part leaves its slots empty ("-").
class EnergiesTest : public testing::TestWithParam<EnergiesCase> {};

TEST_P(EnergiesTest, EachEnergyInItsSlot) {
  std::optional<RecordTable> First, Second;
  if (!GetParam().First.empty()) First = TableOf(ReactionPart::First, GetParam().First);
  if (!GetParam().Second.empty()) Second = TableOf(ReactionPart::Second, GetParam().Second);
  const TabledEnergies Energies =
      EnergiesOf(SetOf(std::move(First), std::move(Second)), GetParam().Key);
  // None of these cases may report a problem; the failure cases are tested separately.
  EXPECT_EQ(Said(Energies), std::vector<std::string>{});
  Briefs Shown;
  for (int Slot = 0; Slot < ReactionSlotCount; ++Slot) Shown[Slot] = Brief(Energies.Values[Slot]);
  EXPECT_EQ(Shown, GetParam().Expected);
}

// Part 2 fills slots 0, 1 and 8 to 11, and part 1 fills slots 2 to 7. Trailing zeros are dropped,
// so "0.1570" keV becomes "0.000157".
const Briefs Iron2020{"11.1970596±0.0002291",  "10.1835922±0.000157",  "20.495184±0.0002766",
                      "18.2497262±0.0002737",  "-7.6125711±0.0002754", "-6.6995143±0.0003154",
                      "-12.7858106±0.0003309", "-14.648485±0.0003395", "-35.217#±0.4",
                      "5.6618904±0.0010371",   "-1.0527583±0.0004003", "0.3268566±0.0002748"};

// In "OnlyTheFirstTableHasTheNuclide", the triton is missing from part 2, so those slots read "-",
// while its part-1 "*" fields read "*". In "FirstRecordOfAKey", the earlier-layout duplicates come
// second and are ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnergiesTest,
    testing::Values(
        EnergiesCase{"Layout2020", {Triton1, Iron1}, {Iron2}, Iron, Iron2020},
        EnergiesCase{
            "EarlierLayout",
            {Iron1Earlier},
            {Iron2Earlier},
            Iron,
            {"11.19706±0.00023", "10.18359±0.00016", "20.49518±0.00028", "18.24973±0.00027",
             "-7.61257±0.00028", "-6.69951±0.00032", "-12.78581±0.00033", "-14.64849±0.00034",
             "-35.217#±0.4", "5.66189±0.00104", "-1.05276±0.0004", "0.32686±0.00027"}},
        // Each line is read in its own layout.
        EnergiesCase{"LayoutsMixed",
                     {Triton1},
                     {Triton2Earlier},
                     Triton,
                     {"6.25723±0", "*", "8.4817963±0.0000009", "*", "*", "-13.717#±2", "*", "*",
                      "*", "17.5893±0", "19.81387±0", "*"}},
        EnergiesCase{"OnlyTheFirstTableHasTheNuclide",
                     {Triton1, Iron1},
                     {Iron2},
                     Triton,
                     {"-", "-", "8.4817963±0.0000009", "*", "*", "-13.717#±2", "*", "*", "-", "-",
                      "-", "-"}},
        EnergiesCase{
            "OnlyTheSecondTableIsThere",
            {},
            {Iron2},
            Iron,
            {"11.1970596±0.0002291", "10.1835922±0.000157", "-", "-", "-", "-", "-", "-",
             "-35.217#±0.4", "5.6618904±0.0010371", "-1.0527583±0.0004003", "0.3268566±0.0002748"}},
        // The window's search finds the first record of a key.
        EnergiesCase{
            "FirstRecordOfAKey", {Iron1, Iron1Earlier}, {Iron2, Iron2Earlier}, Iron, Iron2020},
        // An uncertainty the table leaves blank is none.
        EnergiesCase{
            "BlankUncertainty",
            {},
            {"  56 Fe  26   11197.06          10183.59    0.16      *                 *      "
             "           *                 *"},
            Iron,
            {"11.19706", "10.18359±0.00016", "-", "-", "-", "-", "-", "-", "*", "*", "*", "*"}},
        EnergiesCase{"NoTableThere",
                     {},
                     {},
                     Iron,
                     {"-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"}}),
    [](const testing::TestParamInfo<EnergiesCase>& Info) { return Info.param.Name; });

TEST(EnergiesTest, ARecordThatCannotBeReadIsNamedByFileAndLineAndSpoilsOnlyItsTable) {
  std::string Damaged = Iron2;
  Damaged.replace(Damaged.find("10183.5922"), 10, "1O183.5922");
  std::string Overflowing = Iron2;
  Overflowing.replace(Overflowing.find("    0.2291"), 10, "    1E9999");
  TableSet Tables =
      SetOf(TableOf(ReactionPart::First, {Iron1}, "/t/ReactionTable1.dat"),
            TableOf(ReactionPart::Second, {"header", Damaged}, "/t/ReactionTable2.dat"));
  const TabledEnergies Energies = EnergiesOf(Tables, Iron);
  EXPECT_EQ(Said(Energies),
            std::vector<std::string>{
                "/t/ReactionTable2.dat: line 2: The record of Z = 26, A = 56 is damaged: S(p) "
                "\"1O183.5922\""});
  // The other table's energies are still there; the damaged one's are not.
  EXPECT_EQ(Brief(Energies.Values[TwoNeutronSeparation]), "20.495184±0.0002766");
  EXPECT_EQ(Brief(Energies.Values[NeutronSeparation]), "-");
  // Only the records of the nuclide asked for are read.
  EXPECT_EQ(Said(EnergiesOf(Tables, Triton)), std::vector<std::string>{});

  Tables.Reactions[1] = TableOf(ReactionPart::Second, {Overflowing}, "/t/ReactionTable2.dat");
  EXPECT_EQ(Said(EnergiesOf(Tables, Iron)),
            std::vector<std::string>{"/t/ReactionTable2.dat: line 1: 56Fe: Overflow"});
}

TEST(EnergiesTest, ARecordOutOfOrderSpoilsTheNuclidesAWindowSearchWouldReachItFor) {
  const TableSet Tables =
      SetOf(TableOf(ReactionPart::First, {Triton1, Iron1, Triton1}, "/t/ReactionTable1.dat"), {});
  // Before the record out of order: answered.
  EXPECT_EQ(Brief(EnergiesOf(Tables, Iron).Values[TwoNeutronSeparation]), "20.495184±0.0002766");
  // A smaller A: the search stops at iron's record, so the nuclide is simply not there.
  EXPECT_EQ(Said(EnergiesOf(Tables, {2, 4})), std::vector<std::string>{});
  // A larger A: the search would reach the record out of order first.
  EXPECT_EQ(Said(EnergiesOf(Tables, {53, 130})),
            std::vector<std::string>{
                "/t/ReactionTable1.dat: line 3: A = 3 after A = 56: records out of order"});
}

// With FailingRead set to 1, the second line fails to read. The read still returns a table: the
// triton before the failure is answered, while iron, past it, gets the error. CutShort reports
// that same problem for the whole table.
TEST(EnergiesTest, ALineThatCannotBeReadKeepsTheRecordsBeforeItAndSpoilsTheNuclidesPastThem) {
  ScriptedFileInput Files;
  Files.Table.Lines = {Triton1, Iron1, Iron1};
  Files.Table.FailingRead = 1;
  auto Read = ReadPart(Files, "/t/ReactionTable1.dat", ReactionPart::First);
  ASSERT_TRUE(std::holds_alternative<TableRecords>(Read));
  const TableSet Tables =
      SetOf(RecordTable({"/t/ReactionTable1.dat", "/t/ReactionTable1.dat", false},
                        std::get<TableRecords>(std::move(Read))),
            {});
  EXPECT_EQ(Brief(EnergiesOf(Tables, Triton).Values[TwoNeutronSeparation]), "8.4817963±0.0000009");
  EXPECT_EQ(Said(EnergiesOf(Tables, Iron)),
            std::vector<std::string>{"/t/ReactionTable1.dat: line 2: Device I/O error"});
  EXPECT_EQ(ProblemText(*Tables.Reactions[0]->CutShort()),
            "/t/ReactionTable1.dat: line 2: Device I/O error");
}

struct EvaluationsCase {
  std::string Name;
  std::vector<NamedEvaluation> Tables;
  Lines Expected;
};

class EvaluationMismatchTest : public testing::TestWithParam<EvaluationsCase> {};

TEST_P(EvaluationMismatchTest, NamesBothFiles) {
  EXPECT_EQ(EvaluationMismatches(GetParam().Tables), GetParam().Expected);
}

// The first entry is compared with each of the others, and messages use base names only. An entry
// that names no evaluation is skipped, so when the first names none, the reaction tables are
// compared with each other. A single reaction table that names none gives no message.
INSTANTIATE_TEST_SUITE_P(
    Cases, EvaluationMismatchTest,
    testing::Values(
        EvaluationsCase{"AllTheSame",
                        {{"/a/MassTable.dat", "AME2020"},
                         {"/a/ReactionTable1.dat", "AME2020"},
                         {"/a/ReactionTable2.dat", "AME2020"}},
                        {}},
        EvaluationsCase{"OneReactionTableOlder",
                        {{"/a/MassTable.dat", "AME2016"},
                         {"/a/ReactionTable1.dat", "AME2020"},
                         {"/a/ReactionTable2.dat", "AME2016"}},
                        {"MassTable.dat is AME2016, ReactionTable1.dat is AME2020"}},
        EvaluationsCase{
            "BothReactionTablesOther",
            {{"mass.txt", "AME2020"}, {"/b/r1.txt", "AME2016"}, {"/c/r2.txt", "AME2012"}},
            {"mass.txt is AME2020, r1.txt is AME2016", "mass.txt is AME2020, r2.txt is AME2012"}},
        // A header that names none is compared with nothing.
        EvaluationsCase{"MassTableNamesNone",
                        {{"/a/MassTable.dat", ""},
                         {"/a/ReactionTable1.dat", "AME2016"},
                         {"/a/ReactionTable2.dat", "AME2020"}},
                        {"ReactionTable1.dat is AME2016, ReactionTable2.dat is AME2020"}},
        EvaluationsCase{"ReactionTablesNameNone",
                        {{"/a/MassTable.dat", "AME2020"}, {"/a/ReactionTable1.dat", ""}},
                        {}}),
    [](const testing::TestParamInfo<EvaluationsCase>& Info) { return Info.param.Name; });

// 56Fe with an energy of each kind: experimental, without uncertainty, not calculable, estimated,
// and the others given by no table.
LookupResult IronWithEnergies() {
  // The five mass quantities are decoded from a keV record line. Four energy slots are set, one of
  // each kind, and the rest stay empty.
  LookupResult Result;
  Result.Query = "Fe-56";
  Result.What = Answer::Kind::Found;
  Result.Z = 26;
  Result.A = 56;
  Result.Quantities = std::get<NuclideQuantities>(DecodeQuantities(
      RecordLine("26", "56", "Fe", "-60607.082", "8790.354", "-4566.68", "55", "934935.617"), 56));
  Result.Energies[NeutronSeparation] =
      MeasuredValue{11.1970596, QuantityStatus::Experimental, 0.0002291};
  Result.Energies[ProtonSeparation] = MeasuredValue{10.18, QuantityStatus::Experimental, {}};
  Result.Energies[AlphaDecay] = MeasuredValue{0, QuantityStatus::NotCalculable, {}};
  Result.Energies[QuadrupleBetaMinusDecay] = MeasuredValue{-35.217, QuantityStatus::Estimated, 0.4};
  return Result;
}

// The energy block follows a blank line and is padded so its columns line up. "Not Calculable"
// replaces the value and uncertainty. A "#" marks an estimated value and its uncertainty, and a
// footnote explains it.
TEST(ReactionReportTest, TextShowsTheEnergiesThereAreInASecondAlignedBlock) {
  std::ostringstream Plain;
  WriteText(Plain, {IronWithEnergies()}, false);
  // Q(4β⁻) is six characters in nine bytes: the labels are aligned by characters.
  EXPECT_EQ(Plain.str(),
            "56Fe (Z = 26, A = 56)\n"
            "  Mass excess                 -60.607082     MeV\n"
            "  Binding energy per nucleon    8.790354     MeV\n"
            "  Binding energy              492.259824     MeV\n"
            "  Beta-decay energy            -4.56668      MeV\n"
            "  Atomic mass                  55.934935617  u\n"
            "\n"
            "  S(n)     11.1970596  \xC2\xB1 0.0002291  MeV\n"
            "  S(p)     10.18                    MeV\n"
            "  Q(\xCE\xB1)    Not Calculable\n"
            "  Q(4\xCE\xB2\xE2\x81\xBB)  -35.217#     \xC2\xB1 0.4#       MeV\n"
            "\n"
            "# estimated (not experimental) value\n");

  std::ostringstream Coloured;
  WriteText(Coloured, {IronWithEnergies()}, true);
  // With colour on, only the estimated numbers are wrapped in ANSI red; the experimental S(n) line
  // is unchanged.
  EXPECT_NE(Coloured.str().find("  Q(4\xCE\xB2\xE2\x81\xBB)  \x1b[31m-35.217#\x1b[0m     \xC2\xB1 "
                                "\x1b[31m0.4#\x1b[0m       MeV\n"),
            std::string::npos)
      << Coloured.str();
  EXPECT_NE(Coloured.str().find("  S(n)     11.1970596  \xC2\xB1 0.0002291  MeV\n"),
            std::string::npos);

  // No table gives anything: no second block, and no note for experimental masses.
  LookupResult Bare = IronWithEnergies();
  // With every slot empty, both the second block and the footnote disappear, and the output ends
  // at the atomic mass line.
  Bare.Energies = {};
  std::ostringstream Masses;
  WriteText(Masses, {Bare}, false);
  EXPECT_TRUE(Masses.str().ends_with("  Atomic mass                  55.934935617  u\n"))
      << Masses.str();
}

// All twelve energies follow atomic_mass in slot order. An empty slot is written as a null object.
// A not-calculable slot adds "not_calculable": true. The fields after the energies are null or
// empty, because this result carries no such data.
TEST(ReactionReportTest, JsonAndCsvCarryTheTwelveAfterTheFiveInSlotOrder) {
  const std::string Null = R"({"value": null, "uncertainty": null, "estimated": false})";
  std::ostringstream Json;
  WriteJson(Json, {IronWithEnergies()});
  const std::string Object = Json.str();
  const std::size_t Energies = Object.find(R"(, "neutron_separation_energy")");
  ASSERT_NE(Energies, std::string::npos) << Object;
  EXPECT_LT(Object.find(R"("atomic_mass")"), Energies);
  EXPECT_EQ(
      Object.substr(Energies),
      R"(, "neutron_separation_energy": {"value": 11.1970596, "uncertainty": 0.0002291, "estimated": false})"
      R"(, "proton_separation_energy": {"value": 10.18, "uncertainty": null, "estimated": false})"
      R"(, "two_neutron_separation_energy": )" +
          Null + R"(, "two_proton_separation_energy": )" + Null +
          // "*" in the table; the others have no record in any.
          R"(, "alpha_decay_energy": {"value": null, "uncertainty": null, "estimated": false, )"
          R"("not_calculable": true})"
          R"(, "double_beta_minus_decay_energy": )" +
          Null + R"(, "electron_capture_proton_decay_energy": )" + Null +
          R"(, "beta_minus_neutron_decay_energy": )" + Null +
          R"(, "quadruple_beta_minus_decay_energy": {"value": -35.217, "uncertainty": 0.4, "estimated": true})"
          R"(, "d_alpha_reaction_energy": )" +
          Null + R"(, "p_alpha_reaction_energy": )" + Null + R"(, "n_alpha_reaction_energy": )" +
          Null +
          R"(, "half_life": null, "spin_parity": null, "decay_modes": [], "main_decay_mode": null)"
          R"(, "abundance": null)"
          R"(, "excitation_energy": {"value": null, "uncertainty": null, "estimated": false, )"
          R"("relation": null, "text": null})"
          R"(, "state": "", "exists": null, "ordering_uncertain": null, "ordering_reversed": null)"
          R"(, "states": [])" +
          "}\n]\n");

  std::ostringstream Csv;
  WriteCsv(Csv, {IronWithEnergies()});
  // Skips the header row, which ends with the first CRLF like every CSV line. Each quantity takes
  // value, uncertainty and estimated-flag columns, and the flag is 1 only for the -35.217
  // estimate.
  const std::string Row = Csv.str().substr(Csv.str().find("\r\n") + 2);
  EXPECT_EQ(Row,
            "Fe-56,1,26,56,Fe,-60.607082,,0,8.790354,,0,492.259824,,0,-4.56668,,0,55.934935617,,0,"
            "11.1970596,0.0002291,0,10.18,,0,,,0,,,0,,,0,,,0,,,0,,,0,-35.217,0.4,1,,,0,,,0,,,0"
            ",,,,0,,,,,,,,0,,,alpha_decay_energy,,,,,\r\n");
}

}  // namespace
}  // namespace velkora
