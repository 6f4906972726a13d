// SPDX-License-Identifier: MIT
// The built velkora-lookup with NUBASE's file: its members in each format, states named, what a
// missing, unreadable or damaged file does, and agreement with the window's NUBASE group.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

#include "lookup/NubaseReport.h"
#include "lookup/ProgramRun.h"
#include "lookup/ShippedFiles.h"
#include "masstable/TestDoubles.h"
#include "nubase/NubaseFile.h"
#include "nubase/NubaseRecord.h"
#include "numeric/NumericText.h"
#include "platform/SystemFileInput.h"
#include "window/Form1.h"
#include "window/NubasePanel.h"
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

// The directory of the NUBASE fixture files, with its trailing slash, so a file's name can be
// appended.
const std::string Fixtures = VELKORA_LOOKUP_FIXTURES "/nubase/";

// The command on the shipped files, each named.
Finished Lookup(std::vector<std::string> Arguments, std::string Input = "") {
  // All four files are named explicitly, so the answer depends on the shipped files and not on
  // what lies beside the program.
  return LookupNaming({"--table", ShippedMasses, "--rct1", ShippedRct1, "--rct2", ShippedRct2,
                       "--nubase", ShippedNubase},
                      std::move(Arguments), std::move(Input));
}

// ---- the members of each answer ----

struct MembersCase {
  // A query and the NUBASE members its JSON answer must hold.
  std::string Name;
  std::string Query;
  std::string Expected;  // the NUBASE members, and "states" where the answer has it
};

class NubaseMembersTest : public testing::TestWithParam<MembersCase> {};

// jq keeps the symbol and NUBASE's members. "states" is added only when the answer has it, because
// an answer for a state has no list. The whole answer must equal one parsed object.
TEST_P(NubaseMembersTest, AsTheFileGivesThem) {
  const Finished Run = Lookup({"--format", "json", GetParam().Query});
  ASSERT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_EQ(Run.Err, "");
  EXPECT_EQ(
      JqValues(".[0] | {symbol, half_life, spin_parity, decay_modes, main_decay_mode, abundance, "
               "excitation_energy, state, exists, ordering_uncertain, ordering_reversed} + "
               "(if has(\"states\") then {states} else {} end)",
               Run.Out),
      nlohmann::json::array({nlohmann::json::parse(GetParam().Expected)}))
      << Run.Out;
}

// The file's lines, for the reader of the expectations:
// 003 0010   3H      14949.81090    0.00008   12.32   y 0.02   1/2+*   B-=100
// 056 0260   56Fe   -60607.16       0.27      stbl              0+      IS=91.754 106
// 056 0268   56Fe i -49103.5   0.4   11503.7   0.3             3+ T=3
// 099 0430   99Tc   -87327.9        0.9       211.1   ky 1.2    9/2+*   B-=100
// 099 0431   99Tc m -87185.2   0.9   142.6836   0.0011   6.0066 h 0.0002   1/2-*   IT~100;B-=0.0037
// 6 178 0722   178Hfn -49989.3   1.4   2446.09   0.08   31 y 1   16+   IT=100 043 0140   43Si
// 24330#   400#   30# ms >260ns   3/2-#   B- ?;B-n ?;B-2n ? 003 0030   3Li     28670#   2000#
// p-unst   3/2-#   p ? 114 0492   114Inn -88067.9   0.3   501.948   0.003   43.1 ms 0.6   8-
// IT=100[gs=0,m=100] A year is 365.2422 days: 31556926.08 s.
const std::string NoState =
    R"("excitation_energy": {"value": 0, "uncertainty": null, "estimated": false,)"
    R"( "relation": "=", "text": null}, "state": "",)"
    R"( "exists": true, "ordering_uncertain": false, "ordering_reversed": false)";
// Closes an object after the three flags of an existing state with no order mark.
const std::string Unmarked =
    R"(, "exists": true, "ordering_uncertain": false, "ordering_reversed": false})";
// 6.0066 h × 3600 is 21623.76 s, and 0.0002 h is 0.72 s. The B- uncertainty "6" falls on the last
// digit of 0.0037, giving 0.0006. 142.6836 ± 0.0011 keV becomes 0.1426836 ± 0.0000011 MeV.
const std::string Isomer99Tc =
    R"({"half_life": {"text": "6.0066 h", "seconds": 21623.76, "uncertainty_seconds": 0.72,)"
    R"( "relation": "=", "uncertainty_text": "0.0002", "estimated": false, "stable": false},)"
    R"( "spin_parity": {"text": "1/2-*", "measured": true, "estimated": false},)"
    R"( "decay_modes": [{"mode": "IT", "relation": "~", "intensity": 100, "uncertainty": null,)"
    R"( "estimated": false}, {"mode": "B-", "relation": "=", "intensity": 0.0037,)"
    R"( "uncertainty": 0.0006, "estimated": false}], "main_decay_mode": "IT", "abundance": null,)"
    R"( "excitation_energy": {"value": 0.1426836, "uncertainty": 0.0000011, "estimated": false,)"
    R"( "relation": "=", "text": "142.6836"},)"
    R"( "state": "m")" +
    Unmarked;

INSTANTIATE_TEST_SUITE_P(
    Cases, NubaseMembersTest,
    testing::Values(
        MembersCase{
            "Tritium", "3H",
            R"({"symbol": "H", "half_life": {"text": "12.32 y", "seconds": 388781329.3056,)"
            R"( "uncertainty_seconds": 631138.5216, "relation": "=", "uncertainty_text": "0.02",)"
            R"( "estimated": false, "stable": false},)"
            R"( "spin_parity": {"text": "1/2+*", "measured": true, "estimated": false},)"
            R"( "decay_modes": [{"mode": "B-", "relation": "=", "intensity": 100,)"
            R"( "uncertainty": null, "estimated": false}],)"
            R"( "main_decay_mode": "B-", "abundance": null, )" +
                NoState + R"(, "states": []})"},
        MembersCase{
            "StableIronWithItsAbundanceAndAnalogueState", "Fe-56",
            R"({"symbol": "Fe", "half_life": {"text": "stable", "seconds": null,)"
            R"( "uncertainty_seconds": null, "relation": null, "uncertainty_text": null,)"
            R"( "estimated": false, "stable": true},)"
            R"( "spin_parity": {"text": "0+", "measured": false, "estimated": false},)"
            R"( "decay_modes": [],)"
            R"( "main_decay_mode": null, "abundance": {"value": 91.754, "uncertainty": 0.106}, )" +
                NoState +
                R"(, "states": [{"name": "56iFe", "half_life": null,)"
                R"( "spin_parity": {"text": "3+ T=3", "measured": false, "estimated": false},)"
                R"( "decay_modes": [],)"
                R"( "main_decay_mode": null, "abundance": null, "excitation_energy":)"
                R"( {"value": 11.5037, "uncertainty": 0.0003, "estimated": false, "relation": "=",)"
                R"( "text": "11503.7"},)"
                R"( "state": "i")" +
                Unmarked + "]}"},
        MembersCase{
            "TechnetiumWithItsIsomer", "99Tc",
            R"({"symbol": "Tc", "half_life": {"text": "211.1 ky", "seconds": 6661667095488,)"
            R"( "uncertainty_seconds": 37868311296, "relation": "=", "uncertainty_text": "1.2",)"
            R"( "estimated": false, "stable": false},)"
            R"( "spin_parity": {"text": "9/2+*", "measured": true, "estimated": false},)"
            R"( "decay_modes": [{"mode": "B-", "relation": "=", "intensity": 100,)"
            R"( "uncertainty": null, "estimated": false}],)"
            R"( "main_decay_mode": "B-", "abundance": null, )" +
                NoState + R"(, "states": [{"name": "99mTc", )" + Isomer99Tc.substr(1) + "]}"},
        // The state's own members, and no list of states.
        MembersCase{"TechnetiumIsomer", "99mTc", R"({"symbol": "Tc", )" + Isomer99Tc.substr(1)},
        MembersCase{
            "SecondIsomerOfHafnium", "178nHf",
            R"({"symbol": "Hf", "half_life": {"text": "31 y", "seconds": 978264708.48,)"
            R"( "uncertainty_seconds": 31556926.08, "relation": "=", "uncertainty_text": "1",)"
            R"( "estimated": false, "stable": false},)"
            R"( "spin_parity": {"text": "16+", "measured": false, "estimated": false},)"
            R"( "decay_modes": [{"mode": "IT", "relation": "=", "intensity": 100,)"
            R"( "uncertainty": null, "estimated": false}],)"
            R"( "main_decay_mode": "IT", "abundance": null,)"
            R"( "excitation_energy": {"value": 2.44609, "uncertainty": 0.00008,)"
            R"( "estimated": false, "relation": "=", "text": "2446.09"}, "state": "n")" +
                Unmarked},
        // An estimate, and a limit with its own unit where the uncertainty stands.
        MembersCase{
            "EstimatedHalfLifeWithALimit", "43Si",
            R"({"symbol": "Si", "half_life": {"text": "30 ms", "seconds": 0.03,)"
            R"( "uncertainty_seconds": null, "relation": "=", "uncertainty_text": ">260ns",)"
            R"( "estimated": true, "stable": false},)"
            R"( "spin_parity": {"text": "3/2-#", "measured": false, "estimated": true},)"
            R"( "decay_modes": [{"mode": "B-", "relation": "?", "intensity": null,)"
            R"( "uncertainty": null, "estimated": false}, {"mode": "B-n", "relation": "?",)"
            R"( "intensity": null, "uncertainty": null, "estimated": false}, {"mode": "B-2n",)"
            R"( "relation": "?", "intensity": null, "uncertainty": null, "estimated": false}],)"
            R"( "main_decay_mode": "B-", "abundance": null, )" +
                NoState + R"(, "states": []})"},
        MembersCase{
            "ParticleUnstable", "3Li",
            R"({"symbol": "Li", "half_life": {"text": "particle unstable", "seconds": null,)"
            R"( "uncertainty_seconds": null, "relation": null, "uncertainty_text": null,)"
            R"( "estimated": false, "stable": false},)"
            R"( "spin_parity": {"text": "3/2-#", "measured": false, "estimated": true},)"
            R"( "decay_modes": [{"mode": "p", "relation": "?", "intensity": null,)"
            R"( "uncertainty": null, "estimated": false}],)"
            R"( "main_decay_mode": "p", "abundance": null, )" +
                NoState + R"(, "states": []})"},
        // Kept as far as it reads, and as printed.
        MembersCase{"DecayEntryOutsideTheGrammar", "114nIn",
                    R"({"symbol": "In", "half_life": {"text": "43.1 ms", "seconds": 0.0431,)"
                    R"( "uncertainty_seconds": 0.0006, "relation": "=", "uncertainty_text": "0.6",)"
                    R"( "estimated": false, "stable": false},)"
                    R"( "spin_parity": {"text": "8-", "measured": false, "estimated": false},)"
                    R"( "decay_modes": [{"mode": "IT", "relation": null, "intensity": null,)"
                    R"( "uncertainty": null, "estimated": false, "text": "IT=100[gs=0,m=100]"}],)"
                    R"( "main_decay_mode": "IT",)"
                    R"( "abundance": null, "excitation_energy": {"value": 0.501948,)"
                    R"( "uncertainty": 0.000003, "estimated": false, "relation": "=",)"
                    R"( "text": "501.948"}, "state": "n")" +
                        Unmarked},
        // NUBASE marks the order of ground state and isomer uncertain and reversed with
        // respect to ENSDF; the state itself, and in its ground state's list.
        MembersCase{"IsomerOfCobaltInReversedOrder", "70mCo",
                    R"({"symbol": "Co", "half_life": {"text": "112 ms", "seconds": 0.112,)"
                    R"( "uncertainty_seconds": 0.007, "relation": "=", "uncertainty_text": "7",)"
                    R"( "estimated": false, "stable": false},)"
                    R"j( "spin_parity": {"text": "(7-)", "measured": false, "estimated": false},)j"
                    R"( "decay_modes": [{"mode": "B-", "relation": "=", "intensity": 100,)"
                    R"( "uncertainty": null, "estimated": false}, {"mode": "IT", "relation": "?",)"
                    R"( "intensity": null, "uncertainty": null, "estimated": false},)"
                    R"( {"mode": "B-n", "relation": "?", "intensity": null, "uncertainty": null,)"
                    R"( "estimated": false}, {"mode": "B-2n", "relation": "?", "intensity": null,)"
                    R"( "uncertainty": null, "estimated": false}],)"
                    R"( "main_decay_mode": "B-", "abundance": null,)"
                    R"( "excitation_energy": {"value": 0.200, "uncertainty": 0.200,)"
                    R"( "estimated": true, "relation": "=", "text": "200#"}, "state": "m", "exists": true,)"
                    R"( "ordering_uncertain": true, "ordering_reversed": true})"},
        // Gone too soon to be timed: the limit in the uncertainty's columns is the half-life.
        MembersCase{"HalfLifeOnlyALimit", "18B",
                    R"({"symbol": "B", "half_life": {"text": "<26 ns", "seconds": 0.000000026,)"
                    R"( "uncertainty_seconds": null, "relation": "<", "uncertainty_text": null,)"
                    R"( "estimated": false, "stable": false},)"
                    R"j( "spin_parity": {"text": "(2-)", "measured": false, "estimated": false},)j"
                    R"( "decay_modes": [{"mode": "n", "relation": "=", "intensity": 100,)"
                    R"( "uncertainty": null, "estimated": false}],)"
                    R"( "main_decay_mode": "n", "abundance": null, )" +
                        NoState + R"(, "states": []})"},
        // Reported, but not existing.
        MembersCase{
            "StateThatDoesNotExist", "84mGa",
            R"({"symbol": "Ga", "half_life": {"text": "<85 ms", "seconds": 0.085,)"
            R"( "uncertainty_seconds": null, "relation": "<", "uncertainty_text": null,)"
            R"( "estimated": false, "stable": false},)"
            R"j( "spin_parity": {"text": "(3-,4-)", "measured": false, "estimated": false},)j"
            R"( "decay_modes": [{"mode": "B-", "relation": "?", "intensity": null,)"
            R"( "uncertainty": null, "estimated": false}, {"mode": "IT", "relation": "?",)"
            R"( "intensity": null, "uncertainty": null, "estimated": false}],)"
            R"( "main_decay_mode": null,)"
            R"( "abundance": null, "excitation_energy": {"value": null, "uncertainty": null,)"
            R"( "estimated": false, "relation": null, "text": "non-exist"}, "state": "m",)"
            R"( "exists": false,)"
            R"( "ordering_uncertain": false, "ordering_reversed": false})"}),
    [](const testing::TestParamInfo<MembersCase>& Info) { return Info.param.Name; });

