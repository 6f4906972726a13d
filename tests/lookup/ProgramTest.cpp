// SPDX-License-Identifier: MIT
// The built velkora-lookup, run as a user or a script runs it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>

#include "lookup/ProgramRun.h"
#include "lookup/ShippedFiles.h"
#include "masstable/TestDoubles.h"

namespace velkora {
namespace {

using testing_support::CsvFields;
using testing_support::Finished;
using testing_support::Invocation;
using testing_support::JqValues;
using testing_support::JsonValues;
using testing_support::LookupNaming;
using testing_support::PipedProgram;
using testing_support::RunInTerminal;
using testing_support::RunProgram;
using testing_support::ShippedMasses;
using testing_support::Split;
using testing_support::TemporaryDirectory;
using Lines = std::vector<std::string>;

// A fixture table whose symbol column holds spellings other than IUPAC's and gives one key twice.
// The tests below expect it to list six records: 1n, 14N, 56Fe twice, 100Sn and 100Sb.
const std::string OddSymbols = VELKORA_LOOKUP_FIXTURES "/odd-symbols/MassTable.dat";
using namespace std::chrono_literals;

// The command on Table (the shipped one unless told), without NO_COLOR.
Finished Lookup(std::vector<std::string> Arguments, std::string Input = "",
                const std::string& Table = ShippedMasses) {
  // --table and its path go ahead of the caller's words. An argument list that ends in an option
  // with no value, as in ExitStatusesAndUsage, therefore still reaches the program ending that
  // way.
  return LookupNaming({"--table", Table}, std::move(Arguments), std::move(Input));
}

// The lines of a text whose lines all end in CR LF; a lone CR or LF fails the test.
Lines CrLfLines(const std::string& Text) {
  Lines Result;
  std::size_t Start = 0;
  // Each piece between CR LFs is one line. The check below fails the test if a piece still holds a
  // bare CR or LF, so "a\nb\r\n" gives one line "a\nb" and a failure.
  for (std::size_t End; (End = Text.find("\r\n", Start)) != std::string::npos; Start = End + 2) {
    Result.push_back(Text.substr(Start, End - Start));
    EXPECT_EQ(Result.back().find_first_of("\r\n"), std::string::npos) << Result.back();
  }
  // Start ends just past the last CR LF. A last line with no CR LF, or a trailing lone LF, leaves
  // text beyond it and fails here. An empty text gives no lines and passes.
  EXPECT_EQ(Start, Text.size()) << "text after the last CR LF";
  return Result;
}

// Query, found, Z, A and symbol of every row after the header.
Lines Keys(const std::string& Csv) {
  // Row 0 is the CSV header, which has no query, so the loop starts at row 1.
  Lines Rows = CrLfLines(Csv);
  Lines Result;
  for (std::size_t Row = 1; Row < Rows.size(); ++Row) {
    const Lines Fields = CsvFields(Rows[Row]);
    // Every row must split into 76 fields, even the row of a query that names nothing. An unquoted
    // comma inside a field would change this count.
    EXPECT_EQ(Fields.size(), 76u) << Rows[Row];
    // The fields are joined by single spaces, so empty fields leave runs of spaces. A row for a
    // query with no key reads like "Xx1 0   ": the query, 0, then three empty fields.
    Result.push_back(Fields[0] + " " + Fields[1] + " " + Fields[2] + " " + Fields[3] + " " +
                     Fields[4]);
  }
  return Result;
}

TEST(ProgramTest, EveryFormOfANameFindsItsNuclide) {
  // Each query is paired with the first five fields of its row. The echoed query is trimmed ("
  // Fe-56\t" comes back as "Fe-56"), and the symbol is IUPAC's whatever case the query used.
  const std::vector<std::pair<std::string, std::string>> Cases = {
      {"56Fe", "56Fe 1 26 56 Fe"},
      {"Fe56", "Fe56 1 26 56 Fe"},
      {"Fe-56", "Fe-56 1 26 56 Fe"},
      {"fe-56", "fe-56 1 26 56 Fe"},
      {"56-Fe", "56-Fe 1 26 56 Fe"},
      {"FE56", "FE56 1 26 56 Fe"},
      {" Fe-56\t", "Fe-56 1 26 56 Fe"},
      {"26,56", "26,56 1 26 56 Fe"},
      {"1n", "1n 1 0 1 n"},
      {"n-1", "n-1 1 0 1 n"},
      {"0,1", "0,1 1 0 1 n"},
      {"14N", "14N 1 7 14 N"},
      {"1H", "1H 1 1 1 H"},
      {"og-295", "og-295 1 118 295 Og"},
  };
  Lines Queries, Expected;
  for (const auto& [Query, Row] : Cases) {
    Queries.push_back(Query);
    Expected.push_back(Row);
  }
  // All queries go to one run. The lambda puts "--format csv" ahead of them, and rows come back in
  // argument order, so Keys(Run.Out) lines up with Expected pair by pair.
  const Finished Run = Lookup([&] {
    Lines Arguments{"--format", "csv"};
    Arguments.insert(Arguments.end(), Queries.begin(), Queries.end());
    return Arguments;
  }());
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_EQ(Run.Err, "");
  EXPECT_EQ(Keys(Run.Out), Expected);
}

TEST(ProgramTest, QueriesNotFoundAreReportedWithTheirReasonAndTheOthersStillPrinted) {
  // The run mixes found queries, keys the table lacks and names that do not parse. None is a table
  // fault, so the status is 1 rather than 2, and every query still gets its object.
  const Finished Run = Lookup(
      {"--format", "json", "56Fe", "Fe-300", "14n", "Xx56", "Fe", "56", "Fe-56-", "", "4He"});
  EXPECT_EQ(Run.Status, 1);
  // Standard error gets one line per failing query, in argument order. The empty query has no
  // query text before its reason.
  EXPECT_EQ(Run.Err,
            "velkora-lookup: Fe-300: not in the table (Z = 26, A = 300)\n"
            "velkora-lookup: 14n: not in the table (Z = 0, A = 14)\n"
            "velkora-lookup: Xx56: unknown element symbol \"Xx\"\n"
            "velkora-lookup: Fe: no mass number\n"
            "velkora-lookup: 56: no element symbol\n"
            "velkora-lookup: Fe-56-: not a nuclide name\n"
            "velkora-lookup: empty query\n");
  // The jq projection turns missing keys into null. This comparison cannot tell an absent key from
  // a null one; the raw-text checks below show which keys are absent.
  EXPECT_EQ(
      JqValues("[.[] | [.query, .found, .Z, .A, .symbol, .error]]", Run.Out),
      JsonValues(
          R"([["56Fe",true,26,56,"Fe",null],["Fe-300",false,26,300,null,null],)"
          R"(["14n",false,0,14,null,null],["Xx56",false,null,null,null,"unknown element symbol \"Xx\""],)"
          R"(["Fe",false,null,null,null,"no mass number"],["56",false,null,null,null,"no element symbol"],)"
          R"(["Fe-56-",false,null,null,null,"not a nuclide name"],["",false,null,null,null,"empty query"],)"
          R"(["4He",true,2,4,"He",null]])"));
  // The objects of queries not found hold only what the query named.
  EXPECT_NE(Run.Out.find("\n  {\"query\": \"Fe-300\", \"found\": false, \"Z\": 26, \"A\": 300},\n"),
            std::string::npos);
  // The raw JSON puts each object on its own line, indented two spaces, with ", " and ": " as
  // separators. A not-found query whose name does not parse carries only query, found and error.
  EXPECT_NE(
      Run.Out.find("\n  {\"query\": \"Fe\", \"found\": false, \"error\": \"no mass number\"},\n"),
      std::string::npos);
}

