// SPDX-License-Identifier: MIT
// The built velkora-lookup with the reaction tables: the twelve energies in each format, what a
// missing, unreadable or damaged table does, and agreement with the window's energy panel.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "lookup/ProgramRun.h"
#include "lookup/ShippedFiles.h"
#include "masstable/TestDoubles.h"
#include "platform/SystemFileInput.h"
#include "quantities/ReactionEnergies.h"
#include "window/Form1.h"
#include "window/Recorder.h"

namespace velkora {
namespace {

namespace fs = std::filesystem;
using testing_support::CsvFields;
using testing_support::ExpectAnswer;
using testing_support::Finished;
using testing_support::JqValues;
using testing_support::JsonValues;
using testing_support::LookupNaming;
using testing_support::ProgramIn;
using testing_support::Recorder;
using testing_support::RunProgram;
using testing_support::ShippedMasses;
using testing_support::ShippedNubase;
using testing_support::ShippedRct1;
using testing_support::ShippedRct2;
using testing_support::Split;
using testing_support::TemporaryDirectory;
using Lines = std::vector<std::string>;

const std::string Fixtures = VELKORA_LOOKUP_FIXTURES "/reactions/";

// Energy names in slot order. The JSON keys after the five mass values and the CSV header's three
// columns per energy, starting at column 20, must follow this order.
const Lines EnergyNames = {"neutron_separation_energy",
                           "proton_separation_energy",
                           "two_neutron_separation_energy",
                           "two_proton_separation_energy",
                           "alpha_decay_energy",
                           "double_beta_minus_decay_energy",
                           "electron_capture_proton_decay_energy",
                           "beta_minus_neutron_decay_energy",
                           "quadruple_beta_minus_decay_energy",
                           "d_alpha_reaction_energy",
                           "p_alpha_reaction_energy",
                           "n_alpha_reaction_energy"};

// The command on the shipped tables, each named.
Finished Lookup(std::vector<std::string> Arguments, std::string Input = "") {
  // Names all three shipped tables explicitly, so these tests do not depend on what lies beside
  // the program. The test's own arguments follow the table options.
  return LookupNaming({"--table", ShippedMasses, "--rct1", ShippedRct1, "--rct2", ShippedRct2},
                      std::move(Arguments), std::move(Input));
}

// Status 1 comes from "Xx1", which is not found. "56Fe" is still answered in full, so its object
// can be checked for key order and values.
TEST(ReactionProgramTest, JsonHasTheTwelveMembersAfterTheFiveInSlotOrder) {
  const Finished Run = Lookup({"--format", "json", "56Fe", "Xx1"});
  EXPECT_EQ(Run.Status, 1) << Run.Err;
  nlohmann::json Expected = nlohmann::json::array();
  for (const std::string& Name : EnergyNames) Expected.push_back(Name);
  // Keys 10 to 21 of the first object must be exactly the twelve energy names, in slot order.
  EXPECT_EQ(JqValues(".[0] | keys_unsorted[10:22]", Run.Out), nlohmann::json::array({Expected}));
  // The five mass values sit at keys 5 to 9, just before the energies.
  EXPECT_EQ(JqValues(".[0] | keys_unsorted[5:10]", Run.Out),
            JsonValues(R"(["mass_excess","binding_energy_per_nucleon","binding_energy",)"
                       R"("beta_decay_energy","atomic_mass"])"));
  // Each energy is an object of value, uncertainty and estimated. Q(4β⁻) of 56Fe is an estimate,
  // so its flag is true.
  EXPECT_EQ(JqValues("[.[0] | .neutron_separation_energy, .quadruple_beta_minus_decay_energy, "
                     ".n_alpha_reaction_energy]",
                     Run.Out),
            JsonValues(R"([{"value":11.1970596,"uncertainty":0.0002291,"estimated":false},)"
                       R"({"value":-35.217,"uncertainty":0.4,"estimated":true},)"
                       R"({"value":0.3268566,"uncertainty":0.0002748,"estimated":false}])"));
  // A query not found has no energies, as it has no masses.
  EXPECT_EQ(JqValues(".[1] | keys_unsorted", Run.Out), JsonValues(R"(["query","found","error"])"));
}

// Fe-300 is not in the table, so the run ends with status 1 but still writes a row for it.
TEST(ReactionProgramTest, CsvAppendsThreeColumnsPerEnergyAfterTheTwenty) {
  const Finished Run = Lookup({"--format", "csv", "4He", "56Fe", "Fe-300"});
  EXPECT_EQ(Run.Status, 1);
  const Lines Rows = Split(Run.Out, "\r\n");
  // Five pieces: the header, one row for each of the three queries, and what follows the last line
  // break.
  ASSERT_EQ(Rows.size(), 5u) << Run.Out;
  const Lines Header = Split(Rows[0], ",");
  // NUBASE's fourteen after the energies, the names of the values not calculable, the main
  // decay mode, the excitation energy's relation and text, the table's own symbol and the error.
  ASSERT_EQ(Header.size(), 20u + 36u + 14u + 1u + 1u + 2u + 1u + 1u);
  // Column 19 is the last mass column, so the energies start at column 20.
  EXPECT_EQ(Header[19], "atomic_mass_est");
  for (std::size_t Slot = 0; Slot < EnergyNames.size(); ++Slot) {
    EXPECT_EQ(Header[20 + 3 * Slot], EnergyNames[Slot]);
    EXPECT_EQ(Header[21 + 3 * Slot], EnergyNames[Slot] + "_unc");
    EXPECT_EQ(Header[22 + 3 * Slot], EnergyNames[Slot] + "_est");
  }
  // Not calculable: empty; 0 and -0 from the table: 0.
  EXPECT_EQ(Rows[1],
            "4He,1,2,4,He,2.42491587,0.00000015,0,7.0739156,0.0000002,0,28.2956624,0.0000008,0,"
            "-22.898274,0.212132,0,4.00260325413,0.00000000016,0,"
            "20.5776211,0.0000005,0,19.8138661,0.0000002,0,,,0,,,0,0,0,0,,,0,,,0,-34.313,2,1,"
            ",,0,0,0,0,0,0,0,0,0,0,stable,,,0,0+,IS=99.9998 2,99.9998,0.0002,,0,,0,,1,"
            "two_neutron_separation_energy two_proton_separation_energy "
            "double_beta_minus_decay_energy electron_capture_proton_decay_energy "
            "quadruple_beta_minus_decay_energy,,=,,,");
  // A found nuclide's row has the same 76 fields as the header.
  EXPECT_EQ(Split(Rows[2], ",").size(), 76u);
  // The last three energies of 56Fe are followed by the NUBASE half-life, "stable".
  EXPECT_NE(Rows[2].find(",5.6618904,0.0010371,0,-1.0527583,0.0004003,0,0.3268566,"
                         "0.0002748,0,stable,"),
            std::string::npos)
      << Rows[2];
  // Four fields (query, found = 0, Z, A) and 72 commas give 76 fields, all empty after A.
  EXPECT_EQ(Rows[3], "Fe-300,0,26,300" + std::string(72, ','));
}

// Plain text output. Energies follow a blank line after the five values, and "#" marks the
// estimate Q(4β⁻) on both its value and its uncertainty. The closing note line appears because an
// estimate was printed.
TEST(ReactionProgramTest, TextShowsTheEnergiesUnderTheFiveValues) {
  const Finished Run = Lookup({"Fe-56"});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_EQ(Run.Err, "");
  EXPECT_EQ(Run.Out,
            "56Fe (Z = 26, A = 56)\n"
            "  Mass excess                 -60.607163     ± 0.000268     MeV\n"
            "  Binding energy per nucleon    8.7903563    ± 0.0000048    MeV\n"
            "  Binding energy              492.2599528    ± 0.0002688    MeV\n"
            "  Beta-decay energy            -4.5666455    ± 0.0004104    MeV\n"
            "  Atomic mass                  55.934935537  ± 0.000000287  u\n"
            "\n"
            "  S(n)     11.1970596  ± 0.0002291  MeV\n"
            "  S(p)     10.1835922  ± 0.000157   MeV\n"
            "  S(2n)    20.495184   ± 0.0002766  MeV\n"
            "  S(2p)    18.2497262  ± 0.0002737  MeV\n"
            "  Q(α)     -7.6125711  ± 0.0002754  MeV\n"
            "  Q(2β⁻)   -6.6995143  ± 0.0003154  MeV\n"
            "  Q(εp)   -12.7858106  ± 0.0003309  MeV\n"
            "  Q(β⁻n)  -14.648485   ± 0.0003395  MeV\n"
            "  Q(4β⁻)  -35.217#     ± 0.4#       MeV\n"
            "  Q(d,α)    5.6618904  ± 0.0010371  MeV\n"
            "  Q(p,α)   -1.0527583  ± 0.0004003  MeV\n"
            "  Q(n,α)    0.3268566  ± 0.0002748  MeV\n"
            "\n"
            "  Half-life        stable\n"
            "  Spin and parity  0+\n"
            "  Abundance        91.754(106) %\n"
            "\n"
            "  Other states  Excitation energy  Half-life  Spin and parity  Decay modes\n"
            "  56iFe         11503.7 ± 0.3 keV             3+ T=3\n"
            "\n"
            "# estimated (not experimental) value\n");
}

// The --all JSON is checked as a whole by a jq program rather than entry by entry.
TEST(ReactionProgramTest, EveryNuclideOfAllHasItsEnergiesAndNamesThroughDashGiveTheSame) {
  const Finished All = Lookup({"--all", "--format", "json"});
  ASSERT_EQ(All.Status, 0) << All.Err;
  // Each energy either has three keys, or has four with not_calculable true and null value and
  // uncertainty. The flag is always boolean, and an estimate always has a value. Every entry has
  // 33 keys, and keys 10 to 21 must all pass this check.
  const std::string Shape = R"jq(
      def energy: ((keys == ["estimated", "uncertainty", "value"]) or
                   (keys == ["estimated", "not_calculable", "uncertainty", "value"] and
                    .not_calculable == true and .value == null and .uncertainty == null)) and
                  (.estimated | type == "boolean") and
                  ([.value, .uncertainty] | all(type == "number" or type == "null")) and
                  (.estimated == false or .value != null);
      length == 3558 and all(.[]; (keys_unsorted | length) == 33 and
                                  ([to_entries[10:22][].value] | all(energy))) and
      ([.[] | select(.neutron_separation_energy.value != null)] | length) > 3000 and
      ([.[] | select(.alpha_decay_energy.estimated)] | length) > 0
  )jq";
  // jq -e prints the last result, and its exit status follows it, so "true" means every condition
  // held.
  const Finished Checked = RunProgram({"/usr/bin/jq", {"-e", Shape}, All.Out, {}});
  EXPECT_EQ(Checked.Out, "true\n") << Checked.Err;

