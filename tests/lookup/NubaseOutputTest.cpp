// SPDX-License-Identifier: MIT
// NUBASE's file as the command reads it, and a nuclide's states in each of its formats.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <variant>

#include "lookup/NubaseReport.h"
#include "lookup/Report.h"
#include "masstable/Evaluations.h"
#include "masstable/TestDoubles.h"
#include "nubase/NubaseFile.h"
#include "nubase/NubaseLayout.h"
#include "tables/NubaseTable.h"

namespace velkora {
namespace {

using testing_support::RecordLine;
using testing_support::ScriptedFileInput;
using Lines = std::vector<std::string>;

// Lines of the shipped 2020 file.
const std::string Header =
    "# Nubase2020 citation: F.G. Kondev, M. Wang, W.J. Huang, S. Naimi, and G. Audi, Chin. Phys. "
    "C45, 030001 (2021)";
// A stable ground state. Its key columns read A = 56, then Z = 26 with the state digit 0, and the
// last field carries the isotopic abundance "IS=91.754 106". The table tests below find it as
// state "" of {26, 56}.
const std::string Iron =
    "056 0260   56Fe   -60607.16       0.27                                stbl              0+   "
    "         11          1923 IS=91.754 106";
// The same nuclide's state "i": digit 8 in the key columns and letter i after the name. It has an
// excitation energy of 11503.7 keV, and Others() of {26, 56} names it "56iFe".
const std::string IronAnalogue =
    "056 0268   56Fe i -49103.5        0.4     11503.7        0.3                            3+   "
    "   T=3   11               ";
// An isomer that the file reports as "non-exist" in the excitation columns, with no mass excess.
// The report tests expect "exists": false and empty masses from it.
const std::string GalliumIsomer =
    "084 0311   84Ga m                          non-exist             RN    <85    ms        "
    "(3-,4-)       09               B- ?; IT ?";
// A ground state with estimated ("#") mass excess and a "*" order mark. The JSON, CSV and text
// tests carry that mark through as "ordering_uncertain".
const std::string Tantalum =
    "178 0730   178Ta  -50600#        50#                               *    2.36   h 0.08   7-  "
    "          09          1950 B+=100";
// The m isomer of 178Ta. Its excitation "100#" is an estimate, so the text writes it as "100 ± 50
// keV#" and brings the "#" note.
const std::string TantalumM =
    "178 0731   178Tam -50498         15         100#        50#        *    9.31   m 0.03   "
    "(1+)          09          1950 B+=100";
// The n isomer of 178Ta. Its half-life field "   59     ms" is the text that Damaged rewrites to
// spoil this nuclide.
const std::string TantalumN =
    "178 0732   178Tan -49130#        50#       1467.82       0.16          59     ms 3      15-   "
    "        09          1979 IT=100";

// Half-life value columns blank and "<26 ns" in the uncertainty columns: a limit that stands alone
// as the half-life.
const std::string Boron18 =
    "018 0050   18B     51790        200                                              <26 ns "
    "(2-)          16          2010 n=100";
// The same kind of lone limit, written with no blank between number and unit ("<30ns"). It must
// come out as "<30 ns".
const std::string Carbon21 =
    "021 0060   21C     45640#       600#                                             <30ns  "
    "1/2+#         15               n ?";
// A lone lower limit ">100ns", so the half_life relation is ">".
const std::string Chlorine28 =
    "028 0170   28Cl    28270#       500#                                             >100ns "
    "1+#                       2018 p=100";
// A lone approximate "~40ns", so the half_life relation is "~".
const std::string Bromine68 =
    "068 0350   68Br   -38790#       260#                                             ~40ns  "
    "3+#           12          1995 p ?";
// An estimated value "30#" ms with its own limit ">260ns" beside it in the uncertainty columns.
// The limit stays the uncertainty's text, not the half-life.
const std::string Silicon43 =
    "043 0140   43Si    24330#       400#                                   30#    ms >260ns "
    "3/2-#         15          2002 B- ?;B-n ?;B-2n ?";
// A ground state marked "*&", which the output reads as order uncertain and reversed.
const std::string Cobalt70 =
    "070 0270   70Co   -46525         11                                *& 508     ms 7      "
    "(1+)          16          1998 B-=100;B-n ?;B-2n ?";
// The m isomer of 70Co. It has an estimated mass excess "-46330#" and the same "*&" marks.
const std::string CobaltM70 =
    "070 0271   70Co m -46330#       200#        200#       200#        *& 112     ms 7      "
    "(7-)          16          1985 B-=100;IT ?;B-n ?;B-2n ?";
// A measured isomer. Its decay field ends with a bare uncertainty digit ("B-=0.0037 6"), and the
// mass-excess test uses it as the measured case.
const std::string TechnetiumM99 =
    "099 0431   99Tc m -87185.2        0.9       142.6836     0.0011         6.0066 h 0.0002 "
    "1/2-*         17          1958 IT~100;B-=0.0037 6";

// Decodes one record and expects a state rather than a failure, printing the line on failure. On a
// failure std::get then throws std::bad_variant_access, which ends the test.
NubaseState Decoded(const std::string& Line) {
  auto State = DecodeNubaseRecord(Line);
  EXPECT_TRUE(std::holds_alternative<NubaseState>(State)) << Line;
  return std::get<NubaseState>(std::move(State));
}

// A problem as said; empty for none.
std::string Said(const std::optional<TableProblem>& Problem) {
  // Maps no problem to "", so EXPECT_EQ(Said(...), "") asserts that a nuclide has no problem.
  return Problem ? ProblemText(*Problem) : "";
}

// Reads a table from scripted lines. FailingRead picks the scripted read that fails, and -1 means
// none fails. Afterwards OpenFiles must be back to 0, so the reader closed what it opened on
// success and on failure alike.
OrFailure<NubaseTable> Read(const Lines& Contents, int FailingRead = -1) {
  ScriptedFileInput Files;
  Files.Table.Lines = Contents;
  Files.Table.FailingRead = FailingRead;
  auto Read = ReadNubaseTable(Files, {"/t/NubaseTable.dat", "/t/NubaseTable.dat", false});
  EXPECT_EQ(Files.OpenFiles, 0);
  return Read;
}

// Plain names of the states in order, e.g. "178mTa", so a whole list compares against one vector
// of strings.
std::vector<std::string> Names(const std::vector<const NubaseState*>& States) {
  std::vector<std::string> Names;
  for (const NubaseState* State : States) Names.push_back(PlainName(*State));
  return Names;
}

// The table keys states by {Z, A} and then by state letter. It takes its evaluation from the
// header's first word after "# ".
TEST(NubaseTableTest, StatesByNuclideAndLetterWithTheEvaluationOfTheHeader) {
  auto Read = velkora::Read({Header, Iron, IronAnalogue, Tantalum, TantalumM, TantalumN});
  ASSERT_TRUE(std::holds_alternative<NubaseTable>(Read))
      << std::get<FailureReport>(Read).Description;
  const NubaseTable& Table = std::get<NubaseTable>(Read);
  // The header "# Nubase2020 citation: ..." gives "Nubase2020" and not the rest of the line.
  EXPECT_EQ(Table.Evaluation(), "Nubase2020");
  EXPECT_EQ(Table.Source().Path, "/t/NubaseTable.dat");

  // Keys are {Z, A}: iron is {26, 56}. The ground state is found under the empty letter.
  const NuclideStates IronStates = Table.StatesOf({26, 56});
  ASSERT_NE(IronStates.Find(""), nullptr);
  EXPECT_EQ(IronStates.Find("")->Name, "56Fe");
  const NuclideStates TantalumStates = Table.StatesOf({73, 178});
  ASSERT_NE(TantalumStates.Find("n"), nullptr);
  EXPECT_EQ(TantalumStates.Find("n")->HalfLife.ValueText, "59");
  EXPECT_EQ(TantalumStates.Find("p"), nullptr);  // the file lists no third isomer here
  // Z = 72 lists nothing at A = 178, and the swapped key {178, 73} matches nothing either. The
  // order in the key is Z first.
  EXPECT_TRUE(Table.StatesOf({72, 178}).States.empty());
  EXPECT_TRUE(Table.StatesOf({178, 73}).States.empty());

  // Others() leaves out the ground state and keeps the file's order: m before n for 178Ta. It is
  // empty for a nuclide with no entry.
  EXPECT_EQ(Names(TantalumStates.Others()), (Lines{"178mTa", "178nTa"}));
  EXPECT_EQ(Names(IronStates.Others()), Lines{"56iFe"});
  EXPECT_EQ(Names(Table.StatesOf({26, 57}).Others()), Lines{});
  // A nuclide that is read, and one that is simply absent ({26, 57}), both report no problem.
  for (const NuclideKey Key : {NuclideKey{26, 56}, NuclideKey{73, 178}, NuclideKey{26, 57}})
    EXPECT_EQ(Said(Table.StatesOf(Key).Problem), "");
}

// One failing read. Contents are the scripted lines, FailingRead is as in Read, and Expected is
// the failure's number and description joined by a space.
struct UnreadableCase {
  std::string Name;
  Lines Contents;
  int FailingRead;
  std::string Expected;  // the failure's number and description
};

class UnreadableNubaseTest : public testing::TestWithParam<UnreadableCase> {};

// Only the whole reading can fail here. The test needs the FailureReport alternative and compares
// "number description" as one string.
TEST_P(UnreadableNubaseTest, FailsWithTheReport) {
  const auto Read = velkora::Read(GetParam().Contents, GetParam().FailingRead);
  ASSERT_TRUE(std::holds_alternative<FailureReport>(Read));
  const auto& Failure = std::get<FailureReport>(Read);
  EXPECT_EQ(std::to_string(Failure.Number) + " " + Failure.Description, GetParam().Expected);
}

// Replaces the first occurrence of From in Line with To. The cases below keep the same length ("
// 59     ms" and "   5x9    ms" are both 12 characters), so every later column stays where the
// layout expects it.
std::string Damaged(std::string Line, const std::string& From, const std::string& To) {
  return Line.replace(Line.find(From), From.size(), To);
}

// A header and a "#----" line hold no record, which gives failure 1003. In the second case,
// scripted read 1 fails, which the case's name places before any record. The device error's number
// 57 then ends the whole reading.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableNubaseTest,
    testing::Values(UnreadableCase{"NoRecords", {Header, "#----"}, -1, "1003 no nuclide records"},
                    UnreadableCase{"ReadFailureBeforeAnyRecord",
                                   {Header, Iron, Tantalum},
                                   1,
                                   "57 Device I/O error"}),
    [](const testing::TestParamInfo<UnreadableCase>& Info) { return Info.param.Name; });

TEST(NubaseTableTest, ADamagedRecordSpoilsEveryStateOfItsNuclideAndNothingElse) {
  const auto Read = velkora::Read(
      {Header, Iron, Tantalum, TantalumM, Damaged(TantalumN, "   59     ms", "   5x9    ms")});
  ASSERT_TRUE(std::holds_alternative<NubaseTable>(Read));
  const NubaseTable& Table = std::get<NubaseTable>(Read);
  const NuclideStates Spoiled = Table.StatesOf({73, 178});
  // The message names the file, the line, the nuclide's Z and A, the field, and the field's
  // trimmed text ("5x9").
  EXPECT_EQ(Said(Spoiled.Problem),
            "/t/NubaseTable.dat: line 5: The record of Z = 73, A = 178 is damaged: half-life "
            "\"5x9\"");
  EXPECT_TRUE(Spoiled.States.empty()) << "the states read before it are spoiled too";
  EXPECT_EQ(Said(Table.StatesOf({26, 56}).Problem), "");
  EXPECT_NE(Table.StatesOf({26, 56}).Find(""), nullptr);

  // Read whole, as the chart reads it: the same states and the same damage.
  const DecodedStates All = Table.AllStates();
  ASSERT_EQ(All.States.size(), 1u);
  EXPECT_EQ(All.States.front().Name, "56Fe");
  ASSERT_EQ(All.Damaged.size(), 1u);
  EXPECT_EQ(All.Damaged.front().LineNumber, 5u);
}

// When a line's key columns do not read, the reader cannot tell which nuclide it belongs to. It
// blames the span between the readable records around it: here 178Ta on both sides, at the fourth
// line.
TEST(NubaseTableTest, ALineBetweenRecordsWhoseKeyDoesNotReadSpoilsTheNuclidesAroundIt) {
  const auto Read = velkora::Read(
      {Header, Iron, Tantalum, Damaged(TantalumM, "178 0731", "178 07x1"), TantalumN});
  ASSERT_TRUE(std::holds_alternative<NubaseTable>(Read));
  const NubaseTable& Table = std::get<NubaseTable>(Read);
  const std::string Between =
      "/t/NubaseTable.dat: line 4: A record between Z = 73, A = 178 and Z = 73, A = 178 is "
      "damaged: atomic number and state \"07x1\"";
  // Only nuclides in that span are spoiled, and only 178Ta fits between two 178Ta records. Iron,
  // read before, keeps no problem.
  EXPECT_EQ(Said(Table.StatesOf({73, 178}).Problem), Between);
  EXPECT_TRUE(Table.StatesOf({73, 178}).States.empty());
  EXPECT_EQ(Said(Table.StatesOf({26, 56}).Problem), "");

  const DecodedStates All = Table.AllStates();
  ASSERT_EQ(All.Damaged.size(), 1u);
  // DamagedRecordText is the message without the "path: line N: " prefix.
  EXPECT_EQ(DamagedRecordText(All.Damaged.front()),
            "A record between Z = 73, A = 178 and Z = 73, A = 178 is damaged: atomic number and "
            "state \"07x1\"");
  ASSERT_EQ(All.States.size(), 1u);
  EXPECT_EQ(All.States.front().Name, "56Fe");
}

// Tantalum (A = 178) comes before Iron (A = 56), so the third line, Iron, is out of order. A
// lookup is answered as a search in A order would answer it.
TEST(NubaseTableTest, ARecordOutOfOrderSpoilsWhatASearchWouldReachItFor) {
  const auto Read = velkora::Read({Header, Tantalum, Iron});
  ASSERT_TRUE(std::holds_alternative<NubaseTable>(Read));
  const NubaseTable& Table = std::get<NubaseTable>(Read);
  // The problem text every nuclide past the disorder gets: the file, the line of the disordered
  // record, and the two A values.
  const std::string Cut = "/t/NubaseTable.dat: line 3: A = 56 after A = 178: records out of order";
  EXPECT_EQ(Said(Table.StatesOf({73, 178}).Problem), "");  // read before it
  EXPECT_EQ(Said(Table.StatesOf({26, 56}).Problem), "");   // a search stops at A = 178
  // Unlisted at the A the reading stopped past: the search reads on into the disorder.
  EXPECT_EQ(Said(Table.StatesOf({74, 178}).Problem), Cut);
  EXPECT_EQ(Said(Table.StatesOf({73, 179}).Problem), Cut);
  EXPECT_EQ(Said(Table.StatesOf({92, 238}).Problem), Cut);
}

TEST(NubaseTableTest, AFileThatCannotBeOpenedFailsWithItsReport) {
  ScriptedFileInput Files;
  // An open failure passes through unchanged: its number (FileMissing) is the read's failure.
  Files.OpenFailure = FailureReport{FileMissing, "File not found"};
  const auto Read = ReadNubaseTable(Files, {"/t/NubaseTable.dat", "/t/NubaseTable.dat", false});
  ASSERT_TRUE(std::holds_alternative<FailureReport>(Read));
  EXPECT_EQ(std::get<FailureReport>(Read).Number, FileMissing);
}

// One comparison of evaluations. Expected is the first warning, or empty for none.
struct MismatchCase {
  std::string Name;
  std::string MassEvaluation, NubaseHeader;
  std::string Expected;  // empty: no warning
};

class NubaseMismatchTest : public testing::TestWithParam<MismatchCase> {};

// EvaluationMismatches compares (path, evaluation) pairs. Its warnings name each file without its
// directory: "/a/MassTable.dat" becomes "MassTable.dat".
TEST_P(NubaseMismatchTest, ComparesTheYears) {
  const auto Read = velkora::Read({GetParam().NubaseHeader, Iron});
  ASSERT_TRUE(std::holds_alternative<NubaseTable>(Read));
  const NubaseTable& Table = std::get<NubaseTable>(Read);
  const auto Mismatches = EvaluationMismatches(
      {{"/a/MassTable.dat", GetParam().MassEvaluation}, {Table.Source().Path, Table.Evaluation()}});
  EXPECT_EQ(Mismatches.empty() ? "" : Mismatches.front(), GetParam().Expected);
}

// Editions are compared by year, whatever the spelling of the NUBASE name. An empty or unnamed
// evaluation is never compared. The first NUBASE edition counts as matching the mass edition
// before it, but not a later one.
INSTANTIATE_TEST_SUITE_P(
    Cases, NubaseMismatchTest,
    testing::Values(MismatchCase{"SameYear", "AME2020", Header, ""},
                    MismatchCase{"MassesOlder", "AME2016", Header,
                                 "MassTable.dat is AME2016, NubaseTable.dat is Nubase2020"},
                    MismatchCase{"NubaseOlder", "AME2020", "# NUBASE2016",
                                 "MassTable.dat is AME2020, NubaseTable.dat is NUBASE2016"},
                    // A header that names none is compared with nothing.
                    MismatchCase{"MassTableNamesNone", "", Header, ""},
                    MismatchCase{"NubaseNamesNone", "AME2016", "# half-lives", ""},
                    // NUBASE's first edition was made with the 1995 masses.
                    MismatchCase{"FirstNubaseWithItsMasses", "AME1995", "# NUBASE1997", ""},
                    MismatchCase{"FirstNubaseWithLaterMasses", "AME2003", "# NUBASE1997",
                                 "MassTable.dat is AME2003, NubaseTable.dat is NUBASE1997"}),
    [](const testing::TestParamInfo<MismatchCase>& Info) { return Info.param.Name; });

// A keV text and the MeV text it should become.
struct MeVCase {
  std::string Name, KeV, MeV;
};

class KeVTextTest : public testing::TestWithParam<MeVCase> {};

// The conversion is on text, not on numbers. The point moves three places left with zeros padded
// in, so "48" becomes "0.048". The file's digits all stay, trailing zeros included ("100" becomes
// "0.100"). Zero stays "0", the sign is kept, and an exponent drops by three ("2E+20" becomes
// "2E+17").
TEST_P(KeVTextTest, MovesThePointThreePlaces) {
  EXPECT_EQ(KeVTextInMeV(GetParam().KeV), GetParam().MeV);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeVTextTest,
    testing::Values(
        MeVCase{"Fraction", "142.6836", "0.1426836"}, MeVCase{"Whole", "9929", "9.929"},
        MeVCase{"PrintedTrailingZero", "82.3960", "0.0823960"}, MeVCase{"TwoDigits", "48", "0.048"},
        MeVCase{"TrailingZerosStay", "100", "0.100"}, MeVCase{"WholeMeV", "11000", "11.000"},
        MeVCase{"Zero", "0", "0"}, MeVCase{"SmallUncertainty", "0.0011", "0.0000011"},
        MeVCase{"IntegerAndFraction", "11503.7", "11.5037"}, MeVCase{"Negative", "-5.5", "-0.0055"},
        MeVCase{"ExponentForm", "2E+20", "2E+17"}),
    [](const testing::TestParamInfo<MeVCase>& Info) { return Info.param.Name; });

// 178Ta with its NUBASE entry and two other states, estimates among them.
struct TantalumStates {
  // The decoded states are members, and the results built below hold pointers to them. A
  // TantalumStates must outlive every LookupResult it hands out.
  NubaseState Ground = Decoded(Tantalum), M = Decoded(TantalumM), N = Decoded(TantalumN);