TEST(ProgramTest, JsonOfEveryNuclideParsesAndCarriesTheDisplayTextsAsNumbers) {
  const Finished Run = Lookup({"--all", "--format", "json"});
  ASSERT_EQ(Run.Status, 0) << Run.Err;
  // The filter accepts a quantity with exactly three keys, or with four when not_calculable is
  // true and value and uncertainty are null. It also pins the count at 3558 and the first and last
  // queries.
  const std::string Shape = R"jq(
      def quantity: ((keys == ["estimated", "uncertainty", "value"]) or
                     (keys == ["estimated", "not_calculable", "uncertainty", "value"] and
                      .not_calculable == true and .value == null and .uncertainty == null)) and
                    (.estimated | type == "boolean") and
                    ([.value, .uncertainty] | all(type == "number" or type == "null"));
      length == 3558 and .[0].query == "1n" and .[-1].query == "295Og" and
      all(.[]; .found == true and (.Z | type == "number") and (.A | type == "number") and
               .query == "\(.A)\(.symbol)" and
               ([.mass_excess, .binding_energy_per_nucleon, .binding_energy,
                 .beta_decay_energy, .atomic_mass] | all(quantity)))
  )jq";
  // With -e, jq exits with 0 only when its last output is neither false nor null. A shape mismatch
  // therefore fails the status check as well as the output check.
  const Finished Checked = RunProgram({"/usr/bin/jq", {"-e", Shape}, Run.Out, {}});
  EXPECT_EQ(Checked.Status, 0) << Checked.Out << Checked.Err;
  EXPECT_EQ(Checked.Out, "true\n");

  // jq reads some texts that are no JSON numbers (nan, for one): check each one as written.
  const std::regex Number(R"re("(value|uncertainty)": ([^,}]*))re");
  // Only JSON's own number grammar or null is accepted here. Texts such as nan, +1, .5 or 1. fail
  // even though jq might read some of them.
  const std::regex JsonNumber(R"(null|-?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?)");
  int Numbers = 0;
  for (auto It = std::sregex_iterator(Run.Out.begin(), Run.Out.end(), Number);
       It != std::sregex_iterator(); ++It, ++Numbers)
    ASSERT_TRUE(std::regex_match((*It)[2].str(), JsonNumber)) << (*It)[0];
  // The jq count of value and uncertainty keys at any depth must equal the regex count. This shows
  // the regex saw every one of them and matched nothing else.
  EXPECT_EQ(
      JqValues(
          "[.. | objects | to_entries[] | select(.key == \"value\" or .key == \"uncertainty\")] "
          "| length",
          Run.Out),
      nlohmann::json::array({Numbers}));
  // The bound is 3558 × 34 = 120972. It keeps the check from passing on output that carries few
  // numbers.
  EXPECT_GT(Numbers, 3558 * 34);
  // 3Li's object shows an estimated value and a beta-decay energy that cannot be calculated. That
  // quantity gives null value and uncertainty, estimated false and not_calculable true.
  EXPECT_NE(
      Run.Out.find(
          R"({"query": "3Li", "found": true, "Z": 3, "A": 3, "symbol": "Li", )"
          R"("mass_excess": {"value": 28.667, "uncertainty": 2, "estimated": true}, )"
          R"("binding_energy_per_nucleon": {"value": -2.267, "uncertainty": 0.667, "estimated": true}, )"
          R"("binding_energy": {"value": -6.801, "uncertainty": 2.001, "estimated": true}, )"
          R"("beta_decay_energy": {"value": null, "uncertainty": null, "estimated": false, )"
          R"("not_calculable": true}, )"
          R"("atomic_mass": {"value": 3.030775, "uncertainty": 0.002147, "estimated": true}, )"),
      std::string::npos);
}

