// SPDX-License-Identifier: MIT
// The shipped editions: each read whole from where the build places it beside the programs, where
// the program looks for each edition's files, and the year that names an edition.
#include "editions/Editions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "platform/SystemFileInput.h"

namespace velkora {
namespace {

// What each edition's files say they are, as the readers give it: the mass and reaction tables'
// evaluation and NUBASE's (empty: the edition has none).
struct StatedEditions {
  std::string_view Year;
  std::string_view Evaluation;
  std::string_view NubaseEvaluation;
  friend void PrintTo(const StatedEditions& Stated, std::ostream* Out) { *Out << Stated.Year; }
};

// The catalogue names every evaluation in capitals; NUBASE2020's file writes "Nubase2020".
bool SameName(std::string_view Catalogued, std::string_view Stated) {
  return std::equal(
      Catalogued.begin(), Catalogued.end(), Stated.begin(), Stated.end(),
      [](char One, char Other) { return One == std::toupper(static_cast<unsigned char>(Other)); });
}

class ShippedEditionTest : public testing::TestWithParam<StatedEditions> {};

// The shipped edition of Year; none if the year names none.
const Edition* ShippedOf(std::string_view Year) {
  const auto Found = EditionOfYear(Year);
  return std::holds_alternative<const Edition*>(Found) ? std::get<const Edition*>(Found) : nullptr;
}

void ExpectWhole(const std::optional<RecordTable>& Table, std::string_view Evaluation) {
  ASSERT_TRUE(Table);
  SCOPED_TRACE(Table->Source().Path);
  EXPECT_FALSE(Table->Read().Records.empty());
  EXPECT_EQ(Table->Evaluation(), Evaluation);
  EXPECT_FALSE(Table->Read().OutOfOrder);
  EXPECT_TRUE(Table->Read().DamagedKeys.empty());
  EXPECT_FALSE(Table->CutShort());
}

TEST_P(ShippedEditionTest, ReadsWholeWithoutProblemAsTheEditionItStates) {
  const StatedEditions& Stated = GetParam();
  const Edition* Found = ShippedOf(Stated.Year);
  ASSERT_TRUE(Found) << Stated.Year;
  const Edition& Shipped = *Found;
  SystemFileInput Files(VELKORA_PROGRAM_DIR);
  const TableSet Set = ReadTableSet(Files, EditionSources(Files, Shipped));

  EXPECT_EQ(Shipped.Evaluation, Stated.Evaluation);
  EXPECT_TRUE(SameName(Shipped.NubaseEvaluation, Stated.NubaseEvaluation))
      << Shipped.NubaseEvaluation << " for " << Stated.NubaseEvaluation;
  ExpectWhole(Set.Masses, Stated.Evaluation);
  ExpectWhole(Set.ReactionTable(ReactionPart::First), Stated.Evaluation);
  ExpectWhole(Set.ReactionTable(ReactionPart::Second), Stated.Evaluation);
  EXPECT_TRUE(Set.Problems.empty()) << ProblemText(Set.Problems.front());
  if (Stated.NubaseEvaluation.empty()) {
    // The edition has no NUBASE: none is read, and none is missing.
    EXPECT_TRUE(Shipped.NubaseFile.empty());
    EXPECT_FALSE(Set.Nubase);
  } else {
    ASSERT_TRUE(Set.Nubase);
    const DecodedStates All = Set.Nubase->AllStates();
    EXPECT_FALSE(All.States.empty());
    EXPECT_TRUE(All.Damaged.empty());
    EXPECT_EQ(Set.Nubase->Evaluation(), Stated.NubaseEvaluation);
    EXPECT_FALSE(Set.Nubase->CutShort());
  }
  EXPECT_TRUE(EditionMismatches(Set).empty());
}

INSTANTIATE_TEST_SUITE_P(Editions, ShippedEditionTest,
                         testing::Values(StatedEditions{"1983", "AME1983", ""},
                                         StatedEditions{"1993", "AME1993", ""},
                                         StatedEditions{"1995", "AME1995", "NUBASE1997"},
                                         StatedEditions{"2003", "AME2003", "NUBASE2003"},
                                         StatedEditions{"2012", "AME2012", "NUBASE2012"},
                                         StatedEditions{"2016", "AME2016", "NUBASE2016"},
                                         StatedEditions{"2020", "AME2020", "Nubase2020"}),
                         [](const auto& Info) { return std::string(Info.param.Year); });

// The tables of editions above cover every shipped one.
TEST(EditionsTest, ShipsTheSevenEditionsOldestFirst) {
  std::vector<std::string_view> Years;
  for (const Edition& Shipped : ShippedEditions) Years.push_back(Shipped.Year);
  EXPECT_EQ(Years, (std::vector<std::string_view>{"1983", "1993", "1995", "2003", "2012", "2016",
                                                  "2020"}));
}

// Where the program looks for an edition's four files.
struct ExpectedPaths {
  std::string_view Year;
  std::string ProgramDirectory;
  std::string Masses;
  std::string Reaction2;
  std::string Nubase;  // empty: none
  friend void PrintTo(const ExpectedPaths& Expected, std::ostream* Out) { *Out << Expected.Year; }
};

class EditionSourcesTest : public testing::TestWithParam<ExpectedPaths> {};

class ProgramIn final : public FileInput {
 public:
  explicit ProgramIn(std::string Directory) : Directory_(std::move(Directory)) {}
  OrFailure<std::unique_ptr<TextFile>> OpenForInput(const std::string&) override {
    return FailureOf(FileMissing);
  }
  std::string ProgramDirectory() override { return Directory_; }