  // The answer for 178Ta. It carries the mass table's quantities, decoded from a record line of
  // estimated values, plus its NUBASE entry and the m and n states as its other states.
  LookupResult GroundResult() const {
    LookupResult Result;
    Result.Query = "178Ta";
    Result.What = Answer::Kind::Found;
    Result.Z = 73;
    Result.A = 178;
    // DecodeQuantities returns a variant, and this record is known to decode, so std::get takes
    // the quantities directly.
    Result.Quantities = std::get<NuclideQuantities>(DecodeQuantities(
        RecordLine("73", "178", "Ta", "-50598#", "8035#", "-191#", "177", "945680#"), 178));
    Result.Nubase = &Ground;
    Result.OtherStates = {&M, &N};
    return Result;
  }

  // The answer for the n state. Only the symbol is set in Quantities, so nothing of the mass table
  // is there and the text falls back to NUBASE's own mass excess of the state.
  LookupResult StateResult() const {
    LookupResult Result;
    Result.Query = "Ta-178n";
    Result.What = Answer::Kind::Found;
    Result.Z = 73;
    Result.A = 178;
    Result.State = "n";
    Result.Quantities.Symbol = "Ta";
    Result.Nubase = &N;
    return Result;
  }
};

// Two answers in one text output: the ground state with its list of other states, then the n state
// with its own block. The footnotes are shared and come once at the end.
TEST(NubaseReportTest, TextListsThePropertiesAndTheOtherStatesInTheWindowsTexts) {
  const TantalumStates Ta;
  std::ostringstream Plain;
  WriteText(Plain, {Ta.GroundResult(), Ta.StateResult()}, false);
  // Under the five values; the captions and cells are aligned by characters, "±" is two bytes.
  const std::string Block = Plain.str();
  ASSERT_TRUE(Block.starts_with("178Ta (Z = 73, A = 178)\n  Mass excess")) << Block;
  // From the first blank line on, which skips the ground state's mass block. The "*" footnote
  // appears because 178Ta's order mark is shown in the list, and the "#" footnote because
  // estimates are shown.
  EXPECT_EQ(Block.substr(Block.find("\n\n") + 2),
            "  Half-life        2.36 ± 0.08 h\n"
            "  Spin and parity  7-\n"
            "  Decay modes      β⁺ 100 %\n"
            "  Ordering         ground state and isomer order uncertain (*)\n"
            "\n"
            "  Other states  Excitation energy   Half-life        Spin and parity  Decay modes\n"
            "  178mTa *      100 ± 50 keV#       9.31 ± 0.03 min  (1+)             β⁺ 100 %\n"
            "  178nTa        1467.82 ± 0.16 keV  59 ± 3 ms        15-              IT 100 %\n"
            "\n"
            "178nTa (Z = 73, A = 178)\n"
            "  Mass excess  -49.13#  ± 0.05#  MeV\n"
            "\n"
            "  Half-life          59 ± 3 ms\n"
            "  Spin and parity    15-\n"
            "  Decay modes        IT 100 %\n"
            "  Excitation energy  1467.82 ± 0.16 keV\n"
            "\n"
            "* ground state and isomer order uncertain\n"
            "# estimated (not experimental) value\n");

  std::ostringstream Coloured;
  // With colour on, the estimated cell is wrapped in red escape codes. The padding is counted on
  // the visible text only, so the next column begins at the same character as without colour.
  WriteText(Coloured, {Ta.GroundResult()}, true);
  // Red takes no width: the next column starts where it does without colour.
  EXPECT_NE(Coloured.str().find("  178mTa *      \x1b[31m100 ± 50 keV#\x1b[0m       9.31 ± 0.03 min"),
            std::string::npos)
      << Coloured.str();

  // An estimate of NUBASE's alone brings the note; the state's own order mark is said in
  // words, with no note.
  LookupResult Isomer = Ta.StateResult();
  // The m state asked alone. Its estimated excitation brings the "#" footnote. Its "*" order mark
  // appears only as words in the Ordering line, so there is no "*" footnote.
  Isomer.State = "m";
  Isomer.Nubase = &Ta.M;
  std::ostringstream Note;
  WriteText(Note, {Isomer}, false);
  EXPECT_EQ(Note.str(),
            "178mTa (Z = 73, A = 178)\n"
            "  Mass excess  -50.498  ± 0.015  MeV\n"
            "\n"
            "  Half-life          9.31 ± 0.03 min\n"
            "  Spin and parity    (1+)\n"
            "  Decay modes        β⁺ 100 %\n"
            "  Excitation energy  100 ± 50 keV#\n"
            "  Ordering           ground state and isomer order uncertain (*)\n"
            "\n"
            "# estimated (not experimental) value\n");
}

// A non-existent state asked by its letter. Every format must leave out the mass tables' values
// and give no mass excess, while still printing NUBASE's half-life, spin and decay fields.
TEST(NubaseReportTest, AStateHasNoMassesOfTheTablesAndItsFieldsAreQuotedWhereNeeded) {
  const NubaseState Gallium = Decoded(GalliumIsomer);
  LookupResult Result;
  Result.Query = "84mGa";
  Result.What = Answer::Kind::Found;
  Result.Z = 31;
  Result.A = 84;
  Result.State = "m";
  Result.Quantities.Symbol = "Ga";
  Result.Nubase = &Gallium;

  std::ostringstream Json;
  WriteJson(Json, {Result});
  const std::string Object = Json.str();
  // NUBASE gives no mass excess of a state that does not exist.
  EXPECT_NE(Object.find(R"("symbol": "Ga", "mass_excess": {"value": null, "uncertainty": null, )"
                        R"("estimated": false}, "binding_energy_per_nucleon": )"
                        R"(null, "binding_energy": null, "beta_decay_energy": null, )"
                        R"("atomic_mass": null, "neutron_separation_energy": null, )"),
            std::string::npos)
      << Object;
  // A state that does not exist has no excitation energy, and says so; a limit keeps its
  // relation.
  EXPECT_TRUE(Object.ends_with(
      R"("n_alpha_reaction_energy": null, "half_life": {"text": "<85 ms", "seconds": 0.085, )"
      R"("uncertainty_seconds": null, "relation": "<", "uncertainty_text": null, )"
      R"("estimated": false, "stable": false}, )"
      R"j("spin_parity": {"text": "(3-,4-)", "measured": false, "estimated": false}, )j"
      R"("decay_modes": [{"mode": "B-", "relation": "?", "intensity": null, "uncertainty": null, )"
      R"("estimated": false}, {"mode": "IT", "relation": "?", "intensity": null, )"
      R"("uncertainty": null, "estimated": false}], "main_decay_mode": null, "abundance": null, )"
      R"("excitation_energy": {"value": null, "uncertainty": null, "estimated": false, )"
      R"("relation": null, "text": "non-exist"}, )"
      R"("state": "m", "exists": false, "ordering_uncertain": false, "ordering_reversed": false})"
      "\n]\n"))
      << Object;

  std::ostringstream Csv;
  WriteCsv(Csv, {Result});
  // The row after the header line, which ends at the first CRLF.
  const std::string Row = Csv.str().substr(Csv.str().find("\r\n") + 2);
  std::string Masses;
  // 17 empty value triples (value, uncertainty, estimated = 0): the state's missing mass excess
  // and the 16 values of the tables.
  for (int Value = 0; Value < 17; ++Value) Masses += ",,,0";
  // "(3-,4-)" is quoted because it holds commas. The state letter m, the relation "<" and exists =
  // 0 follow among NUBASE's columns.
  EXPECT_EQ(Row, "84mGa,1,31,84,Ga" + Masses +
                     ",<85 ms,0.085,,0,\"(3-,4-)\",B- ?; IT ?,,,m,,,0,<,0,,,,non-exist,,\r\n");

  std::ostringstream Text;
  WriteText(Text, {Result}, false);
  // Without a mass excess the text has no mass block. The limit is spaced ("< 85 ms"), "B-" is
  // written "β⁻", and the excitation says "does not exist".
  EXPECT_EQ(Text.str(),
            "84mGa (Z = 31, A = 84)\n"
            "  Half-life          < 85 ms\n"
            "  Spin and parity    (3-,4-)\n"
            "  Decay modes        β⁻ ?; IT ?\n"
            "  Excitation energy  does not exist\n");
}

// A letter that the nuclide does not list.
TEST(NubaseReportTest, AStateNotListedIsAnsweredWithTheLetterAsked) {
  LookupResult Missing;
  Missing.Query = "Tc-99x";
  Missing.What = Answer::Kind::NotFound;
  Missing.Z = 43;
  Missing.A = 99;
  Missing.State = "x";
  std::ostringstream Json;
  // JSON keeps the query, Z, A and the letter asked, with found false and nothing else.
  WriteJson(Json, {Missing});
  EXPECT_EQ(Json.str(),
            "[\n  {\"query\": \"Tc-99x\", \"found\": false, \"Z\": 43, \"A\": 99, \"state\": "
            "\"x\"}\n]\n");
  std::ostringstream Text;
  WriteText(Text, {Missing}, false);
  // Text writes nothing to standard output for an answer not found.
  EXPECT_EQ(Text.str(), "");
}

// NUBASE's members of one state, in JSON and CSV.
struct MembersCase {
  std::string Name;
  // An empty Line means the nuclide has no NUBASE entry.
  std::string Line;      // of the shipped 2020 file; empty: no NUBASE entry
  std::string HalfLife;  // the half_life member's value
  // The JSON members' last part, from "state" to the end.
  std::string JsonEnd;   // from the state's letter on
  std::string Csv;
};

class NubaseMembersOutputTest : public testing::TestWithParam<MembersCase> {};

// NubaseJsonMembers returns a fragment beginning with ", " that is spliced into an answer's
// object. NubaseCsvFields returns a fragment beginning with a comma.
TEST_P(NubaseMembersOutputTest, JsonAndCsv) {
  const MembersCase& Case = GetParam();
  std::optional<NubaseState> State;
  if (!Case.Line.empty()) State = Decoded(Case.Line);
  // With no entry, both writers get a null state and an empty letter, which is the path a nuclide
  // absent from NUBASE takes.
  const NubaseState* Entry = State ? &*State : nullptr;
  const std::string Letter = State ? State->Letter : "";
  const std::string Json = NubaseJsonMembers(Entry, Letter);
  EXPECT_TRUE(Json.starts_with(", \"half_life\": " + Case.HalfLife + ", \"spin_parity\": "))
      << Json;
  EXPECT_TRUE(Json.ends_with(Case.JsonEnd)) << Json;
  EXPECT_EQ(NubaseCsvFields(Entry, Letter), Case.Csv);
}

// The three flags of an existing state with no order mark. It begins with ", " to follow the
// "state" member.
const std::string Unmarked =
    R"(, "exists": true, "ordering_uncertain": false, "ordering_reversed": false)";
// The half_life object for a limit with no value: the limit's text, its seconds, the relation
// sign, and no uncertainty in seconds or text.
std::string LimitAlone(const std::string& Text, const std::string& Seconds,
                       const std::string& Relation) {
  return R"({"text": ")" + Text + R"(", "seconds": )" + Seconds +
         R"(, "uncertainty_seconds": null, "relation": ")" + Relation +
         R"(", "uncertainty_text": null, "estimated": false, "stable": false})";
}