TEST(ProgramTest, CsvOfEveryNuclideHasTheHeaderCrLfEndsAndOneRowEach) {
  const Finished Run = Lookup({"--all", "--format", "csv"});
  ASSERT_EQ(Run.Status, 0) << Run.Err;
  const Lines Rows = CrLfLines(Run.Out);
  // There are 3559 rows: the header plus the 3558 nuclides counted in the JSON test.
  ASSERT_EQ(Rows.size(), 3559u);
  EXPECT_EQ(Rows[0],
            "query,found,Z,A,symbol,mass_excess,mass_excess_unc,mass_excess_est,"
            "binding_energy_per_nucleon,binding_energy_per_nucleon_unc,"
            "binding_energy_per_nucleon_est,binding_energy,binding_energy_unc,binding_energy_est,"
            "beta_decay_energy,beta_decay_energy_unc,beta_decay_energy_est,atomic_mass,"
            "atomic_mass_unc,atomic_mass_est,neutron_separation_energy,"
            "neutron_separation_energy_unc,neutron_separation_energy_est,"
            "proton_separation_energy,proton_separation_energy_unc,proton_separation_energy_est,"
            "two_neutron_separation_energy,two_neutron_separation_energy_unc,"
            "two_neutron_separation_energy_est,two_proton_separation_energy,"
            "two_proton_separation_energy_unc,two_proton_separation_energy_est,"
            "alpha_decay_energy,alpha_decay_energy_unc,alpha_decay_energy_est,"
            "double_beta_minus_decay_energy,double_beta_minus_decay_energy_unc,"
            "double_beta_minus_decay_energy_est,electron_capture_proton_decay_energy,"
            "electron_capture_proton_decay_energy_unc,electron_capture_proton_decay_energy_est,"
            "beta_minus_neutron_decay_energy,beta_minus_neutron_decay_energy_unc,"
            "beta_minus_neutron_decay_energy_est,quadruple_beta_minus_decay_energy,"
            "quadruple_beta_minus_decay_energy_unc,quadruple_beta_minus_decay_energy_est,"
            "d_alpha_reaction_energy,d_alpha_reaction_energy_unc,d_alpha_reaction_energy_est,"
            "p_alpha_reaction_energy,p_alpha_reaction_energy_unc,p_alpha_reaction_energy_est,"
            "n_alpha_reaction_energy,n_alpha_reaction_energy_unc,n_alpha_reaction_energy_est,"
            "half_life,half_life_seconds,half_life_seconds_unc,half_life_est,spin_parity,"
            "decay_modes,abundance,abundance_unc,state,excitation_energy,excitation_energy_unc,"
            "excitation_energy_est,half_life_relation,exists,not_calculable,main_decay_mode,"
            "excitation_energy_relation,excitation_energy_text,table_symbol,error");
  // In the neutron's row the estimated flags are 0 or 1, and quantities that cannot be calculated
  // leave value and uncertainty empty. Near the end, half_life_relation "=" and exists 1 are
  // followed by not_calculable, a space-separated list of column names. Then come main_decay_mode
  // "B-", excitation_energy_relation "=" and three empty fields.
  EXPECT_EQ(Rows[1],
            "1n,1,0,1,n,8.07131806,0.00000044,0,0,0,0,0,0,0,0.782347,0.0000004,0,"
            "1.0086649159,0.00000000047,0,"
            "0,0,0,,,0,,,0,,,0,,,0,,,0,,,0,,,0,,,0,,,0,,,0,,,0,"
            "609.8 s,609.8,0.6,0,1/2+*,B-=100,,,,0,,0,=,1,"
            "proton_separation_energy two_neutron_separation_energy two_proton_separation_energy "
            "alpha_decay_energy double_beta_minus_decay_energy "
            "electron_capture_proton_decay_energy beta_minus_neutron_decay_energy "
            "quadruple_beta_minus_decay_energy d_alpha_reaction_energy p_alpha_reaction_energy "
            "n_alpha_reaction_energy,B-,=,,,");
  // A stable nuclide leaves the half-life seconds empty. The abundance columns hold 99.9855 and
  // 0.0078, taken with the decay-mode text "IS=99.9855 78".
  EXPECT_EQ(Rows[2],
            "1H,1,1,1,H,7.288971064,0.000000013,0,0,0,0,0,0,0,,,0,1.007825031898,"
            "0.000000000014,0,"
            ",,0,0,0,0,,,0,,,0,,,0,,,0,,,0,,,0,,,0,,,0,,,0,,,0,"
            "stable,,,0,1/2+*,IS=99.9855 78,99.9855,0.0078,,0,,0,,1,"
            "beta_decay_energy neutron_separation_energy two_neutron_separation_energy "
            "two_proton_separation_energy alpha_decay_energy double_beta_minus_decay_energy "
            "electron_capture_proton_decay_energy beta_minus_neutron_decay_energy "
            "quadruple_beta_minus_decay_energy d_alpha_reaction_energy p_alpha_reaction_energy "
            "n_alpha_reaction_energy,,=,,,");
  // The heaviest nuclide's values are estimates, so their flags are 1, and its main decay mode is
  // "A".
  EXPECT_EQ(Rows[3558],
            "295Og,1,118,295,Og,201.369,0.655,1,7.076,0.002,1,2087.42,0.59,1,,,0,"
            "295.216178,0.000703,1,"
            "6.023,0.857,1,2.317,0.883,1,13.576,0.965,1,3.777,0.833,1,11.7,0.2,1,,,0,,,0,,,0,,,0,"
            "17.652,1.017,1,12.612,0.936,1,18.882,1.005,1,"
            "680 ms,0.68,0.54,0,,A~100,,,,0,,0,=,1,"
            "beta_decay_energy double_beta_minus_decay_energy "
            "electron_capture_proton_decay_energy beta_minus_neutron_decay_energy "
            "quadruple_beta_minus_decay_energy,A,=,,,");
  for (const std::string& Row : Rows) EXPECT_EQ(CsvFields(Row).size(), 76u) << Row;
}

TEST(ProgramTest, CsvQuotesTheFieldsThatNeedIt) {
  // A query holding a comma or a quote must be quoted in CSV. The status is 1 because the last two
  // queries name no nuclide.
  const Finished Run = Lookup({"--format", "csv", "26,56", "a\"b", "Xx,1"});
  EXPECT_EQ(Run.Status, 1);
  const Lines Rows = CrLfLines(Run.Out);
  ASSERT_EQ(Rows.size(), 4u);
  // The comma inside the query forces quotes, while the key it names is read as usual.
  EXPECT_TRUE(Rows[1].starts_with("\"26,56\",1,26,56,Fe,-60.607163,0.000268,0,")) << Rows[1];
  // The reason a query names no nuclide is its error, in the last column.
  EXPECT_EQ(Rows[2], "\"a\"\"b\",0,," + std::string(72, ',') + "not a nuclide name");
  // "Xx,1" is not read as a symbol and a number, so it gets "not a nuclide name" rather than an
  // unknown symbol. The 75 commas give 76 fields: query, found 0, 73 empty fields and the error.
  EXPECT_EQ(Rows[3], "\"Xx,1\",0,," + std::string(72, ',') + "not a nuclide name");
}