// Numbers keep the file's digits rather than a shortest form of a double: the trailing zero of
// 82.3960 keV stays, and "00.56" is written as 0.56.
TEST(NubaseProgramTest, NumbersAreWrittenWithTheFilesDigits) {
  const Finished Run = Lookup({"--format", "json", "99mTc", "84Sr", "1n", "130pI"});
  ASSERT_EQ(Run.Status, 0) << Run.Err;
  for (const std::string Digits : {
           R"("excitation_energy": {"value": 0.1426836, "uncertainty": 0.0000011, )",
           // "82.3960 0.0019" keV: its trailing zero is one of the file's digits.
           R"("excitation_energy": {"value": 0.0823960, "uncertainty": 0.0000019, )",
           R"({"mode": "B-", "relation": "=", "intensity": 0.0037, "uncertainty": 0.0006, )",
           // "IS=00.56 2": the number's digits, as a JSON number.
           R"("abundance": {"value": 0.56, "uncertainty": 0.02})",
           R"("half_life": {"text": "609.8 s", "seconds": 609.8, "uncertainty_seconds": 0.6, )",
       })
    EXPECT_NE(Run.Out.find(Digits), std::string::npos) << Digits << "\n" << Run.Out;
}

// The states that the file lists besides ground states.
int OtherStatesInFile(const std::string& Path) {
  // A record counts when the state digit of its key columns is not '0'. The column numbers are
  // 1-based, hence the -1.
  std::ifstream In(Path);
  int States = 0;
  for (std::string Line; std::getline(In, Line);)
    States += IsNubaseRecord(Line) && Line[NubaseStateIndexColumns.First - 1] != '0';
  return States;
}

// The states that the file reports but marks "non-exist".
int NonExistentStatesInFile(const std::string& Path) {
  // Looks for "non-exist" in the 12 characters from the start of the excitation value's columns.
  std::ifstream In(Path);
  int States = 0;
  for (std::string Line; std::getline(In, Line);)
    States += IsNubaseRecord(Line) &&
              Line.substr(NubaseExcitationColumns.Value.First - 1, 12).find("non-exist") !=
                  std::string::npos;
  return States;
}

// Every nuclide's answer from --all must have NUBASE's members in a fixed shape and order. Every
// numeric text in the output must be a JSON number as written.
TEST(NubaseProgramTest, EveryNuclideOfAllHasItsMembersAndEveryNumberIsAJsonNumber) {
  const Finished All = Lookup({"--all", "--format", "json"});
  ASSERT_EQ(All.Status, 0) << All.Err;
  // Members from the 23rd key on must be NUBASE's, in order. A ground state has state "" and
  // excitation 0. Each listed state is named A, letter, symbol, e.g. "99mTc". The counts are lower
  // bounds, except non-existent states, which must equal the file's own count passed as
  // $NotExisting.
  const std::string Shape = R"jq(
      def nubase: (.half_life == null or (.half_life | keys_unsorted ==
                    ["text", "seconds", "uncertainty_seconds", "relation", "uncertainty_text",
                     "estimated", "stable"])) and
                  (.spin_parity == null or (.spin_parity.text | length > 0)) and
                  (.decay_modes | type == "array") and
                  (.main_decay_mode == null or (.main_decay_mode | type == "string")) and
                  (.half_life.stable != true or .main_decay_mode == null) and
                  (.excitation_energy | keys ==
                   ["estimated", "relation", "text", "uncertainty", "value"]) and
                  ([.exists, .ordering_uncertain, .ordering_reversed] |
                   all(type == "boolean"));
      all(.[]; . as $Ground |
               (keys_unsorted[22:] == ["half_life", "spin_parity", "decay_modes",
                                       "main_decay_mode", "abundance", "excitation_energy",
                                       "state", "exists", "ordering_uncertain",
                                       "ordering_reversed", "states"]) and
               nubase and .state == "" and .excitation_energy.value == 0 and
               all(.states[]; nubase and .state != "" and
                              .name == "\($Ground.A)\(.state)\($Ground.symbol)")) and
      ([.[] | select(.half_life.stable)] | length) > 200 and
      ([.[] | select(.abundance != null)] | length) > 250 and
      ([.[] | select(.main_decay_mode == "B-")] | length) > 1000 and
      ([.[] | .states[] | select(.exists | not)] | length) == $NotExisting
  )jq";
  // -e makes jq's exit status follow the result, and "true" printed means every check held.
  const Finished Checked =
      RunProgram({"/usr/bin/jq",
                  {"-e", "--argjson", "NotExisting",
                   std::to_string(NonExistentStatesInFile(ShippedNubase)), Shape},
                  All.Out,
                  {}});
  EXPECT_EQ(Checked.Out, "true\n") << Checked.Err;
  // Every non-ground record of the file appears in exactly one nuclide's list.
  EXPECT_EQ(JqValues("[.[].states[]] | length", All.Out),
            nlohmann::json::array({OtherStatesInFile(ShippedNubase)}));

  // jq reads some texts that are no JSON numbers: check each one as written.
  const std::regex Number(
      R"re("(seconds|uncertainty_seconds|intensity|uncertainty|value)": ([^,}\]]*))re");
  // Strict JSON number grammar: no leading zeros, no "+", no trailing point. Also "null".
  const std::regex JsonNumber(R"(null|-?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?)");
  int Intensities = 0;
  for (auto It = std::sregex_iterator(All.Out.begin(), All.Out.end(), Number);
       It != std::sregex_iterator(); ++It) {
    ASSERT_TRUE(std::regex_match((*It)[2].str(), JsonNumber)) << (*It)[0];
    // Counts the intensities that are given, so the check above covers more than 3000 of them.
    Intensities += (*It)[1] == "intensity" && (*It)[2] != "null";
  }
  EXPECT_GT(Intensities, 3000);
}