// The CSV fragments are, in order: half_life, seconds, seconds_unc, est, spin_parity, decay_modes,
// abundance, abundance_unc, state, excitation_energy, its unc and est, half_life_relation, exists.
// A ground state has excitation 0 and exists 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, NubaseMembersOutputTest,
    testing::Values(
        // Gone too soon to be timed: the limit in the uncertainty's columns is the half-life,
        // its unit set apart as in any other.
        MembersCase{"LimitAloneBelow", Boron18, LimitAlone("<26 ns", "0.000000026", "<"),
                    R"("state": "")" + Unmarked, ",<26 ns,0.000000026,,0,(2-),n=100,,,,0,,0,<,1"},
        MembersCase{"LimitAloneWrittenTogether", Carbon21, LimitAlone("<30 ns", "0.00000003", "<"),
                    R"("state": "")" + Unmarked, ",<30 ns,0.00000003,,0,1/2+#,n ?,,,,0,,0,<,1"},
        MembersCase{"LimitAloneAbove", Chlorine28, LimitAlone(">100 ns", "0.0000001", ">"),
                    R"("state": "")" + Unmarked, ",>100 ns,0.0000001,,0,1+#,p=100,,,,0,,0,>,1"},
        MembersCase{"LimitAloneAbout", Bromine68, LimitAlone("~40 ns", "0.00000004", "~"),
                    R"("state": "")" + Unmarked, ",~40 ns,0.00000004,,0,3+#,p ?,,,,0,,0,~,1"},
        // A value's own limit stays its uncertainty's text.
        MembersCase{"ValueWithALimitBeside", Silicon43,
                    R"({"text": "30 ms", "seconds": 0.03, "uncertainty_seconds": null, )"
                    R"("relation": "=", "uncertainty_text": ">260ns", "estimated": true, )"
                    R"("stable": false})",
                    R"("state": "")" + Unmarked,
                    ",30 ms,0.03,,1,3/2-#,B- ?;B-n ?;B-2n ?,,,,0,,0,=,1"},
        MembersCase{"OrderUncertainAndReversed", Cobalt70,
                    R"({"text": "508 ms", "seconds": 0.508, "uncertainty_seconds": 0.007, )"
                    R"("relation": "=", "uncertainty_text": "7", "estimated": false, )"
                    R"("stable": false})",
                    R"("state": "", "exists": true, "ordering_uncertain": true, )"
                    R"("ordering_reversed": true)",
                    ",508 ms,0.508,0.007,0,(1+),B-=100;B-n ?;B-2n ?,,,,0,,0,=,1"},
        MembersCase{"DoesNotExist", GalliumIsomer,
                    R"({"text": "<85 ms", "seconds": 0.085, "uncertainty_seconds": null, )"
                    R"("relation": "<", "uncertainty_text": null, "estimated": false, )"
                    R"("stable": false})",
                    R"("state": "m", "exists": false, "ordering_uncertain": false, )"
                    R"("ordering_reversed": false)",
                    ",<85 ms,0.085,,0,\"(3-,4-)\",B- ?; IT ?,,,m,,,0,<,0"},
        // Nothing is known of a nuclide without a NUBASE entry.
        MembersCase{"NoEntry", "", "null",
                    R"("state": "", "exists": null, "ordering_uncertain": null, )"
                    R"("ordering_reversed": null)",
                    ",,,,0,,,,,,,,0,,"}),
    [](const testing::TestParamInfo<MembersCase>& Info) { return Info.param.Name; });

