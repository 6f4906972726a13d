// SPDX-License-Identifier: MIT
// Finding a nuclide's states and reading every record, through the file reading the mass tables
// use: real files from disk and scripted ones that fail where told.
#include "nubase/NubaseFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "masstable/TableKinds.h"
#include "masstable/TestDoubles.h"
#include "platform/SystemFileInput.h"

namespace velkora {
namespace {

using testing_support::ScriptedFile;
using testing_support::ScriptedTable;
using testing_support::TemporaryDirectory;

// The fixture, a NUBASE-format file of 47 records whose first line is the header that names the
// edition.
const std::string FixturePath = VELKORA_NUBASE_FIXTURES "/states.txt";

// Read in binary, so the bytes, line ends included, come back as they are on disk.
std::string FixtureText() {
  std::ifstream In(FixturePath, std::ios::binary);
  std::ostringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

// getline drops only the '\n', so each element is a line as the file holds it, less its end.
std::vector<std::string> FixtureLines() {
  std::istringstream In(FixtureText());
  std::vector<std::string> Lines;
  for (std::string Line; std::getline(In, Line);) Lines.push_back(Line);
  return Lines;
}

// The fixture line of the state with that name column and letter.
std::string FixtureRecord(std::string_view Name, char Letter = ' ') {
  // The name column is 0-based columns 11 to 16: mass number and symbol padded to five, then the
  // state letter. FixtureRecord("99Tc", 'm') looks for "99Tc m", and "3H" looks for "3H" followed
  // by four blanks.
  for (const std::string& Line : FixtureLines())
    if (IsNubaseRecord(Line) &&
        Line.substr(11, 6) == std::string(Name) + std::string(5 - Name.size(), ' ') + Letter)
      return Line;
  // A non-fatal failure, so the test goes on with an empty line.
  ADD_FAILURE() << Name << Letter << " is not in the fixture";
  return {};
}

// Opens Path through the system file reading and hands the open file to ReadFile; an open failure
// is reported and gives a default outcome. The file is closed when Opened goes out of scope, after
// ReadFile returns.
template <typename Read>
NubaseOutcome FromDisk(const std::string& Path, Read ReadFile) {
  SystemFileInput Files;
  auto Opened = Files.OpenForInput(Path);
  if (auto* Failure = std::get_if<FailureReport>(&Opened)) {
    ADD_FAILURE() << Path << ": " << Failure->Description;
    return {};
  }
  return ReadFile(*std::get<std::unique_ptr<TextFile>>(Opened));
}

NubaseOutcome FindOnDisk(const std::string& Path, NuclideKey Key) {
  return FromDisk(Path, [Key](TextFile& File) { return FindNubaseStates(Key, File); });
}

// Each state by PlainName, such as "90mNb", so outcomes compare as lists of strings.
std::vector<std::string> Names(const NubaseOutcome& Outcome) {
  std::vector<std::string> Result;
  for (const NubaseState& State : Outcome.States) Result.push_back(PlainName(State));
  return Result;
}

struct FindCase {
  const char* Name;
  NuclideKey Key;
  ReadEnd End;  // Stopped at the first record past the key's A, or at the end
  std::vector<std::string> States;
  friend void PrintTo(const FindCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class FindInFixture : public testing::TestWithParam<FindCase> {};

// By the cases, the scan stops at a record whose A is larger than the key's. {2, 3} finds nothing
// between 3H and 3Li, {0, 0} stops on a record of larger A, and a key at or past the last A reads
// to the end.
TEST_P(FindInFixture, GivesEveryStateInFileOrder) {
  const FindCase& Case = GetParam();
  const NubaseOutcome Outcome = FindOnDisk(FixturePath, Case.Key);
  EXPECT_EQ(Outcome.End, Case.End);
  EXPECT_TRUE(Outcome.Damaged.empty());
  EXPECT_EQ(Names(Outcome), Case.States);
  EXPECT_EQ(Outcome.Evaluation, "Nubase2020");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, FindInFixture,
    testing::Values(
        FindCase{"Neutron", {0, 1}, ReadEnd::Stopped, {"1n"}},
        FindCase{"FirstOfTwoNuclidesOfOneA", {1, 3}, ReadEnd::Stopped, {"3H"}},
        FindCase{"SecondOfTwoNuclidesOfOneA", {3, 3}, ReadEnd::Stopped, {"3Li"}},
        FindCase{"GroundStateAndFiveOthers", {41, 90}, ReadEnd::Stopped, {"90Nb", "90mNb", "90nNb", "90pNb", "90qNb", "90rNb"}},
        FindCase{"StatesThatDoNotExist", {74, 174}, ReadEnd::Stopped, {"174W", "174mW", "174nW", "174pW", "174qW"}},
        FindCase{"OnlyAnAnalogueState", {5, 11}, ReadEnd::Stopped, {"11iB"}},
        FindCase{"OnlyAnIsomer", {45, 91}, ReadEnd::Stopped, {"91mRh"}},
        FindCase{"LastRecord", {93, 235}, ReadEnd::End, {"235Np"}},
        FindCase{"AbsentBetweenRecords", {2, 3}, ReadEnd::Stopped, {}},
        FindCase{"BeyondTheLastA", {100, 300}, ReadEnd::End, {}},
        FindCase{"NoSuchZ", {0, 0}, ReadEnd::Stopped, {}}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(ReadNubaseRecordsTest, ReadsEveryRecordInFileOrder) {
  const NubaseOutcome Outcome = FromDisk(FixturePath, ReadNubaseRecords);
  EXPECT_EQ(Outcome.End, ReadEnd::End);
  EXPECT_TRUE(Outcome.Damaged.empty());
  EXPECT_EQ(Outcome.Evaluation, "Nubase2020");
  std::vector<std::string> Expected;
  // The expected names come from decoding each record line on its own; std::get throws if any
  // fixture record decodes as damaged.
  for (const std::string& Line : FixtureLines())
    if (IsNubaseRecord(Line))
      Expected.push_back(PlainName(std::get<NubaseState>(DecodeNubaseRecord(Line))));
  EXPECT_EQ(Names(Outcome), Expected);
  // Checking the count keeps the comparison from passing on two empty lists.
  EXPECT_EQ(Expected.size(), 47u);
}

// Rewrites the fixture with "\r\n" ends into a temporary file. The reading must treat these like
// plain ends, so the fifth state of 90Nb has its decay text with no trailing '\r'.
TEST(ReadNubaseRecordsTest, LineEndsMakeNoDifference) {
  std::string CrLf;
  for (const std::string& Line : FixtureLines()) CrLf += Line + "\r\n";
  const TemporaryDirectory Directory;
  const std::string Path = Directory.Path() + "/nubase-crlf.txt";
  // The unnamed stream is flushed and closed at the end of this statement, before the file is
  // opened.
  std::ofstream(Path, std::ios::binary) << CrLf;
  const NubaseOutcome Outcome = FindOnDisk(Path, {41, 90});
  EXPECT_EQ(Outcome.End, ReadEnd::Stopped);
  EXPECT_TRUE(Outcome.Damaged.empty());
  ASSERT_EQ(Outcome.States.size(), 6u);
  EXPECT_EQ(Outcome.States[4].DecayText, "IT=100[gs=0,m=100]");
  EXPECT_EQ(Outcome.Evaluation, "Nubase2020");
}

// ScriptedFile holds the table by reference, so Table must outlive File; here the file ends within
// the call.
NubaseOutcome FindScripted(const ScriptedTable& Table, NuclideKey Key) {
  int OpenFiles = 0;
  ScriptedFile File(Table, OpenFiles);
  return FindNubaseStates(Key, File);
}

NubaseOutcome ReadScripted(const ScriptedTable& Table) {
  int OpenFiles = 0;
  ScriptedFile File(Table, OpenFiles);
  return ReadNubaseRecords(File);
}

TEST(FindNubaseStatesTest, StopsAtTheFirstLargerMassNumber) {
  ScriptedTable Table;
  Table.Lines = {"# Nubase2020", FixtureRecord("3H"), FixtureRecord("3Li"),
                 FixtureRecord("8Be", 'j'), "unread"};
  // Reading "unread" would fail, so a Stopped end with no failure shows that the scan stopped at
  // 8Be, the first larger A, without reading on. 3H and 3Li share A = 3, so {2, 3} passes both
  // without a match.
  Table.FailingRead = 4;  // reading on would fail
  const NubaseOutcome Outcome = FindScripted(Table, {2, 3});
  EXPECT_EQ(Outcome.End, ReadEnd::Stopped);
  EXPECT_TRUE(Outcome.States.empty());
  EXPECT_TRUE(Outcome.Damaged.empty());
  const NubaseOutcome Lithium = FindScripted(Table, {3, 3});
  EXPECT_EQ(Lithium.End, ReadEnd::Stopped);
  EXPECT_EQ(Names(Lithium), std::vector<std::string>{"3Li"});
  EXPECT_TRUE(Lithium.Damaged.empty());
}

// Without a header the edition is the latest year the records cite: the whole file is read, the
// records past the nuclide for their years only.
TEST(FindNubaseStatesTest, WithoutAHeaderReadsOnForTheYearsOnly) {
  ScriptedTable Table;
  std::string Damaged = FixtureRecord("8Be", 'j');
  // A letter in a record past the nuclide: that record is read for its year, not decoded, so no
  // damage is reported.
  Damaged.replace(Damaged.find("32436.0"), 7, "3243G.0");
  Table.Lines = {FixtureRecord("3H"), FixtureRecord("3Li"), Damaged, FixtureRecord("90Nb")};
  NubaseOutcome Outcome = FindScripted(Table, {3, 3});
  EXPECT_EQ(Outcome.End, ReadEnd::End);
  EXPECT_FALSE(Outcome.States.empty());
  EXPECT_TRUE(Outcome.Damaged.empty());         // past the nuclide: not decoded
  EXPECT_EQ(Outcome.Evaluation, "NUBASE2020");  // 90Nb's ENSDF year, 20
  // The read of 90Nb, the fourth line, now fails: the scan ends Unreadable and no edition is
  // named, since not every year was read.
  Table.FailingRead = 3;
  Outcome = FindScripted(Table, {3, 3});
  EXPECT_EQ(Outcome.End, ReadEnd::Unreadable);
  EXPECT_EQ(Outcome.Evaluation, "");
}

TEST(FindNubaseStatesTest, AReadFailureAbortsTheScan) {
  ScriptedTable Table;
  Table.Lines = {"# Nubase2020", FixtureRecord("1n"), FixtureRecord("3H")};
  // Fails while reading 3H, the record sought; the edition named by the header, read before it, is
  // still given.
  Table.FailingRead = 2;
  NubaseOutcome Outcome = FindScripted(Table, {1, 3});
  EXPECT_EQ(Outcome.End, ReadEnd::Unreadable);
  EXPECT_EQ(Outcome.Failure, Table.Failure);
  EXPECT_EQ(Outcome.Evaluation, "Nubase2020");

  Table.FailingRead = -1;
  // AtEnd fails once one line has been read, this time through ReadNubaseRecords.
  Table.FailingEndTest = 1;
  Outcome = ReadScripted(Table);
  EXPECT_EQ(Outcome.End, ReadEnd::Unreadable);
  EXPECT_EQ(Outcome.Failure, Table.Failure);
}

TEST(FindNubaseStatesTest, ALineTooLongAbortsTheScan) {
  const TemporaryDirectory Directory;
  const std::string Path = Directory.Path() + "/long.txt";
  // The comment line is MaxLineLength + 2 characters long. ScriptedFile hands back lines of any
  // length, so the limit is met only through a file on disk; LineTooLong(2) names the second line.
  std::ofstream(Path, std::ios::binary) << FixtureRecord("1n") << '\n'
                                        << "# " << std::string(MaxLineLength, '-') << '\n'
                                        << FixtureRecord("3H") << '\n';
  const NubaseOutcome Outcome = FindOnDisk(Path, {1, 3});
  EXPECT_EQ(Outcome.End, ReadEnd::Unreadable);
  EXPECT_EQ(Outcome.Failure, LineTooLong(2));
}

TEST(FindNubaseStatesTest, ADamagedRecordOfTheNuclideIsReported) {
  ScriptedTable Table;
  std::string Damaged = FixtureRecord("99Tc", 'm');
  // Columns 70 to 78 get "  6.OO66 ", with letters O in place of zeros, which the message names as
  // the half-life.
  Damaged.replace(69, 9, "  6.OO66 ");
  Table.Lines = {FixtureRecord("99Tc"), Damaged, FixtureRecord("111Xe")};
  const NubaseOutcome Outcome = FindScripted(Table, {43, 99});
  EXPECT_EQ(Outcome.End, ReadEnd::End);  // no header: read on for the years
  ASSERT_EQ(Outcome.Damaged.size(), 1u);
  // With no header, the damaged record is the second line.
  EXPECT_EQ(Outcome.Damaged[0].LineNumber, 2u);
  EXPECT_EQ(DamagedRecordMessage(Outcome.Damaged[0].Key, Outcome.Damaged[0].Field),
            "The record of Z = 43, A = 99 is damaged: half-life \"6.OO66\"");
  // The nuclide's state read before the damaged record is dropped too.
  EXPECT_EQ(Names(Outcome), std::vector<std::string>{});

  // Another nuclide's damage is not looked at; reading every record meets it and reads on.
  const NubaseOutcome Xenon = FindScripted(Table, {54, 111});
  EXPECT_EQ(Xenon.End, ReadEnd::End);
  EXPECT_EQ(Names(Xenon), std::vector<std::string>{"111Xe"});
  EXPECT_TRUE(Xenon.Damaged.empty());
  const NubaseOutcome Every = ReadScripted(Table);
  EXPECT_EQ(Every.End, ReadEnd::End);
  // Reading every record reports the damage once and, as in the search, drops both 99Tc states,
  // keeping 111Xe.
  EXPECT_EQ(Every.Damaged.size(), 1u);
  EXPECT_EQ(Names(Every), std::vector<std::string>{"111Xe"});
}

struct NoRecordsCase {
  const char* Name;
  std::vector<std::string> Lines;
  FailureReport Failure;
  friend void PrintTo(const NoRecordsCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class NoRecordsTest : public testing::TestWithParam<NoRecordsCase> {};

// Both the search and the full reading must end with NoRecord and the case's failure. An empty
// file, short lines or a mass-table line give NotATable, while NUBASE header lines with no record
// give NoNubaseRecords.
TEST_P(NoRecordsTest, IsAFailureNotAnAbsence) {
  ScriptedTable Table;
  Table.Lines = GetParam().Lines;
  for (const NubaseOutcome& Outcome : {FindScripted(Table, {1, 3}), ReadScripted(Table)}) {
    EXPECT_EQ(Outcome.End, ReadEnd::NoRecord);
    EXPECT_EQ(Outcome.Failure, GetParam().Failure);
    EXPECT_TRUE(Outcome.States.empty());
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, NoRecordsTest,
    testing::Values(
        NoRecordsCase{"Empty", {}, NotATable()},
        // NUBASE's own header, without a record.
        NoRecordsCase{"OnlyTheHeader", {"# Nubase2020 citation", "#     column   quantity"}, NoNubaseRecords()},
        NoRecordsCase{"Only2020Columns", {"#    120:209   BR            a90      Decay Modes"}, NoNubaseRecords()},
        // The 2020 mass table's first record: not NUBASE's columns.
        NoRecordsCase{"MassTable", {"0  1    1    0    1  n         8071.31806     0.00044      0.0         0.0      B-    782.3470     0.0004    1 008664.91590     0.00049"}, NotATable()},
        NoRecordsCase{"ShortLines", {"001", "001 000", ""}, NotATable()}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

struct EvaluationCase {
  const char* Name;
  const char* Line;
  std::optional<std::string> Evaluation;
  friend void PrintTo(const EvaluationCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class EvaluationNameTest : public testing::TestWithParam<EvaluationCase> {};

// By the cases, the name is "Nubase" or "NUBASE" followed at once by exactly four digits, and the
// first such word on the line is taken. A blank before the year, two or five digits, or "nubase"
// in lower case name none.
TEST_P(EvaluationNameTest, FindsTheNameWithItsYear) {
  EXPECT_EQ(NubaseEvaluationIn(GetParam().Line), GetParam().Evaluation);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, EvaluationNameTest,
    testing::Values(
        EvaluationCase{"Published", "# Nubase2020 citation: F.G. Kondev, M. Wang", "Nubase2020"},
        EvaluationCase{"UpperCase", "#  NUBASE2016 evaluation", "NUBASE2016"},
        EvaluationCase{"FirstWithAYear", "# Nubase, the NUBASE2012 table", "NUBASE2012"},
        EvaluationCase{"TwoNamed", "# Nubase2020 after Nubase2016", "Nubase2020"},
        EvaluationCase{"BlankBeforeYear", "# Nubase 2020", std::nullopt},
        EvaluationCase{"FiveDigits", "# Nubase20201", std::nullopt},
        EvaluationCase{"ShortYear", "# Nubase20", std::nullopt},
        EvaluationCase{"LowerCase", "# nubase2020", std::nullopt},
        EvaluationCase{"None", "#     column   quantity", std::nullopt}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(ReadNubaseEvaluationTest, OnlyTheHeaderBeforeTheFirstRecordNamesIt) {
  ScriptedTable Table;
  // The second header line names the edition, so a comment other than the first can carry it.
  Table.Lines = {"# a table", "# from NUBASE2016", FixtureRecord("1n")};
  int OpenFiles = 0;
  ScriptedFile File(Table, OpenFiles);
  EXPECT_EQ(ReadNubaseEvaluation(File), OrFailure<std::string>("NUBASE2016"));

  // A name after the first record counts for neither ReadNubaseEvaluation nor ReadNubaseRecords;
  // both give an empty edition.
  Table.Lines = {"# a table", FixtureRecord("1n"), "# Nubase2020"};
  ScriptedFile Later(Table, OpenFiles);
  EXPECT_EQ(ReadNubaseEvaluation(Later), OrFailure<std::string>(""));
  ScriptedFile Whole(Table, OpenFiles);
  EXPECT_EQ(ReadNubaseRecords(Whole).Evaluation, "");

  // Every ScriptedFile here reads the same Table by reference; a failing first read is returned as
  // the failure.
  Table.FailingRead = 0;
  ScriptedFile Failing(Table, OpenFiles);
  EXPECT_EQ(ReadNubaseEvaluation(Failing), OrFailure<std::string>(Table.Failure));
}

// ---- a line between records that is none ----

// A line of the fixture with Text put at Column (1-based).
std::string WithText(std::string Line, std::size_t Column, std::string_view Text) {
  // Overwrites Text.size() characters starting at Column; Line is a copy, so the fixture record is
  // untouched. WithText(Co70m, 6, "x") puts x at 0-based index 5.
  return Line.replace(Column - 1, Text.size(), Text);
}

struct KeyDamageCase {
  std::string Name;
  std::vector<std::string> Lines;  // after the header
  NuclideKey Sought;
  // The damaged records read by a reading of every record and by one of Sought: "line 3:
  // message"; empty for none.
  std::vector<std::string> Every, OfSought;
  std::size_t States;  // of a reading of every record
};

class NubaseKeyDamageTest : public testing::TestWithParam<KeyDamageCase> {};

std::vector<std::string> DamageOf(const NubaseOutcome& Outcome) {
  std::vector<std::string> Said;
  for (const DamagedRecord& Damaged : Outcome.Damaged)
    Said.push_back("line " + std::to_string(Damaged.LineNumber) + ": " +
                   DamagedRecordText(Damaged));
  return Said;
}

TEST_P(NubaseKeyDamageTest, IsADamagedRecordNamedWithItsLine) {
  const KeyDamageCase& Case = GetParam();
  ScriptedTable Table;
  Table.Lines = {FixtureLines().front()};  // the header that names the edition
  Table.Lines.insert(Table.Lines.end(), Case.Lines.begin(), Case.Lines.end());
  int OpenFiles = 0;
  ScriptedFile Whole(Table, OpenFiles);
  const NubaseOutcome All = ReadNubaseRecords(Whole);
  EXPECT_EQ(DamageOf(All), Case.Every);
  EXPECT_EQ(All.End, ReadEnd::End);
  EXPECT_EQ(All.States.size(), Case.States);
  // A case with no damage must also give states, so an empty reading cannot pass.
  if (Case.Every.empty()) {
    EXPECT_FALSE(All.States.empty());
  }
  ScriptedFile One(Table, OpenFiles);
  EXPECT_EQ(DamageOf(FindNubaseStates(Case.Sought, One)), Case.OfSought);
}

// Records taken from the fixture once, when the test program starts.
const std::string H3 = FixtureRecord("3H");
const std::string Tc99 = FixtureRecord("99Tc"), Tc99m = FixtureRecord("99Tc", 'm');
const std::string Fe56 = FixtureRecord("56Fe");
const std::string Co70 = FixtureRecord("70Co"), Co70m = FixtureRecord("70Co", 'm');
// The message names the neighbouring records when a record's own Z or A cannot be read: here 70Co
// before it and 99Tc after it.
const std::string BetweenCo70AndTc99 =
    "A record between Z = 27, A = 70 and Z = 43, A = 99 is damaged: ";

INSTANTIATE_TEST_SUITE_P(
    Cases, NubaseKeyDamageTest,
    testing::Values(
        KeyDamageCase{"StrayInZ",
                      {H3, Co70, WithText(Co70m, 6, "x"), Tc99, Tc99m},
                      {27, 70},
                      {"line 4: " + BetweenCo70AndTc99 + "atomic number and state \"0x71\""},
                      {"line 4: " + BetweenCo70AndTc99 + "atomic number and state \"0x71\""},
                      1},
        KeyDamageCase{"StrayInA",
                      {H3, Co70, WithText(Co70m, 2, "O"), Tc99, Tc99m},
                      {43, 99},
                      {"line 4: " + BetweenCo70AndTc99 + "mass number \"0O0\""},
                      {"line 4: " + BetweenCo70AndTc99 + "mass number \"0O0\""},
                      1},
        KeyDamageCase{"StrayInTheStateIndex",
                      {H3, Co70, WithText(Co70m, 8, "l"), Tc99, Tc99m},
                      {1, 3},  // 3H: its reading stops before the line
                      {"line 4: " + BetweenCo70AndTc99 + "atomic number and state \"027l\""},
                      {},
                      1},
        KeyDamageCase{"StrayInTheSymbol",
                      {H3, Co70, WithText(Co70m, 15, "*"), Tc99, Tc99m},
                      {27, 70},
                      {"line 4: The record of Z = 27, A = 70 is damaged: nuclide name \"70C* m\""},
                      {"line 4: The record of Z = 27, A = 70 is damaged: nuclide name \"70C* m\""},
                      3},
        // A line after the last record is no record of the table.
        KeyDamageCase{
            "AfterTheLastRecord", {H3, Co70, Co70m, "end of the table"}, {27, 70}, {}, {}, 3},
        KeyDamageCase{"BlankOrComment", {H3, "   ", "# a note", Fe56}, {26, 56}, {}, {}, 2}),
    [](const testing::TestParamInfo<KeyDamageCase>& Info) { return Info.param.Name; });

}  // namespace
}  // namespace velkora
