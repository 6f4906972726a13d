// SPDX-License-Identifier: MIT
#include "window/Form1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>

#include "masstable/TestDoubles.h"
#include "platform/SystemFileInput.h"
#include "window/FailedFinds.h"
#include "window/Recorder.h"

namespace velkora {
namespace {

using testing_support::AfterFailure;
using testing_support::Display;
using testing_support::FailedFind;
using testing_support::Recorder;
using testing_support::RecordingChart;
using testing_support::RecordLine;
using testing_support::ScriptedFileInput;
using testing_support::TemporaryDirectory;
using testing_support::Texts5;

// The window as the program has it once loaded: the note hidden, nothing found yet.
class Form1Test : public testing::Test {
 protected:
  // The constructor loads the window, then clears the log and the recorded opens, so each test
  // sees only its own actions.
  Form1Test() {
    Form.WindowLoading();
    Window.Log.clear();
    Files.OpenedPaths.clear();
  }

  // Types Z and A into their boxes, presses Find, and returns what the window recorded for that
  // Find alone.
  std::vector<std::string> Find(std::string Z, std::string A) {
    Window.Texts[{ControlName::txtZ, 0}] = std::move(Z);
    Window.Texts[{ControlName::txtA, 0}] = std::move(A);
    Window.Log.clear();
    Form.FindButtonPressed();
    return Window.Log;
  }