  // The single query's object is the one --all lists.
  const Finished Iron = Lookup({"--format", "json", "56Fe"});
  // The object for "56Fe" in --all output must equal the one-query answer exactly.
  EXPECT_EQ(JqValues(R"(.[] | select(.query == "56Fe"))", All.Out), JqValues(".[0]", Iron.Out));

  const Finished Csv = Lookup({"--all", "--format", "csv"});
  std::string Names;
  const Lines Rows = Split(Csv.Out, "\r\n");
  // Skips the header, Rows[0], and the last piece of the split. It collects each row's first
  // field, the query as --all wrote it.
  for (std::size_t Row = 1; Row + 1 < Rows.size(); ++Row)
    Names += Rows[Row].substr(0, Rows[Row].find(',')) + "\n";
  // "-" reads the queries from standard input, one per line. Feeding back the names --all wrote
  // must reproduce its CSV byte for byte.
  const Finished Dash = Lookup({"--format", "csv", "-"}, Names);
  EXPECT_EQ(Dash.Status, 0) << Dash.Err;
  EXPECT_EQ(Dash.Out, Csv.Out);
}

// ---- tables beside a copy of the program ----

enum class Source {
  Missing,
  Rct1,
  Rct2,
  Older1,
  Older2,
  Damaged2,
  OutOfOrder1,
  StrayKey1,
  NoRecords1,
  Folder,
  Locked,
  TooLong
};

// One fault scenario: what lies beside the program as each reaction table, the arguments, and the
// expected answer.
struct FaultCase {
  std::string Name;
  Source First, Second;  // ReactionTable1.dat and ReactionTable2.dat beside the program
  Lines Arguments;       // "DIR" stands for the program's directory
  testing_support::FaultAnswer Answer;  // its status, standard error ("DIR" as above) and JSON
};

// Puts the table of Kind at Path; true when it must be read unprivileged.
bool Place(Source Kind, const std::string& Path) {
  // std::filesystem::copy_file fails if the target exists. Each case places into a fresh temporary
  // directory, so the target never does.
  const auto Copy = [&Path](const std::string& From) { fs::copy_file(From, Path); };
  switch (Kind) {
    case Source::Missing:
      return false;
    case Source::Rct1:
      Copy(Fixtures + "rct1-2020.dat");
      return false;
    case Source::Rct2:
      Copy(Fixtures + "rct2-2020.dat");
      return false;
    case Source::Older1:
      Copy(Fixtures + "rct1-2016.dat");
      return false;
    case Source::Older2:
      Copy(Fixtures + "rct2-2016.dat");
      return false;
    case Source::Damaged2:
      Copy(Fixtures + "rct2-damaged.dat");
      return false;
    case Source::OutOfOrder1:
      Copy(Fixtures + "rct1-out-of-order.dat");
      return false;
    case Source::StrayKey1:
      Copy(Fixtures + "rct1-stray-in-key.dat");
      return false;
    case Source::NoRecords1:
      Copy(Fixtures + "rct1-no-records.dat");
      return false;
    case Source::Folder:
      // A directory at the table's path, so opening it as a file reports "is a directory".
      fs::create_directory(Path);
      return false;
    case Source::Locked:
      Copy(Fixtures + "rct1-2020.dat");
      ::chmod(Path.c_str(), 0);
      return true;
    case Source::TooLong:
      std::ofstream(Path) << "header\n" << std::string(70000, ' ') << "\n";
      return false;
  }
  // Reached only for a value outside the listed enumerators.
  return false;
}

class ReactionTableFaultTest : public testing::TestWithParam<FaultCase> {};

// Each case builds its own directory: the program, the shipped mass and NUBASE tables, and the two
// reaction tables chosen by the case.
TEST_P(ReactionTableFaultTest, StatusMessagesAndWhatIsPrinted) {
  const FaultCase& Case = GetParam();
  TemporaryDirectory Directory;
  const std::string& Dir = Directory.Path();
  const std::string Program = ProgramIn(VELKORA_LOOKUP, Dir);
  fs::copy_file(ShippedMasses, Dir + "/MassTable.dat");
  fs::copy_file(ShippedNubase, Dir + "/NubaseTable.dat");
  // Either table may be the locked one, so the unprivileged flag is set if either Place call
  // returned true.
  const bool FirstLocked = Place(Case.First, Dir + "/ReactionTable1.dat");
  const bool SecondLocked = Place(Case.Second, Dir + "/ReactionTable2.dat");
  ExpectAnswer(Program, Dir, Case.Arguments, FirstLocked || SecondLocked, Case.Answer);
}

// One value from each table: S(2n) turns null when ReactionTable1.dat is missing, S(n) when
// ReactionTable2.dat's 56Fe record is damaged.
const std::string Energies =
    "[.[] | [.query, .neutron_separation_energy.value, "
    ".two_neutron_separation_energy.value]]";

// Status 2 marks a table that cannot be used or holds a bad record; output may still be printed. A
// missing default table only warns. Status 1 comes from an unfound query, as in BothMissing. Each
// instance is named by its Name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReactionTableFaultTest,
    testing::Values(
        FaultCase{"BothTables",
                  Source::Rct1,
                  Source::Rct2,
                  {"56Fe", "12C"},
                  {0, "", Energies, R"([["56Fe",11.1970596,20.495184],["12C",null,null]])"}},
        FaultCase{"OlderLayoutOfAnotherEvaluation",
                  Source::Older1,
                  Source::Older2,
                  {"56Fe"},
                  {0,
                   "velkora-lookup: warning: MassTable.dat is AME2020, ReactionTable1.dat is "
                   "AME2016\n"
                   "velkora-lookup: warning: MassTable.dat is AME2020, ReactionTable2.dat is "
                   "AME2016\n",
                   Energies, R"([["56Fe",11.19706,20.49518]])"}},
        FaultCase{"BothMissing",
                  Source::Missing,
                  Source::Missing,
                  {"56Fe", "Fe-300"},
                  {1,
                   "velkora-lookup: DIR/ReactionTable1.dat: File not found; no reaction energies\n"
                   "velkora-lookup: DIR/ReactionTable2.dat: File not found; no reaction energies\n"
                   "velkora-lookup: Fe-300: not in the table (Z = 26, A = 300)\n",
                   Energies + " | .[0]", R"(["56Fe",null,null])"}},
        FaultCase{
            "FirstMissing",
            Source::Missing,
            Source::Rct2,
            {"56Fe"},
            {0, "velkora-lookup: DIR/ReactionTable1.dat: File not found; no reaction energies\n",
             Energies, R"([["56Fe",11.1970596,null]])"}},
        FaultCase{"NamedMissing",
                  Source::Rct1,
                  Source::Rct2,
                  {"--rct2", "DIR/none.dat", "56Fe"},
                  {2, "velkora-lookup: DIR/none.dat: File not found\n", "", ""}},
        // The tables named are read, and those beside the program not even opened.
        FaultCase{"NamedInsteadOfTheDefault",
                  Source::Locked,
                  Source::Folder,
                  {"--rct1", VELKORA_LOOKUP_FIXTURES "/reactions/rct1-2020.dat", "--rct2",
                   VELKORA_LOOKUP_FIXTURES "/reactions/rct2-2020.dat", "3H"},
                  {0, "", Energies, R"([["3H",6.2572301,8.4817963]])"}},
        FaultCase{"Unreadable",
                  Source::Locked,
                  Source::Rct2,
                  {"56Fe"},
                  {2, "velkora-lookup: DIR/ReactionTable1.dat: Permission denied\n", "", ""}},
        FaultCase{"AFolder",
                  Source::Rct1,
                  Source::Folder,
                  {"56Fe"},
                  {2,
                   "velkora-lookup: DIR/ReactionTable2.dat: Path/File access error: "
                   "DIR/ReactionTable2.dat is a directory\n",
                   "", ""}},
        // The record out of order spoils only what a search would reach it for.
        FaultCase{"OutOfOrder",
                  Source::OutOfOrder1,
                  Source::Rct2,
                  {"56Fe", "130I"},
                  {2,
                   "velkora-lookup: DIR/ReactionTable1.dat: line 10: A = 4 after A = 56: records "
                   "out of order\n",
                   Energies, R"([["56Fe",11.1970596,20.495184],["130I",6.50033,null]])"}},
        // A stray letter in Fe-56's Z: its record is damaged, not a line that is no record.
        FaultCase{"StrayLetterInKey",
                  Source::StrayKey1,
                  Source::Rct2,
                  {"56Fe", "130I"},
                  {2,
                   "velkora-lookup: DIR/ReactionTable1.dat: line 10: the record's Z, A or symbol "
                   "cannot be read: \"56 Fe  2x\"\n",
                   Energies, R"([["56Fe",11.1970596,null],["130I",6.50033,15.340794]])"}},
        FaultCase{"NoRecords",
                  Source::NoRecords1,
                  Source::Rct2,
                  {"56Fe"},
                  {2, "velkora-lookup: DIR/ReactionTable1.dat: no nuclide records\n", "", ""}},
        FaultCase{"LineTooLong",
                  Source::Rct1,
                  Source::TooLong,
                  {"56Fe"},
                  {2, "velkora-lookup: DIR/ReactionTable2.dat: Line too long: line 2\n", "", ""}},
        // The damaged record spoils its own table's energies of its own nuclide only.
        FaultCase{
            "DamagedRecordAnswered",
            Source::Rct1,
            Source::Damaged2,
            {"4He", "56Fe", "3H"},
            {2,
             "velkora-lookup: DIR/ReactionTable2.dat: line 10: The record of Z = 26, A = 56 "
             "is damaged: S(p) \"1O183.5922\"\n",
             Energies,
             R"([["4He",20.5776211,null],["56Fe",null,20.495184],["3H",6.2572301,8.4817963]])"}},
        FaultCase{"DamagedRecordNotAsked",
                  Source::Rct1,
                  Source::Damaged2,
                  {"4He"},
                  {0, "", Energies, R"([["4He",20.5776211,null]])"}}),
    [](const testing::TestParamInfo<FaultCase>& Info) { return Info.param.Name; });