// The excitation energy of one state of NUBASE2003 in JSON and in CSV's columns: a number in
// the numeric places or nothing, its relation and its text as the file writes it beside.
struct ExcitationCase {
  // One excitation energy read with Nubase2003Layout.
  std::string Name;
  std::string Line;  // of the published 2003 file
  std::string Json;  // the excitation_energy member
  // The columns excitation_energy, _unc and _est, then the relation and the text.
  std::string Csv;   // the columns excitation_energy, _unc, _est, then _relation and _text
};

class ExcitationRelationTest : public testing::TestWithParam<ExcitationCase> {};

// Decodes with the older column layout. The excitation energy then has to come out with the same
// members and columns as from the shipped file.
TEST_P(ExcitationRelationTest, NumbersInNumericPlacesTheTextBeside) {
  const ExcitationCase& Case = GetParam();
  const auto Decoded = DecodeNubaseRecord(Case.Line, Nubase2003Layout);
  ASSERT_TRUE(std::holds_alternative<NubaseState>(Decoded));
  const NubaseState& State = std::get<NubaseState>(Decoded);
  const nlohmann::json Members =
      nlohmann::json::parse("{" + NubaseJsonMembers(&State, State.Letter).substr(2) + "}");
  EXPECT_EQ(Members["excitation_energy"], nlohmann::json::parse(Case.Json));
  // The lines hold no quoted field: each comma parts two columns.
  std::vector<std::string> Columns;
  // substr(1) drops the leading comma, and the split on commas must give exactly one field per
  // NUBASE CSV column.
  std::istringstream Row(NubaseCsvFields(&State, State.Letter).substr(1));
  for (std::string Column; std::getline(Row, Column, ',');) Columns.push_back(Column);
  ASSERT_EQ(Columns.size(), NubaseCsvColumns.size());  // the last, exists, is never empty
  std::string Excitation;
  for (std::size_t I = 0; I < Columns.size(); ++I)
    if (NubaseCsvColumns[I].Name.starts_with("excitation_energy")) Excitation += "," + Columns[I];
  EXPECT_EQ(Excitation.substr(1) + NubaseLastCsvFields(&State), Case.Csv);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ExcitationRelationTest,
    testing::Values(
        ExcitationCase{"Approximate",
                       "150 0672   150Hon -61960       50     ~8000                  751     ns",
                       R"({"value": 8.0, "uncertainty": null, "estimated": false, "relation": "~", "text": "~8000"})",
                       "8.000,,0,~,~8000"},
        ExcitationCase{"LowerLimit",
                       "154 0712   154Lun -37300#     600#    >2562                   35     us 3      (17+)         98           IT=100",
                       R"({"value": 2.562, "uncertainty": null, "estimated": false, "relation": ">", "text": ">2562"})",
                       "2.562,,0,>,>2562"},
        ExcitationCase{"Estimated",
                       "094 0472   94Agn  -46800#     500#     6500#   2000#         300     ms 200    (21+)         02 02La18tj  B+=100;B+p=?",
                       R"({"value": 6.5, "uncertainty": 2.0, "estimated": true, "relation": "=", "text": "6500#"})",
                       "6.500,2.000,1,=,6500#"},
        ExcitationCase{"Measured",
                       "090 0415   90Nbr  -80776        5      1880.21    0.20       472     ns 13     (11-)         98           IT=100",
                       R"({"value": 1.88021, "uncertainty": 0.0002, "estimated": false, "relation": "=", "text": "1880.21"})",
                       "1.88021,0.00020,0,=,1880.21"},
        ExcitationCase{"DoesNotExist",
                       "083 0402   83Zrn                       non-exist        RN     8      s 1      high          01 87Ra06i   B+=100;B+p=?",
                       R"({"value": null, "uncertainty": null, "estimated": false, "relation": null, "text": "non-exist"})",
                       ",,0,,non-exist"},
        ExcitationCase{"GroundState",
                       "090 0410   90Nb   -82656        5                             14.60   h 0.05   8+            98           B+=100",
                       R"({"value": 0, "uncertainty": null, "estimated": false, "relation": "=", "text": null})",
                       "0,,0,=,"}),
    [](const testing::TestParamInfo<ExcitationCase>& Info) { return Info.param.Name; });
