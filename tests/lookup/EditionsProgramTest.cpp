// SPDX-License-Identifier: MIT
// velkora-lookup with the shipped editions: --editions against each shipped mass file as it is
// published, --edition for any query, and what is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "lookup/ProgramRun.h"

namespace velkora::testing_support {
namespace {

namespace fs = std::filesystem;

// Where the build places the editions beside the program.
const fs::path PlacedEditions = fs::path(VELKORA_LOOKUP).parent_path() / "editions";

// A field by its published columns, 1-based, both ends included, blanks at both ends removed.
std::string FieldOf(const std::string& Line, std::size_t First, std::size_t Last) {
  // Columns First to Last, counted from 1, are Line.substr(First - 1, Last - First + 1). For
  // example, columns 97 to 99 give substr(96, 3). A line shorter than First - 1 characters makes
  // substr throw std::out_of_range.
  std::string Field = Line.substr(First - 1, Last - First + 1);
  // An all-blank field has no non-blank, so find_first_not_of gives npos and erase(0, npos)
  // empties it. The next line then erases from npos + 1, which is 0, leaving it empty.
  Field.erase(0, Field.find_first_not_of(' '));
  Field.erase(Field.find_last_not_of(' ') + 1);
  return Field;
}

// Returns line Number, counted from 1. The loop body is empty because the condition does the
// reading. Number 0, or a file that cannot be opened, gives an empty string.
std::string LineOf(const fs::path& File, std::size_t Number) {
  std::ifstream In(File);
  std::string Line;
  for (std::size_t I = 0; I < Number && std::getline(In, Line); ++I) {
  }
  return Line;
}

// Fe-56's record in each shipped mass file, and the columns of its atomic mass as the file's
// header gives them: the whole u, the µu and their uncertainty.
struct Fe56Record {
  // File is the name under the placed editions folder. Line is Fe-56's line number in it, counted
  // from 1.
  std::string_view Year, File;
  std::size_t Line;
  // Units is the first of the three columns of whole u. The µu span MicroFirst to MicroLast, and
  // the uncertainty runs from the column after MicroLast to UncertaintyLast.
  std::size_t Units, MicroFirst, MicroLast, UncertaintyLast;
  friend void PrintTo(const Fe56Record& Record, std::ostream* Out) { *Out << Record.Year; }
};

constexpr Fe56Record Fe56Records[] = {{"1983", "mass.mas83", 387, 97, 101, 110, 119},
                                      {"1993", "mass_rmd.mas93", 472, 97, 101, 110, 119},
                                      {"1995", "mass_rmd.mas95", 499, 97, 101, 110, 119},
                                      {"2003", "mass.mas03", 525, 97, 101, 112, 123},
                                      {"2012", "mass.mas12", 533, 97, 101, 112, 123},
                                      {"2016", "mass16.txt", 535, 97, 101, 112, 123},
                                      {"2020", "mass.mas20.txt", 546, 107, 111, 123, 135}};

struct PublishedMass {
  std::string Text;       // "55 934935.537"
  // MicroU reads the whole u and the µu as one number: "55" and "934935.537" make 55934935.537 µu.
  double MicroU, Spread;  // in µu
};

// Reads the record straight from the placed file, so the expected values are whatever the shipped
// file prints.
PublishedMass PublishedOf(const Fe56Record& Record) {
  const std::string Line = LineOf(PlacedEditions / Record.File, Record.Line);
  // A wrong line number shows here, since Fe-56's record must hold "Fe".
  EXPECT_NE(Line.find("Fe"), std::string::npos) << Record.File << " line " << Record.Line;
  const std::string Units = FieldOf(Line, Record.Units, Record.Units + 2);
  const std::string Micro = FieldOf(Line, Record.MicroFirst, Record.MicroLast);
  const std::string Spread = FieldOf(Line, Record.MicroLast + 1, Record.UncertaintyLast);
  // The text joins the two fields with a blank, as the file prints them. The number joins them
  // with no blank, so stod reads the whole mass in µu.
  return {Units + " " + Micro, std::stod(Units + Micro), std::stod(Spread)};
}

// Runs the built program at VELKORA_LOOKUP with these arguments and Input as its standard input.
Finished Lookup(std::vector<std::string> Arguments, std::string Input = "") {
  return RunProgram({VELKORA_LOOKUP, std::move(Arguments), std::move(Input), {{"NO_COLOR", {}}}});
}

nlohmann::json Parsed(const Finished& Run) {
  // With no callback and exceptions off, output that is not JSON gives a discarded value instead
  // of throwing. A bad run then fails its comparisons rather than aborting the test.
  return nlohmann::json::parse(Run.Out, nullptr, false);
}

// ---- --editions ----

TEST(EditionsProgramTest, GivesFe56AsEachShippedFilePrintsIt) {
  // One query gives one result, holding an "editions" array with an entry per shipped edition.
  const Finished Run = Lookup({"--format", "json", "--editions", "Fe-56"});
  ASSERT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_EQ(Run.Err, "");
  const nlohmann::json Out = Parsed(Run);
  ASSERT_EQ(Out.size(), 1U) << Run.Out;
  const nlohmann::json& Editions = Out[0]["editions"];
  ASSERT_EQ(Editions.size(), std::size(Fe56Records));
  for (std::size_t I = 0; I < std::size(Fe56Records); ++I) {
    const Fe56Record& Record = Fe56Records[I];
    SCOPED_TRACE(Record.File);
    const PublishedMass Published = PublishedOf(Record);
    const nlohmann::json& Edition = Editions[I];
    EXPECT_EQ(Edition["edition"], "AME" + std::string(Record.Year));
    EXPECT_EQ(Edition["year"], std::stoi(std::string(Record.Year)));
    EXPECT_EQ(Edition["found"], true);
    EXPECT_EQ(Edition["atomic_mass"]["text"], Published.Text);
    // Compared as exact doubles, so the program must turn the printed digits into the same double
    // that stod gives.
    EXPECT_EQ(Edition["atomic_mass_micro_u"]["value"], Published.MicroU);
    EXPECT_EQ(Edition["atomic_mass_micro_u"]["uncertainty"], Published.Spread);
    EXPECT_EQ(Edition["atomic_mass_micro_u"]["estimated"], false);
    // Only the first edition has nothing earlier to compare with.
    EXPECT_EQ(Edition["change_from"].is_null(), I == 0);
  }
  // By hand, 1993 against 1983: 934941.770 - 934939.347 = 2.423 µu, / 1.474 = 1.64 σ.
  EXPECT_EQ(Editions[1]["atomic_mass_change_micro_u"], 2.423);
  // The sigma is given to one decimal: 1.64 becomes 1.6.
  EXPECT_EQ(Editions[1]["atomic_mass_change_sigma"], 1.6);
  EXPECT_EQ(Editions[1]["change_from"], "AME1983");
  // 2020 against 2016: 934935.537 - 934935.617 = -0.080 µu, / 0.287 = -0.28 σ.
  EXPECT_EQ(Editions[6]["atomic_mass_change_micro_u"], -0.08);
  // Likewise -0.28 becomes -0.3.
  EXPECT_EQ(Editions[6]["atomic_mass_change_sigma"], -0.3);
  EXPECT_EQ(Editions[6]["change_from"], "AME2016");
  EXPECT_EQ(Editions[6]["mass_excess"]["value"], -60.607163);
  EXPECT_EQ(Editions[6]["binding_energy_per_nucleon"]["value"], 8.7903563);
}

// Og-294 is in no edition before 2012 (mass.mas12 line 3391 is its first record).
TEST(EditionsProgramTest, SaysWhichEditionsLackASuperheavyAndComparesTheOthers) {
  const Finished Run = Lookup({"--format", "json", "--editions", "Og-294"});
  ASSERT_EQ(Run.Status, 0) << Run.Err;
  const nlohmann::json Editions = Parsed(Run)[0]["editions"];
  ASSERT_EQ(Editions.size(), 7U) << Run.Out;
  // The editions of 1983, 1993, 1995 and 2003 have no Og-294 record. They say so and carry no
  // atomic_mass key at all.
  for (std::size_t I = 0; I < 4; ++I) {
    EXPECT_EQ(Editions[I]["found"], false) << Editions[I]["edition"];
    EXPECT_FALSE(Editions[I].contains("atomic_mass"));
  }
  // 2012's record keeps the file's '#' in its text and is flagged estimated.
  EXPECT_EQ(Editions[4]["atomic_mass"]["text"], "294 213921#");
  EXPECT_EQ(Editions[4]["atomic_mass"]["estimated"], true);
  // 2012 is the first edition with a record, so it has no change_from although it is not the first
  // edition.
  EXPECT_TRUE(Editions[4]["change_from"].is_null());
  EXPECT_EQ(Editions[6]["change_from"], "AME2016");
  // The change from 2016 to 2020, in µu.
  EXPECT_EQ(Editions[6]["atomic_mass_change_micro_u"], -153);
}

TEST(EditionsProgramTest, WritesAnEditionPerLineOfTextAndPerRowOfCsv) {
  const Finished Text = Lookup({"--editions", "Og-294"});
  ASSERT_EQ(Text.Status, 0) << Text.Err;
  EXPECT_TRUE(Text.Out.starts_with("294Og (Z = 118, A = 294) in every shipped edition\n"))
      << Text.Out;
  EXPECT_NE(Text.Out.find("\nAME1983  not in this edition\n"), std::string::npos) << Text.Out;
  // 2020's line names AME2016, the edition it is compared with.
  EXPECT_NE(Text.Out.find("AME2016\n"), std::string::npos) << Text.Out;  // 2020's From

  // Names from standard input, one not found: each name found has a row per edition.
  const Finished Csv = Lookup({"--format", "csv", "--editions", "-"}, "Fe-56\nXx-9\n26,56\n");
  EXPECT_EQ(Csv.Status, 1);
  EXPECT_NE(Csv.Err.find("Xx-9: unknown element symbol"), std::string::npos) << Csv.Err;
  std::vector<std::vector<std::string>> Rows;
  std::istringstream Lines(Csv.Out);
  for (std::string Line; std::getline(Lines, Line);) {
    // Each CSV line ends in CR LF. getline drops only the LF, so the CR is checked and removed.
    ASSERT_TRUE(Line.ends_with('\r'));
    Line.pop_back();
    Rows.push_back(CsvFields(Line));
  }
  // The header, seven rows for Fe-56, a single row for the unknown Xx-9, and seven rows for 26,56.
  ASSERT_EQ(Rows.size(), 1 + 7 + 1 + 7U) << Csv.Out;
  for (const auto& Row : Rows) EXPECT_EQ(Row.size(), Rows[0].size());
  const auto Column = [&Rows](std::string_view Name) {
    return static_cast<std::size_t>(std::find(Rows[0].begin(), Rows[0].end(), Name) -
                                    Rows[0].begin());
  };
  // Row 7 is Fe-56's seventh edition, 2020.
  EXPECT_EQ(Rows[7][Column("edition")], "AME2020");
  EXPECT_EQ(Rows[7][Column("atomic_mass_text")], "55 934935.537");
  EXPECT_EQ(std::stod(Rows[7][Column("atomic_mass_change_micro_u")]), -0.08);
  // Row 8 is Xx-9's only row: not found, with its error.
  EXPECT_EQ(Rows[8][Column("found")], "0");
  EXPECT_NE(Rows[8][Column("error")].find("unknown element symbol"), std::string::npos);
  // The query column keeps the name as it was given.
  EXPECT_EQ(Rows[9][Column("query")], "26,56");
}

// A program whose editions folder lacks one file: that edition says so, the others answer.
TEST(EditionsProgramTest, AnEditionThatCannotBeReadIsNamedAndTheOthersAnswer) {
  TemporaryDirectory Directory;
  // The program runs from the temporary directory, so the editions folder built below is the one
  // it reads.
  const std::string Program = ProgramIn(VELKORA_LOOKUP, Directory.Path());
  fs::create_directory(Directory.Path() + "/editions");
  // Each placed file is linked into that folder, all but 1983's mass file.
  for (const auto& Entry : fs::directory_iterator(PlacedEditions))
    if (Entry.path().filename() != "mass.mas83")
      fs::create_symlink(Entry.path(),
                         Directory.Path() + "/editions/" + Entry.path().filename().string());
  const Finished Run = RunProgram({Program, {"--format", "json", "--editions", "Fe-56"}, "", {}});
  // Status 2 for an edition that cannot be read, while the answer is still written.
  EXPECT_EQ(Run.Status, 2);
  EXPECT_NE(Run.Err.find("AME1983: "), std::string::npos) << Run.Err;
  EXPECT_NE(Run.Err.find("mass.mas83"), std::string::npos) << Run.Err;
  const nlohmann::json Editions = Parsed(Run)[0]["editions"];
  ASSERT_EQ(Editions.size(), 7U) << Run.Out;
  EXPECT_EQ(Editions[0]["found"], false);
  EXPECT_NE(Editions[0]["error"].get<std::string>().find("mass.mas83"), std::string::npos);
  EXPECT_EQ(Editions[1]["found"], true);
  // 1993's is the first change there is.
  EXPECT_TRUE(Editions[1]["change_from"].is_null());
  EXPECT_EQ(Editions[2]["change_from"], "AME1993");
}

// ---- --edition ----

class EditionNameTest : public testing::TestWithParam<Fe56Record> {};

TEST_P(EditionNameTest, ReadsThatEditionsFile) {
  const Fe56Record& Record = GetParam();
  const Finished Run = Lookup({"--edition", std::string(Record.Year), "--format", "json", "Fe-56"});
  ASSERT_EQ(Run.Status, 0) << Run.Err;
  const PublishedMass Published = PublishedOf(Record);
  // The atomic mass in u: the µu as published, a millionth of them.
  EXPECT_DOUBLE_EQ(Parsed(Run)[0]["atomic_mass"]["value"].get<double>(), Published.MicroU / 1e6);
}

INSTANTIATE_TEST_SUITE_P(Editions, EditionNameTest, testing::ValuesIn(Fe56Records),
                         [](const auto& Info) { return std::string(Info.param.Year); });

// The records of each shipped mass file: its lines with the beta-decay tag in its published
// column, which every record has.
struct RecordCount {
  std::string_view Year, File;
  // Counted from 1. The tag's two characters are the 0-based indices TagColumn - 1 and TagColumn.
  std::size_t TagColumn;
  friend void PrintTo(const RecordCount& Count, std::ostream* Out) { *Out << Count.Year; }
};

class EditionAllTest : public testing::TestWithParam<RecordCount> {};

TEST_P(EditionAllTest, ListsEveryRecordOfThatEdition) {
  const RecordCount& Count = GetParam();
  std::ifstream In(PlacedEditions / Count.File);
  std::size_t Records = 0;
  for (std::string Line; std::getline(In, Line);)
    Records += Line.size() > Count.TagColumn && Line.compare(Count.TagColumn - 1, 2, "B-") == 0;
  // A file missing or unread would give no records, and a header-only output would then pass. This
  // stops that.
  ASSERT_GT(Records, 0U);
  const Finished Run = Lookup({"--edition", std::string(Count.Year), "--all", "--format", "csv"});
  // Only the start of standard error is shown, to keep a failure readable.
  EXPECT_EQ(Run.Status, 0) << Run.Err.substr(0, 500);
  // Each CSV line ends in a single '\n', so the line count is the records plus the header.
  EXPECT_EQ(static_cast<std::size_t>(std::count(Run.Out.begin(), Run.Out.end(), '\n')),
            Records + 1);  // and the header
}

INSTANTIATE_TEST_SUITE_P(Editions, EditionAllTest,
                         testing::Values(RecordCount{"1983", "mass.mas83", 73},
                                         RecordCount{"1993", "mass_rmd.mas93", 73},
                                         RecordCount{"1995", "mass_rmd.mas95", 73},
                                         RecordCount{"2003", "mass.mas03", 74},
                                         RecordCount{"2012", "mass.mas12", 74},
                                         RecordCount{"2016", "mass16.txt", 74},
                                         RecordCount{"2020", "mass.mas20.txt", 80}),
                         [](const auto& Info) { return std::string(Info.param.Year); });

// A reaction of an edition is the one its three files give when named.
TEST(EditionsProgramTest, AnswersAReactionFromThatEdition) {
  // The same reaction is asked three ways: by edition, by naming 1995's four files, and with no
  // table option at all.
  const std::vector<std::string> Reaction{"--format", "json", "--reaction", "56Fe(p,n)56Co"};
  std::vector<std::string> Edition{"--edition", "1995"};
  Edition.insert(Edition.end(), Reaction.begin(), Reaction.end());
  std::vector<std::string> Named{
      "--table", PlacedEditions / "mass_rmd.mas95", "--rct1",   PlacedEditions / "rct1_rmd.mas95",
      "--rct2",  PlacedEditions / "rct2_rmd.mas95", "--nubase", PlacedEditions / "nubtab97.asc"};
  Named.insert(Named.end(), Reaction.begin(), Reaction.end());
  const Finished OfEdition = Lookup(Edition), OfFiles = Lookup(Named), Beside = Lookup(Reaction);
  ASSERT_EQ(OfEdition.Status, 0) << OfEdition.Err;
  ASSERT_EQ(OfFiles.Status, 0) << OfFiles.Err;
  // Naming the edition must give exactly what its files give when named one by one.
  EXPECT_EQ(Parsed(OfEdition), Parsed(OfFiles));
  EXPECT_NE(Parsed(OfEdition), Parsed(Beside));  // 2020's tables beside the program
}

// --edition 2020 reads the published files, whatever table lies beside the program.
TEST(EditionsProgramTest, Edition2020IsThePublishedOneWhateverLiesBesideTheProgram) {
  TemporaryDirectory Directory;
  const std::string Program = ProgramIn(VELKORA_LOOKUP, Directory.Path());
  // The whole placed editions folder is linked beside the temporary program.
  fs::create_directory_symlink(PlacedEditions, Directory.Path() + "/editions");
  // 2016's mass file is copied in as MassTable.dat, the table the program reads when no edition is
  // named.
  fs::copy_file(PlacedEditions / "mass16.txt", Directory.Path() + "/MassTable.dat");
  const auto MassOf = [&Program](std::vector<std::string> Arguments) {
    Arguments.insert(Arguments.end(), {"--format", "json", "Fe-56"});
    const Finished Run = RunProgram({Program, Arguments, "", {}});
    EXPECT_EQ(Parsed(Run).size(), 1U) << Run.Out << Run.Err;
    return Parsed(Run)[0]["atomic_mass"]["value"].get<double>();
  };
  // With no option, the copied 2016 table is read.
  EXPECT_DOUBLE_EQ(MassOf({}), 55.934935617);                     // mass16.txt line 535
  // --edition 2020 ignores the table beside the program.
  EXPECT_DOUBLE_EQ(MassOf({"--edition", "2020"}), 55.934935537);  // mass.mas20.txt line 546
}

// ---- refused ----

struct Refusal {
  std::vector<std::string> Arguments;
  int Status;
  // Only this part must appear in standard error, not the whole of it.
  std::string Said;  // a part of standard error
  // Names a case by its arguments, separated by blanks.
  friend void PrintTo(const Refusal& Case, std::ostream* Out) {
    for (const std::string& Word : Case.Arguments) *Out << Word << ' ';
  }
};

class EditionRefusalTest : public testing::TestWithParam<Refusal> {};

TEST_P(EditionRefusalTest, SaysWhy) {
  // No standard input is given to any case.
  const Finished Run = Lookup(GetParam().Arguments);
  EXPECT_EQ(Run.Status, GetParam().Status);
  EXPECT_NE(Run.Err.find(GetParam().Said), std::string::npos) << Run.Err;
}

// Status 2 for options refused before any lookup. Status 1 when a name is read but not found, or
// is refused for --editions.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditionRefusalTest,
    testing::Values(
        Refusal{{"--edition", "1990", "Fe-56"},
                2,
                "velkora-lookup: No edition of 1990 is shipped; the shipped editions are of "
                "1983, 1993, 1995, 2003, 2012, 2016 and 2020.\n"},
        Refusal{{"--edition", "2020", "--table", "x", "Fe-56"}, 2, "--edition YEAR reads"},
        Refusal{{"--edition", "2020", "--nubase", "x", "Fe-56"}, 2, "--edition YEAR reads"},
        Refusal{{"--editions", "--rct1", "x", "Fe-56"}, 2, "--editions reads every"},
        Refusal{{"--editions", "--edition", "2020", "Fe-56"}, 2, "--editions reads every"},
        Refusal{{"--editions", "--all"}, 2, "--editions takes NUCLIDEs"},
        Refusal{{"--editions", "--reaction", "7Li(p,n)"}, 2, "--editions takes NUCLIDEs"},
        Refusal{{"--editions"}, 2, "no NUCLIDE given"},
        Refusal{{"--edition"}, 2, "option --edition YEAR needs a value"},
        Refusal{{"--edition", "1983", "Og-294"}, 1, "not in the table (Z = 118, A = 294)"},
        Refusal{{"--editions", "Og-300"}, 1, "Og-300: in no shipped edition (Z = 118, A = 300)"},
        Refusal{{"--editions", "99mTc"}, 1, "compared in their ground states only"}));

}  // namespace
}  // namespace velkora::testing_support
