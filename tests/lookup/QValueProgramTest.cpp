// SPDX-License-Identifier: MIT
// The built velkora-lookup asked for reactions: the window's energies in each format, standard
// input, refusals and their exit statuses, and usage errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "lookup/ProgramRun.h"
#include "lookup/ShippedFiles.h"
#include "reaction/ReactionResults.h"
#include "reaction/ShippedTables.h"

namespace velkora {
namespace {

using testing_support::CsvFields;
using testing_support::Finished;
using testing_support::Jq;
using testing_support::JqValues;
using testing_support::JsonValues;
using testing_support::LookupNaming;
using testing_support::ShippedMasses;
using testing_support::ShippedNubase;
using testing_support::ShippedRct1;
using testing_support::ShippedRct2;
using testing_support::Split;

// The command on the four shipped tables, each named.
Finished Lookup(std::vector<std::string> Arguments, std::string Input = "") {
  return LookupNaming({"--table", ShippedMasses, "--rct1", ShippedRct1, "--rct2", ShippedRct2,
                       "--nubase", ShippedNubase},
                      std::move(Arguments), std::move(Input));
}

// What the window's reaction box works out from the same tables.
std::vector<ReactionEnergyText> WindowEnergies(const std::string& Typed,
                                               std::optional<double> BeamKeV) {
  const Reaction Written = std::get<Reaction>(ParseReaction(Typed));
  const auto Worked = ReactionEnergiesOf(Written, testing_support::Shipped().Tables(), BeamKeV);
  return ReactionEnergyTexts(Written, std::get<ReactionKinematics>(Worked));
}

struct AgreementCase {
  const char* Name;
  std::string Reaction;
  std::optional<std::string> BeamMeV;
  std::vector<std::string> Keys;  // the energies given, in order; the others are null
};

class CommandAgreesWithTheWindow : public testing::TestWithParam<AgreementCase> {};

// Every energy's value, uncertainty, estimate and source, as JSON writes them.
TEST_P(CommandAgreesWithTheWindow, InJson) {
  const AgreementCase& Case = GetParam();
  std::vector<std::string> Arguments{"--format", "json", "--reaction", Case.Reaction};
  std::optional<double> BeamKeV;
  if (Case.BeamMeV) {
    Arguments.insert(Arguments.end(), {"--beam-energy", *Case.BeamMeV});
    BeamKeV = std::stod(*Case.BeamMeV) * 1000;
  }
  const Finished Run = Lookup(Arguments);
  ASSERT_EQ(Run.Status, 0) << Run.Err;
  const std::vector<ReactionEnergyText> Expected = WindowEnergies(Case.Reaction, BeamKeV);
  ASSERT_EQ(Expected.size(), Case.Keys.size());
  EXPECT_EQ(JqValues("length", Run.Out), JsonValues("1")) << "well-formed, one object";
  for (std::size_t I = 0; I < Expected.size(); ++I) {
    const ReactionEnergyText& Energy = Expected[I];
    EXPECT_EQ(Energy.Key, Case.Keys[I]);
    const std::string Member =
        "\"" + std::string(Energy.Key) + "\": {\"value\": " + Energy.Value +
        ", \"uncertainty\": " + (Energy.Uncertainty.empty() ? "null" : Energy.Uncertainty) +
        ", \"estimated\": " + (Energy.Estimated ? "true" : "false") + ", \"source\": \"" +
        Energy.Source + "\"}";
    EXPECT_NE(Run.Out.find(Member), std::string::npos) << Member << "\n" << Run.Out;
  }
  for (const char* Key : {"threshold", "cm_energy", "excitation_energy"}) {
    if (std::ranges::find(Case.Keys, Key) == Case.Keys.end()) {
      EXPECT_EQ(JqValues(".[0]." + std::string(Key), Run.Out), JsonValues("null")) << Key;
    }
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Shipped, CommandAgreesWithTheWindow,
    testing::Values(
        AgreementCase{"Transfer", "12C(d,p)13C", std::nullopt, {"q_value"}},
        AgreementCase{"ThresholdFromTheBetaDecayEnergy", "7Li(p,n)7Be", std::nullopt,
                      {"q_value", "threshold"}},
        AgreementCase{"TabledQdAlpha", "3H(d,n)4He", std::nullopt, {"q_value"}},
        AgreementCase{"ToAnIsomer", "59Co(n,g)60mCo", std::nullopt, {"q_value"}},
        AgreementCase{"Estimated", "74Fe(n,g)75Fe", std::nullopt, {"q_value"}},
        AgreementCase{"FusionEvaporationAtABeamEnergy", "208Pb(48Ca,2n)", "220",
                      {"q_value", "threshold", "cm_energy", "excitation_energy"}}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(QValueProgramTest, TextWritesABlockWithTheNucleiAndMarksAnEstimate) {
  const Finished Run = Lookup({"--reaction", "7Li(p,n)", "--reaction", "74Fe(n,g)75Fe"});
  ASSERT_EQ(Run.Status, 0) << Run.Err;
  const std::vector<std::string> Lines = Split(Run.Out, "\n");
  ASSERT_GE(Lines.size(), 9u) << Run.Out;
  EXPECT_EQ(Lines[0], "⁷Li(p,n)⁷Be");
  EXPECT_EQ(
      Lines[1],
      "  Q          -1.644240 ± 0.000071 MeV  (AME2020, mass table, beta-decay energy of ⁷Li)");
  EXPECT_TRUE(Lines[2].starts_with("  Threshold   1.880563 ± 0.000081 MeV  (")) << Lines[2];
  EXPECT_EQ(Lines[3],
            "  Nuclei     ⁷Li (Z = 3, A = 7), ¹H (Z = 1, A = 1), n (Z = 0, A = 1), "
            "⁷Be (Z = 4, A = 7)");
  EXPECT_EQ(Lines[4], "");
  EXPECT_EQ(Lines[5], "⁷⁴Fe(n,γ)⁷⁵Fe");
  EXPECT_TRUE(Lines[6].starts_with("  Q       2.112# ± 0.781 MeV")) << Lines[6];
  EXPECT_NE(Run.Out.find("\n# estimated (not experimental) value\n"), std::string::npos);
}

TEST(QValueProgramTest, StandardInputIsAnsweredLineByLineAndARefusalSaysWhy) {
  const Finished Run = Lookup({"--format", "csv", "--reaction", "-"},
                              "12C(d,p)13C\n\n7Li(p,x)\n12C(d,p)14C\n  14N(n,p)14C  \n");
  EXPECT_EQ(Run.Status, 1);
  EXPECT_EQ(Run.Err,
            "velkora-lookup: 7Li(p,x): \"x\" in \"(x)\" is no particle: n, p, d, t, h, a, g, or "
            "a nucleus such as 48Ca\n"
            "velkora-lookup: 12C(d,p)14C: A does not balance: 14 before, 15 after\n");
  const std::vector<std::string> Rows = Split(Run.Out, "\r\n");
  ASSERT_EQ(Rows.size(), 6u) << Run.Out;  // the header, four rows and the last line end
  const std::vector<std::string> Header = CsvFields(Rows[0]);
  EXPECT_EQ(Header.front(), "query");
  EXPECT_EQ(Header.back(), "error");
  const std::vector<std::string> Queries{"12C(d,p)13C", "7Li(p,x)", "12C(d,p)14C", "14N(n,p)14C"};
  const std::vector<std::string> Found{"1", "0", "0", "1"};
  for (std::size_t I = 0; I < Queries.size(); ++I) {
    const std::vector<std::string> Fields = CsvFields(Rows[I + 1]);
    ASSERT_EQ(Fields.size(), Header.size()) << Rows[I + 1];
    EXPECT_EQ(Fields[0], Queries[I]);
    EXPECT_EQ(Fields[1], Found[I]);
  }
  const std::vector<std::string> Capture = CsvFields(Rows[4]);
  EXPECT_EQ(Capture[2], "¹⁴N(n,p)¹⁴C");
  EXPECT_EQ(Capture[4], "0.6258705");
  EXPECT_EQ(Capture[Header.size() - 2], "14N 1n 1H 14C");
  EXPECT_EQ(CsvFields(Rows[3]).back(), "A does not balance: 14 before, 15 after");
  EXPECT_EQ(Rows[5], "");
}

TEST(QValueProgramTest, ANucleusTheTablesLackIsRefusedInJson) {
  const Finished Run = Lookup({"--format", "json", "--reaction", "290Fe(n,g)"});
  EXPECT_EQ(Run.Status, 1);
  EXPECT_EQ(Run.Err, "velkora-lookup: 290Fe(n,g): the mass table has no mass excess of ²⁹⁰Fe\n");
  EXPECT_EQ(JqValues(".[0] | [.found, .error]", Run.Out),
            JsonValues(R"([false,"the mass table has no mass excess of ²⁹⁰Fe"])"));
}

// The shipped table with one letter for a digit in ⁵⁶Fe's mass excess.
std::string DamagedIron(const std::string& Directory) {
  std::string Text = testing_support::detail::FileText(ShippedMasses);
  const std::size_t At = Text.find("-60607.163");
  Text.replace(At, 10, "-6O607.163");
  const std::string Path = Directory + "/MassTable.dat";
  std::ofstream(Path, std::ios::binary) << Text;
  return Path;
}

TEST(QValueProgramTest, ADamagedRecordIsSaidAsForANuclideAndFailsTheRun) {
  const testing_support::TemporaryDirectory Directory;
  const std::string Table = DamagedIron(Directory.Path());
  const Finished Run = LookupNaming(
      {"--table", Table, "--rct1", ShippedRct1, "--rct2", ShippedRct2, "--nubase", ShippedNubase},
      {"--reaction", "55Fe(n,g)56Fe", "--reaction", "12C(d,p)13C"}, "");
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Split(Run.Err, "\n").front(),
            "velkora-lookup: " + Table +
                ": The record of Z = 26, A = 56 is damaged: mass excess \"-6O607.163\"");
  EXPECT_EQ(Split(Run.Out, "\n").front(), "¹²C(d,p)¹³C") << "the other reaction answered";
}

struct UsageCase {
  const char* Name;
  std::vector<std::string> Arguments;
  std::string Message;
};

class QValueUsage : public testing::TestWithParam<UsageCase> {};

TEST_P(QValueUsage, IsRefusedBeforeAnyTableIsRead) {
  const Finished Run = LookupNaming({}, GetParam().Arguments, "");
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Split(Run.Err, "\n").front(), "velkora-lookup: " + GetParam().Message);
  EXPECT_EQ(Run.Out, "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Errors, QValueUsage,
    testing::Values(
        UsageCase{"WithANuclide", {"--reaction", "7Li(p,n)", "Fe56"},
                  "--reaction is asked alone, without NUCLIDE or --all"},
        UsageCase{"WithAll", {"--all", "--reaction", "7Li(p,n)"},
                  "--reaction is asked alone, without NUCLIDE or --all"},
        UsageCase{"BeamWithoutReaction", {"--beam-energy", "5", "Fe56"},
                  "--beam-energy needs --reaction"},
        UsageCase{"BeamNoNumber", {"--beam-energy", "5 MeV", "--reaction", "7Li(p,n)"},
                  "\"5 MeV\" is no beam energy in MeV"},
        UsageCase{"BeamNegative", {"--beam-energy", "-1", "--reaction", "7Li(p,n)"},
                  "\"-1\" is no beam energy in MeV"},
        UsageCase{"BeamBlank", {"--beam-energy", " ", "--reaction", "7Li(p,n)"},
                  "option --beam-energy MEV needs a value"},
        UsageCase{"ReactionWithoutValue", {"--reaction"},
                  "option --reaction REACTION needs a value"}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

}  // namespace
}  // namespace velkora