TEST(ProgramTest, TextShowsOneBlockPerNuclide) {
  const Finished Run = Lookup({"--all"});
  ASSERT_EQ(Run.Status, 0) << Run.Err;
  // A block heading looks like "56Fe (Z = 26, A = 56)". Other lines of a block start with spaces
  // and cannot match.
  const std::regex Heading(R"([0-9]+[A-Za-z]+ \(Z = [0-9]+, A = [0-9]+\))");
  int Blocks = 0;
  std::istringstream Text(Run.Out);
  for (std::string Line; std::getline(Text, Line);) Blocks += std::regex_match(Line, Heading);
  // There is one heading per nuclide, the same 3558 as in the CSV and JSON listings.
  EXPECT_EQ(Blocks, 3558);
  // The lists of states hold both order marks, and the note says what each mark means.
  EXPECT_TRUE(
      Run.Out.ends_with("\n\n* ground state and isomer order uncertain\n"
                        "& order reversed with respect to ENSDF\n"
                        "# estimated (not experimental) value\n"));

  const Finished Iron = Lookup({"Fe-56"});
  EXPECT_EQ(Iron.Status, 0);
  // The exact block for one nuclide, with ± and the Greek letters written in UTF-8. Only the "#"
  // note ends this output, while the full listing above ends with all three notes, because 56Fe's
  // block uses only that mark.
  EXPECT_EQ(Iron.Out,
            "56Fe (Z = 26, A = 56)\n"
            "  Mass excess                 -60.607163     \xC2\xB1 0.000268     MeV\n"
            "  Binding energy per nucleon    8.7903563    \xC2\xB1 0.0000048    MeV\n"
            "  Binding energy              492.2599528    \xC2\xB1 0.0002688    MeV\n"
            "  Beta-decay energy            -4.5666455    \xC2\xB1 0.0004104    MeV\n"
            "  Atomic mass                  55.934935537  \xC2\xB1 0.000000287  u\n"
            "\n"
            "  S(n)     11.1970596  \xC2\xB1 0.0002291  MeV\n"
            "  S(p)     10.1835922  \xC2\xB1 0.000157   MeV\n"
            "  S(2n)    20.495184   \xC2\xB1 0.0002766  MeV\n"
            "  S(2p)    18.2497262  \xC2\xB1 0.0002737  MeV\n"
            "  Q(\xCE\xB1)     -7.6125711  \xC2\xB1 0.0002754  MeV\n"
            "  Q(2\xCE\xB2\xE2\x81\xBB)   -6.6995143  \xC2\xB1 0.0003154  MeV\n"
            "  Q(\xCE\xB5p)   -12.7858106  \xC2\xB1 0.0003309  MeV\n"
            "  Q(\xCE\xB2\xE2\x81\xBBn)  -14.648485   \xC2\xB1 0.0003395  MeV\n"
            "  Q(4\xCE\xB2\xE2\x81\xBB)  -35.217#     \xC2\xB1 0.4#       MeV\n"
            "  Q(d,\xCE\xB1)    5.6618904  \xC2\xB1 0.0010371  MeV\n"
            "  Q(p,\xCE\xB1)   -1.0527583  \xC2\xB1 0.0004003  MeV\n"
            "  Q(n,\xCE\xB1)    0.3268566  \xC2\xB1 0.0002748  MeV\n"
            "\n"
            "  Half-life        stable\n"
            "  Spin and parity  0+\n"
            "  Abundance        91.754(106) %\n"
            "\n"
            "  Other states  Excitation energy  Half-life  Spin and parity  Decay modes\n"
            "  56iFe         11503.7 \xC2\xB1 0.3 keV             3+ T=3\n"
            "\n"
            "# estimated (not experimental) value\n");
}

TEST(ProgramTest, DashReadsMoreQueriesFromStandardInputInItsPlace) {
  // The "-" stands between 4He and 26,56, so rows from standard input come between theirs. CR
  // endings are dropped, blank and space-only lines are skipped, and surrounding blanks are
  // trimmed. The last line is read without a final newline.
  const Finished Run =
      Lookup({"--format", "csv", "4He", "-", "26,56"}, "56Fe\r\n\n   \n  fe-56 \r\nXx1\n\t1n");
  EXPECT_EQ(Run.Status, 1);
  EXPECT_EQ(Run.Err, "velkora-lookup: Xx1: unknown element symbol \"Xx\"\n");
  // The unknown symbol still gets a row, with found 0 and empty Z, A and symbol, and the status is
  // 1.
  EXPECT_EQ(Keys(Run.Out), (Lines{"4He 1 2 4 He", "56Fe 1 26 56 Fe", "fe-56 1 26 56 Fe", "Xx1 0   ",
                                  "1n 1 0 1 n", "26,56 1 26 56 Fe"}));

  // Every nuclide name, one per line: all found.
  const Finished All = Lookup({"--all", "--format", "csv"});
  std::string Names;
  // Row starts at 1 and is tested before it is incremented, so the header line is skipped and
  // every data row adds its query.
  for (std::size_t Row = 1; const std::string& Line : CrLfLines(All.Out))
    if (Row++ > 1) Names += CsvFields(Line)[0] + "\n";
  const Finished Again = Lookup({"--format", "csv", "-"}, Names);
  EXPECT_EQ(Again.Status, 0) << Again.Err;
  // Feeding every listed name back through "-" must reproduce the --all output byte for byte,
  // header included.
  EXPECT_EQ(Again.Out, All.Out);
}

TEST(ProgramTest, ExitStatusesAndUsage) {
  const std::string Try = "Try 'velkora-lookup --help' for more information.\n";
  struct Case {
    Lines Arguments;
    int Status;
    std::string Err;
  };
  // Status 0 means every query was found, 1 that some were not, and 2 a usage error. Only the
  // usage errors add the Try line.
  const std::vector<Case> Cases = {
      {{"56Fe", "4He"}, 0, ""},
      {{"56Fe", "Fe-300"}, 1, "velkora-lookup: Fe-300: not in the table (Z = 26, A = 300)\n"},
      {{"Xx1"}, 1, "velkora-lookup: Xx1: unknown element symbol \"Xx\"\n"},
      {{}, 2, "velkora-lookup: no NUCLIDE given\n" + Try},
      {{"--bogus", "56Fe"}, 2, "velkora-lookup: unknown option '--bogus'\n" + Try},
      {{"--format", "xml", "56Fe"},
       2,
       "velkora-lookup: unknown format 'xml': text, csv or json\n" + Try},
      {{"--all", "56Fe"}, 2, "velkora-lookup: --all takes no NUCLIDE\n" + Try},
      {{"56Fe", "--format"},
       2,
       "velkora-lookup: option --format text|csv|json needs a value\n" + Try},
  };
  for (const Case& C : Cases) {
    const Finished Run = Lookup(C.Arguments);
    EXPECT_EQ(Run.Status, C.Status) << testing::PrintToString(C.Arguments);
    EXPECT_EQ(Run.Err, C.Err) << testing::PrintToString(C.Arguments);
    // A usage error must write nothing to standard output.
    if (C.Status == 2) {
      EXPECT_EQ(Run.Out, "");
    }
  }

  // This runs the built program directly, with no --table and the environment unchanged.
  const Finished Help = RunProgram({VELKORA_LOOKUP, {"--help"}, "", {}});
  EXPECT_EQ(Help.Status, 0);
  EXPECT_TRUE(Help.Out.starts_with(
      "Usage: velkora-lookup [--table FILE] [--format text|csv|json] [--all] NUCLIDE...\n"));
  EXPECT_EQ(Help.Err, "");
  const Finished Version = RunProgram({VELKORA_LOOKUP, {"--version"}, "", {}});
  EXPECT_EQ(Version.Status, 0);
  EXPECT_EQ(Version.Out, "velkora-lookup " VELKORA_VERSION_TEXT "\n");
}

