// SPDX-License-Identifier: MIT
// The built velkora-lookup asked for reactions: the window's energies in each format, standard
// input, refusals and their exit statuses, and usage errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
  // std::get throws if ParseReaction gave back anything but a Reaction, and the std::get on the
  // kinematics throws if the energies could not be worked out, so each AgreementCase must be a
  // reaction both sides answer.
  const Reaction Written = std::get<Reaction>(ParseReaction(Typed));
  const auto Worked = ReactionEnergiesOf(Written, testing_support::Shipped().Tables(), BeamKeV);
  return ReactionEnergyTexts(Written, std::get<ReactionKinematics>(Worked));
}

// One reaction asked both of the command and of the window's reaction code. Keys names the
// energies the window returns, in its order, and every case lists q_value first.
struct AgreementCase {
  const char* Name;
  std::string Reaction;
  // BeamMeV is kept as the exact text handed to --beam-energy, so the command parses it itself.
  // The test converts it only for the window's side.
  std::optional<std::string> BeamMeV;
  std::vector<std::string> Keys;  // the energies given, in order; the others are null
};

class CommandAgreesWithTheWindow : public testing::TestWithParam<AgreementCase> {};

// Every energy's value, uncertainty, estimate and source, as JSON writes them.
TEST_P(CommandAgreesWithTheWindow, InJson) {
  const AgreementCase& Case = GetParam();
  // Only --format, --reaction and the optional beam are given here; Lookup puts the four table
  // options ahead of them.
  std::vector<std::string> Arguments{"--format", "json", "--reaction", Case.Reaction};
  std::optional<double> BeamKeV;
  if (Case.BeamMeV) {
    Arguments.insert(Arguments.end(), {"--beam-energy", *Case.BeamMeV});
    // The command takes MeV and the window takes keV: "220" becomes 220000 keV for
    // ReactionEnergiesOf.
    BeamKeV = std::stod(*Case.BeamMeV) * 1000;
  }
  const Finished Run = Lookup(Arguments);
  ASSERT_EQ(Run.Status, 0) << Run.Err;
  const std::vector<ReactionEnergyText> Expected = WindowEnergies(Case.Reaction, BeamKeV);
  // A window that gains or drops an energy fails here, before any member is looked for in the
  // output.
  ASSERT_EQ(Expected.size(), Case.Keys.size());
  // jq's length of the top-level array being 1 shows the output parsed and holds one object, one
  // per query.
  EXPECT_EQ(JqValues("length", Run.Out), JsonValues("1")) << "well-formed, one object";
  for (std::size_t I = 0; I < Expected.size(); ++I) {
    const ReactionEnergyText& Energy = Expected[I];
    EXPECT_EQ(Energy.Key, Case.Keys[I]);
    // Member is rebuilt as the exact JSON text the command should write. An empty Value or
    // Uncertainty becomes null and Estimated a bare true or false. Because the match below is
    // textual, spacing (": " and ", ") and member order must agree with the command's writer
    // character for character.
    std::string Member =
        "\"" + std::string(Energy.Key) +
        "\": {\"value\": " + (Energy.Value.empty() ? "null" : Energy.Value) +
        ", \"uncertainty\": " + (Energy.Uncertainty.empty() ? "null" : Energy.Uncertainty) +
        ", \"estimated\": " + (Energy.Estimated ? "true" : "false") + ", \"source\": \"" +
        Energy.Source + "\"";
    // relation and note are written only when the window has one, so they are appended, in that
    // order, only when non-empty.
    if (!Energy.Relation.empty()) Member += ", \"relation\": \"" + Energy.Relation + "\"";
    if (!Energy.Note.empty()) Member += ", \"note\": \"" + Energy.Note + "\"";
    Member += "}";
    // A plain substring search of the whole output. The failure message prints both the expected
    // member and the output to show where they part.
    EXPECT_NE(Run.Out.find(Member), std::string::npos) << Member << "\n" << Run.Out;
  }
  // q_value is not in this list because every case has it. The three others must come out as JSON
  // null whenever the case does not expect them.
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

// Cuts of the 2003 tables, whose NUBASE has approximate and limit excitations.
const std::string Fixtures2003 = VELKORA_DATA_DIR "/../tests/reaction/fixtures/ame2003";

// Like Lookup, but on the 2003 fixture cuts and with empty standard input.
Finished Lookup2003(std::vector<std::string> Arguments) {
  return LookupNaming(
      {"--table", Fixtures2003 + "/mass.mas03", "--rct1", Fixtures2003 + "/rct1.mas03", "--rct2",
       Fixtures2003 + "/rct2.mas03", "--nubase", Fixtures2003 + "/nubtab03.asc"},
      std::move(Arguments), "");
}

// One reaction asked of the command, hand-checked against the tables' printed figures: what JSON
// gives of it (Filter over the output), the line text writes, the exit status and the message.
struct AnswerCase {
  const char* Name;
  std::string Reaction;
  std::optional<std::string> BeamMeV;
  // Tables2003 picks Lookup2003 over Lookup for every format the case is run in.
  bool Tables2003;
  // The exit status expected: 0 when the reaction is answered, 1 when it is refused.
  int Status;
  std::string Filter, Values;  // jq's filter over the JSON, and what it gives
  std::string TextLine;        // a line of the text output; none for a refusal
  std::string Message;         // what standard error says of it; none when answered
};

class ReactionAnswers : public testing::TestWithParam<AnswerCase> {
 protected:
  // All three formats get the same arguments, so only --format differs between the runs one case
  // makes.
  Finished Run(const std::string& Format) const {
    std::vector<std::string> Arguments{"--format", Format, "--reaction", GetParam().Reaction};
    if (GetParam().BeamMeV)
      Arguments.insert(Arguments.end(), {"--beam-energy", *GetParam().BeamMeV});
    return GetParam().Tables2003 ? Lookup2003(Arguments) : Lookup(Arguments);
  }
};

// Returns false as soon as any of the four spellings appears anywhere in Text. The search is
// case-sensitive and by substring, not by word.
bool NamesNoNumberThatIsNone(const std::string& Text) {
  for (const char* None : {"nan", "inf", "NaN", "Inf"})
    if (Text.find(None) != std::string::npos) return false;
  return true;
}

// Each case runs the command three times, as json, text and csv, and checks the same exit status
// in all three.
TEST_P(ReactionAnswers, AreTheSameInEveryFormatAndNeverNaN) {
  const AnswerCase& Case = GetParam();
  const Finished Json = Run("json");
  EXPECT_EQ(Json.Status, Case.Status) << Json.Err;
  // What is said of the reaction, if anything (the 2003 cuts add a warning of their editions).
  const std::string Said = "velkora-lookup: " + Case.Reaction + ": ";
  const std::vector<std::string> Messages = Split(Json.Err, "\n");
  const auto Of = std::ranges::find_if(
      Messages, [&Said](const std::string& Line) { return Line.starts_with(Said); });
  // When no line speaks of the reaction the comparison is with "". An answered case therefore
  // fails if anything at all is said of it.
  EXPECT_EQ(Of == Messages.end() ? "" : Of->substr(Said.size()), Case.Message) << Json.Err;
  // Strict JSON: no NaN or infinity would parse.
  EXPECT_FALSE(nlohmann::json::parse(Json.Out, nullptr, false).is_discarded()) << Json.Out;
  // Filter is run over the output and its results compared with Values read as JSON. For
  // TableDigits, 3418.5541 keV becomes [3.4185541, 0.0003941, null] in MeV.
  EXPECT_EQ(JqValues(Case.Filter, Json.Out), JsonValues(Case.Values)) << Json.Out;

  const Finished Text = Run("text");
  EXPECT_EQ(Text.Status, Case.Status);
  // TextLine must equal a whole line of the text output. Refusals leave it empty and skip the
  // check.
  if (!Case.TextLine.empty()) {
    const std::vector<std::string> Lines = Split(Text.Out, "\n");
    EXPECT_NE(std::ranges::find(Lines, Case.TextLine), Lines.end()) << Text.Out;
  }
  // Only answered cases are checked: a refusal's text may quote input such as "nan".
  if (Case.Message.empty()) {
    EXPECT_TRUE(NamesNoNumberThatIsNone(Text.Out)) << Text.Out;
  }

  // Each energy's value and uncertainty column a finite number or empty.
  const Finished Csv = Run("csv");
  EXPECT_EQ(Csv.Status, Case.Status);
  // Rows must number exactly three: the header, the one record, and the empty string after the
  // last "\r\n".
  const std::vector<std::string> Rows = Split(Csv.Out, "\r\n");
  ASSERT_EQ(Rows.size(), 3u) << Csv.Out;
  const std::vector<std::string> Header = CsvFields(Rows[0]), Fields = CsvFields(Rows[1]);
  ASSERT_EQ(Fields.size(), Header.size());
  for (std::size_t I = 0; I < Header.size(); ++I) {
    // A column is numeric when it is one of the four energies or one of them with "_unc" added,
    // such as q_value_unc. Columns like query or error are skipped.
    const bool Number = std::ranges::any_of(
        std::vector<std::string>{"q_value", "threshold", "cm_energy", "excitation_energy"},
        [&](const std::string& Key) { return Header[I] == Key || Header[I] == Key + "_unc"; });
    // An empty field stands for a null energy or a refusal and is allowed.
    if (!Number || Fields[I].empty()) continue;
    std::size_t Used = 0;
    // Used must cover the whole field, so a trailing "#" or unit would fail. "nan" or "inf" would
    // parse but then fail isfinite. Text with no number makes stod throw, which fails the test
    // too.
    const double Value = std::stod(Fields[I], &Used);
    EXPECT_TRUE(Used == Fields[I].size() && std::isfinite(Value)) << Header[I] << " " << Fields[I];
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ReactionAnswers,
    testing::Values(
        // S(p) of ⁵⁹Cu as the table prints it, 3418.5541 ± 0.3941 keV.
        AnswerCase{"TableDigits", "58Ni(p,g)59Cu", std::nullopt, false, 0,
                   ".[0].q_value | [.value, .uncertainty, .relation]", "[3.4185541, 0.0003941, null]",
                   "  Q       3.4185541 ± 0.0003941 MeV  (AME2020, reaction table part 2, S(p) of ⁵⁹Cu)", ""},
        // Q(β⁻) of ⁷Li, −861.8930 ± 0.0707 keV, less Δ(n) − Δ(p), to the table's decimals.
        AnswerCase{"BetaDecayEnergyDigits", "7Li(p,n)7Be", std::nullopt, false, 0,
                   ".[0].q_value | [.value, .uncertainty]", "[-1.64424, 0.0000707]",
                   "  Q          -1.6442400 ± 0.0000707 MeV  (AME2020, mass table, beta-decay energy of ⁷Li)", ""},
        AnswerCase{"ElasticIsExactlyZero", "12C(n,n)12C", std::nullopt, false, 0,
                   ".[0].q_value | [.value, .uncertainty, .source]", R"([0, null, "the same nuclei before and after"])",
                   "  Q       0.000000 MeV  (the same nuclei before and after)", ""},
        AnswerCase{"BelowTheGroundState", "208Pb(48Ca,2n)254No", "30", false, 0,
                   ".[0].excitation_energy | [.value, .uncertainty, .note]",
                   R"([null, null, "below the compound nucleus's ground state by 129.4186 MeV"])",
                   "  E* of ²⁵⁶No  below the compound nucleus's ground state by 129.4186 MeV  (E* of the "
                   "compound nucleus: E(cm) plus the Q of its formation from beam and target: masses taken "
                   "as uncorrelated: an upper estimate)", ""},
        AnswerCase{"CompoundNotInTheTable", "249Cf(48Ca,3n)294Og", "30", false, 0,
                   ".[0].excitation_energy | [.value, .note]",
                   R"([null, "not worked out: the mass table has no mass excess of ²⁹⁷Og"])",
                   "  E* of ²⁹⁷Og  not worked out: the mass table has no mass excess of ²⁹⁷Og  (E* of the "
                   "compound nucleus: E(cm) plus the Q of its formation from beam and target)", ""},
        // S(n) of ¹⁵⁰Ho 8330.82 ± 23.18 keV less "~8000": an estimate.
        AnswerCase{"ApproximateExcitation", "149Ho(n,g)150nHo", std::nullopt, true, 0,
                   ".[0].q_value | [.value, .uncertainty, .estimated, .relation]", R"([0.331, 0.023, true, "~"])",
                   "  Q       ≈ 0.331# ± 0.023 MeV  (AME2003, reaction table part 2, S(n) of ¹⁵⁰Ho, less the 8000 keV of ¹⁵⁰ⁿHo)", ""},
        // S(n) of ¹⁵⁴Lu 9231# ± 291# keV less ">2562": an upper limit on Q.
        AnswerCase{"LimitOnTheExcitation", "153Lu(n,g)154nLu", std::nullopt, true, 0,
                   ".[0].q_value | [.value, .uncertainty, .estimated, .relation]", R"([6.669, 0.291, true, "<"])",
                   "  Q       < 6.669# ± 0.291 MeV  (AME2003, reaction table part 2, S(n) of ¹⁵⁴Lu, "
                   "less the 2562 keV of ¹⁵⁴ⁿLu)", ""},
        AnswerCase{"LimitOnQAndTheThreshold", "154nLu(g,n)153Lu", std::nullopt, true, 0,
                   "[.[0].q_value.relation, .[0].threshold.relation]", R"([">", "<"])", "", ""},
        AnswerCase{"NucleusNotInTheTable", "300Fe(n,n)300Fe", std::nullopt, false, 1,
                   "[.[0].found, .[0].error]", R"([false, "the mass table has no mass excess of ³⁰⁰Fe"])", "",
                   "the mass table has no mass excess of ³⁰⁰Fe"},
        AnswerCase{"ExcitationNotANumber", "12C(d,p)13C[nan]", std::nullopt, false, 1,
                   ".[0].found", "false", "",
                   "\"nan\" is not an excitation energy in keV; give one from 0 to 1000000 keV"},
        AnswerCase{"ExcitationInfinite", "12C(d,p)13C[inf]", std::nullopt, false, 1,
                   ".[0].found", "false", "",
                   "\"inf\" is not an excitation energy in keV; give one from 0 to 1000000 keV"},
        AnswerCase{"ExcitationBeyondAnyLevel", "12C(d,p)13C[1e80]", std::nullopt, false, 1,
                   ".[0].found", "false", "",
                   "\"1e80\" is not an excitation energy in keV; give one from 0 to 1000000 keV"},
        AnswerCase{"NoParticles", "12C(0n,g)12C", std::nullopt, false, 1, ".[0].found", "false", "",
                   "\"0n\": a count of particles is a whole number from 1 to 999"},
        AnswerCase{"TooManyParticles", "12C(40000n,g)", std::nullopt, false, 1, ".[0].found", "false", "",
                   "\"40000n\": a count of particles is a whole number from 1 to 999"},
        AnswerCase{"Fission", "235U(n,f)", std::nullopt, false, 1, ".[0].error",
                   R"("fission is not a reaction worked out here: it makes no one final nucleus but many fragments")", "",
                   "fission is not a reaction worked out here: it makes no one final nucleus but many fragments"},
        AnswerCase{"NoTarget", "(p,n)", std::nullopt, false, 1, ".[0].error",
                   R"J("the target is missing before \"(\": write it first, as in 7Li(p,n)")J", "",
                   "the target is missing before \"(\": write it first, as in 7Li(p,n)"}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(QValueProgramTest, TextWritesABlockWithTheNucleiAndMarksAnEstimate) {
  // Two reactions in one run. The first gives no product, and the block's heading shows the
  // command completing it as ⁷Be.
  const Finished Run = Lookup({"--reaction", "7Li(p,n)", "--reaction", "74Fe(n,g)75Fe"});
  ASSERT_EQ(Run.Status, 0) << Run.Err;
  const std::vector<std::string> Lines = Split(Run.Out, "\n");
  // Nine lines reach past the second block's Q line at index 6, to where the estimate footnote can
  // follow.
  ASSERT_GE(Lines.size(), 9u) << Run.Out;
  EXPECT_EQ(Lines[0], "⁷Li(p,n)⁷Be");
  EXPECT_EQ(
      Lines[1],
      "  Q          -1.6442400 ± 0.0000707 MeV  (AME2020, mass table, beta-decay energy of ⁷Li)");
  // Only the start is pinned; the source in parentheses after the threshold is left free.
  EXPECT_TRUE(Lines[2].starts_with("  Threshold   1.880563 ± 0.000081 MeV    (")) << Lines[2];
  EXPECT_EQ(Lines[3],
            "  Nuclei     ⁷Li (Z = 3, A = 7), ¹H (Z = 1, A = 1), n (Z = 0, A = 1), "
            "⁷Be (Z = 4, A = 7)");
  // An empty line separates one reaction's block from the next.
  EXPECT_EQ(Lines[4], "");
  EXPECT_EQ(Lines[5], "⁷⁴Fe(n,γ)⁷⁵Fe");
  // The "#" after 2.112 marks an estimated value. The footnote looked for next explains the mark
  // once for the whole output.
  EXPECT_TRUE(Lines[6].starts_with("  Q       2.112# ± 0.781 MeV")) << Lines[6];
  EXPECT_NE(Run.Out.find("\n# estimated (not experimental) value\n"), std::string::npos);
}

TEST(QValueProgramTest, StandardInputIsAnsweredLineByLineAndARefusalSaysWhy) {
  // "-" reads reactions from standard input, one per line. The blank line gives no row, and "
  // 14N(n,p)14C  " is trimmed to its query, so five input lines make four rows.
  const Finished Run = Lookup({"--format", "csv", "--reaction", "-"},
                              "12C(d,p)13C\n\n7Li(p,x)\n12C(d,p)14C\n  14N(n,p)14C  \n");
  // One refused line makes the whole run exit 1, while the lines around it are still answered and
  // written.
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
  // The found column is 1 for an answered query and 0 for a refusal, in input order.
  const std::vector<std::string> Found{"1", "0", "0", "1"};
  for (std::size_t I = 0; I < Queries.size(); ++I) {
    const std::vector<std::string> Fields = CsvFields(Rows[I + 1]);
    ASSERT_EQ(Fields.size(), Header.size()) << Rows[I + 1];
    EXPECT_EQ(Fields[0], Queries[I]);
    EXPECT_EQ(Fields[1], Found[I]);
  }
  // Rows[4] is 14N(n,p)14C. Column 2 is its written form with superscripts, column 4 its Q in MeV.
  // The next-to-last column names the nuclei in order: target, projectile, ejectile, product.
  const std::vector<std::string> Capture = CsvFields(Rows[4]);
  EXPECT_EQ(Capture[2], "¹⁴N(n,p)¹⁴C");
  EXPECT_EQ(Capture[4], "0.6258705");
  EXPECT_EQ(Capture[Header.size() - 2], "14N 1n 1H 14C");
  // The error column carries the message without the "velkora-lookup: query: " prefix that
  // standard error adds.
  EXPECT_EQ(CsvFields(Rows[3]).back(), "A does not balance: 14 before, 15 after");
  EXPECT_EQ(Rows[5], "");
}

TEST(QValueProgramTest, ANucleusTheTablesLackIsRefusedInJson) {
  const Finished Run = Lookup({"--format", "json", "--reaction", "290Fe(n,g)"});
  EXPECT_EQ(Run.Status, 1);
  // A nucleus missing from the mass table is a refusal, status 1, said on standard error and in
  // the JSON object's found and error.
  EXPECT_EQ(Run.Err, "velkora-lookup: 290Fe(n,g): the mass table has no mass excess of ²⁹⁰Fe\n");
  EXPECT_EQ(JqValues(".[0] | [.found, .error]", Run.Out),
            JsonValues(R"([false,"the mass table has no mass excess of ²⁹⁰Fe"])"));
}

// The shipped table with one letter for a digit in ⁵⁶Fe's mass excess.
std::string DamagedIron(const std::string& Directory) {
  // "-60607.163" is ⁵⁶Fe's mass excess as the shipped file writes it, and replace swaps exactly
  // its ten characters. If the text were not found, At would be npos and replace would throw
  // std::out_of_range.
  std::string Text = testing_support::detail::FileText(ShippedMasses);
  const std::size_t At = Text.find("-60607.163");
  Text.replace(At, 10, "-6O607.163");
  const std::string Path = Directory + "/MassTable.dat";
  // Binary mode writes the text byte for byte, so the line count taken later matches the file the
  // command reads.
  std::ofstream(Path, std::ios::binary) << Text;
  return Path;
}

TEST(QValueProgramTest, ADamagedRecordIsSaidAsForANuclideAndFailsTheRun) {
  const testing_support::TemporaryDirectory Directory;
  // The damaged copy is written into the temporary directory, and the run names it in place of the
  // shipped mass table.
  const std::string Table = DamagedIron(Directory.Path());
  const Finished Run = LookupNaming(
      {"--table", Table, "--rct1", ShippedRct1, "--rct2", ShippedRct2, "--nubase", ShippedNubase},
      {"--reaction", "55Fe(n,g)56Fe", "--reaction", "12C(d,p)13C"}, "");
  const std::string Text = testing_support::detail::FileText(Table);
  // The expected line number is 1-based: the newlines before the damaged text, plus one.
  const auto Line = std::count(Text.begin(), Text.begin() + Text.find("-6O607.163"), '\n') + 1;
  // A damaged record fails the run with status 2, unlike the 1 of a refused reaction. The other
  // reaction is still answered, as the last check shows.
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Split(Run.Err, "\n").front(),
            "velkora-lookup: " + Table + ": line " + std::to_string(Line) +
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
  // No table options are passed, so each expected message has to come from the checks on the
  // arguments themselves. Standard output must stay empty.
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
                  "\"5 MeV\" is not a beam energy in MeV; give one from 0 to 1000000 MeV"},
        UsageCase{"BeamNegative", {"--beam-energy", "-1", "--reaction", "7Li(p,n)"},
                  "\"-1\" is not a beam energy in MeV; give one from 0 to 1000000 MeV"},
        UsageCase{"BeamHuge", {"--beam-energy", "1e300", "--reaction", "12C(d,p)"},
                  "\"1e300\" is not a beam energy in MeV; give one from 0 to 1000000 MeV"},
        UsageCase{"BeamBeyondTheRange", {"--beam-energy", "1e120", "--reaction", "12C(d,p)"},
                  "\"1e120\" is not a beam energy in MeV; give one from 0 to 1000000 MeV"},
        UsageCase{"BeamNotANumber", {"--beam-energy", "nan", "--reaction", "12C(d,p)"},
                  "\"nan\" is not a beam energy in MeV; give one from 0 to 1000000 MeV"},
        UsageCase{"BeamInfinite", {"--beam-energy", "inf", "--reaction", "12C(d,p)"},
                  "\"inf\" is not a beam energy in MeV; give one from 0 to 1000000 MeV"},
        UsageCase{"BeamBlank", {"--beam-energy", " ", "--reaction", "7Li(p,n)"},
                  "option --beam-energy MEV needs a value"},
        UsageCase{"ReactionWithoutValue", {"--reaction"},
                  "option --reaction REACTION needs a value"}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

}  // namespace
}  // namespace velkora