 private:
  std::string Directory_;
};

TEST_P(EditionSourcesTest, LiesInTheEditionsFolderBesideTheProgram) {
  const ExpectedPaths& Expected = GetParam();
  ProgramIn Files(Expected.ProgramDirectory);
  const Edition* Shipped = ShippedOf(Expected.Year);
  ASSERT_TRUE(Shipped) << Expected.Year;
  const TableSources Sources = EditionSources(Files, *Shipped);
  EXPECT_EQ(Sources.Masses.Path, Expected.Masses);
  EXPECT_EQ(Sources.Reactions[1].Path, Expected.Reaction2);
  EXPECT_EQ(Sources.Nubase.Path, Expected.Nubase);
  EXPECT_EQ(Sources.Nubase.Optional, Expected.Nubase.empty());
  EXPECT_FALSE(Sources.Masses.Optional);
  EXPECT_FALSE(Sources.Reactions[0].Optional);
  EXPECT_FALSE(Sources.Reactions[1].Optional);
  // Problems name a file as it is published, or as the window names it.
  EXPECT_EQ(Sources.Masses.Path.substr(Sources.Masses.Path.rfind('/') + 1), Sources.Masses.Name);
}

INSTANTIATE_TEST_SUITE_P(
    Editions, EditionSourcesTest,
    testing::Values(ExpectedPaths{"1983", "/usr/lib/velkora",
                                  "/usr/lib/velkora/editions/mass.mas83",
                                  "/usr/lib/velkora/editions/rct2.mas83", ""},
                    ExpectedPaths{"1995", "/opt/v/", "/opt/v/editions/mass_rmd.mas95",
                                  "/opt/v/editions/rct2_rmd.mas95", "/opt/v/editions/nubtab97.asc"},
                    ExpectedPaths{"2016", "/", "/editions/mass16.txt", "/editions/rct2-16.txt",
                                  "/editions/nubase2016.txt"},
                    // The published 2020 files, never the tables beside the program.
                    ExpectedPaths{"2020", "/usr/lib/velkora",
                                  "/usr/lib/velkora/editions/mass.mas20.txt",
                                  "/usr/lib/velkora/editions/rct2_1.mas20.txt",
                                  "/usr/lib/velkora/editions/nubase_4.mas20.txt"}),
    [](const auto& Info) { return std::string(Info.param.Year); });

TEST(EditionsTest, EachShippedYearNamesItsEdition) {
  for (const Edition& Shipped : ShippedEditions) {
    const auto Found = EditionOfYear(Shipped.Year);
    ASSERT_TRUE(std::holds_alternative<const Edition*>(Found)) << Shipped.Year;
    EXPECT_EQ(std::get<const Edition*>(Found), &Shipped);
  }
}

class UnshippedYearTest : public testing::TestWithParam<std::string_view> {};

TEST_P(UnshippedYearTest, NamesTheShippedYears) {
  const auto Found = EditionOfYear(GetParam());
  ASSERT_TRUE(std::holds_alternative<UnshippedYear>(Found));
  EXPECT_EQ(UnshippedYearMessage(std::get<UnshippedYear>(Found)),
            "No edition of " + std::string(GetParam()) +
                " is shipped; the shipped editions are of 1983, 1993, 1995, 2003, 2012, 2016 "
                "and 2020.");
}

// An earlier evaluation not shipped, one not made, a later one, the name for the year, a year
// with a blank and none at all.
INSTANTIATE_TEST_SUITE_P(Years, UnshippedYearTest,
                         testing::Values("1977", "1990", "2024", "AME2020", "2020 ", "95", ""));

}  // namespace
}  // namespace velkora