// ---- agreement with the window ----

// One energy as shown: its text ("Not Calculable" included, "#" after an estimate), its
// uncertainty ("± 0.4#") and unit; all empty when nothing is shown.
struct EnergyShown {
  // Three strings compared as a whole, so a stray "#" or unit shows up as a mismatch.
  std::string Value, Uncertainty, Unit;
  friend bool operator==(const EnergyShown&, const EnergyShown&) = default;
  // Quotes each field so that empty fields are visible in failure messages.
  friend std::ostream& operator<<(std::ostream& Out, const EnergyShown& E) {
    return Out << '"' << E.Value << "\" \"" << E.Uncertainty << "\" \"" << E.Unit << '"';
  }
};

struct PanelShown {
  // Both arrays are indexed by reaction slot, in the same order as EnergyNames.
  std::array<EnergyShown, ReactionSlotCount> Energies;
  std::array<std::string, ReactionSlotCount> Csv;  // value,uncertainty,estimate
  bool Note = false;  // the window's estimate note; the command's closing line
  friend bool operator==(const PanelShown&, const PanelShown&) = default;
  friend std::ostream& operator<<(std::ostream& Out, const PanelShown& P) {
    // Prints each slot with its label, so a failing comparison shows which energy differs.
    for (int Slot = 0; Slot < ReactionSlotCount; ++Slot)
      Out << "\n  " << ReactionEnergies[Slot].Label << ": " << P.Energies[Slot] << " csv "
          << P.Csv[Slot];
    return Out << (P.Note ? "\n  note" : "");
  }
};