// clang-format on

// A state's own mass excess, NUBASE's, in each format.
struct MassExcessCase {
  // A state's mass excess as NUBASE gives it.
  std::string Name;
  std::string Line;  // of the shipped 2020 file
  std::string Json;  // the mass_excess member
  // The CSV row up to the first of the tables' columns: query, found, Z, A, symbol, then the mass
  // excess's value, uncertainty and estimate flag.
  std::string Csv;   // the row up to the next value's columns
  std::string Text;  // the block up to the properties
};

class StateMassExcessTest : public testing::TestWithParam<MassExcessCase> {};

// Builds a found answer for the state, with only the symbol "X" from the tables. The mass excess
// then must come from NUBASE in JSON, CSV and text alike.
TEST_P(StateMassExcessTest, InMeVWithItsUncertaintyAndEstimate) {
  const MassExcessCase& Case = GetParam();
  const NubaseState State = Decoded(Case.Line);
  LookupResult Result;
  Result.Query = "q";
  Result.What = Answer::Kind::Found;
  Result.Z = State.Key.Z;
  Result.A = State.Key.A;
  Result.State = State.Letter;
  // "X" makes the text name "99mX", which marks that the name comes from A, letter and symbol.
  Result.Quantities.Symbol = "X";
  Result.Nubase = &State;

  std::ostringstream Json;
  WriteJson(Json, {Result});
  EXPECT_NE(Json.str().find(R"("symbol": "X", "mass_excess": )" + Case.Json +
                            R"(, "binding_energy_per_nucleon": null, )"),
            std::string::npos)
      << Json.str();
  std::ostringstream Csv;
  WriteCsv(Csv, {Result});
  const std::string Row = Csv.str().substr(Csv.str().find("\r\n") + 2);
  // The tables' first value after the mass excess is empty with estimate 0 (",,,0,").
  EXPECT_TRUE(Row.starts_with(Case.Csv + ",,,0,")) << Row;
  std::ostringstream Text;
  WriteText(Text, {Result}, false);
  // The mass block, if there is one, ends with a blank line, and the properties follow it.
  EXPECT_TRUE(Text.str().starts_with(Case.Text + "  Half-life  ")) << Text.str();
}