// State letters and isomer numbers in several spellings. Element symbols are read in any case
// ("99mtc", "hf178M2"). An answer not found makes the status 1, and each not-found answer writes
// one error line in query order.
TEST(NubaseProgramTest, StatesAreNamedByTheirLettersAndOneNotListedIsNotFound) {
  const Finished Run = Lookup({"--format", "json", "16mN", "1n", "130nI", "Tc99m", "Tc-99m",
                               "99mtc", "Tc99n", "16mn", "178m2Hf", "Hf-178m2", "hf178M2",
                               "180m1Ta", "Hf-178m1", "178m3Hf", "Tc-99m3", "56m1Fe"});
  EXPECT_EQ(Run.Status, 1);
  // "16mn" reads as Z = 0, A = 16, state m. "56m1Fe" is m, which 56Fe does not list: it has only
  // i.
  EXPECT_EQ(Run.Err,
            "velkora-lookup: Tc99n: not in the NUBASE table (Z = 43, A = 99, state n)\n"
            "velkora-lookup: 16mn: not in the NUBASE table (Z = 0, A = 16, state m)\n"
            "velkora-lookup: 178m3Hf: NUBASE names no state m3 (m1 is its m, m2 its n); it "
            "gives 178Hf, 178mHf, 178nHf, 178pHf\n"
            "velkora-lookup: Tc-99m3: NUBASE names no state m3 (m1 is its m, m2 its n); it "
            "gives 99Tc, 99mTc\n"
            "velkora-lookup: 56m1Fe: not in the NUBASE table (Z = 26, A = 56, state m)\n");
  EXPECT_EQ(
      JqValues("[.[] | [.query, .found, .Z, .A, .symbol, .state, .excitation_energy.value]]",
               Run.Out),
      JsonValues(
            R"([["16mN",true,7,16,"N","m",0.12042],["1n",true,0,1,"n","",0],)"
            R"(["130nI",true,53,130,"I","n",0.0695865],["Tc99m",true,43,99,"Tc","m",0.1426836],)"
            R"(["Tc-99m",true,43,99,"Tc","m",0.1426836],["99mtc",true,43,99,"Tc","m",0.1426836],)"
            R"(["Tc99n",false,43,99,null,"n",null],["16mn",false,0,16,null,"m",null],)"
            // m1 is NUBASE's m, m2 its n; m3 names none of its states.
            R"(["178m2Hf",true,72,178,"Hf","n",2.44609],["Hf-178m2",true,72,178,"Hf","n",2.44609],)"
            R"(["hf178M2",true,72,178,"Hf","n",2.44609],["180m1Ta",true,73,180,"Ta","m",0.0753],)"
            R"(["Hf-178m1",true,72,178,"Hf","m",1.147416],)"
            R"(["178m3Hf",false,72,178,null,"m3",null],["Tc-99m3",false,43,99,null,"m3",null],)"
            R"(["56m1Fe",false,26,56,null,"m",null]])"));
  // The mass table and the reaction tables describe ground states: a state has none of theirs,
  // only NUBASE's own mass excess.
  EXPECT_EQ(
      JqValues("[.[] | select(.found and .state != \"\") | (.mass_excess.value | type == "
               "\"number\") and ([to_entries[6:22][].value] | all(. == null))] | all",
               Run.Out),
      JsonValues("true"));
}

// CSV has 76 columns: the tables' columns through index 55, then NUBASE's 20. Status is 1 because
// three queries are not found.
TEST(NubaseProgramTest, CsvAddsNubasesColumnsAfterTheEnergies) {
  const Finished Run =
      Lookup({"--format", "csv", "99Tc", "99mTc", "114nIn", "Fe-300", "Tc-99x", "Xx1"});
  EXPECT_EQ(Run.Status, 1);
  const Lines Rows = Split(Run.Out, "\r\n");
  // A header and six rows, plus the empty piece after the last CRLF.
  ASSERT_EQ(Rows.size(), 8u) << Run.Out;
  const Lines Header = CsvFields(Rows[0]);
  ASSERT_EQ(Header.size(), 76u);
  EXPECT_EQ(Header[55], "n_alpha_reaction_energy_est");
  EXPECT_EQ(Lines(Header.begin() + 56, Header.end()),
            (Lines{"half_life", "half_life_seconds", "half_life_seconds_unc", "half_life_est",
                   "spin_parity", "decay_modes", "abundance", "abundance_unc", "state",
                   "excitation_energy", "excitation_energy_unc", "excitation_energy_est",
                   "half_life_relation", "exists", "not_calculable", "main_decay_mode",
                   "excitation_energy_relation", "excitation_energy_text", "table_symbol",
                   "error"}));
  EXPECT_TRUE(Rows[1].starts_with("99Tc,1,43,99,Tc,-87.327869,0.000908,0,")) << Rows[1];
  // A ground state's row ends with NUBASE's fields: half-life with full seconds, ground excitation
  // 0, relation "=", exists 1, main mode "B-", excitation relation "=", and empty text, table
  // symbol and error.
  EXPECT_TRUE(
      Rows[1].ends_with(",3.9213633,0.0009142,0,211.1 ky,6661667095488,37868311296,0,9/2+*,"
                        "B-=100,,,,0,,0,=,1,,B-,=,,,"))
      << Rows[1];
  // A state has NUBASE's own mass excess, and nothing of the mass or reaction tables.
  std::string NoMasses;
  // A state has NUBASE's mass excess, then 16 empty value triples for the tables.
  for (int Value = 0; Value < 16; ++Value) NoMasses += ",,,0";
  EXPECT_EQ(Rows[2], "99mTc,1,43,99,Tc,-87.1852,0.0009,0" + NoMasses +
                         ",6.0066 h,21623.76,0.72,0,1/2-*,IT~100;B-=0.0037 6,,,m,0.1426836,"
                         "0.0000011,0,=,1,,IT,=,142.6836,,");
  // The decay field as NUBASE prints it, quoted for its comma.
  EXPECT_EQ(Rows[3], "114nIn,1,49,114,In,-88.0679,0.0003,0" + NoMasses +
                         ",43.1 ms,0.0431,0.0006,0,8-,\"IT=100[gs=0,m=100]\",,,n,0.501948,"
                         "0.000003,0,=,1,,IT,=,501.948,,");
  // A not-found row: query, found 0, Z, A, then 72 separators, which is 76 fields in all, the
  // error being empty.
  EXPECT_EQ(Rows[4], "Fe-300,0,26,300" + std::string(72, ','));
  EXPECT_EQ(Rows[5], "Tc-99x,0,43,99" + std::string(72, ','));
  // An unknown symbol leaves Z and A empty. The error text is quoted with its own quotes doubled.
  EXPECT_EQ(Rows[6], "Xx1,0,," + std::string(72, ',') + "\"unknown element symbol \"\"Xx\"\"\"");
  for (std::size_t Row = 1; Row < 7; ++Row) EXPECT_EQ(CsvFields(Rows[Row]).size(), 76u);
}

// Split on blank lines, the four answers give 13 blocks: 99Tc's mass, reaction, NUBASE and
// other-states blocks; 99mTc's mass and NUBASE blocks; three each for 43Si and 3Li; then the
// footnote.
TEST(NubaseProgramTest, TextShowsAThirdBlockAndTheOtherStates) {
  const Finished Run = Lookup({"99Tc", "Tc-99m", "43Si", "3Li"});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  const Lines Blocks = Split(Run.Out, "\n\n");
  ASSERT_EQ(Blocks.size(), 13u) << Run.Out;
  EXPECT_TRUE(Blocks[0].starts_with("99Tc (Z = 43, A = 99)\n  Mass excess")) << Blocks[0];
  EXPECT_TRUE(Blocks[1].starts_with("  S(n)")) << Blocks[1];
  EXPECT_EQ(Blocks[2],
            "  Half-life        211.1 ± 1.2 ky\n"
            "  Spin and parity  9/2+*\n"
            "  Decay modes      β⁻ 100 %");
  // The list's caption columns widen to the widest cell. Intensities are written "≈ 100 %" and
  // "0.0037(6) %".
  EXPECT_EQ(Blocks[3],
            "  Other states  Excitation energy      Half-life          Spin and parity  "
            "Decay modes\n"
            "  99mTc         142.6836 ± 0.0011 keV  6.0066 ± 0.0002 h  1/2-*            "
            "IT ≈ 100 %; β⁻ 0.0037(6) %");
  // A state: NUBASE's mass excess of it, then its own properties; no masses of the tables.
  EXPECT_EQ(Blocks[4],
            "99mTc (Z = 43, A = 99)\n"
            "  Mass excess  -87.1852  ± 0.0009  MeV");
  EXPECT_EQ(Blocks[5],
            "  Half-life          6.0066 ± 0.0002 h\n"
            "  Spin and parity    1/2-*\n"
            "  Decay modes        IT ≈ 100 %; β⁻ 0.0037(6) %\n"
            "  Excitation energy  142.6836 ± 0.0011 keV");
  // Estimates marked once: the spin carries its own "#".
  EXPECT_EQ(Blocks[8],
            "  Half-life        30 ms (> 260 ns)#\n"
            "  Spin and parity  3/2-#\n"
            "  Decay modes      β⁻ ?; β⁻n ?; β⁻2n ?");
  EXPECT_EQ(Blocks[11],
            "  Half-life        particle unstable\n"
            "  Spin and parity  3/2-#\n"
            "  Decay modes      p ?");
  EXPECT_EQ(Blocks[12], "# estimated (not experimental) value\n");
}

// ---- what each format gives of a state ----

struct FormatsCase {
  // One state asked of the shipped files, and what each format must give for it.
  std::string Name;
  Lines Arguments;                         // after the shipped files and the format
  std::string Filter, Json;                // a jq filter of the JSON answer, and what it gives
  // Only the columns named are checked, each by its header name.
  std::map<std::string, std::string> Csv;  // fields of the first row, by their column
  // Each entry must start at a line start and come after the previous one. An entry may span
  // several lines.
  Lines Text;  // whole lines of the text answer, in order (several together in one); none: empty
  int Status = 0;
  std::string Err;
};