// What the window's Find shows on its panel, written as the command writes it.
PanelShown FindInWindow(const std::string& Directory, NuclideKey Key) {
  // The Recorder stands in for all five window parts passed to Form1. It records texts, colours,
  // tooltips, visibility and log entries.
  Recorder Window;
  SystemFileInput Files(Directory);
  Form1 Form({Window, Window, Window, Window, Window, Files});
  // The form is loaded before Z and A are typed and Find is pressed, the order a user would
  // follow.
  Form.WindowLoading();
  Window.Texts[{ControlName::txtZ, 0}] = std::to_string(Key.Z);
  Window.Texts[{ControlName::txtA, 0}] = std::to_string(Key.A);
  Form.FindButtonPressed();
  for (const std::string& Entry : Window.Log)
    EXPECT_EQ(Entry.find(": "), std::string::npos) << "a message: " << Entry;
  EXPECT_EQ(Window.Energies->Status.Text, "");
  PanelShown Shown;
  for (int Slot = 0; Slot < ReactionSlotCount; ++Slot) {
    const std::string Text = Window.Energies->Energies[Slot].Text;
    // Red text is what marks an estimate on the panel.
    const bool Estimated = Window.Energies->Energies[Slot].Colour == Red;
    const std::string Tip = Split(Window.Energies->Energies[Slot].ToolTip, "\r\n")[0];
    // "Not Calculable" is shown as text, but the command gives it neither a "#", a unit, nor a CSV
    // value.
    const bool Calculable = !Text.empty() && Text != "Not Calculable";
    const std::string Mark = Estimated ? "#" : "";
    std::string Uncertainty;  // "0.4", from "± 0.4 MeV"
    if (Tip.starts_with("± ") && Tip.ends_with(" MeV"))
      Uncertainty = Tip.substr(3, Tip.size() - 3 - 4);
    EnergyShown& E = Shown.Energies[Slot];
    // Rebuilds the command's text form: the "#" is appended only to a calculable value.
    if (!Text.empty()) E.Value = Text + (Calculable ? Mark : "");
    if (!Uncertainty.empty()) E.Uncertainty = "± " + Uncertainty + Mark;
    if (Calculable) E.Unit = "MeV";
    // Builds the CSV triple: an empty value unless calculable, the uncertainty, then 1 or 0 for
    // the estimate flag.
    Shown.Csv[Slot] = (Calculable ? Text : "") + "," + Uncertainty + (Estimated ? ",1" : ",0");
  }
  // The panel's estimate note must appear exactly when the command prints its closing note line.
  Shown.Note = Window.Visible[{ControlName::Label7, 0}];
  return Shown;
}