// -87185.2 ± 0.9 keV becomes -87.1852 ± 0.0009 MeV. The "#" of an estimate sets estimated in JSON,
// 1 in CSV, and "#" after both numbers in text. With no mass excess the text goes from the name
// straight to the properties.
INSTANTIATE_TEST_SUITE_P(
    Cases, StateMassExcessTest,
    testing::Values(
        MassExcessCase{"Measured", TechnetiumM99,
                       R"({"value": -87.1852, "uncertainty": 0.0009, "estimated": false})",
                       "q,1,43,99,X,-87.1852,0.0009,0",
                       "99mX (Z = 43, A = 99)\n  Mass excess  -87.1852  ± 0.0009  MeV\n\n"},
        MassExcessCase{"FromSystematics", CobaltM70,
                       R"({"value": -46.33, "uncertainty": 0.2, "estimated": true})",
                       "q,1,27,70,X,-46.33,0.2,1",
                       "70mX (Z = 27, A = 70)\n  Mass excess  -46.33#  ± 0.2#  MeV\n\n"},
        // A state that does not exist has none: no row, and an empty value.
        MassExcessCase{"NoneGiven", GalliumIsomer,
                       R"({"value": null, "uncertainty": null, "estimated": false})",
                       "q,1,31,84,X,,,0", "84mX (Z = 31, A = 84)\n"}),
    [](const testing::TestParamInfo<MassExcessCase>& Info) { return Info.param.Name; });