class NubaseFormatsTest : public testing::TestWithParam<FormatsCase> {
 protected:
  // Runs the command with the format first and the case's arguments after it. Every format must
  // give the same status and standard error.
  std::string Answer(const std::string& Format) const {
    Lines Arguments{"--format", Format};
    Arguments.insert(Arguments.end(), GetParam().Arguments.begin(), GetParam().Arguments.end());
    const Finished Run = Lookup(Arguments);
    EXPECT_EQ(Run.Status, GetParam().Status) << Format;
    EXPECT_EQ(Run.Err, GetParam().Err) << Format;
    return Run.Out;
  }
};

// The same query is run three times, once per format.
TEST_P(NubaseFormatsTest, JsonCsvAndTextCarryIt) {
  const FormatsCase& Case = GetParam();
  const std::string Json = Answer("json");
  EXPECT_EQ(JqValues(Case.Filter, Json), JsonValues(Case.Json)) << Json;

  const Lines Rows = Split(Answer("csv"), "\r\n");
  ASSERT_GE(Rows.size(), 2u);
  const Lines Header = CsvFields(Rows[0]), Fields = CsvFields(Rows[1]);
  ASSERT_EQ(Fields.size(), Header.size()) << Rows[1];
  // Each expected column is found by its header name, so adding columns does not move what is
  // checked.
  for (const auto& [Column, Expected] : Case.Csv) {
    const auto At = std::ranges::find(Header, Column);
    ASSERT_NE(At, Header.end()) << Column;
    EXPECT_EQ(Fields[static_cast<std::size_t>(At - Header.begin())], Expected) << Column;
  }

  const std::string Text = Answer("text");
  if (Case.Text.empty()) {
    EXPECT_EQ(Text, "");
  }
  std::size_t From = 0;
  for (const std::string& Expected : Case.Text) {
    std::size_t At = From;
    // A match that is not at the start of a line is skipped by retrying one character later. From
    // moves past each match, which keeps the lines in order.
    while ((At = Text.find(Expected + "\n", At)) != std::string::npos && At > 0 &&
           Text[At - 1] != '\n')
      ++At;
    ASSERT_NE(At, std::string::npos) << Expected << "\n" << Text;
    From = At + Expected.size();
  }
}

// A first reaction table with no line for 1H, so the values that need it cannot be calculated.
const std::string FirstReactionsWithoutHydrogen =
    VELKORA_LOOKUP_FIXTURES "/reactions/rct1-2020.dat";
// A value that cannot be calculated is null with not_calculable true, unlike a value simply
// absent.
const std::string NotCalculableJson =
    R"({"value":null,"uncertainty":null,"estimated":false,"not_calculable":true})";

INSTANTIATE_TEST_SUITE_P(
    Shipped, NubaseFormatsTest,
    testing::Values(
        // NUBASE prints "<26 ns" in the uncertainty's columns, the value's blank.
        FormatsCase{"HalfLifeOnlyALimit",
                    {"18B"},
                    ".[0].half_life | [.text, .seconds, .uncertainty_seconds, .relation, "
                    ".uncertainty_text]",
                    R"(["<26 ns",2.6e-08,null,"<",null])",
                    {{"half_life", "<26 ns"},
                     {"half_life_seconds", "0.000000026"},
                     {"half_life_seconds_unc", ""},
                     {"half_life_relation", "<"}},
                    {"  Half-life        < 26 ns"},
                    0,
                    ""},
        FormatsCase{"StateThatDoesNotExist",
                    {"84mGa"},
                    ".[0] | [.state, .exists, .excitation_energy.value, .mass_excess.value]",
                    R"(["m",false,null,null])",
                    {{"state", "m"}, {"exists", "0"}, {"excitation_energy", ""}},
                    {"84mGa (Z = 31, A = 84)\n  Half-life          < 85 ms",
                     "  Excitation energy  does not exist"},
                    0,
                    ""},
        // The first reaction table has no line of 1H; the second marks S(n) "*".
        FormatsCase{"NotCalculableBesideNoLine",
                    {"--rct1", FirstReactionsWithoutHydrogen, "1H"},
                    ".[0] | [.beta_decay_energy, .neutron_separation_energy, "
                    ".proton_separation_energy, .two_neutron_separation_energy]",
                    "[" + NotCalculableJson + "," + NotCalculableJson +
                        R"(,{"value":0,"uncertainty":0,"estimated":false},)"
                        R"({"value":null,"uncertainty":null,"estimated":false}])",
                    {{"beta_decay_energy", ""},
                     {"two_neutron_separation_energy", ""},
                     {"not_calculable",
                      "beta_decay_energy neutron_separation_energy "
                      "quadruple_beta_minus_decay_energy d_alpha_reaction_energy "
                      "p_alpha_reaction_energy n_alpha_reaction_energy"}},
                    {"  Beta-decay energy           Not Calculable",
                     "  S(n)    Not Calculable\n"
                     "  S(p)    0  ± 0  MeV\n"
                     "  Q(4β⁻)  Not Calculable"},
                    0,
                    ""},
        // NUBASE's "*" in column 68 beside the ground state and its isomer.
        FormatsCase{
            "OrderUncertain",
            {"178Ta"},
            ".[0] | [.ordering_uncertain, .ordering_reversed, "
            "[.states[] | [.name, .ordering_uncertain, .ordering_reversed]]]",
            R"([true,false,[["178mTa",true,false],["178nTa",false,false],)"
            R"(["178pTa",false,false]]])",
            {{"state", ""}, {"exists", "1"}},
            {"  Ordering         ground state and isomer order uncertain (*)",
             "  178mTa *      100 ± 50 keV#       9.31 ± 0.03 min  (1+)             β⁺ 100 %\n"
             "  178nTa        1467.82 ± 0.16 keV  59 ± 3 ms        15-              IT 100 %",
             "* ground state and isomer order uncertain\n"
             "# estimated (not experimental) value"},
            0,
            ""},
        // "*&" in columns 68-69, and a mass excess from systematics.
        FormatsCase{"OrderReversedWithAnEstimatedMassExcess",
                    {"70mCo"},
                    ".[0] | [.mass_excess, .binding_energy, .ordering_uncertain, "
                    ".ordering_reversed]",
                    R"([{"value":-46.33,"uncertainty":0.2,"estimated":true},null,true,true])",
                    {{"mass_excess", "-46.33"},
                     {"mass_excess_unc", "0.2"},
                     {"mass_excess_est", "1"},
                     {"binding_energy", ""}},
                    {"70mCo (Z = 27, A = 70)\n  Mass excess  -46.33#  ± 0.2#  MeV\n",
                     "  Ordering           ground state and isomer order uncertain; order reversed "
                     "with respect to ENSDF (*&)",
                     "# estimated (not experimental) value"},
                    0,
                    ""},
        // NUBASE's -87185.2 ± 0.9 keV; the tables' other values are the ground state's alone.
        FormatsCase{"MassExcessOfAState",
                    {"99mTc"},
                    ".[0] | [.mass_excess, .atomic_mass, .neutron_separation_energy]",
                    R"([{"value":-87.1852,"uncertainty":0.0009,"estimated":false},null,null])",
                    {{"mass_excess", "-87.1852"},
                     {"mass_excess_unc", "0.0009"},
                     {"mass_excess_est", "0"},
                     {"atomic_mass", ""},
                     {"neutron_separation_energy", ""}},
                    {"99mTc (Z = 43, A = 99)\n  Mass excess  -87.1852  ± 0.0009  MeV\n"},
                    0,
                    ""},
        FormatsCase{"SecondIsomerByNumber",
                    {"178m2Hf"},
                    ".[0] | [.query, .found, .state, .mass_excess.value, "
                    ".excitation_energy.value]",
                    R"(["178m2Hf",true,"n",-49.9893,2.44609])",
                    {{"query", "178m2Hf"}, {"state", "n"}, {"excitation_energy", "2.44609"}},
                    {"178nHf (Z = 72, A = 178)\n  Mass excess  -49.9893  ± 0.0014  MeV\n",
                     "  Excitation energy  2446.09 ± 0.08 keV"},
                    0,
                    ""},
        FormatsCase{"ThirdIsomerByNumberIsRefused",
                    {"178m3Hf"},
                    ".[0]",
                    R"({"query":"178m3Hf","found":false,"Z":72,"A":178,"state":"m3"})",
                    {{"query", "178m3Hf"}, {"found", "0"}, {"Z", "72"}, {"state", ""}},
                    {},
                    1,
                    "velkora-lookup: 178m3Hf: NUBASE names no state m3 (m1 is its m, m2 its n); "
                    "it gives 178Hf, 178mHf, 178nHf, 178pHf\n"}),
    [](const testing::TestParamInfo<FormatsCase>& Info) { return Info.param.Name; });

// ---- the main decay mode ----

struct MainModeCase {
  // A query and its main decay mode.
  std::string Name;
  std::string Query;
  std::string Json;  // the member's JSON value: "\"2n\"", "null"
  // The main_decay_mode column as written, empty for none.
  std::string Csv;   // the last column
};

class MainDecayModeTest : public testing::TestWithParam<MainModeCase> {};

// main_decay_mode must sit just before the first of NubaseLastCsvColumns, and its value must match
// JSON's.
TEST_P(MainDecayModeTest, JsonMemberAndLastCsvColumn) {
  const Finished Json = Lookup({"--format", "json", GetParam().Query});
  ASSERT_EQ(Json.Status, 0) << Json.Err;
  EXPECT_EQ(JqValues(".[0].main_decay_mode", Json.Out), JsonValues(GetParam().Json));

  const Finished Csv = Lookup({"--format", "csv", GetParam().Query});
  ASSERT_EQ(Csv.Status, 0) << Csv.Err;
  const Lines Rows = Split(Csv.Out, "\r\n");
  ASSERT_GE(Rows.size(), 2u);
  const Lines Header = CsvFields(Rows[0]), Fields = CsvFields(Rows[1]);
  ASSERT_EQ(Fields.size(), Header.size()) << Rows[1];
  const auto Column = std::find(Header.begin(), Header.end(), "main_decay_mode") - Header.begin();
  EXPECT_EQ(Header[static_cast<std::size_t>(Column) + 1], NubaseLastCsvColumns.front().Name);
  EXPECT_EQ(Fields[static_cast<std::size_t>(Column)], GetParam().Csv) << Rows[1];
}