// The command's energies: the rows of the text block after the blank line, and the CSV row.
PanelShown FromCommand(const std::string& Text, const std::string& CsvRow) {
  // Parses the command's text and CSV into the same shape FindInWindow builds, so one equality
  // compares them.
  PanelShown Shown;
  std::map<std::string, EnergyShown> Rows;
  const Lines TextLines = Split(Text, "\n");
  // The first empty line ends the five mass values. The energy rows run from just after it to the
  // next empty line.
  auto Line = std::find(TextLines.begin(), TextLines.end(), "");
  for (++Line; Line != TextLines.end() && !Line->empty(); ++Line) {
    std::istringstream Words(*Line);
    std::string Label, Word;
    Words >> Label;
    // Rows are keyed by their label word, such as "S(n)", and later matched to ReactionEnergies
    // labels.
    EnergyShown& E = Rows[Label];
    Words >> E.Value;
    // "Not Calculable" is two words, so the second is joined back onto the value.
    if (E.Value == "Not") {
      Words >> Word;
      E.Value += " " + Word;
    }
    // The word after "±" is the uncertainty, with any "#" kept. Any other word is taken as the
    // unit.
    while (Words >> Word) {
      if (Word == "±") {
        Words >> Word;
        E.Uncertainty = "± " + Word;
      } else {
        E.Unit = Word;
      }
    }
  }
  // The query may be quoted and hold a comma; the energies follow the twenty fields of the masses.
  const Lines Fields = Split("q" + CsvRow.substr(CsvRow.find("\",") + 1), ",");
  for (int Slot = 0; Slot < ReactionSlotCount; ++Slot) {
    // A label the text lacks leaves the slot empty, matching a panel that shows nothing.
    const auto Row = Rows.find(std::string(ReactionEnergies[Slot].Label));
    if (Row != Rows.end()) Shown.Energies[Slot] = Row->second;
    // Slot 0 reads fields 20 to 22 and slot 11 reads fields 53 to 55. at() fails loudly on a short
    // row.
    const std::size_t Field = 20 + 3 * static_cast<std::size_t>(Slot);
    Shown.Csv[Slot] = Fields.at(Field) + "," + Fields.at(Field + 1) + "," + Fields.at(Field + 2);
  }
  // Only the text output carries this note, as its last line.
  Shown.Note = Text.ends_with("# estimated (not experimental) value\n");
  return Shown;
}

