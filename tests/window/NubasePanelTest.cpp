// SPDX-License-Identifier: MIT
// The NUBASE group as Find fills it, from the published tables on disk beside the program.
#include "window/NubasePanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "masstable/TestDoubles.h"
#include "platform/SystemFileInput.h"
#include "window/EnergyPanel.h"
#include "window/Form1.h"
#include "window/Recorder.h"
#include "window/ShippedTables.h"

namespace velkora {
namespace {

namespace fs = std::filesystem;
using testing_support::ColourName;
using testing_support::FileText;
using testing_support::Recorder;
using testing_support::TemporaryDirectory;
using testing_support::WriteFile;
using Log = std::vector<std::string>;
using PropertyTexts = std::array<std::string, PropertyRows>;
using RowTexts = std::vector<std::vector<std::string>>;

// Indexes of the first four property rows, in the order of the captions Load gives.
enum PropertyRow { HalfLife, Spin, Decays, Abundance };

// A program directory with the shipped tables, which a test may then change.
class NubasePanelTest : public testing_support::WindowOnShippedTables {
 protected:
  NubasePanelTest() : WindowOnShippedTables(true) {}

  // The NUBASE table in the test directory, which is the file the Break functions alter.
  fs::path Nubase() const { return Dir() / "NubaseTable.dat"; }