// The decay fields, as the shipped file prints them, in the comments.
INSTANTIATE_TEST_SUITE_P(
    Shipped, MainDecayModeTest,
    testing::Values(MainModeCase{"Oxygen28", "28O", R"("2n")", "2n"},          // 2n ?;B-=0
                    MainModeCase{"Europium132", "132Eu", R"("B+")", "B+"},     // B+ ?;B+p ?;p=0
                    MainModeCase{"Terbium138", "138Tb", R"("B+")", "B+"},      // B+ ?;B+p ?;p=0
                    MainModeCase{"Lutetium153", "153Lu", R"("A")", "A"},       // A=?;B+ ?;p=0
                    MainModeCase{"Iron56Stable", "56Fe", "null", ""},          // IS=91.754 106
                    MainModeCase{"Cobalt60", "60Co", R"("B-")", "B-"},         // B-=100
                    MainModeCase{"Californium252", "252Cf", R"("A")", "A"},    // A=96.8972;SF=3.1
                    MainModeCase{"Fermium244", "244Fm", R"("SF")", "SF"},      // SF>97;B+<2;A<1
                    MainModeCase{"Beryllium6", "6Be", R"("2p")", "2p"},        // 2p=100
                    MainModeCase{"Technetium99m", "99mTc", R"("IT")", "IT"},   // IT~100;B-=0.0037
                    MainModeCase{"Tantalum180mStable", "180mTa", "null", ""},  // IS=0.01201;B- ?
                    MainModeCase{"Gallium84mNotExisting", "84mGa", "null", ""}),  // B- ?;IT ?
    [](const testing::TestParamInfo<MainModeCase>& Info) { return Info.param.Name; });

// ---- every edition's file: numbers only in numeric places ----

struct EditionCase {
  // One NUBASE edition's file, read in place of the shipped one.
  std::string Name;
  std::string Nubase;
  // The excitation energies with a relation other than "=". Only the Nubase2003 case expects any
  // (2).
  std::size_t NotEqual;  // excitation energies that the file writes with "~", "<" or ">"
};

class NubaseEditionOutputTest : public testing::TestWithParam<EditionCase> {};

// True for null or any JSON number, and false for a string.
bool NumberOrNull(const nlohmann::json& Value) {
  return Value.is_null() || Value.is_number();
}

// A state's numeric members: numbers or null; an excitation energy's relation beside its value.
void ExpectNumbersIn(const nlohmann::json& State, std::size_t& NotEqual) {
  const std::string Name = State.value("name", State.value("query", std::string()));
  const auto ExpectNumbers = [&Name](const nlohmann::json& Object,
                                     std::initializer_list<const char*> Keys) {
    if (Object.is_null()) return;
    for (const char* Key : Keys) {
      EXPECT_TRUE(NumberOrNull(Object.at(Key))) << Name << " " << Key;
    }
  };
  ExpectNumbers(State.at("half_life"), {"seconds", "uncertainty_seconds"});
  for (const nlohmann::json& Branch : State.at("decay_modes")) {
    ExpectNumbers(Branch, {"intensity", "uncertainty"});
  }
  ExpectNumbers(State.at("abundance"), {"value", "uncertainty"});
  const nlohmann::json& Excitation = State.at("excitation_energy");
  ExpectNumbers(Excitation, {"value", "uncertainty"});
  EXPECT_TRUE(Excitation.at("text").is_null() || Excitation.at("text").is_string()) << Name;
  if (Excitation.at("value").is_null()) {
    EXPECT_TRUE(Excitation.at("relation").is_null()) << Name;
    return;
  }
  const std::string Relation = Excitation.at("relation");
  EXPECT_NE(std::string_view("=~<>").find(Relation), std::string_view::npos) << Name;
  if (Relation == "=") return;
  ++NotEqual;
  EXPECT_TRUE(Excitation.at("text").get<std::string>().starts_with(Relation)) << Name;
}

// Every nuclide and listed state of each edition must have numbers or null in its numeric members.
// More than 500 states must be seen.
TEST_P(NubaseEditionOutputTest, EveryNumericMemberIsANumberOrNull) {
  const Finished Run =
      LookupNaming({"--table", ShippedMasses, "--rct1", ShippedRct1, "--rct2", ShippedRct2,
                    "--nubase", GetParam().Nubase},
                   {"--all", "--format", "json"}, "");
  ASSERT_EQ(Run.Status, 0) << Run.Err;
  // Parses without exceptions so that output which is not JSON fails as an assertion.
  const nlohmann::json All = nlohmann::json::parse(Run.Out, nullptr, false);
  ASSERT_FALSE(All.is_discarded()) << "not JSON";
  std::size_t States = 0, NotEqual = 0;
  for (const nlohmann::json& Nuclide : All) {
    ExpectNumbersIn(Nuclide, NotEqual);
    for (const nlohmann::json& State : Nuclide.at("states")) {
      ExpectNumbersIn(State, NotEqual);
      ++States;
    }
  }
  EXPECT_GT(States, 500u);
  EXPECT_EQ(NotEqual, GetParam().NotEqual);
}

// The CSV of some queries from the arguments and more from standard input after "-". Status may be
// 1, since an older edition may not list every state asked.
TEST_P(NubaseEditionOutputTest, EveryNumericColumnIsANumberOrEmpty) {
  const Finished Run =
      LookupNaming({"--table", ShippedMasses, "--rct1", ShippedRct1, "--rct2", ShippedRct2,
                    "--nubase", GetParam().Nubase},
                   {"--format", "csv", "150Ho", "150nHo", "154nLu", "99mTc", "84mGa", "-"},
                   "56Fe\n178nHf\n70mCo\n");
  ASSERT_LE(Run.Status, 1) << Run.Err;
  const Lines Rows = Split(Run.Out, "\r\n");
  ASSERT_GT(Rows.size(), 2u);
  const Lines Header = CsvFields(Rows[0]);
  const std::regex Number(R"(-?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?)");
  // Stops at the first empty row, the piece after the final CRLF.
  for (std::size_t Row = 1; Row < Rows.size() && !Rows[Row].empty(); ++Row) {
    const Lines Fields = CsvFields(Rows[Row]);
    ASSERT_EQ(Fields.size(), Header.size()) << Rows[Row];
    for (std::size_t Column = 0; Column < Header.size(); ++Column) {
      const std::string& Name = Header[Column];
      // NUBASE's numeric columns, that is the excitation_energy*, half_life_seconds* and
      // abundance* columns, leaving out the excitation relation and text, which hold signs and the
      // file's text.
      const bool Numeric = Name != "excitation_energy_relation" &&
                           Name != "excitation_energy_text" &&
                           (Name.starts_with("excitation_energy") ||
                            Name.starts_with("half_life_seconds") ||
                            Name.starts_with("abundance"));
      if (Numeric && !Fields[Column].empty()) {
        EXPECT_TRUE(std::regex_match(Fields[Column], Number)) << Name << ": " << Rows[Row];
      }
      if (Name == "excitation_energy_relation") {
        // The relation column is empty or one of the four signs.
        EXPECT_TRUE(Fields[Column].size() <= 1 &&
                    std::string_view("=~<>").find(Fields[Column]) != std::string_view::npos)
            << Rows[Row];
      }
    }
  }
}

// Each edition's file from the editions directory, the newest being the shipped one.
INSTANTIATE_TEST_SUITE_P(
    Editions, NubaseEditionOutputTest,
    testing::Values(EditionCase{"Nubase1997", VELKORA_EDITIONS_DIR "/nubtab97.asc", 0},
                    EditionCase{"Nubase2003", VELKORA_EDITIONS_DIR "/nubtab03.asc", 2},
                    EditionCase{"Nubase2012", VELKORA_EDITIONS_DIR "/nubtab12.asc", 0},
                    EditionCase{"Nubase2016", VELKORA_EDITIONS_DIR "/nubase2016.txt", 0},
                    EditionCase{"Nubase2020", ShippedNubase, 0}),
    [](const testing::TestParamInfo<EditionCase>& Info) { return Info.param.Name; });

// The approximate and the limit of NUBASE2003's excitation energies, in each format.
struct RelationCase {
  // A NUBASE2003 excitation energy with a relation, and what each format shows of it.
  std::string Name;
  std::string Query;
  std::string Json;  // the excitation_energy member
  // The values of the excitation_energy, excitation_energy_relation and excitation_energy_text
  // columns.
  Lines Csv;         // excitation_energy, _relation, _text
  std::string Text;  // the line in the text
};

class ExcitationRelationProgramTest : public testing::TestWithParam<RelationCase> {};

// Runs JSON, CSV and text against the Nubase2003 file. The number, the relation and the file's
// text must come out apart in each.
TEST_P(ExcitationRelationProgramTest, NumberRelationAndTextApart) {
  const RelationCase& Case = GetParam();
  const std::vector<std::string> Files{"--table", ShippedMasses, "--rct1", ShippedRct1,
                                       "--rct2", ShippedRct2, "--nubase",
                                       VELKORA_EDITIONS_DIR "/nubtab03.asc"};
  const Finished Json = LookupNaming(Files, {"--format", "json", Case.Query}, "");
  ASSERT_EQ(Json.Status, 0) << Json.Err;
  EXPECT_EQ(JqValues(".[0].excitation_energy", Json.Out),
            nlohmann::json::array({nlohmann::json::parse(Case.Json)}));
  const Finished Csv = LookupNaming(Files, {"--format", "csv", Case.Query}, "");
  const Lines Rows = Split(Csv.Out, "\r\n");
  ASSERT_GE(Rows.size(), 2u) << Csv.Out;
  const Lines Header = CsvFields(Rows[0]), Fields = CsvFields(Rows[1]);
  Lines Got;
  for (const std::string Name :
       {"excitation_energy", "excitation_energy_relation", "excitation_energy_text"})
    Got.push_back(Fields.at(static_cast<std::size_t>(
        std::find(Header.begin(), Header.end(), Name) - Header.begin())));
  EXPECT_EQ(Got, Case.Csv);
  const Finished Text = LookupNaming(Files, {Case.Query}, "");
  EXPECT_NE(Text.Out.find(Case.Text), std::string::npos) << Text.Out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExcitationRelationProgramTest,
    testing::Values(
        RelationCase{"Approximate", "150nHo",
                     R"({"value": 8.0, "uncertainty": null, "estimated": false,)"
                     R"( "relation": "~", "text": "~8000"})",
                     {"8.000", "~", "~8000"},
                     "Excitation energy  ~8000 keV"},
        RelationCase{"LowerLimit", "154nLu",
                     R"({"value": 2.562, "uncertainty": null, "estimated": false,)"
                     R"( "relation": ">", "text": ">2562"})",
                     {"2.562", ">", ">2562"},
                     "Excitation energy  >2562 keV"},
        RelationCase{"InTheGroundStatesList", "150Ho",
                     R"({"value": 0, "uncertainty": null, "estimated": false,)"
                     R"( "relation": "=", "text": null})",
                     {"0", "=", ""},
                     "150nHo        ~8000 keV"}),
    [](const testing::TestParamInfo<RelationCase>& Info) { return Info.param.Name; });