  // Window and Files are declared before Form, so they are built first; Form holds references to
  // both.
  Recorder Window;
  ScriptedFileInput Files;
  Form1 Form{{Window, Window, Window, Window, Window, Files}};
};

using Log = std::vector<std::string>;

// Records of the demonstration table, one of each kind that matters to the display.
const std::string Hydrogen1 =
    RecordLine("1", "1", "H", "7288.97061", "0.0", "*", "1", "007825.03224");
// RecordLine fields after the symbol: mass excess, binding energy per nucleon, beta-decay energy,
// and the atomic mass in two parts. A "#" marks an estimate, and "*" a value that cannot be
// calculated.
const std::string Helium3 =
    RecordLine("2", "3", "He", "14931.21793", "2572.680", "-13736#", "3", "016029.32265");
const std::string Lithium3 = RecordLine("3", "3", "Li", "28667#", "-2267#", "*", "3", "030775#");
// "-60607.082" shows as -60.607082. The mass "55" plus "934935.617" is shown as 55.934935617, so
// the second part is in millionths.
const std::string Iron56 =
    RecordLine("26", "56", "Fe", "-60607.082", "8790.354", "-4566.680", "55", "934935.617");

// The third value is the binding energy per nucleon times A: 8.790354 × 56 = 492.259824.
const Display Iron56Shown{"Fe",
                          {"-60.607082", "8.790354", "492.259824", "-4.56668", "55.934935617"},
                          {"black", "black", "black", "black", "black"},
                          "hidden"};
// Estimated values are red and bring up the note. The "*" beta-decay energy stays black. The third
// value is -2.267 × 3 = -6.801.
const Display Lithium3Shown{"Li",
                            {"28.667", "-2.267", "-6.801", "Not Calculable", "3.030775"},
                            {"red", "red", "red", "black", "red"},
                            "shown"};

// No nuclide shown: every value box emptied, black, without a tooltip.
const Display ClearedDisplay{"", {}, {"black", "black", "black", "black", "black"}, "hidden"};

struct FindCase {
  const char* Name;
  std::string Record;
  std::int16_t Z, A;
  Display Expected;
  friend void PrintTo(const FindCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class Form1Finds : public Form1Test, public testing::WithParamInterface<FindCase> {};

TEST_P(Form1Finds, ShowsEveryValueInItsColourAndTheNoteOnlyForEstimates) {
  const FindCase& Case = GetParam();
  // The table holds this one record only.
  Files.Table.Lines = {Case.Record};
  const Log Happened = Find(std::to_string(Case.Z), std::to_string(Case.A));
  EXPECT_EQ(Window.Shown(), Case.Expected);
  // A successful Find does not move the focus.
  EXPECT_EQ(std::count(Happened.begin(), Happened.end(), "focus"), 0);
  // The table file is closed again after the search.
  EXPECT_EQ(Files.OpenFiles, 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, Form1Finds,
    testing::Values(
        FindCase{"AllExperimental", Iron56, 26, 56, Iron56Shown},
        FindCase{"OnlyTheBetaDecayEnergyEstimated", Helium3, 2, 3,
                 {"He", {"14.93121793", "2.57268", "7.71804", "-13.736", "3.01602932265"},
                  {"black", "black", "black", "red", "black"}, "shown"}},
        FindCase{"BetaDecayNotCalculable", Hydrogen1, 1, 1,
                 {"H", {"7.28897061", "0", "0", "Not Calculable", "1.00782503224"},
                  {"black", "black", "black", "black", "black"}, "hidden"}},
        FindCase{"EstimatesBesideANotCalculableValue", Lithium3, 3, 3, Lithium3Shown}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST_F(Form1Test, LoadingHidesTheNoteAndActivationPutsTheFocusInZ) {
  EXPECT_EQ(Window.Shown().Note, "hidden");
  // The fifth caption spans two lines joined by CR LF.
  EXPECT_EQ(Window.Text({ControlName::Label3, 4}), "Atomic Mass\r\n(amu)");
  EXPECT_EQ(Window.Focused(), "none");
  Form.WindowActivated();
  EXPECT_EQ(Window.Focused(), "txtZ");
}

// The red colours and the note from Li-3 must not linger on a fully measured nuclide.
TEST_F(Form1Test, FindWithoutEstimateAfterOneWithEstimatesClearsTheRedAndHidesTheNote) {
  Files.Table.Lines = {Lithium3, Iron56};
  Find("3", "3");
  ASSERT_EQ(Window.Shown(), Lithium3Shown);
  Find("26", "56");
  EXPECT_EQ(Window.Shown(), Iron56Shown);
}

// Lines of the 2020 evaluation: Fe-56 measured, Li-3 estimated with no beta-decay energy.
const std::string Iron56In2020 =
    "   4   30   26   56 Fe       -60607.163       0.268      8790.3563     0.0048  B-  "
    "-4566.6455     0.4104   55 934935.537       0.287";
// In the Li-3 line the beta-decay energy is "*", so it has no uncertainty either.
const std::string Lithium3In2020 =
    "  -3    0    3    3 Li  -pp   28667#       2000#        -2267#       667#      B-      *"
    "                    3 030775#       2147#";

// Fe-56's third tip is 0.0000048 × 56 = 0.0002688. Li-3's is 0.667 × 3 = 2.001. The "*" energy has
// an empty tip. The atomic mass uncertainty is in millionths of u.
TEST_F(Form1Test, EachValueBoxTellsItsUncertaintyAsATooltip) {
  Files.Table.Lines = {Lithium3In2020, Iron56In2020};
  Find("26", "56");
  EXPECT_EQ(Window.Shown().ToolTips, (Texts5{"± 0.000268 MeV", "± 0.0000048 MeV", "± 0.0002688 MeV",
                                             "± 0.0004104 MeV", "± 0.000000287 u"}));
  Find("3", "3");
  const Texts5 Lithium3Tips{"± 2 MeV", "± 0.667 MeV", "± 2.001 MeV", "", "± 0.002147 u"};
  EXPECT_EQ(Window.Shown().ToolTips, Lithium3Tips);
  // Li-4 is not in the table, so the failed Find keeps Li-3's tips.
  Find("3", "4");
  EXPECT_EQ(Window.Shown().ToolTips, Lithium3Tips);
  Files.Table.Lines = {Lithium3};  // a record without uncertainties
  Find("3", "3");
  // A record without uncertainty columns gives five empty tips.
  EXPECT_EQ(Window.Shown().ToolTips, Texts5{});
}

// A missing key, and empty boxes, both produce the same NOT Found message, and neither changes the
// display.
TEST_F(Form1Test, NotFoundAfterAFindLeavesTheDisplayAsItWas) {
  Files.Table.Lines = {Hydrogen1, Lithium3, Iron56};
  Find("3", "3");
  ASSERT_EQ(Window.Shown(), Lithium3Shown);
  for (const auto& [Z, A] :
       std::vector<std::pair<std::string, std::string>>{{"5", "10"}, {"26", "57"}, {"", ""}}) {
    EXPECT_EQ(Find(Z, A), (Log{"** Not Found **: Such nucleus is NOT Found !! (!)"})) << Z << A;
    EXPECT_EQ(Window.Shown(), Lithium3Shown) << Z << ' ' << A;
  }
}

// 40000 is above 32767, and -32769 is below -32768. "1E9" is taken as 10⁹.
TEST_F(Form1Test, KeyOutsideSixteenBitsIsRefusedBeforeAnySearch) {
  for (const auto& [Z, A] : std::vector<std::pair<std::string, std::string>>{
           {"40000", "1"}, {"1", "-32769"}, {"1E9", "1E9"}}) {
    EXPECT_EQ(Find(Z, A), (Log{"** Error **: Error No.=6\r\nOverflow"})) << Z << ' ' << A;
  }
  // No file is opened for a key outside 16 bits.
  EXPECT_TRUE(Files.OpenedPaths.empty());
}

TEST_F(Form1Test, ReadFailureIsReportedOnceAndShowsNoValue) {
  // Li-3 is at index 1 and Fe-56 at index 2.
  Files.Table.Lines = {"* comment", Lithium3, Iron56};
  Find("3", "3");
  ASSERT_EQ(Window.Shown(), Lithium3Shown);
  // The read of index 2, Fe-56's line, fails. Li-3 was found before that line.
  Files.Table.FailingRead = 2;
  Log Happened = Find("26", "56");
  ASSERT_FALSE(Happened.empty());
  EXPECT_EQ(Happened.back(), "Error in ReadLine: Error No.=57\r\nDevice I/O error (!)");
  // Messages are the only entries containing ": ", so this count shows the failure was reported
  // once.
  EXPECT_EQ(std::count_if(Happened.begin(), Happened.end(),
                          [](const std::string& Entry) { return Entry.find(": ") != Entry.npos; }),
            1);
  EXPECT_EQ(Files.OpenFiles, 0);
  // A failure's code and text reach the message unchanged, even an extreme code.
  Files.Table.Failure = {-2147483647, "Strange"};
  Happened = Find("26", "56");
  ASSERT_FALSE(Happened.empty());
  EXPECT_EQ(Happened.back(), "Error in ReadLine: Error No.=-2147483647\r\nStrange (!)");
  EXPECT_EQ(Window.Shown(), ClearedDisplay);
}

TEST_F(Form1Test, UndecodableRecordIsReportedAndNothingOfItShown) {
  // An atomic mass of "1E5" overflows when decoded, so the whole record is refused.
  Files.Table.Lines = {RecordLine("26", "56", "Fe", "1", "1", "1", "1E5", "1")};
  const Log Happened = Find("26", "56");
  ASSERT_FALSE(Happened.empty());
  EXPECT_EQ(Happened.back(), "** Error **: Error No.=6\r\nOverflow");
  EXPECT_EQ(Window.Shown(), ClearedDisplay);
}

// A missing file gets its own message. Any other open failure is shown by its number and text. A Z
// of 99999 in the table's key column overflows. All three end the program.
TEST_F(Form1Test, FailedSearchIsReportedThenEndsTheProgram) {
  Files.OpenFailure = FailureReport{FileMissing, "File not found"};
  EXPECT_EQ(Find("26", "56"), (Log{"** Error **: File MassTable.dat: Not Found (!)", "end"}));
  Files.OpenFailure = FailureReport{75, "Path/File access error"};
  EXPECT_EQ(Find("26", "56"), (Log{"** Error **: Error No.=75\r\nPath/File access error", "end"}));
  Files.OpenFailure.reset();
  Files.Table.Lines = {RecordLine("99999", "56", "Fe")};
  EXPECT_EQ(Find("26", "56"), (Log{"** Error **: Error No.=6\r\nOverflow", "end"}));
}

TEST_F(Form1Test, FoundRecordFillsTheDisplayAfterDecodingIt) {
  Files.Table.Lines = {Lithium3};
  Find("3", "3");
  EXPECT_EQ(Window.Texts[std::pair(ControlName::txtValue, 2)], "-6.801");
  EXPECT_EQ(Window.Texts[std::pair(ControlName::txtValue, 3)], "Not Calculable");
  EXPECT_EQ(Window.Texts[std::pair(ControlName::Label8, 0)], "Li");
}

TEST_F(Form1Test, CopyTrimsTheBoxTextAndEndAsksNothing) {
  // The box text has blanks on both sides, and the copy holds it trimmed.
  Window.Texts[{ControlName::txtValue, 4}] = "  1.5 ";
  Form.CopyButtonPressed(4);
  Form.EndButtonPressed();
  EXPECT_EQ(Window.Log, (Log{"clear", "copy 1.5", "end"}));
}

// The window's handlers on a table folder on disk, as the program has them once loaded.
class Form1OnDisk {
 public:
  // Window and Chart are declared before Files_ and Form_, so both exist when the form is built on
  // them.
  explicit Form1OnDisk(const std::string& Directory) : Files_(Directory) {
    Form_.AttachChart(Chart);
    Form_.WindowLoading();
  }

  // What the Find said: its messages and a program end, without the display's updates.
  Log Find(std::string Z, std::string A) {
    Window.Texts[{ControlName::txtZ, 0}] = std::move(Z);
    Window.Texts[{ControlName::txtA, 0}] = std::move(A);
    Window.Log.clear();
    Form_.FindButtonPressed();
    Log Said;
    std::copy_if(Window.Log.begin(), Window.Log.end(), std::back_inserter(Said),
                 [](const std::string& Entry) {
                   return Entry != "visible" && Entry != "colour" && Entry != "tooltip" &&
                          !Entry.starts_with("text ");
                 });
    return Said;
  }

  Recorder Window;
  RecordingChart Chart;

 private:
  SystemFileInput Files_;
  Form1 Form_{{Window, Window, Window, Window, Window, Files_}};
};

// Colours are "unset" because no Find has run yet. This differs from ClearedDisplay, where a
// failed Find left the boxes black.
const Display LoadedDisplay{"", {}, {"unset", "unset", "unset", "unset", "unset"}, "hidden"};
const Log NotFoundSaid{"** Not Found **: Such nucleus is NOT Found !! (!)"};

struct DamagedTableCase {
  // Each folder holds a mass table damaged in one way.
  const char* Name;  // the folder under tests/data/damaged
  const char* GoodZ;
  const char* GoodA;  // a record the table holds intact
  const char* Z;
  const char* A;
  Log Said;
  bool Cleared;  // the display emptied, or left as the good Find made it
  friend void PrintTo(const DamagedTableCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class Form1OnDamagedTable : public testing::TestWithParam<DamagedTableCase> {};

// A good Find first, then the damaged one, then the good one again, to show the form still works
// after the failure.
TEST_P(Form1OnDamagedTable, NamesTheDamageShowsNoValueAndStaysOpen) {
  const DamagedTableCase& Case = GetParam();
  Form1OnDisk Form(std::string(VELKORA_DAMAGED_TABLES) + "/" + Case.Name);
  ASSERT_EQ(Form.Find(Case.GoodZ, Case.GoodA), Log{});
  const Display Good = Form.Window.Shown();
  ASSERT_NE(Good.Symbol, "");
  ASSERT_NE(Good.ToolTips, Texts5{});

  EXPECT_EQ(Form.Find(Case.Z, Case.A), Case.Said);
  EXPECT_EQ(Form.Window.Shown(), Case.Cleared ? ClearedDisplay : Good);
  // Still usable: the next Find shows its record again.
  EXPECT_EQ(Form.Find(Case.GoodZ, Case.GoodA), Log{});
  EXPECT_EQ(Form.Window.Shown(), Good);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, Form1OnDamagedTable,
    testing::Values(
        DamagedTableCase{"letter-in-value", "27", "56", "26", "56",
                         {"** Error **: MassTable.dat: line 12: The record of Z = 26, A = 56 is damaged: mass excess \"-6O607.163\" (!)"}, true},
        DamagedTableCase{"nul-in-field", "25", "56", "26", "56",
                         {"** Error **: MassTable.dat: line 12: The record of Z = 26, A = 56 is damaged: binding energy per nucleon \"8790\\x003563\" (!)"}, true},
        DamagedTableCase{"cut-short", "118", "294", "118", "295",
                         {"** Error **: MassTable.dat: line 18: The record of Z = 118, A = 295 is damaged: beta-decay energy \"\" (!)"}, true},
        DamagedTableCase{"cut-in-key", "118", "294", "118", "295", NotFoundSaid, false}),
    [](const auto& Info) {
      // Hyphens are removed because gtest names must be identifiers.
      std::string Name = Info.param.Name;
      std::erase(Name, '-');
      return Name;
    });
// clang-format on

struct NoNuclideCase {
  const char* Name;
  const char* Z;
  const char* A;
  friend void PrintTo(const NoNuclideCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class Form1OnTheShippedTable : public testing::TestWithParam<NoNuclideCase> {};

// Keys that are empty, blank, letters or of no nuclide are not found on the real table. The
// display stays as it was loaded.
TEST_P(Form1OnTheShippedTable, KeysOfNoNuclideAreNotFoundAndShowNothing) {
  TemporaryDirectory Directory;
  std::filesystem::copy_file(VELKORA_SHIPPED_TABLE, Directory.Path() + "/MassTable.dat");
  Form1OnDisk Form(Directory.Path());
  EXPECT_EQ(Form.Find(GetParam().Z, GetParam().A), NotFoundSaid);
  EXPECT_EQ(Form.Window.Shown(), LoadedDisplay);
  // The table itself is readable: the neutron right after its heading is found.
  EXPECT_EQ(Form.Find("0", "1"), Log{});
  EXPECT_EQ(Form.Window.Shown().Symbol, "n");
}

INSTANTIATE_TEST_SUITE_P(Cases, Form1OnTheShippedTable,
                         testing::Values(NoNuclideCase{"EmptyBoxes", "", ""},
                                         NoNuclideCase{"ZOneAZero", "1", "0"},
                                         NoNuclideCase{"ZeroZero", "0", "0"},
                                         NoNuclideCase{"LettersOnly", "Fe", "abc"},
                                         NoNuclideCase{"Blanks", "   ", " "}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(Form1LongLineTest, ALineOverTheLimitIsAReadFailureThatShowsNoValueAndTheWindowStaysOpen) {
  TemporaryDirectory Directory;
  std::ofstream(Directory.Path() + "/MassTable.dat", std::ios::binary)
      << Iron56 << "\n"
      << std::string(MaxLineLength + 1, ' ') << "\n"
      << Iron56 << "\n";
  Form1OnDisk Form(Directory.Path());
  EXPECT_EQ(Form.Find("26", "56"), Log{});
  const Display Before = Form.Window.Shown();
  EXPECT_EQ(Form.Find("26", "57"),
            (Log{"Error in ReadLine: Error No.=1001\r\nLine too long: line 2 (!)"}));
  EXPECT_EQ(Form.Window.Shown(), ClearedDisplay);
  EXPECT_EQ(Form.Find("26", "56"), Log{});
  EXPECT_EQ(Form.Window.Shown(), Before);
}

// Masses beside the program, and the shipped reaction tables and NUBASE.
void ShipTables(const std::filesystem::path& Masses, const std::filesystem::path& Folder) {
  const std::filesystem::path Data = VELKORA_DATA_DIR;
  std::filesystem::copy_file(Masses, Folder / "MassTable.dat");
  std::filesystem::copy_file(Data / "rct1.mas20.txt", Folder / "ReactionTable1.dat");
  std::filesystem::copy_file(Data / "rct2_1.mas20.txt", Folder / "ReactionTable2.dat");
  std::filesystem::copy_file(Data / "nubase_4.mas20.txt", Folder / "NubaseTable.dat");
}

class Form1FailedFind : public testing::TestWithParam<FailedFind> {};

// Fe-56 with its energies and NUBASE's group on screen, then the Find that fails.
TEST_P(Form1FailedFind, SaysWhyThenShowsNoNuclideKeepsFe56OrEnds) {
  const FailedFind& Case = GetParam();
  namespace fs = std::filesystem;
  TemporaryDirectory Directory;
  const fs::path Folder = Directory.Path();
  ShipTables(fs::path(VELKORA_TEST_DATA) / Case.Fixture / "MassTable.dat", Folder);
  Form1OnDisk Form(Directory.Path());
  // The panels as they were at load, which a failed Find that clears the display must restore.
  const EnergyPanelView LoadedEnergies = Form.Window.Energies.value();
  const NubasePanelView LoadedNubase = Form.Window.Nubase.value();

  ASSERT_EQ(Form.Find("26", "56"), Log{});
  const Display Iron = Form.Window.Shown();
  const EnergyPanelView IronEnergies = Form.Window.Energies.value();
  const NubasePanelView IronNubase = Form.Window.Nubase.value();
  ASSERT_EQ(Iron.Symbol, "Fe");
  ASSERT_EQ(IronEnergies.Energies[NeutronSeparation].Text, "11.1970596");
  ASSERT_EQ(IronNubase.Properties[0].Text, "stable");
  ASSERT_EQ(IronNubase.States.size(), 1u);
  ASSERT_EQ(Form.Window.Named, "⁵⁶Fe (iron)");
  // The folder is spoiled only after Fe-56 is shown, so each case starts from the same screen.
  if (Case.Spoil != nullptr) Case.Spoil(Folder);
  Form.Chart.Seen.clear();

  // "DIR" in the message becomes this test's folder. "(!)" is added for cases shown with the
  // exclamation mark.
  Log Said{std::string(Case.Title) + ": " + MessageIn(Case, Directory.Path()) +
           (Case.Exclamation ? " (!)" : "")};
  if (Case.After == AfterFailure::Ended) Said.push_back("end");
  EXPECT_EQ(Form.Find(Case.Z, Case.A), Said);
  if (Case.After == AfterFailure::Cleared) {
    EXPECT_EQ(Form.Window.Shown(), ClearedDisplay);
    // The panels as the window loaded: no value, their headings and lines as the tables say.
    EXPECT_EQ(Form.Window.Energies, LoadedEnergies);
    EXPECT_EQ(Form.Window.Nubase, LoadedNubase);
    EXPECT_EQ(Form.Chart.Seen, std::vector<std::string>{"found none"});
    EXPECT_EQ(Form.Window.Named, "");
  } else {
    EXPECT_EQ(Form.Window.Shown(), Iron);
    EXPECT_EQ(Form.Window.Energies, IronEnergies);
    EXPECT_EQ(Form.Window.Nubase, IronNubase);
    EXPECT_EQ(Form.Chart.Seen, std::vector<std::string>{});
    // The values stay named: they are not taken for the Z and A now in the boxes.
    EXPECT_EQ(Form.Window.Named, "⁵⁶Fe (iron)");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Form1FailedFind, testing::ValuesIn(testing_support::FailedFinds),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The panels read the tables as they are at each Find: one edited, removed or put back since the
// Find before is read again.
TEST(Form1TablesTest, APanelsTableChangedBetweenTwoFindsIsReadAgain) {
  namespace fs = std::filesystem;
  TemporaryDirectory Directory;
  const fs::path Folder = Directory.Path();
  const fs::path Data = VELKORA_DATA_DIR;
  // All four tables are the shipped 2020 data, so Fe-56 shows "stable" at first.
  ShipTables(Data / "mass.mas20.txt", Folder);
  Form1OnDisk Form(Directory.Path());
  ASSERT_EQ(Form.Find("26", "56"), Log{});
  ASSERT_EQ(Form.Window.Nubase->Properties[0].Text, "stable");

  // The file is removed between two Finds, and the next Find reports it missing.
  fs::remove(Folder / "NubaseTable.dat");
  ASSERT_EQ(Form.Find("26", "56"), Log{});
  EXPECT_EQ(Form.Window.Nubase->Properties[0].Text, "");
  EXPECT_EQ(Form.Window.Nubase->Status.Text, "NubaseTable.dat is not beside the program");

  // The same size, another value: ⁵⁶Fe's half-life damaged.
  std::ifstream In(Data / "nubase_4.mas20.txt", std::ios::binary);
  std::string Text((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
  const std::size_t Iron = Text.find("056 0260   56Fe");
  ASSERT_NE(Iron, std::string::npos);
  // "stbl" becomes "1x s", four characters for four, so the file's size is unchanged and only its
  // content shows the edit.
  Text.replace(Text.find("stbl", Iron), 4, "1x s");
  std::ofstream(Folder / "NubaseTable.dat", std::ios::binary) << Text;
  ASSERT_EQ(Form.Find("26", "56"), Log{});
  EXPECT_EQ(Form.Window.Nubase->Properties[0].Text, "");
  // The expected line number is the count of newlines before Fe-56's record plus 1.
  EXPECT_TRUE(Form.Window.Nubase->Status.Text.starts_with(
      "NubaseTable.dat: line " +
      std::to_string(std::count(Text.begin(), Text.begin() + static_cast<long>(Iron), '\n') + 1) +
      ": The record of Z = 26, A = 56 is damaged"))
      << Form.Window.Nubase->Status.Text;
  // The damaged NUBASE record leaves the energy panel untouched.
  EXPECT_EQ(Form.Window.Energies->Energies[NeutronSeparation].Text, "11.1970596");
}

TEST_F(Form1Test, DamagedRecordClearsWhatTheFindBeforeShowed) {
  // Fe-56's 2020 line is cut to 110 characters, short of its atomic mass, so that field reads as
  // empty.
  Files.Table.Lines = {Lithium3In2020, Iron56In2020.substr(0, 110)};
  Find("3", "3");
  ASSERT_EQ(Window.Shown().Values[0], "28.667");
  const Log Happened = Find("26", "56");
  ASSERT_FALSE(Happened.empty());
  EXPECT_EQ(Happened.back(),
            "** Error **: MassTable.dat: line 2: The record of Z = 26, A = 56 is damaged: atomic "
            "mass \"\" (!)");
  // A damaged record shows an error and clears the display, but does not end the program.
  EXPECT_EQ(std::count(Happened.begin(), Happened.end(), "end"), 0);
  EXPECT_EQ(Window.Shown(), ClearedDisplay);
}

}  // namespace
}  // namespace velkora