TEST(ProgramTest, TableThatCannotBeReadIsNamedWithTheReason) {
  TemporaryDirectory Directory;
  ::chmod(Directory.Path().c_str(), 0755);
  // A readable table copied, then given mode 0 below. The program reads it as the unprivileged
  // user, since RunProgram drops to that user only when the test runs as root, who could read it
  // anyway.
  const std::string Locked = Directory.Path() + "/locked.dat";
  std::filesystem::copy_file(OddSymbols, Locked);
  ::chmod(Locked.c_str(), 0);
  const std::string LongLine = Directory.Path() + "/long-line.dat";
  std::ofstream(LongLine, std::ios::binary) << "* heading\n"
                                            << std::string(64 * 1024, ' ') << "\n"
                                            << std::string(64 * 1024 + 1, ' ');
  // A copy of the program that the unprivileged user can reach wherever the build lies.
  const std::string Program = Directory.Path() + "/velkora-lookup";
  std::filesystem::copy_file(VELKORA_LOOKUP, Program);
  ::chmod(Program.c_str(), 0755);
  struct Case {
    std::string Table;
    std::string Reason;
    bool Unprivileged = false;
  };
  const std::vector<Case> Cases = {
      {Directory.Path() + "/none.dat", "File not found"},
      {Directory.Path() + "/none/MassTable.dat", "Path not found"},
      {Directory.Path(), "Path/File access error: " + Directory.Path() + " is a directory"},
      {Locked, "Permission denied", true},
      {VELKORA_MASSTABLE_FIXTURES "/overflow/MassTable.dat", "line 3: Overflow"},
      {VELKORA_SHIPPED_RCT1,
       "this is part 1 of the reaction energies (S(2n), S(2p), …), given as the mass table"},
      {VELKORA_LOOKUP_FIXTURES "/headings-only/MassTable.dat", "no nuclide records"},
      {LongLine, "Line too long: line 3"},
  };
  for (const Case& C : Cases) {
    // The copy is run only for the unprivileged case. The other cases run the built program in
    // place.
    const Finished Run = RunProgram({C.Unprivileged ? Program : std::string(VELKORA_LOOKUP),
                                     {"--table", C.Table, "--all"},
                                     "",
                                     {{"NO_COLOR", {}}},
                                     C.Unprivileged});
    // Every table that cannot be read gives status 2 and one line naming the path with its reason,
    // and nothing on standard output.
    EXPECT_EQ(Run.Status, 2) << C.Table;
    EXPECT_EQ(Run.Err, "velkora-lookup: " + C.Table + ": " + C.Reason + "\n");
    EXPECT_EQ(Run.Out, "");
  }
}

// As installed: <prefix>/bin/velkora-lookup is a relative link to the program in
// <prefix>/lib/velkora, beside its table.
TEST(ProgramTest, ReadsTheTableBesideItselfThroughALink) {
  namespace fs = std::filesystem;
  TemporaryDirectory Prefix;
  const fs::path Library = fs::path(Prefix.Path()) / "lib/velkora";
  fs::create_directories(Library);
  fs::create_directories(fs::path(Prefix.Path()) / "bin");
  fs::copy_file(VELKORA_LOOKUP, Library / "velkora-lookup");
  fs::copy_file(OddSymbols, Library / "MassTable.dat");
  const fs::path Link = fs::path(Prefix.Path()) / "bin/velkora-lookup";
  // The link is relative. The program must resolve it to lib/velkora to find MassTable.dat, since
  // bin holds no table.
  fs::create_symlink("../lib/velkora/velkora-lookup", Link);

  // No --table is given, so the table can only come from beside the resolved program.
  const Finished Run = RunProgram({Link.string(), {"--format", "csv", "Fe-56"}, "", {}});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  // The values carry the fixture's own shorter precision, and uncertainties the fixture lacks stay
  // empty.
  EXPECT_EQ(CrLfLines(Run.Out).at(1),
            "Fe-56,1,26,56,Fe,-60.6071,,0,8.7904,,0,492.2624,,0,"
            "-4.5667,,0,55.9349356,,0"
            ",,,0,,,0,,,0,,,0,,,0,,,0,,,0,,,0,,,0,,,0,,,0,,,0"  // no reaction tables beside it
            ",,,,0,,,,,,,,0,,,,,,,,");                          // nor NUBASE

  // Once the table is removed, the message names the path under lib/velkora, which shows the link
  // was resolved.
  fs::remove(Library / "MassTable.dat");
  const Finished Missing = RunProgram({Link.string(), {"Fe-56"}, "", {}});
  EXPECT_EQ(Missing.Status, 2);
  EXPECT_EQ(Missing.Err,
            "velkora-lookup: " + (Library / "MassTable.dat").string() + ": File not found\n");
}

// The names written and read are IUPAC's; the table's own spelling stands in its column.
TEST(ProgramTest, TableOrderIupacSymbolsAndTheFirstOfAKey) {
  // --all lists records in table order and keeps both 56Fe records. Each symbol is IUPAC's for its
  // Z, whatever the table spelled.
  const Finished All = Lookup({"--all", "--format", "csv"}, "", OddSymbols);
  EXPECT_EQ(All.Status, 0);
  EXPECT_EQ(Keys(All.Out), (Lines{"1n 1 0 1 n", "14N 1 7 14 N", "56Fe 1 26 56 Fe",
                                  "56Fe 1 26 56 Fe", "100Sn 1 50 100 Sn", "100Sb 1 51 100 Sb"}));
  const Finished Run =
      Lookup({"--format", "csv", "Fe-56", "ab100", "Ab100", "Sn100", "14n", "1H"}, "", OddSymbols);
  EXPECT_EQ(Run.Status, 1);
  // The duplicate key brings one warning before the query errors. "ab100" and "Ab100" are unknown
  // because symbols are read by IUPAC's spelling, and 1H is missing since the fixture has no such
  // record.
  EXPECT_EQ(Run.Err, "velkora-lookup: warning: " + OddSymbols +
                         ": line 7: Z = 26, A = 56 again, as on line 6; the first is the one read\n"
                         "velkora-lookup: ab100: unknown element symbol \"ab\"\n"
                         "velkora-lookup: Ab100: unknown element symbol \"Ab\"\n"
                         "velkora-lookup: 14n: not in the table (Z = 0, A = 14)\n"
                         "velkora-lookup: 1H: not in the table (Z = 1, A = 1)\n");
  const Lines Rows = CrLfLines(Run.Out);
  ASSERT_EQ(Rows.size(), 7u);
  EXPECT_TRUE(Rows[1].starts_with("Fe-56,1,26,56,Fe,-60.6071,")) << Rows[1];
  EXPECT_TRUE(Rows[4].starts_with("Sn100,1,50,100,Sn,-0.1,,1,")) << Rows[4];
  // Field 74 is table_symbol. It holds the table's own spelling "Ab" for tin, where that spelling
  // differs from IUPAC's "Sn".
  EXPECT_EQ(CsvFields(Rows[4]).at(74), "Ab");
  // Iron's table spelling matches IUPAC's, and the field is empty.
  EXPECT_EQ(CsvFields(Rows[1]).at(74), "");
}