// The number of a printed limit and its unit apart: "<30ns" is "<30 ns".
std::string UnitApart(const std::string& Limit) {
  // The first letter starts the unit. For "<30ns" that is index 3, giving "<30" and "ns". For "<26
  // ns" the number "<26 " loses its trailing blank. Both come out "<number unit".
  const std::size_t Unit =
      Limit.find_first_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
  std::string Number = Limit.substr(0, Unit);
  Number.erase(Number.find_last_not_of(' ') + 1);
  return Number + " " + Limit.substr(Unit);
}

// Finds every record whose half-life value is blank and whose uncertainty columns begin with <, >
// or ~. Each must come out as that limit, unit set apart, with its relation and positive seconds.
TEST(NubaseProgramTest, EveryLimitAloneOfTheFileIsItsHalfLife) {
  std::ifstream In(ShippedNubase);
  Lines Names, Texts, Relations;
  for (std::string Line; std::getline(In, Line);) {
    // Lines too short to reach the uncertainty's last column are skipped, so substr below always
    // has its columns.
    if (!IsNubaseRecord(Line) || Line.size() < NubaseHalfLifeUncertaintyColumns.Last) continue;
    const auto Field = [&Line](Columns Place) {
      // Columns are 1-based and inclusive, and both ends are trimmed.
      std::string Text = Line.substr(Place.First - 1, Place.Last - Place.First + 1);
      Text.erase(0, Text.find_first_not_of(' '));
      return Text.erase(Text.find_last_not_of(' ') + 1);
    };
    const std::string Limit = Field(NubaseHalfLifeUncertaintyColumns);
    if (!Field(NubaseHalfLifeColumns).empty() || Limit.empty() ||
        std::string_view("<>~").find(Limit.front()) == std::string_view::npos)
      continue;
    Names.push_back(PlainName(std::get<NubaseState>(DecodeNubaseRecord(Line))));
    Texts.push_back(UnitApart(Limit));
    // The relation is the limit's first character, as a one-character string.
    Relations.emplace_back(1, Limit.front());
  }
  EXPECT_EQ(Names.size(), 38u);  // the 2020 file's

  Lines Arguments{"--format", "json"};
  Arguments.insert(Arguments.end(), Names.begin(), Names.end());
  const Finished Json = Lookup(Arguments);
  ASSERT_EQ(Json.Status, 0) << Json.Err;
  std::string Expected;
  for (std::size_t I = 0; I < Names.size(); ++I)
    Expected += "[\"" + Texts[I] + "\",\"" + Relations[I] + "\",true]\n";
  EXPECT_EQ(JqValues(".[].half_life | [.text, .relation, .seconds > 0]", Json.Out),
            JsonValues(Expected));

  Arguments[1] = "csv";
  const Lines Rows = Split(Lookup(Arguments).Out, "\r\n");
  // A header, one row per name, and the empty piece after the final CRLF.
  ASSERT_EQ(Rows.size(), Names.size() + 2);
  const Lines Header = CsvFields(Rows[0]);
  const auto Relation =
      static_cast<std::size_t>(std::ranges::find(Header, "half_life_relation") - Header.begin());
  for (std::size_t I = 0; I < Names.size(); ++I) {
    const Lines Fields = CsvFields(Rows[I + 1]);
    // Columns 56 and 57 are half_life and half_life_seconds.
    EXPECT_EQ(Fields.at(56), Texts[I]) << Rows[I + 1];
    EXPECT_NE(Fields.at(57), "") << Rows[I + 1];
    EXPECT_EQ(Fields.at(Relation), Relations[I]) << Rows[I + 1];
  }
}

// ---- NUBASE's file beside a copy of the program ----

enum class Source { Shipped, Missing, Older, Damaged, NoRecords, Folder, Locked, TooLong };

// Which NubaseTable.dat lies beside a copy of the program, the arguments, and the answer expected.
struct FaultCase {
  std::string Name;
  Source Beside;                        // NubaseTable.dat beside the program
  Lines Arguments;                      // "DIR" stands for the program's directory
  testing_support::FaultAnswer Answer;  // its status, standard error ("DIR" as above) and JSON
};

// Puts the file of Kind at Path; true when it must be read unprivileged.
bool Place(Source Kind, const std::string& Path) {
  switch (Kind) {
    case Source::Shipped:
      fs::copy_file(ShippedNubase, Path);
      return false;
    case Source::Missing:
      return false;
    case Source::Older:
      fs::copy_file(Fixtures + "older.dat", Path);
      return false;
    case Source::Damaged:
      fs::copy_file(Fixtures + "damaged.dat", Path);
      return false;
    case Source::NoRecords:
      fs::copy_file(Fixtures + "no-records.dat", Path);
      return false;
    case Source::Folder:
      fs::create_directory(Path);
      return false;
    case Source::Locked:
      fs::copy_file(ShippedNubase, Path);
      ::chmod(Path.c_str(), 0);
      return true;
    case Source::TooLong:
      std::ofstream(Path) << "# header\n" << std::string(70000, ' ') << "\n";
      return false;
  }
  return false;
}

class NubaseFileFaultTest : public testing::TestWithParam<FaultCase> {};

// Each case has its own directory with the program and the three mass and reaction tables, so that
// only NubaseTable.dat differs.
TEST_P(NubaseFileFaultTest, StatusMessagesAndWhatIsPrinted) {
  const FaultCase& Case = GetParam();
  TemporaryDirectory Directory;
  const std::string& Dir = Directory.Path();
  const std::string Program = ProgramIn(VELKORA_LOOKUP, Dir);
  fs::copy_file(ShippedMasses, Dir + "/MassTable.dat");
  fs::copy_file(ShippedRct1, Dir + "/ReactionTable1.dat");
  fs::copy_file(ShippedRct2, Dir + "/ReactionTable2.dat");
  const bool Unprivileged = Place(Case.Beside, Dir + "/NubaseTable.dat");
  ExpectAnswer(Program, Dir, Case.Arguments, Unprivileged, Case.Answer);
}

const std::string HalfLives = "[.[] | [.query, .found, .half_life.text, (.states | length)]]";

// A missing file beside the program is a warning: the masses answer. A file named with --nubase
// that is missing, unreadable, a folder, empty of records or too long ends with status 2. The
// damage message is written once for each query of the damaged nuclide, here 56Fe and 56iFe.
INSTANTIATE_TEST_SUITE_P(
    Cases, NubaseFileFaultTest,
    testing::Values(
        FaultCase{"Beside",
                  Source::Shipped,
                  {"56Fe", "99mTc"},
                  {0, "", HalfLives, R"([["56Fe",true,"stable",1],["99mTc",true,"6.0066 h",0]])"}},
        // The masses still answer; a state is NUBASE's alone.
        FaultCase{"MissingBeside",
                  Source::Missing,
                  {"56Fe", "99mTc"},
                  {1,
                   "velkora-lookup: DIR/NubaseTable.dat: File not found; no NUBASE properties\n"
                   "velkora-lookup: 99mTc: not in the NUBASE table (Z = 43, A = 99, state m)\n",
                   HalfLives, R"([["56Fe",true,null,0],["99mTc",false,null,0]])"}},
        // Nothing is known of the decays.
        FaultCase{"MissingBesideNoMainDecayMode",
                  Source::Missing,
                  {"60Co"},
                  {0, "velkora-lookup: DIR/NubaseTable.dat: File not found; no NUBASE properties\n",
                   "[.[] | [.query, .found, .main_decay_mode]]", R"([["60Co",true,null]])"}},
        FaultCase{"NamedMissing",
                  Source::Shipped,
                  {"--nubase", "DIR/none.dat", "56Fe"},
                  {2, "velkora-lookup: DIR/none.dat: File not found\n", "", ""}},
        // The file named is read, and the one beside the program not even opened.
        FaultCase{"NamedInsteadOfTheDefault",
                  Source::Locked,
                  {"--nubase", ShippedNubase, "56Fe"},
                  {0, "", HalfLives, R"([["56Fe",true,"stable",1]])"}},
        FaultCase{"Unreadable",
                  Source::Locked,
                  {"56Fe"},
                  {2, "velkora-lookup: DIR/NubaseTable.dat: Permission denied\n", "", ""}},
        FaultCase{"AFolder",
                  Source::Folder,
                  {"56Fe"},
                  {2,
                   "velkora-lookup: DIR/NubaseTable.dat: Path/File access error: "
                   "DIR/NubaseTable.dat is a directory\n",
                   "",
                   ""}},
        // A damaged record spoils NUBASE's part of its own nuclide, every state of it, and
        // nothing else: the masses still answer.
        FaultCase{
            "DamagedRecord",
            Source::Damaged,
            {"3H", "56Fe", "56iFe", "99mTc"},
            {2,
             "velkora-lookup: DIR/NubaseTable.dat: line 4: The record of Z = 26, A = 56 is "
             "damaged: mass excess \"-6O607.16\"\n"
             "velkora-lookup: DIR/NubaseTable.dat: line 4: The record of Z = 26, A = 56 is "
             "damaged: mass excess \"-6O607.16\"\n",
             HalfLives,
             // The state asked of the damaged nuclide is answered with the damage.
             R"([["3H",true,"12.32 y",0],["56Fe",true,null,0],["56iFe",false,null,0],)"
             R"(["99mTc",true,"6.0066 h",0]])"}},
        FaultCase{"DamagedRecordNotAsked",
                  Source::Damaged,
                  {"3H"},
                  {0, "", HalfLives, R"([["3H",true,"12.32 y",0]])"}},
        FaultCase{"NoRecords",
                  Source::NoRecords,
                  {"56Fe"},
                  {2, "velkora-lookup: DIR/NubaseTable.dat: no nuclide records\n", "", ""}},
        FaultCase{"LineTooLong",
                  Source::TooLong,
                  {"56Fe"},
                  {2, "velkora-lookup: DIR/NubaseTable.dat: Line too long: line 2\n", "", ""}},
        FaultCase{"OlderEvaluation",
                  Source::Older,
                  {"56Fe"},
                  {0,
                   "velkora-lookup: warning: MassTable.dat is AME2020, NubaseTable.dat is "
                   "NUBASE2016\n",
                   HalfLives, R"([["56Fe",true,"stable",1]])"}},
        FaultCase{
            "NamedOlderEvaluation",
            Source::Shipped,
            {"--nubase", Fixtures + "older.dat", "99mTc"},
            {0, "velkora-lookup: warning: MassTable.dat is AME2020, older.dat is NUBASE2016\n",
             HalfLives, R"([["99mTc",true,"6.0066 h",0]])"}}),
    [](const testing::TestParamInfo<FaultCase>& Info) { return Info.param.Name; });