  // The group as the window last showed it; a test fails where it was never shown.
  const NubasePanelView& Group() const { return Window.Nubase.value(); }
  // Copies only the texts of the last shown group, so a whole set of properties compares in one
  // EXPECT.
  PropertyTexts Properties() const {
    PropertyTexts Texts;
    for (int Row = 0; Row < PropertyRows; ++Row) Texts[Row] = Group().Properties[Row].Text;
    return Texts;
  }
  // Row indexes in ascending order, matching how a NuclideCase lists its red properties.
  std::vector<int> RedProperties() const {
    std::vector<int> Rows;
    for (int Row = 0; Row < PropertyRows; ++Row)
      if (Group().Properties[Row].Colour == Red) Rows.push_back(Row);
    return Rows;
  }
  std::string Tip(int Row) const { return Group().Properties[Row].ToolTip; }
  const std::vector<StateRow>& States() const { return Group().States; }
  RowTexts StateTexts() const {
    RowTexts Texts;
    for (const StateRow& Row : States()) {
      Texts.emplace_back();
      for (const PanelText& Cell : Row) Texts.back().push_back(Cell.Text);
    }
    return Texts;
  }
  // "row,column" of every red cell of the list.
  std::vector<std::string> RedCells() const {
    std::vector<std::string> Cells;
    for (std::size_t Row = 0; Row < States().size(); ++Row)
      for (std::size_t Column = 0; Column < States()[Row].size(); ++Column)
        if (States()[Row][Column].Colour == Red)
          Cells.push_back(std::to_string(Row) + "," + std::to_string(Column));
    return Cells;
  }
  std::string Heading() const { return Group().Heading.Text; }
  std::string HeadingColour() const { return ColourName(Group().Heading.Colour); }
  std::string Status() const { return Group().Status.Text; }
  std::string StatusColour() const { return ColourName(Group().Status.Colour); }
  // at() throws if Label7 was never given a visibility, which fails the test.
  bool NoteShown() const { return Window.Visible.at({ControlName::Label7, 0}); }
  // The form's first value box, which these cases check holds the mass excess of the nuclide.
  std::string MassExcess() const { return Window.Text({ControlName::txtValue, 0}); }
};

// Built once from StatusGrey, so a case can write "grey" and still be compared by colour name.
const std::string Grey = ColourName(StatusGrey);

TEST_F(NubasePanelTest, LoadGivesTheCaptionsAndTheEvaluation) {
  // Only Load is called here, so the captions and the NUBASE2020 heading are set before any Find,
  // and the status line starts empty.
  Load();
  const PropertyTexts Captions{"Half-life",  "Spin, parity", "Decay modes",
                               "Abundance",  "Excitation",   "Mass excess (MeV)"};
  for (int Row = 0; Row < PropertyRows; ++Row) EXPECT_EQ(Group().Captions[Row], Captions[Row]);
  EXPECT_EQ(Heading(), "NUBASE2020");
  EXPECT_EQ(HeadingColour(), "black");
  EXPECT_EQ(Status(), "");
}

// A nuclide as the panel shows it. Properties are the four texts of its ground state; States holds
// a row of cell texts per other state; RedProperties and RedCells name the values shown red.
struct NuclideCase {
  const char* Name;
  const char* Z;
  const char* A;
  PropertyTexts Properties;
  std::vector<int> RedProperties;
  RowTexts States;
  std::vector<std::string> RedCells;
  friend void PrintTo(const NuclideCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class NubasePanelFinds : public NubasePanelTest, public testing::WithParamInterface<NuclideCase> {};

TEST_P(NubasePanelFinds, ShowsTheGroundStateAndListsTheOthers) {
  const NuclideCase& Case = GetParam();
  Load();
  // An empty result from Find: a nuclide that is found brings nothing into the log Find returns.
  EXPECT_EQ(Find(Case.Z, Case.A), Log{});
  EXPECT_EQ(Properties(), Case.Properties);
  EXPECT_EQ(RedProperties(), Case.RedProperties);
  EXPECT_EQ(StateTexts(), Case.States);
  EXPECT_EQ(RedCells(), Case.RedCells);
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(Heading(), "NUBASE2020");
  EXPECT_EQ(HeadingColour(), "black");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Published, NubasePanelFinds,
    testing::Values(
        NuclideCase{"Tc99", "43", "99",
                    {"211.1 ± 1.2 ky", "9/2+*", "β⁻ 100 %", ""}, {},
                    {{"⁹⁹ᵐTc", "142.6836 ± 0.0011 keV", "6.0066 ± 0.0002 h", "1/2-*", "", "IT ≈ 100 %; β⁻ 0.0037(6) %"}},
                    {}},
        NuclideCase{"Hf178", "72", "178",
                    {"stable", "0+", "", "27.28(28) %"}, {},
                    {{"¹⁷⁸ᵐHf", "1147.416 ± 0.006 keV", "4.0 ± 0.2 s", "8-", "", "IT 100 %"},
                     {"¹⁷⁸ⁿHf", "2446.09 ± 0.08 keV", "31 ± 1 y", "16+", "", "IT 100 %"},
                     {"¹⁷⁸ᵖHf", "2572.4 ± 0.3 keV", "68 ± 2 µs", "14-", "", "IT 100 %"}},
                    {}},
        // Its isobaric analogue state: spin and isospin, nothing timed.
        NuclideCase{"Fe56", "26", "56",
                    {"stable", "0+", "", "91.754(106) %"}, {},
                    {{"⁵⁶ⁱFe", "11503.7 ± 0.3 keV", "", "3+ T=3", "", ""}},
                    {}},
        NuclideCase{"Si43", "14", "43",
                    {"30 ms (> 260 ns)", "3/2-#", "β⁻ ?; β⁻n ?; β⁻2n ?", ""}, {HalfLife, Spin},
                    {}, {}},
        // Nothing of it measured: the decay modes are seen, none has a number to be red.
        NuclideCase{"Al43", "13", "43",
                    {"4 ms (> 170 ns)", "5/2+#", "β⁻ ?; β⁻n ?; β⁻2n ?", ""}, {HalfLife, Spin},
                    {}, {}},
        NuclideCase{"Mg38", "12", "38",
                    {"2 ms (> 260 ns)", "0+", "β⁻ 100 %; β⁻n ?; β⁻2n ?", ""}, {HalfLife, Decays},
                    {}, {}},
        // An excitation from systematics, and one with a trailing zero.
        NuclideCase{"Sc56", "21", "56",
                    {"26 ± 6 ms", "(1+)", "β⁻ 100 %; β⁻n ?; β⁻2n ?", ""}, {},
                    {{"⁵⁶ᵐSc *", "0 ± 100 keV", "75 ± 6 ms", "(6+,5+)", "", "β⁻ 100 %; β⁻n > 12 %; β⁻2n ?"},
                     {"⁵⁶ⁿSc", "775.0 ± 0.1 keV", "290 ± 17 ns", "(4+)", "", "IT 100 %"}},
                    {"0,1"}},
        NuclideCase{"Cu76", "29", "76",
                    {"637.7 ± 5.5 ms", "3-*", "β⁻ 100 %; β⁻n 7.2(5) %", ""}, {},
                    {{"⁷⁶ᵐCu", "does not exist", "1.27 ± 0.30 s", "(1,3)", "", "β⁻ 100 %"}},
                    {}},
        // NUBASE's order marks after the name: "*" uncertain, "&" reversed against ENSDF.
        NuclideCase{"Ta178", "73", "178",
                    {"2.36 ± 0.08 h", "7-", "β⁺ 100 %", ""}, {},
                    {{"¹⁷⁸ᵐTa *", "100 ± 50 keV", "9.31 ± 0.03 min", "(1+)", "", "β⁺ 100 %"},
                     {"¹⁷⁸ⁿTa", "1467.82 ± 0.16 keV", "59 ± 3 ms", "15-", "", "IT 100 %"},
                     {"¹⁷⁸ᵖTa", "2901.9 ± 0.7 keV", "290 ± 12 ms", "21-", "", "IT 100 %"}},
                    {"0,1"}},
        NuclideCase{"Co70", "27", "70",
                    {"508 ± 7 ms", "(1+)", "β⁻ 100 %; β⁻n ?; β⁻2n ?", ""}, {},
                    {{"⁷⁰ᵐCo *&", "200 ± 200 keV", "112 ± 7 ms", "(7-)", "", "β⁻ 100 %; IT ?; β⁻n ?; β⁻2n ?"}},
                    {"0,1"}},
        // An isomer that is stable and part of the element: its abundance in the list.
        NuclideCase{"Ta180", "73", "180",
                    {"8.154 ± 0.006 h", "1+", "ε 85(3) %; β⁻ 15(3) %", ""}, {},
                    {{"¹⁸⁰ᵐTa", "75.3 ± 1.4 keV", "stable (> 45 Py)", "9-", "0.01201(32) %", "β⁻ ?"},
                     {"¹⁸⁰ⁿTa", "1452.39 ± 0.22 keV", "31.2 ± 1.4 µs", "15-", "", "IT 100 %"},
                     {"¹⁸⁰ᵖTa", "3678.9 ± 1.0 keV", "2.0 ± 0.5 µs", "(22-)", "", "IT 100 %"},
                     {"¹⁸⁰qTa", "4172.2 ± 1.6 keV", "17 ± 5 µs", "(24+)", "", "IT 100 %"}},
                    {}}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

struct OrderTipCase {
  const char* Name;
  const char* Z;
  const char* A;
  std::vector<std::string> NameTips;  // of each state's name, the marks explained
  friend void PrintTo(const OrderTipCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class NubasePanelOrderTips : public NubasePanelTest,
                             public testing::WithParamInterface<OrderTipCase> {};

TEST_P(NubasePanelOrderTips, TheNamesTooltipSaysWhatItsMarksMean) {
  const OrderTipCase& Case = GetParam();
  Load();
  Find(Case.Z, Case.A);
  std::vector<std::string> Tips;
  for (const auto& Row : States()) {
    // The name cell's own ToolTip field, read directly, so an unmarked name gives "".
    Tips.push_back(Row[0].ToolTip);
    // The other cells keep their own text as their tooltip; the half-life's begins with it
    // and gives the seconds.
    for (std::size_t Column = 1; Column < Row.size(); ++Column) {
      // Two forms pass for the half-life: tooltip text plus " = " and the seconds, or a tooltip
      // that equals the text. An empty half-life meets the second.
      if (Column == HalfLifeColumn)
        EXPECT_TRUE(Row[Column].ToolTip.starts_with(Row[Column].Text + " = ") ||
                    Row[Column].ToolTip == Row[Column].Text)
            << Row[Column].ToolTip;
      else
        EXPECT_EQ(Row[Column].ToolTip, "") << Column;
    }
  }
  EXPECT_EQ(Tips, Case.NameTips);
}

// Ta178's three states are listed, but only the first is marked "*". Co70's one state carries both
// marks, and their explanations are joined by "\r\n".
INSTANTIATE_TEST_SUITE_P(
    Published, NubasePanelOrderTips,
    testing::Values(OrderTipCase{"Uncertain",
                                 "73",
                                 "178",
                                 {"* ground state and isomer order uncertain", "", ""}},
                    OrderTipCase{"UncertainAndReversed",
                                 "27",
                                 "70",
                                 {"* ground state and isomer order uncertain\r\n"
                                  "& order reversed with respect to ENSDF"}},
                    OrderTipCase{"Unmarked", "72", "178", {"", "", ""}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// What the list tells of each state's name and decay modes when pointed at, and whether its
// abundance column shows.
struct ListCase {
  const char* Name;
  const char* Z;
  const char* A;
  // Each pair is the tooltip of one state's name cell and of its decay cell, both taken through
  // StateCellToolTip.
  std::vector<std::array<std::string, 2>> Tips;  // name, decay modes
  bool Abundance;
  friend void PrintTo(const ListCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class NubasePanelListTips : public NubasePanelTest, public testing::WithParamInterface<ListCase> {};

TEST_P(NubasePanelListTips, EachCellTellsItsMarksOrItsWholeText) {
  const ListCase& Case = GetParam();
  Load();
  Find(Case.Z, Case.A);
  std::vector<std::array<std::string, 2>> Tips;
  for (const StateRow& Row : States())
    Tips.push_back({StateCellToolTip(Row[StateNameColumn]), StateCellToolTip(Row[DecayColumn])});
  EXPECT_EQ(Tips, Case.Tips);
  EXPECT_EQ(AnyAbundance(States()), Case.Abundance);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Published, NubasePanelListTips,
    testing::Values(
        ListCase{"MarksExplained", "27", "70",
                 {{"* ground state and isomer order uncertain\r\n& order reversed with respect to ENSDF",
                   "β⁻ 100 %; IT ?; β⁻n ?; β⁻2n ?"}},
                 false},
        ListCase{"PlainName", "43", "99", {{"⁹⁹ᵐTc", "IT ≈ 100 %; β⁻ 0.0037(6) %"}}, false},
        ListCase{"AnAbundantIsomer", "73", "180",
                 {{"¹⁸⁰ᵐTa", "β⁻ ?"}, {"¹⁸⁰ⁿTa", "IT 100 %"}, {"¹⁸⁰ᵖTa", "IT 100 %"}, {"¹⁸⁰qTa", "IT 100 %"}},
                 true},
        ListCase{"NoOtherState", "2", "4", {}, false}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(StateCells, AnEmptyCellTellsNothingAndAnAbundanceAnywhereShowsTheColumn) {
  // A default StateRow has only empty cells.
  StateRow Plain{};
  EXPECT_EQ(StateCellToolTip(Plain[DecayColumn]), "");
  EXPECT_FALSE(AnyAbundance({Plain, Plain}));
  StateRow Abundant{};
  // Only the abundance text is set. One such row anywhere is enough for AnyAbundance, while an
  // empty list gives false.
  Abundant[AbundanceColumn] = {"0.01201(32) %"};
  EXPECT_TRUE(AnyAbundance({Plain, Abundant}));
  EXPECT_FALSE(AnyAbundance({}));
}

TEST_F(NubasePanelTest, TooltipsGiveTheSecondsTheMarksAndTheDecayFieldAsPrinted) {
  Load();
  Find("16", "43");
  // 265 ± 13 ms becomes 0.265 s ± 0.013 s.
  EXPECT_EQ(Tip(HalfLife), "265 ± 13 ms = 0.265 s ± 0.013 s");
  EXPECT_EQ(Tip(Spin), "* directly measured, # from systematics, ( ) tentative, T= isospin");
  // The decay tooltip keeps the field as the table prints it, not the formatted modes shown in the
  // box.
  EXPECT_EQ(Tip(Decays), "B-=100;B-n=40 10");
  Find("43", "99");
  // 211.1 ky is 211100 years of about 3.156 × 10⁷ s each, which is 6.662 × 10¹² s.
  EXPECT_EQ(Tip(HalfLife), "211.1 ± 1.2 ky = 6.662 × 10¹² s ± 3.8 × 10¹⁰ s");
  Find("11", "19");  // "> 1 as": the tooltip keeps the limit
  EXPECT_EQ(Properties()[HalfLife], "> 1 as");
  EXPECT_EQ(Tip(HalfLife), "> 1 as = > 1 × 10⁻¹⁸ s");
  Find("26", "56");
  // "stable" has no seconds, so the half-life tooltip is empty.
  EXPECT_EQ(Tip(HalfLife), "");
  // No decay mode of its own: the box is empty and tells nothing.
  EXPECT_EQ(Properties()[Decays], "");
  EXPECT_EQ(Tip(Decays), "");
}

TEST_F(NubasePanelTest, TheNoteShowsForAnEstimateOfTheGroupAlone) {
  // Without the reaction tables only the masses and the group can hold an estimate.
  fs::remove(Dir() / "ReactionTable1.dat");
  // With both reaction tables gone, only the masses or the group can hold an estimate, so a shown
  // note has to come from one of those.
  fs::remove(Dir() / "ReactionTable2.dat");
  Load();
  Find("14", "38");  // "B-=100#"; its masses are measured
  // All five shown colours are black, so nothing in the masses is estimated. The note therefore
  // has to be caused by the red decay row.
  EXPECT_EQ(Window.Shown().Colours,
            (testing_support::Texts5{"black", "black", "black", "black", "black"}));
  EXPECT_EQ(RedProperties(), std::vector<int>{Decays});
  EXPECT_TRUE(NoteShown());
  Find("21", "56");  // the estimate is in the list: ⁵⁶ᵐSc's excitation
  EXPECT_EQ(RedProperties(), std::vector<int>{});
  // No property is red, but the note still shows, because of the estimated excitation in the list.
  EXPECT_EQ(Window.Shown().Note, "shown");
  Find("26", "56");
  EXPECT_FALSE(NoteShown());
  // With the NUBASE table gone, ³⁸Si's estimated decay mode is never read, so the note stays
  // hidden.
  fs::remove(Nubase());
  Find("14", "38");
  EXPECT_FALSE(NoteShown());
}

TEST_F(NubasePanelTest, ALaterFindReplacesEveryValueColourAndRow) {
  Load();
  Find("72", "178");
  // ³⁸Si... — ⁴³Si has no abundance and no other state. The empty texts prove the later Find
  // replaced ¹⁷⁸Hf's values instead of leaving them in place.
  Find("14", "43");
  EXPECT_EQ(Properties()[Abundance], "");
  EXPECT_EQ(StateTexts(), RowTexts{});
  Find("26", "56");
  // ⁴³Si's red half-life and spin are cleared, and ⁵⁶Fe's spin tooltip is set again.
  EXPECT_EQ(RedProperties(), std::vector<int>{});
  EXPECT_EQ(Tip(Spin), "* directly measured, # from systematics, ( ) tentative, T= isospin");
  EXPECT_EQ(StateTexts().size(), 1u);
}

TEST_F(NubasePanelTest, CopyPutsAPropertyOrEveryStateRowOnTheClipboard) {
  Load();
  Find("43", "99");
  Window.Log.clear();
  Form.CopyPropertyPressed(HalfLife);
  Form.CopyPropertyPressed(Abundance);
  // Each copy logs "clear" and then "copy" with the text. An empty abundance still copies, as an
  // empty text.
  EXPECT_EQ(Window.Log, (Log{"clear", "copy 211.1 ± 1.2 ky", "clear", "copy "}));

  Find("72", "178");
  Window.Log.clear();
  Form.CopyStatePressed();
  // A header of the list's captions, then one line per state, with the cells separated by tabs and
  // the lines by "\n", and no newline after the last. An empty abundance leaves two tabs side by
  // side.
  const std::string Rows =
      "copy Other states\tExcitation\tHalf-life\tSpin, parity\tAbundance\tDecay modes\n"
      "¹⁷⁸ᵐHf\t1147.416 ± 0.006 keV\t4.0 ± 0.2 s\t8-\t\tIT 100 %\n"
      "¹⁷⁸ⁿHf\t2446.09 ± 0.08 keV\t31 ± 1 y\t16+\t\tIT 100 %\n"
      "¹⁷⁸ᵖHf\t2572.4 ± 0.3 keV\t68 ± 2 µs\t14-\t\tIT 100 %";
  EXPECT_EQ(Window.Log, (Log{"clear", Rows}));
  Form.NameEntered("178nHf");  // a row selected or not, every row goes
  // "178nHf" selects the second row, index 1, which confirms that a row is selected before
  // copying.
  ASSERT_EQ(Window.Selected, 1);
  Window.Log.clear();
  Form.CopyStatePressed();
  EXPECT_EQ(Window.Log, (Log{"clear", Rows}));

  Find("14", "43");  // no other state
  Window.Log.clear();
  Form.CopyStatePressed();
  // With no other state there is only "clear", and no copy entry.
  EXPECT_EQ(Window.Log, Log{"clear"});
}

struct BrokenNubase {
  const char* Name;
  // Changes the table file in the test directory before Load reads it.
  void (*Break)(const fs::path& File);
  const char* Heading;
  const char* HeadingColour;
  const char* Status;
  const char* StatusColour;
  const char* HalfLife;  // of ⁵⁶Fe
  const char* MassExcess;
  friend void PrintTo(const BrokenNubase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class NubasePanelBroken : public NubasePanelTest,
                          public testing::WithParamInterface<BrokenNubase> {};

TEST_P(NubasePanelBroken, SaysSoInTheGroupAndTheMassesStay) {
  const BrokenNubase& Case = GetParam();
  // The break comes before Load, so every case loads the damaged table.
  Case.Break(Nubase());
  Load();
  EXPECT_EQ(Find("26", "56"), Log{}) << "no message box for the optional table";
  EXPECT_EQ(MassExcess(), Case.MassExcess);
  EXPECT_EQ(Heading(), Case.Heading);
  EXPECT_EQ(HeadingColour(), Case.HeadingColour);
  // "DIR" stands for the program's directory.
  std::string Expected = Case.Status;
  // Only the first "DIR" is replaced, which is enough for the single directory case.
  if (const auto At = Expected.find("DIR"); At != std::string::npos)
    Expected.replace(At, 3, Dir().string());
  EXPECT_EQ(Status(), Expected);
  // "grey" is mapped to StatusGrey's name; any other colour is compared by the name the case
  // gives.
  EXPECT_EQ(StatusColour(), Case.StatusColour == std::string("grey") ? Grey : Case.StatusColour);
  EXPECT_EQ(Properties()[HalfLife], Case.HalfLife);
}

void Remove(const fs::path& File) {
  fs::remove(File);
}
void CutBeforeIron(const fs::path& File) {
  const std::string Text = FileText(File);
  // Keeps the text before the first occurrence of the marker. Per the expected status, ⁵⁶Fe's
  // record is among those cut off.
  WriteFile(File, Text.substr(0, Text.find("\n056 0260")));
}
void MakeDirectory(const fs::path& File) {
  fs::remove(File);
  // A directory of the same name makes the table path exist but not readable as a file.
  fs::create_directory(File);
}
void LetterInIron(const fs::path& File) {
  std::string Text = FileText(File);
  // Nine characters are replaced with a letter in place of a digit. If the text is absent, find
  // gives npos and std::string::replace throws std::out_of_range.
  WriteFile(File, Text.replace(Text.find("-60607.16"), 9, "-6O607.16"));
}
void LongLine(const fs::path& File) {
  // A first line of 70000 spaces is added, ahead of the whole original text.
  WriteFile(File, std::string(70000, ' ') + "\n" + FileText(File));
}
void HeaderOnly(const fs::path& File) {
  const std::string Text = FileText(File);
  // Keeps the text up to and including the newline before the first record, so the header remains
  // with no records.
  WriteFile(File, Text.substr(0, Text.find("\n001 0000") + 1));
}
void Ame2016Masses(const fs::path& File) {
  // Only MassTable.dat is replaced, with the demo table, so the heading marks in red that the
  // masses come from another evaluation, and ⁵⁶Fe's mass excess becomes -60.607082.
  fs::copy_file(VELKORA_DEMO_TABLE_DIR "/MassTable.dat", File.parent_path() / "MassTable.dat",
                fs::copy_options::overwrite_existing);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, NubasePanelBroken,
    testing::Values(
        BrokenNubase{"Missing", Remove, "NUBASE", "black",
                     "NubaseTable.dat is not beside the program", "grey", "", "-60.607163"},
        BrokenNubase{"NuclideAbsent", CutBeforeIron, "NUBASE2020", "black",
                     "⁵⁶Fe is not in NubaseTable.dat", "grey", "", "-60.607163"},
        BrokenNubase{"Unreadable", MakeDirectory, "NUBASE", "black",
                     "NubaseTable.dat: Path/File access error: DIR/NubaseTable.dat is a directory",
                     "red", "", "-60.607163"},
        BrokenNubase{"DamagedRecord", LetterInIron, "NUBASE2020", "black",
                     "NubaseTable.dat: line 755: The record of Z = 26, A = 56 is damaged: mass "
                     "excess \"-6O607.16\"", "red", "", "-60.607163"},
        BrokenNubase{"LineTooLong", LongLine, "NUBASE", "black",
                     "NubaseTable.dat: Line too long: line 1", "red", "", "-60.607163"},
        BrokenNubase{"NoRecords", HeaderOnly, "NUBASE2020", "black",
                     "NubaseTable.dat: no nuclide records", "red", "", "-60.607163"},
        BrokenNubase{"OtherEvaluationOfMasses", Ame2016Masses, "NUBASE2020, masses AME2016", "red",
                     "", "grey", "stable", "-60.607082"}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST_F(NubasePanelTest, ADamagedRecordOfAnotherNuclideHarmsNone) {
  // Only ⁵⁶Fe's record is damaged here.
  LetterInIron(Nubase());
  Load();
  Find("43", "99");
  // ⁹⁹Tc is read normally and the status stays empty, so one damaged record does not stop the
  // others.
  EXPECT_EQ(Properties()[HalfLife], "211.1 ± 1.2 ky");
  EXPECT_EQ(Status(), "");
}

TEST_F(NubasePanelTest, ADamagedMassRecordClearsTheGroupToo) {
  Load();
  Find("72", "178");
  std::string Mass = FileText(Dir() / "MassTable.dat");
  // Ten characters of ¹⁷⁸Hf's mass value, the ground-state -52.435366 MeV, are damaged after a
  // good Find has already filled the group.
  Mass.replace(Mass.find("-52435.366"), 10, "-52435.3X6");
  WriteFile(Dir() / "MassTable.dat", Mass);
  // The second Find puts one entry in its log.
  EXPECT_EQ(Find("72", "178").size(), 1u);
  // The group is emptied rather than keeping ¹⁷⁸Hf's earlier values.
  EXPECT_EQ(Properties(), PropertyTexts{});
  EXPECT_EQ(StateTexts(), RowTexts{});
}

}  // namespace
}  // namespace velkora