TEST(ProgramTest, EstimatesAreRedOnlyOnATerminalWithoutNoColor) {
  // The estimated mass excess of 3Li, wrapped in the red and reset escape sequences.
  const std::string RedEstimate = "\x1b[31m28.667#\x1b[0m";
  struct Case {
    bool Terminal;
    std::optional<std::string> NoColour;
    bool Red;
  };
  // Colour needs a terminal and NO_COLOR unset or empty. A nullopt value makes ExecArguments leave
  // NO_COLOR out of the child's environment.
  const std::vector<Case> Cases = {
      {true, std::nullopt, true},   {true, "", true},
      {true, "1", false},           {true, "0", false},  // any value at all turns colour off
      {false, std::nullopt, false},
  };
  for (const Case& C : Cases) {
    const Invocation Call{
        VELKORA_LOOKUP, {"--table", ShippedMasses, "3Li", "56Fe"}, "", {{"NO_COLOR", C.NoColour}}};
    // RunInTerminal gives the program a pseudo-terminal, so it sees standard output as a terminal.
    // RunProgram writes to files.
    const Finished Run = C.Terminal ? RunInTerminal(Call) : RunProgram(Call);
    const std::string Context = std::string(C.Terminal ? "terminal" : "file") +
                                ", NO_COLOR=" + C.NoColour.value_or("(unset)");
    EXPECT_EQ(Run.Status, 0) << Context;
    EXPECT_NE(Run.Out.find("Mass excess"), std::string::npos) << Context;
    EXPECT_EQ(Run.Out.find(RedEstimate) != std::string::npos, C.Red) << Context << Run.Out;
    // Red marks estimates only: the experimental iron and "Not Calculable" stay plain.
    EXPECT_EQ(Run.Out.find("\x1b[31m-60.607163"), std::string::npos) << Context;
    EXPECT_EQ(Run.Out.find("\x1b[31mNot"), std::string::npos) << Context;
    if (!C.Red) {
      // With colour off, no escape byte may appear anywhere, not just around the estimate.
      EXPECT_EQ(Run.Out.find('\x1b'), std::string::npos) << Context;
    }
  }
}

const std::string DamagedTables = VELKORA_DAMAGED_TABLES;

struct DamagedCase {
  // Test names come from this field, with its hyphens removed at instantiation.
  const char* Name;  // the folder under tests/data/damaged
  const char* Query;
  int Status;
  std::string Err;  // after "velkora-lookup: "; FILE stands for the table's path
  friend void PrintTo(const DamagedCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

std::string InTable(const std::string& Text, const std::string& Table) {
  // Every "FILE" in the expected text is replaced by the table's path.
  return std::regex_replace(Text, std::regex("FILE"), Table);
}

class DamagedTable : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedTable, NamesTheDamagedFieldAndShowsNoNumberOfIt) {
  const DamagedCase& Case = GetParam();
  const std::string Table = DamagedTables + "/" + Case.Name + "/MassTable.dat";
  // Each case has one query against its own damaged copy of the table.
  const Finished Run = Lookup({"--format", "csv", Case.Query}, "", Table);
  EXPECT_EQ(Run.Status, Case.Status);
  EXPECT_EQ(Run.Err, "velkora-lookup: " + InTable(Case.Err, Table) + "\n");
  const Lines Rows = CrLfLines(Run.Out);
  // The output has the header plus the single query's row.
  ASSERT_EQ(Rows.size(), 2u);
  // Nothing is shown as found; the row says why, as standard error does.
  EXPECT_EQ(CsvFields(Rows[1])[1], "0") << Rows[1];
  // The error column holds the message only when the record itself is damaged (status 2). In
  // cut-in-key the key cannot be read, so the query is just not found, the column stays empty and
  // the reason goes only to standard error.
  EXPECT_EQ(CsvFields(Rows[1]).back(), Case.Status == 2 ? InTable(Case.Err, Table) : std::string())
      << Rows[1];
  const Finished Json = Lookup({"--format", "json", Case.Query}, "", Table);
  // JSON must agree with CSV: found false, and error the message or null.
  EXPECT_EQ(JqValues(".[0] | [.found, .error]", Json.Out),
            nlohmann::json::array({Case.Status == 2
                                       ? nlohmann::json::array({false, InTable(Case.Err, Table)})
                                       : nlohmann::json::array({false, nullptr})}));
  // The rest of the table reads: the records that are whole are still found.
  const Finished Whole = Lookup({"27,56", "118,294"}, "", Table);
  EXPECT_EQ(Whole.Status, 0) << Whole.Err;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedTable,
    testing::Values(
        DamagedCase{"letter-in-value", "Fe-56", 2,
                    R"(FILE: line 12: The record of Z = 26, A = 56 is damaged: mass excess "-6O607.163")"},
        DamagedCase{"nul-in-field", "26,56", 2,
                    R"(FILE: line 12: The record of Z = 26, A = 56 is damaged: binding energy per nucleon "8790\x003563")"},
        DamagedCase{"cut-short", "Og-295", 2,
                    R"(FILE: line 18: The record of Z = 118, A = 295 is damaged: beta-decay energy "")"},
        DamagedCase{"cut-in-atomic-mass", "Og-295", 2,
                    R"(FILE: line 18: The record of Z = 118, A = 295 is damaged: atomic mass "2161", cut short)"},
        DamagedCase{"cut-in-uncertainty", "Og-295", 2,
                    R"(FILE: line 18: The record of Z = 118, A = 295 is damaged: atomic mass uncertainty "70", cut short)"},
        DamagedCase{"stray-in-key", "26,56", 2,
                    R"(FILE: line 12: the record's Z, A or symbol cannot be read: "2x   56 Fe")"},
        DamagedCase{"cut-in-key", "Og-295", 1, "Og-295: not in the table (Z = 118, A = 295)"}),
    [](const auto& Info) {
      // gtest accepts only letters, digits and underscores in parameter names, so the hyphens of
      // the folder names are removed.
      std::string Name = Info.param.Name;
      std::erase(Name, '-');
      return Name;
    });
// clang-format on

// A file that is no text is said to be what it is, by its path; nothing is answered.
TEST(ProgramTest, AFileThatIsNoTextIsSaidToBeWhatItIs) {
  // Each file is rejected before any query, with status 2 and a message naming what the file is.
  for (const std::string What : {"gzip", "utf-16", "empty"}) {
    const std::string Table = DamagedTables + "/" + What + "/MassTable.dat";
    const Finished Run = Lookup({"--format", "csv", "Fe-56"}, "", Table);
    EXPECT_EQ(Run.Status, 2) << What;
    const std::string Is = What == "gzip"     ? "compressed (gzip)"
                           : What == "utf-16" ? "UTF-16 text"
                                              : "empty";
    EXPECT_EQ(Run.Err, "velkora-lookup: " + Table + ": the file is " + Is + "\n");
    EXPECT_EQ(Run.Out, "");
  }
}

TEST(ProgramTest, ListingEveryNuclideNamesADamagedRecordAndListsTheOthers) {
  const std::string Table = DamagedTables + "/letter-in-value/MassTable.dat";
  // Listing everything still hits the damaged record, so the status is 2 while the other records
  // are listed.
  const Finished Run = Lookup({"--all", "--format", "csv"}, "", Table);
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Run.Err, "velkora-lookup: " + Table +
                         ": line 12: The record of Z = 26, A = 56 is damaged: mass excess "
                         "\"-6O607.163\"\n");
  // The damaged record keeps its place in table order, with found 0 and an empty symbol, between
  // the records around it.
  EXPECT_EQ(Keys(Run.Out), (Lines{"56Mn 1 25 56 Mn", "56Fe 0 26 56 ", "56Co 1 27 56 Co",
                                  "293Ts 1 117 293 Ts", "293Og 1 118 293 Og", "294Ts 1 117 294 Ts",
                                  "294Og 1 118 294 Og", "295Og 1 118 295 Og"}));
}