// ---- damage in a record's key columns, and a record out of order ----

// A query of the fixture file, and what the command answers.
struct SpoiledCase {
  // A query of one fixture file.
  std::string Name;
  std::string Query;
  int Status;
  std::string Err;  // after "velkora-lookup: PATH: "; empty: none
  // The half-life text, or null.
  nlohmann::json HalfLife;
};

// The file's name in the fixtures and each test's case.
using SpoiledFileCase = std::tuple<std::string, SpoiledCase>;

// Parameters are the fixture file's name and one case.
class NubaseSpoiledFileTest : public testing::TestWithParam<SpoiledFileCase> {};

// The window's search goes through the records until one past the nuclide's A: it decides
// before a record out of order only for a nuclide it finds, or one of an A below the last read;
// a line between two records that is none may be any nuclide between them.
TEST_P(NubaseSpoiledFileTest, ARecordSpoilsWhatTheSearchWouldReachItFor) {
  // Reads only the named NUBASE file. The other files are the ones found by default.
  const auto& [File, Case] = GetParam();
  const std::string Path = Fixtures + File;
  const Finished Run = LookupNaming({"--nubase", Path}, {"--format", "json", Case.Query}, "");
  EXPECT_EQ(Run.Status, Case.Status) << Run.Err;
  EXPECT_EQ(Run.Err, Case.Err.empty() ? "" : "velkora-lookup: " + Path + ": " + Case.Err + "\n");
  EXPECT_EQ(JqValues(".[0].half_life.text", Run.Out), nlohmann::json::array({Case.HalfLife}));
}

// The test's name is the case's name.
std::string SpoiledCaseName(const testing::TestParamInfo<SpoiledFileCase>& Info) {
  return std::get<1>(Info.param).Name;
}

// The fixture: 3H, 99Tc, its isomer with "04x1" in the Z columns (line 4), 150Ho and its m, its
// n with "15O" in the A columns (line 7), 178Hf, its m named "178H*" (line 9), 208Pb, and a
// line after the last record that is none.
INSTANTIATE_TEST_SUITE_P(
    DamagedKeys, NubaseSpoiledFileTest,
    testing::Combine(
        testing::Values("damaged-keys.dat"),
        testing::Values(
            SpoiledCase{"BeforeAnyDamage", "3H", 0, "", "12.32 y"},
            SpoiledCase{"ZColumns", "99Tc", 2,
                        "line 4: A record between Z = 43, A = 99 and Z = 67, A = 150 is damaged: "
                        "atomic number and state \"04x1\"",
                        nullptr},
            // The damaged line may be any nuclide between the records around it.
            SpoiledCase{"BetweenTheRecordsAroundIt", "120Sn", 2,
                        "line 4: A record between Z = 43, A = 99 and Z = 67, A = 150 is damaged: "
                        "atomic number and state \"04x1\"",
                        nullptr},
            SpoiledCase{"AColumns", "160Gd", 2,
                        "line 7: A record between Z = 67, A = 150 and Z = 72, A = 178 is damaged: "
                        "mass number \"15O\"",
                        nullptr},
            SpoiledCase{"Symbol", "178Hf", 2,
                        "line 9: The record of Z = 72, A = 178 is damaged: nuclide name \"178H*m\"",
                        nullptr},
            SpoiledCase{"AfterTheLastDamage", "208Pb", 0, "", "stable (> 2.6 Zy)"})),
    SpoiledCaseName);

const std::string OutOfOrder = "line 7: A = 56 after A = 178: records out of order";

// The fixture: 3H, 99Tc and its m, 178Hf and its m, then 56Fe (line 7) and 208Pb.
INSTANTIATE_TEST_SUITE_P(
    RecordOutOfOrder, NubaseSpoiledFileTest,
    testing::Combine(
        testing::Values("out-of-order.dat"),
        testing::Values(SpoiledCase{"Listed", "3H", 0, "", "12.32 y"},
                        SpoiledCase{"ListedAtTheLastA", "178Hf", 0, "", "stable"},
                        SpoiledCase{"StateListedAtTheLastA", "178mHf", 0, "", "4.0 s"},
                        // A search for 178Ta passes 178Hf and reaches the record out of order.
                        SpoiledCase{"NotListedAtTheLastA", "178Ta", 2, OutOfOrder, nullptr},
                        SpoiledCase{"PastTheLastA", "179Ta", 2, OutOfOrder, nullptr},
                        SpoiledCase{"AfterTheRecordOutOfOrder", "208Pb", 2, OutOfOrder, nullptr},
                        // The search stops at 178Hf, before it.
                        SpoiledCase{"NotListedBelowTheLastA", "120Sn", 0, "", nullptr},
                        SpoiledCase{"TheRecordOutOfOrder", "56Fe", 0, "", nullptr})),
    SpoiledCaseName);

// ---- agreement with the window ----

// The window's raised digits and state letters, and what they stand for.
const std::map<std::string, std::string> Raised = {
    {"⁰", "0"}, {"¹", "1"}, {"²", "2"}, {"³", "3"}, {"⁴", "4"}, {"⁵", "5"},
    {"⁶", "6"}, {"⁷", "7"}, {"⁸", "8"}, {"⁹", "9"}, {"ᵐ", "m"}, {"ⁿ", "n"},
    {"ᵖ", "p"}, {"ʳ", "r"}, {"ˣ", "x"}, {"ⁱ", "i"}, {"ʲ", "j"}};

// The characters of a UTF-8 text.
Lines Characters(const std::string& Text) {
  // A byte of the form 10xxxxxx continues a UTF-8 character, so it joins the previous element. "⁸"
  // (three bytes) is one element.
  Lines Result;
  for (const char C : Text) {
    if ((static_cast<unsigned char>(C) & 0xC0) == 0x80 && !Result.empty())
      Result.back() += C;
    else
      Result.emplace_back(1, C);
  }
  return Result;
}

// Writes a window name in the command's spelling, e.g. "¹⁷⁸ᵐTa" becomes "178mTa".
std::string Lowered(const std::string& Name) {
  std::string Plain;
  for (const std::string& Character : Characters(Name)) {
    const auto Found = Raised.find(Character);
    Plain += Found == Raised.end() ? Character : Found->second;
  }
  return Plain;
}

// A text as the command writes it for a person: "#" after an estimate, unless it has one.
std::string Marked(const std::string& Text, bool Red) {
  // Adds "#" to an estimate shown red, unless the text already holds one ("3/2-#" stays as it is),
  // so the window's colour compares with the command's mark.
  return Red && Text.find('#') == std::string::npos ? Text + "#" : Text;
}

// What one nuclide's NUBASE group shows, collected the same way from the window and from the
// command, so the two compare with ==.
struct NubaseShown {
  std::map<std::string, std::string> Properties;  // by the command's label; empty ones left out
  std::string HalfLifeSeconds;                    // "3.888 × 10⁸ s ± 6.3 × 10⁵ s"
  std::string DecayField;                         // as NUBASE prints it
  std::vector<Lines> States;                      // name, excitation, half-life, spin, decays
  std::vector<double> ExcitationKeV;              // of each state, and its uncertainty
  std::set<std::string> OrderNotes;               // what the list's order marks mean
  bool Note = false;
  friend bool operator==(const NubaseShown&, const NubaseShown&) = default;
  // Prints every part, so a failed comparison shows both sides.
  friend std::ostream& operator<<(std::ostream& Out, const NubaseShown& S) {
    for (const auto& [Label, Text] : S.Properties) Out << "\n  " << Label << ": " << Text;
    Out << "\n  seconds: " << S.HalfLifeSeconds << "\n  decay field: " << S.DecayField;
    for (const Lines& State : S.States) {
      Out << "\n ";
      for (const std::string& Cell : State) Out << " [" << Cell << "]";
    }
    Out << "\n  keV:";
    for (const double KeV : S.ExcitationKeV) Out << ' ' << KeV;
    for (const std::string& Note : S.OrderNotes) Out << "\n  order: " << Note;
    return Out << (S.Note ? "\n  note" : "");
  }
};

// "142.6836 ± 0.0011 keV": the value and the uncertainty, in keV.
void AddKeV(std::vector<double>& KeV, const std::string& Text) {
  // Reads "142.6836 ± 0.0011 keV" as 142.6836 and 0.0011. A text with no "±" adds only the value,
  // and an empty or non-existent excitation adds nothing.
  if (Text.empty() || Text == "does not exist") return;
  std::istringstream Words(Text);
  std::string Value, Sign, Uncertainty;
  Words >> Value >> Sign >> Uncertainty;
  KeV.push_back(std::stod(Value));
  if (Sign == "±") KeV.push_back(std::stod(Uncertainty));
}