// Compares the window and the command on the same shipped tables, read from the same directory.
TEST(ReactionWindowAgreementTest, CommandShowsThePanelsTextsForTheSameNuclides) {
  TemporaryDirectory Directory;
  const std::string& Dir = Directory.Path();
  fs::copy_file(ShippedMasses, Dir + "/MassTable.dat");
  fs::copy_file(ShippedRct1, Dir + "/ReactionTable1.dat");
  fs::copy_file(ShippedRct2, Dir + "/ReactionTable2.dat");
  fs::copy_file(ShippedNubase, Dir + "/NubaseTable.dat");
  // The command reads the tables beside itself, as the window does.
  const std::string Program = Dir + "/velkora-lookup";
  // The copy reads the tables beside itself, since no table options are given below.
  fs::copy_file(VELKORA_LOOKUP, Program);

  const NuclideKey Nuclides[] = {{26, 56},  {2, 4},     {1, 3}, {53, 130},
                                 {52, 105}, {118, 295}, {0, 1}};
  int Estimates = 0, NotCalculable = 0, Shown = 0;
  // Queries are written as "Z,A", the form the window's two fields give.
  for (const NuclideKey Key : Nuclides) {
    const std::string Query = std::to_string(Key.Z) + "," + std::to_string(Key.A);
    // NO_COLOR is set for the text run, whose words are parsed by FromCommand.
    const Finished Text = RunProgram({Program, {Query}, "", {{"NO_COLOR", "1"}}});
    const Finished Csv = RunProgram({Program, {"--format", "csv", Query}, "", {}});
    ASSERT_EQ(Text.Status, 0) << Text.Err;
    ASSERT_EQ(Csv.Status, 0) << Csv.Err;
    EXPECT_EQ(Text.Err + Csv.Err, "");
    const PanelShown Window = FindInWindow(Dir, Key);
    // Split(...).at(1) is the first data row, after the CSV header.
    EXPECT_EQ(FromCommand(Text.Out, Split(Csv.Out, "\r\n").at(1)), Window) << Query;
    for (const EnergyShown& E : Window.Energies) {
      // These counts are taken from the window side, to confirm the nuclides cover estimates, "Not
      // Calculable" and shown values.
      Estimates += E.Value.ends_with("#");
      NotCalculable += E.Value == "Not Calculable";
      Shown += !E.Value.empty();
    }
  }
  // Without these checks, nuclides lacking estimates or "Not Calculable" values could pass while
  // leaving those paths unexercised.
  EXPECT_GT(Estimates, 0);
  EXPECT_GT(NotCalculable, 0);
  EXPECT_GT(Shown, 0);
}

}  // namespace
}  // namespace velkora