// A line that has a record's values but no key that reads is listed in its place with its error.
TEST(ProgramTest, ListingEveryNuclideGivesARecordWhoseKeyIsDamagedItsRow) {
  const std::string Table = DamagedTables + "/stray-in-key/MassTable.dat";
  const std::string Said =
      Table + R"(: line 12: the record's Z, A or symbol cannot be read: "2x   56 Fe")";
  // The line whose key cannot be read still gets an object in table order. Its query is empty and
  // its error holds the message.
  const Finished Run = Lookup({"--all", "--format", "json"}, "", Table);
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Run.Err, "velkora-lookup: " + Said + "\n");
  EXPECT_EQ(
      JqValues(".[:3] | map([.query, .found, .error])", Run.Out),
      nlohmann::json::array({nlohmann::json::array(
          {nlohmann::json::array({"56Mn", true, nullptr}), nlohmann::json::array({"", false, Said}),
           nlohmann::json::array({"56Co", true, nullptr})})}));
}

TEST(ProgramTest, ARepeatedRecordIsWarnedOfWithItsLine) {
  const std::string Table = DamagedTables + "/repeated/MassTable.dat";
  // A repeated key is only warned of. The status stays 0 and both rows are listed, each showing
  // the first record's data.
  const Finished Run = Lookup({"--all", "--format", "csv"}, "", Table);
  EXPECT_EQ(Run.Status, 0);
  EXPECT_EQ(Run.Err, "velkora-lookup: warning: " + Table +
                         ": line 13: Z = 26, A = 56 again, as on line 12; the first is the one "
                         "read\n");
  EXPECT_EQ(Keys(Run.Out)[1], "56Fe 1 26 56 Fe");
  EXPECT_EQ(Keys(Run.Out)[2], "56Fe 1 26 56 Fe");
}

TEST(ProgramTest, ADamagedRecordSpoilsOnlyTheQueryOfItsNuclide) {
  const std::string Table = DamagedTables + "/letter-in-value/MassTable.dat";
  // The status is 2 because the queried 56Fe record is damaged. 56Mn and 56Co are answered in full
  // around it.
  const Finished Run = Lookup({"--format", "csv", "56Mn", "56Fe", "56Co"}, "", Table);
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Run.Err, "velkora-lookup: " + Table +
                         ": line 12: The record of Z = 26, A = 56 is damaged: mass excess "
                         "\"-6O607.163\"\n");
  EXPECT_EQ(Keys(Run.Out), (Lines{"56Mn 1 25 56 Mn", "56Fe 0 26 56 ", "56Co 1 27 56 Co"}));
}

TEST(ProgramTest, KeysOfNoNuclideFindNothingInTheShippedTable) {
  // "0,0" and "1,0" parse as keys but match no record, so they are missing rather than malformed,
  // while "0,1" is the neutron.
  const Finished Run = Lookup({"--format", "csv", "0,0", "1,0", "0,1"});
  EXPECT_EQ(Run.Status, 1);
  EXPECT_EQ(Run.Err,
            "velkora-lookup: 0,0: not in the table (Z = 0, A = 0)\n"
            "velkora-lookup: 1,0: not in the table (Z = 1, A = 0)\n");
  EXPECT_EQ(Keys(Run.Out), (Lines{"0,0 0 0 0 ", "1,0 0 1 0 ", "0,1 1 0 1 n"}));
}

TEST(ProgramTest, QueryLinesUpToTheLimitAreReadAndALongerOneIsAnsweredWithItsError) {
  // Exactly 65536 bytes, the longest line accepted. It is read as a query and fails as a name with
  // no mass number.
  const std::string Longest(64 * 1024, 'x');
  const Finished Read = Lookup({"--format", "csv", "-"}, "4He\n" + Longest + "\n1n");
  EXPECT_EQ(Read.Status, 1);
  EXPECT_EQ(Read.Err, "velkora-lookup: " + Longest + ": no mass number\n");
  EXPECT_EQ(Keys(Read.Out), (Lines{"4He 1 2 4 He", Longest + " 0   ", "1n 1 0 1 n"}));

  // The line too long is answered with its error, and the lines after it are read.
  const std::string TooLong = "standard input: line 3: longer than 65536 bytes";
  // The overlong line is either followed by more lines or ends the input with no newline. Only in
  // the first case does a 1n row follow.
  for (const std::string& Last : {std::string("\n1n\n"), std::string("x")}) {
    const Finished Run = Lookup({"--format", "csv", "4He", "-"}, "56Fe\n\n" + Longest + "x" + Last);
    EXPECT_EQ(Run.Status, 2);
    EXPECT_EQ(Run.Err, "velkora-lookup: " + TooLong + "\n");
    const Lines Answered = Keys(Run.Out);
    // The overlong line gets a row with an empty query and found 0, and the status becomes 2.
    Lines Expected{"4He 1 2 4 He", "56Fe 1 26 56 Fe", " 0   "};
    if (Last != "x") Expected.push_back("1n 1 0 1 n");
    EXPECT_EQ(Answered, Expected);
    // Row 3 is that line's row, and its last field, the error, carries the same message as
    // standard error.
    EXPECT_EQ(CsvFields(CrLfLines(Run.Out).at(3)).back(), TooLong);
  }
}