// The property rows in the window's order. Row 0 is the half-life and row 2 the decay modes, which
// FindInWindow relies on.
const std::array<std::string, PropertyRows> PropertyLabels = {"Half-life", "Spin and parity",
                                                              "Decay modes", "Abundance"};

// What the window's Find shows in its NUBASE group, written as the command writes it.
NubaseShown FindInWindow(const std::string& Directory, NuclideKey Key) {
  Recorder Window;
  SystemFileInput Files(Directory);
  Form1 Form({Window, Window, Window, Window, Window, Files});
  Form.WindowLoading();
  Window.Texts[{ControlName::txtZ, 0}] = std::to_string(Key.Z);
  Window.Texts[{ControlName::txtA, 0}] = std::to_string(Key.A);
  Form.FindButtonPressed();
  // An empty status means the window read NUBASE's file without a problem.
  EXPECT_EQ(Window.Nubase->Status.Text, "");
  NubaseShown Shown;
  for (int Row = 0; Row < PropertyRows; ++Row) {
    const std::string Text = Window.Nubase->Properties[Row].Text;
    const bool Estimated = Window.Nubase->Properties[Row].Colour == Red;
    if (!Text.empty()) Shown.Properties[PropertyLabels[Row]] = Marked(Text, Estimated);
  }
  // The tooltip gives the seconds after the time in its unit; a time in seconds is both. The
  // command gives no seconds for the limit of a decay never seen.
  const bool Stable = Window.Nubase->Properties[0].Text.starts_with("stable");
  const std::string Tip = Stable ? "" : Window.Nubase->Properties[0].ToolTip;
  // A tooltip with " = " gives the seconds after it. A tooltip of a time already in seconds, "v ±
  // u s", is rewritten to "v s ± u s", the form FromCommand builds.
  const std::size_t Equals = Tip.find(" = ");
  Shown.HalfLifeSeconds =
      Equals != std::string::npos
          ? Tip.substr(Equals + 3)
          : std::regex_replace(Tip, std::regex("^(\\S+) ± (\\S+) s$"), "$1 s ± $2 s");
  Shown.DecayField = Window.Nubase->Properties[2].ToolTip;
  for (const StateRow& Row : Window.Nubase->States) {
    Lines Cells;
    // The command's list has no abundance column.
    for (int Column = 0; Column < StateColumnCount; ++Column)
      if (Column != AbundanceColumn)
        Cells.push_back(Marked(Row[Column].Text, Row[Column].Colour == Red));
    // The name cell is compared in plain characters, and its estimate mark is not used.
    Cells[0] = Lowered(Row[0].Text);
    AddKeV(Shown.ExcitationKeV, Row[1].Text);
    // The name's tooltip explains its marks, a line each.
    for (const std::string& Note : Split(Row[0].ToolTip, "\r\n"))
      if (!Note.empty()) Shown.OrderNotes.insert(Note);
    Shown.States.push_back(Cells);
  }
  // Label7's visibility is the window's "#" note.
  Shown.Note = Window.Visible[{ControlName::Label7, 0}];
  return Shown;
}

// The text of the characters from First up to Last (not included), blanks at the end removed.
std::string Cut(const Lines& Line, std::size_t First, std::size_t Last) {
  std::string Text;
  for (std::size_t At = First; At < std::min(Last, Line.size()); ++At) Text += Line[At];
  return Text.erase(Text.find_last_not_of(' ') + 1);
}

// The command's text block after the energies, its list of states cut where the captions
// start, the CSV row's seconds and decay field, and the JSON's excitation energies in keV.
NubaseShown FromCommand(const std::string& Text, const std::string& CsvRow,
                        const std::string& Json) {
  NubaseShown Shown;
  const Lines Blocks = Split(Text, "\n\n");
  for (const std::string& Block : Blocks) {
    const Lines Rows = Split(Block, "\n");
    if (Rows[0].starts_with("  Other states")) {
      const Lines Captions = Characters(Rows[0]);
      std::vector<std::size_t> Starts;
      // At starts at 2, so the first caption, after the row's two-blank indent, also counts as a
      // start.
      for (std::size_t At = 2; At < Captions.size(); ++At)
        if (Captions[At] != " " && Captions[At - 1] == " " && Captions[At - 2] == " ")
          Starts.push_back(At);
      // npos makes the last column run to the end of the row.
      Starts.push_back(std::string::npos);
      for (std::size_t Row = 1; Row < Rows.size(); ++Row) {
        if (Rows[Row].empty()) continue;  // the end of the output
        Lines Cells;
        for (std::size_t Column = 0; Column + 1 < Starts.size(); ++Column)
          Cells.push_back(Cut(Characters(Rows[Row]), Starts[Column], Starts[Column + 1]));
        Shown.States.push_back(Cells);
      }
      continue;
    }
    for (const std::string& Row : Rows) {
      for (const std::string& Label : PropertyLabels)
        if (Row.starts_with("  " + Label + "  "))
          Shown.Properties[Label] = Row.substr(Row.find_first_not_of(' ', 2 + Label.size()));
      if (Row.starts_with("* ") || Row.starts_with("& ")) Shown.OrderNotes.insert(Row);
    }
  }
  const Lines Fields = CsvFields(CsvRow);
  // The seconds to the tooltip's four significant digits, the uncertainty to its two.
  const std::string& Seconds = Fields.at(57);
  const std::string& Uncertainty = Fields.at(58);
  const std::map<std::string, std::string> Relations = {
      {"=", ""}, {"<", "< "}, {">", "> "}, {"~", "≈ "}};
  if (!Seconds.empty())
    Shown.HalfLifeSeconds =
        Relations.at(Fields.at(68)) + ScientificText(std::stod(Seconds), 4) + " s" +
        (Uncertainty.empty() ? "" : " ± " + ScientificText(std::stod(Uncertainty), 2) + " s");
  // The field as printed is the tooltip of the modes shown; none without them.
  if (Shown.Properties.contains("Decay modes")) Shown.DecayField = Fields.at(61);
  // values drops nulls, so an excitation with no uncertainty adds only its value. Multiplying by
  // 1000 gives keV.
  for (const nlohmann::json& MeV :
       JqValues(".[0].states[].excitation_energy | .value, .uncertainty | values", Json))
    Shown.ExcitationKeV.push_back(MeV.get<double>() * 1000);
  Shown.Note = Text.ends_with("# estimated (not experimental) value\n");
  return Shown;
}

// The program is copied beside copies of all four files, so that it and the window read the same
// directory by default.
TEST(NubaseWindowAgreementTest, CommandShowsTheGroupsTextsAndValuesForTheSameNuclides) {
  TemporaryDirectory Directory;
  const std::string& Dir = Directory.Path();
  fs::copy_file(ShippedMasses, Dir + "/MassTable.dat");
  fs::copy_file(ShippedRct1, Dir + "/ReactionTable1.dat");
  fs::copy_file(ShippedRct2, Dir + "/ReactionTable2.dat");
  fs::copy_file(ShippedNubase, Dir + "/" + std::string(NubaseTableName));
  // The command reads the files beside itself, as the window does.
  const std::string Program = Dir + "/velkora-lookup";
  fs::copy_file(VELKORA_LOOKUP, Program);

  // Measured, stable with an abundance, estimates, limits, particle unstable, isomers with
  // estimated energies, analogue states, an entry outside the grammar, a state that does not
  // exist, isomers whose order with the ground state is uncertain or reversed.
  const NuclideKey Nuclides[] = {{0, 1},   {1, 3},    {26, 56},  {43, 99},  {14, 43},
                                 {3, 3},   {7, 16},   {53, 130}, {73, 178}, {49, 114},
                                 {38, 84}, {82, 208}, {31, 84},  {27, 70}};
  int Estimates = 0, States = 0, Marked = 0;
  for (const NuclideKey Key : Nuclides) {
    const std::string Query = std::to_string(Key.Z) + "," + std::to_string(Key.A);
    // "Z,A" asks by numbers, as the window does. NO_COLOR keeps escape codes out of the text.
    const Finished Text = RunProgram({Program, {Query}, "", {{"NO_COLOR", "1"}}});
    const Finished Csv = RunProgram({Program, {"--format", "csv", Query}, "", {}});
    const Finished Json = RunProgram({Program, {"--format", "json", Query}, "", {}});
    ASSERT_EQ(Text.Status, 0) << Text.Err;
    EXPECT_EQ(Text.Err + Csv.Err + Json.Err, "");
    const NubaseShown Window = FindInWindow(Dir, Key);
    const NubaseShown Command = FromCommand(Text.Out, Split(Csv.Out, "\r\n").at(1), Json.Out);
    // The keV of the window and the MeV of the command are the same numbers.
    ASSERT_EQ(Command.ExcitationKeV.size(), Window.ExcitationKeV.size()) << Query;
    // Values differ only by rounding from MeV × 1000. Each one within 1e-12 relative is replaced
    // by the window's, so == then checks everything else exactly.
    NubaseShown Compared = Command;
    for (std::size_t I = 0; I < Compared.ExcitationKeV.size(); ++I) {
      EXPECT_NEAR(Command.ExcitationKeV[I], Window.ExcitationKeV[I],
                  1e-12 * std::abs(Window.ExcitationKeV[I]))
          << Query;
      Compared.ExcitationKeV[I] = Window.ExcitationKeV[I];
    }
    EXPECT_EQ(Compared, Window) << Query;
    for (const auto& [Label, Shown] : Window.Properties) Estimates += Shown.ends_with("#");
    States += static_cast<int>(Window.States.size());
    Marked += static_cast<int>(Window.OrderNotes.size());
  }
  // The sample must include estimates, more than five listed states, and at least three order
  // notes. Otherwise a match could pass with nothing compared.
  EXPECT_GT(Estimates, 0);
  EXPECT_GT(States, 5);
  EXPECT_GE(Marked, 3);  // 178mTa's "*", 70mCo's "*&"
}

}  // namespace
}  // namespace velkora