// A query for an isomer number that NUBASE has no letter for.
struct UnnamedIsomerCase {
  std::string Name;
  std::string Query, Isomer;
  // The ground state comes first, then the states in the file's order.
  Lines States;  // lines of the file, ground state first
  std::string Expected;
};

class UnnamedIsomerTest : public testing::TestWithParam<UnnamedIsomerCase> {};

// Builds the message for an isomer number with no letter. It names the query, says how m1 and m2
// map onto NUBASE's letters, and lists the states the file gives.
TEST_P(UnnamedIsomerTest, NamesTheStatesNubaseGives) {
  const UnnamedIsomerCase& Case = GetParam();
  std::vector<NubaseState> States;
  for (const std::string& Line : Case.States) States.push_back(Decoded(Line));
  // Pointers are taken only after every state has been pushed, so no later reallocation of States
  // can leave them dangling.
  std::vector<const NubaseState*> Listed;
  for (const NubaseState& State : States) Listed.push_back(&State);
  EXPECT_EQ(UnnamedIsomerMessage(Case.Query, Case.Isomer, Listed), Case.Expected);
}

// m3 names no letter, whether the nuclide has three states, one, or none at all. When none are
// listed, the message says so instead of giving a list.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnnamedIsomerTest,
    testing::Values(
        UnnamedIsomerCase{"ThirdOfThree",
                          "Ta-178m3",
                          "m3",
                          {Tantalum, TantalumM, TantalumN},
                          "Ta-178m3: NUBASE names no state m3 (m1 is its m, m2 its n); it gives "
                          "178Ta, 178mTa, 178nTa"},
        UnnamedIsomerCase{"GroundStateAlone",
                          "18m4B",
                          "m4",
                          {Boron18},
                          "18m4B: NUBASE names no state m4 (m1 is its m, m2 its n); it gives 18B"},
        UnnamedIsomerCase{"NoState",
                          "300m3Fe",
                          "m3",
                          {},
                          "300m3Fe: NUBASE names no state m3 (m1 is its m, m2 its n); it gives no "
                          "state of this nuclide"}),
    [](const testing::TestParamInfo<UnnamedIsomerCase>& Info) { return Info.param.Name; });

}  // namespace
}  // namespace velkora