TEST(ProgramTest, AnswersEachLineOfAPipeBeforeTheNextArrives) {
  // The program reads queries from a pipe, so each answer must be written out before the next line
  // is sent.
  PipedProgram Run({VELKORA_LOOKUP, {"--table", ShippedMasses, "--format", "csv", "-"}, "", {}});
  ASSERT_TRUE(Run.Write("56Fe\n"));
  // The row for 56Fe ends with its atomic-mass uncertainty and that value's estimated flag. Seeing
  // this suffix means the whole row has arrived.
  const std::string Iron = Run.ReadUntil("0.000000287,0\r\n", 5s);
  const Lines First = CrLfLines(Iron);
  ASSERT_EQ(First.size(), 2u) << Iron;
  EXPECT_TRUE(First[1].starts_with("56Fe,1,26,56,Fe,-60.607163,")) << First[1];

  // Two queries in one write. The reply must begin with Xx1's row, even though that query failed.
  ASSERT_TRUE(Run.Write("Xx1\n4He\n"));
  const std::string Next = Run.ReadUntil("4He,1,", 5s);
  EXPECT_TRUE(Next.starts_with("Xx1,0,")) << Next;
  EXPECT_NE(Next.find("\r\n4He,1,2,4,He,"), std::string::npos) << Next;

  // Closing input ends the queries. Wait then collects the exit status, which is 1 because of Xx1.
  Run.CloseInput();
  const Finished End = Run.Wait();
  EXPECT_EQ(End.Status, 1);
  EXPECT_EQ(End.Err, "velkora-lookup: Xx1: unknown element symbol \"Xx\"\n");
}

TEST(ProgramTest, JsonOfQueriesFromAPipeIsOneArray) {
  PipedProgram Run({VELKORA_LOOKUP, {"--table", ShippedMasses, "--format", "json", "-"}, "", {}});
  std::string Json;
  for (const char* Query : {"56Fe\n", "Fe-300\n", "\x1b[31mX\n"}) {
    ASSERT_TRUE(Run.Write(Query));
    // Each object must arrive as its own query is written. Waiting for "}" catches the object
    // without needing the end of the array.
    const std::string Answer = Run.ReadUntil("}", 5s);
    ASSERT_NE(Answer.find('}'), std::string::npos) << Json << Answer;
    Json += Answer;
  }
  Run.CloseInput();
  const Finished End = Run.Wait();
  // Wait's output after the input closes completes the text, and the joined pieces must parse as
  // one array.
  Json += End.Out;
  EXPECT_EQ(End.Status, 1);
  EXPECT_EQ(JqValues("[.[] | [.query, .found]]", Json),
            JsonValues(R"([["56Fe",true],["Fe-300",false],["\u001b[31mX",false]])"))
      << Json;
}

TEST(ProgramTest, ControlBytesAndInvalidUtf8OfAQueryAreWrittenEscaped) {
  // One query holds an escape sequence, the other a byte that is not valid UTF-8.
  const std::string Colour = "\x1b[31mX", Latin1 =
                                              "\xff"
                                              "Fe56";
  const Finished Text = Lookup({Colour, Latin1});
  EXPECT_EQ(Text.Status, 1);
  EXPECT_EQ(Text.Err,
            "velkora-lookup: \\x1b[31mX: not a nuclide name\n"
            "velkora-lookup: \\xffFe56: not a nuclide name\n");
  // Both queries fail, and neither is echoed to standard output in text format.
  EXPECT_EQ(Text.Out, "");  // text output names only what it found

  const Finished Csv = Lookup({"--format", "csv", Colour, Latin1});
  EXPECT_EQ(Csv.Err, Text.Err);
  const Lines Rows = CrLfLines(Csv.Out);
  ASSERT_EQ(Rows.size(), 3u);
  EXPECT_EQ(CsvFields(Rows[1])[0], "\\x1b[31mX");
  EXPECT_EQ(CsvFields(Rows[2])[0], "\\xffFe56");
  for (const Finished& Run : {Text, Csv}) {
    // No raw escape or 0xff byte may reach standard error or output. Both are written as \x
    // escapes.
    EXPECT_EQ(Run.Err.find('\x1b'), std::string::npos);
    EXPECT_EQ(Run.Out.find('\x1b'), std::string::npos);
    EXPECT_EQ(Run.Err.find('\xff'), std::string::npos);
  }

  // JSON escapes as JSON does: the control character as \u001b, the stray byte as U+FFFD.
  const Finished Json = Lookup({"--format", "json", Colour, Latin1});
  EXPECT_EQ(JqValues("[.[].query]", Json.Out), JsonValues("[\"\\u001b[31mX\",\"\xEF\xBF\xBD"
                                                          "Fe56\"]"));

  // The table path itself carries control bytes, and the error message escapes them the same way.
  const Finished Path = Lookup({"56Fe"}, "", "\x1b]0;title\x07.dat");
  EXPECT_EQ(Path.Status, 2);
  EXPECT_EQ(Path.Err, "velkora-lookup: \\x1b]0;title\\x07.dat: File not found\n");
}

TEST(ProgramTest, AFailedWriteOfHelpVersionOrAnswersIsReported) {
  for (const Lines& Arguments :
       {Lines{"--help"}, Lines{"--version"}, Lines{"--table", ShippedMasses, "56Fe"}}) {
    // The shell runs the program with its standard output on /dev/full, where every write fails.
    // "sh" becomes $0, so "$@" is the program and its arguments.
    Lines ShellWords{"-c", "exec \"$@\" >/dev/full", "sh", VELKORA_LOOKUP};
    ShellWords.insert(ShellWords.end(), Arguments.begin(), Arguments.end());
    const Finished Run = RunProgram({"/bin/sh", ShellWords, "", {}});
    // Help, version and answers all report the write failure with status 2.
    EXPECT_EQ(Run.Status, 2) << Arguments[0];
    EXPECT_EQ(Run.Err, "velkora-lookup: standard output: write error\n") << Arguments[0];
  }
}

}  // namespace
}  // namespace velkora
