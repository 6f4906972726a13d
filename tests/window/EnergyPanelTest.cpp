// SPDX-License-Identifier: MIT
// The reaction-energy panel as Find fills it, from tables on disk beside the program.
#include "window/EnergyPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "masstable/TestDoubles.h"
#include "platform/SystemFileInput.h"
#include "quantities/ReactionEnergies.h"
#include "window/Form1.h"
#include "window/Recorder.h"
#include "window/ShippedTables.h"

namespace velkora {
namespace {

namespace fs = std::filesystem;
using testing_support::FileText;
using testing_support::Recorder;
using testing_support::TemporaryDirectory;
using testing_support::WriteFile;
using Texts12 = std::array<std::string, EnergyRows>;
using Log = std::vector<std::string>;

// A program directory with the shipped tables, which a test may then change.
class EnergyPanelTest : public testing_support::WindowOnShippedTables {
 protected:
  // Tests edit the files in Dir() first and then call Load themselves.
  EnergyPanelTest() : WindowOnShippedTables(false) {}

  // The panel as the window last showed it; a test fails where it was never shown.
  const EnergyPanelView& Panel() const { return Window.Energies.value(); }
  // The twelve energy texts in row order, as the window last showed them.
  Texts12 Values() const {
    Texts12 Texts;
    for (int Row = 0; Row < EnergyRows; ++Row) Texts[Row] = Panel().Energies[Row].Text;
    return Texts;
  }
  // The indexes of the rows drawn in Red, which are the estimated values.
  std::vector<int> RedRows() const {
    std::vector<int> Rows;
    for (int Row = 0; Row < EnergyRows; ++Row)
      if (Panel().Energies[Row].Colour == Red) Rows.push_back(Row);
    return Rows;
  }
  std::string Tip(int Row) const { return Panel().Energies[Row].ToolTip; }
  std::string Heading() const { return Panel().Heading.Text; }
  Rgb HeadingColour() const { return Panel().Heading.Colour; }
  std::string Status() const { return Panel().Status.Text; }
  Rgb StatusColour() const { return Panel().Status.Colour; }
  // The visibility of the note label, as the window last set it.
  bool NoteShown() const { return Window.Visible.at({ControlName::Label7, 0}); }
};

// Rows 0, 1 and 8 to 11 come from ReactionTable2 and rows 2 to 7 from ReactionTable1. "20495.1840"
// in the file shows as "20.495184": the value is divided by 1000 and the trailing zero is dropped.
const Texts12 Iron56Energies{"11.1970596", "10.1835922", "20.495184",   "18.2497262",
                             "-7.6125711", "-6.6995143", "-12.7858106", "-14.648485",
                             "-35.217",    "5.6618904",  "-1.0527583",  "0.3268566"};

// Each caption is the label of its row in ReactionEnergies, so the two must be in the same order.
TEST_F(EnergyPanelTest, FindFillsTheTwelveEnergiesWithEveryDigitOfTheTables) {
  Load();
  EXPECT_EQ(Heading(), "AME2020 (MeV)");
  EXPECT_EQ(Status(), "");
  for (int Row = 0; Row < EnergyRows; ++Row)
    EXPECT_EQ(Panel().Captions[Row], ReactionEnergies[Row].Label);

  EXPECT_EQ(Find("26", "56"), Log{});
  EXPECT_EQ(Values(), Iron56Energies);
  // Only Q(4β⁻) is estimated for Fe-56, so it is the one red row.
  EXPECT_EQ(RedRows(), std::vector<int>{static_cast<int>(QuadrupleBetaMinusDecay)});
  EXPECT_TRUE(NoteShown()) << "Q(4β⁻) of ⁵⁶Fe is an estimate";
  EXPECT_EQ(HeadingColour(), Black);
  EXPECT_EQ(Status(), "");
}

// Each tooltip is the uncertainty, CR LF, then the process the row stands for.
TEST_F(EnergyPanelTest, TooltipsGiveTheUncertaintyAndTheProcess) {
  Load();
  Find("26", "56");
  EXPECT_EQ(Tip(NeutronSeparation), "± 0.0002291 MeV\r\n⁵⁶Fe → ⁵⁵Fe + n");
  EXPECT_EQ(Tip(AlphaDecay), "± 0.0002754 MeV\r\n⁵⁶Fe → ⁵²Cr + α");
  EXPECT_EQ(Tip(QuadrupleBetaMinusDecay), "± 0.4 MeV\r\n⁵⁶Fe → ⁵⁶Zn + 4e⁻");
  EXPECT_EQ(Tip(NeutronAlphaReaction), "± 0.0002748 MeV\r\n⁵⁶Fe(n,α)⁵³Cr");
  // Not calculable: no uncertainty, the process only.
  Find("2", "4");
  // He-4 less two neutrons is no nuclide in the table, so the row says Not Calculable and its tip
  // gives the process alone.
  EXPECT_EQ(Values()[TwoNeutronSeparation], "Not Calculable");
  EXPECT_EQ(Tip(TwoNeutronSeparation), "⁴He → ²He + 2n");
  // ¹H less its proton is no nuclide: the uncertainty alone.
  Find("1", "1");
  // For ¹H the value exists but its residue is no nuclide, so the tip gives the uncertainty
  // without a process line.
  EXPECT_EQ(Tip(ProtonSeparation), "± 0 MeV");
}

TEST_F(EnergyPanelTest, CopyPutsTheTrimmedEnergyOnTheClipboard) {
  Load();
  Find("26", "56");
  Window.Log.clear();
  Form.CopyEnergyPressed(NeutronSeparation);
  Form.CopyEnergyPressed(QuadrupleBetaMinusDecay);
  // Every copy clears the clipboard first, and each energy goes in trimmed.
  EXPECT_EQ(Window.Log, (Log{"clear", "copy 11.1970596", "clear", "copy -35.217"}));
}

// Both missing tables are named, one per line joined by CR LF. The heading loses its edition.
TEST_F(EnergyPanelTest, MissingTablesLeaveTheBoxesEmptyWithAGreyLineAndTheMassesAsEver) {
  fs::remove(Dir() / "ReactionTable1.dat");
  fs::remove(Dir() / "ReactionTable2.dat");
  Load();
  const std::string BothMissing =
      "ReactionTable1.dat is not beside the program\r\nReactionTable2.dat is not beside the "
      "program";
  EXPECT_EQ(Status(), BothMissing);
  EXPECT_EQ(Heading(), "(MeV)");
  // The mass values are still found and shown.
  EXPECT_EQ(Find("26", "56"), Log{});
  EXPECT_EQ(Window.Text({ControlName::txtValue, 0}), "-60.607163");
  EXPECT_EQ(Values(), Texts12{});
  // The grey line stays after a Find that succeeded.
  EXPECT_EQ(Status(), BothMissing);
  EXPECT_EQ(StatusColour(), StatusGrey);
  EXPECT_FALSE(NoteShown());
}

TEST_F(EnergyPanelTest, ANuclideMissingFromOneTableEmptiesOnlyItsRows) {
  // ReactionTable2.dat cut after its records of A = 55.
  const std::string Two = FileText(Dir() / "ReactionTable2.dat");
  // The text is cut at the newline before Fe-56's record, so the file ends with the last A = 55
  // line and Fe-56 is absent from that table only.
  WriteFile(Dir() / "ReactionTable2.dat", Two.substr(0, Two.find("\n  56 Fe  26")));
  Load();
  Find("26", "56");
  Texts12 Expected = Iron56Energies;
  // These are the rows taken from ReactionTable2.
  for (const int Row : {0, 1, 8, 9, 10, 11}) Expected[Row] = "";
  EXPECT_EQ(Values(), Expected);
  EXPECT_EQ(Status(), "⁵⁶Fe is not in ReactionTable2.dat");
  EXPECT_EQ(StatusColour(), StatusGrey);
  EXPECT_FALSE(NoteShown()) << "the estimate Q(4β⁻) is not on screen";
}

// Break receives the whole text of File and returns it damaged. Status is the red line that the
// panel is expected to show.
struct BrokenTable {
  const char* Name;
  const char* File;
  std::string (*Break)(std::string Text);
  const char* Status;
};

class EnergyPanelBroken : public EnergyPanelTest,
                          public testing::WithParamInterface<BrokenTable> {};

// Damage in a reaction table turns the panel's line red, leaves the masses shown, and empties the
// energies taken from that file.
TEST_P(EnergyPanelBroken, SaysSoInRedNamingTheFileAndTheMassesStay) {
  const BrokenTable& Case = GetParam();
  const fs::path Path = Dir() / Case.File;
  WriteFile(Path, Case.Break(FileText(Path)));
  Load();
  EXPECT_EQ(Find("26", "56"), Log{}) << "no message box for the optional tables";
  EXPECT_EQ(Window.Text({ControlName::txtValue, 0}), "-60.607163");
  EXPECT_EQ(Status(), Case.Status);
  EXPECT_EQ(StatusColour(), Red);
  // ReactionTable1's rows begin at 2 and ReactionTable2's at 0, so each case checks a row that
  // comes from the damaged file.
  const int FirstRow = std::string_view(Case.File) == "ReactionTable1.dat" ? 2 : 0;
  EXPECT_EQ(Values()[FirstRow], "");
}

// The whole ten-character value is rewritten with a lowercase L in place of a 1, so the length and
// the columns stay the same.
std::string LetterInSn(std::string Text) {
  const auto At = Text.find("11197.0596");
  return Text.replace(At, 10, "11l97.0596");
}
// A NUL becomes the third character of the value. The message prints it escaped as \x00.
std::string NulInS2n(std::string Text) {
  const auto At = Text.find("20495.1840");
  Text[At + 2] = '\0';
  return Text;
}
std::string LongLine(std::string Text) {
  return std::string(70000, ' ') + "\n" + Text;
}
// After the match, offsets 9 to 11 are the blank and the "26" of Fe-56's Z column. Writing "1E9"
// there gives a Z beyond 16 bits.
std::string OutOfRange(std::string Text) {
  const auto At = Text.find("\n  56 Fe  26");
  return Text.replace(At + 9, 3, "1E9");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnergyPanelBroken,
    testing::Values(
        BrokenTable{"DamagedValue", "ReactionTable2.dat", LetterInSn,
                    "ReactionTable2.dat: line 548: The record of Z = 26, A = 56 is damaged: S(n) "
                    "\"11l97.0596\""},
        BrokenTable{"NulInAValue", "ReactionTable1.dat", NulInS2n,
                    "ReactionTable1.dat: line 546: The record of Z = 26, A = 56 is damaged: S(2n) "
                    "\"20\\x0095.1840\""},
        BrokenTable{"LineTooLong", "ReactionTable1.dat", LongLine,
                    "ReactionTable1.dat: Line too long: line 1"},
        BrokenTable{"KeyBeyondSixteenBits", "ReactionTable2.dat", OutOfRange,
                    "ReactionTable2.dat: line 548: Overflow"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// A directory where the file should be: it exists, but it cannot be opened as a table. The message
// carries the full path.
TEST_F(EnergyPanelTest, ATableThatCannotBeOpenedIsSaidInRed) {
  fs::remove(Dir() / "ReactionTable1.dat");
  fs::create_directory(Dir() / "ReactionTable1.dat");
  Load();
  EXPECT_EQ(Status(), "ReactionTable1.dat: Path/File access error: " +
                          (Dir() / "ReactionTable1.dat").string() + " is a directory");
  EXPECT_EQ(StatusColour(), Red);
}

// The demonstration mass table is of another evaluation. The heading names that evaluation in red,
// and the energies still show.
TEST_F(EnergyPanelTest, TablesOfAnotherEvaluationThanTheMassesAreSaidInTheHeading) {
  fs::copy_file(VELKORA_DEMO_TABLE_DIR "/MassTable.dat", Dir() / "MassTable.dat",
                fs::copy_options::overwrite_existing);
  Load();
  EXPECT_EQ(Heading(), "AME2020 (MeV), masses AME2016");
  EXPECT_EQ(HeadingColour(), Red);
  Find("26", "56");
  EXPECT_EQ(Heading(), "AME2020 (MeV), masses AME2016");
  EXPECT_EQ(HeadingColour(), Red);
  EXPECT_EQ(Values(), Iron56Energies);
}

// Every "Ame2020" is replaced, not just the first one.
TEST_F(EnergyPanelTest, TwoReactionTablesOfDifferentEvaluationsAreSaidInTheHeading) {
  std::string One = FileText(Dir() / "ReactionTable1.dat");
  for (std::size_t At; (At = One.find("Ame2020")) != std::string::npos;)
    One.replace(At, 7, "Ame2016");
  WriteFile(Dir() / "ReactionTable1.dat", One);
  Load();
  // The heading names each reaction table's evaluation.
  EXPECT_EQ(Heading(), "ReactionTable1.dat: AME2016, ReactionTable2.dat: AME2020 (MeV)");
  EXPECT_EQ(HeadingColour(), Red);
}

// The mass table is rewritten after Load, and the next Find reads the change.
TEST_F(EnergyPanelTest, ADamagedMassRecordClearsThePanelToo) {
  Load();
  Find("26", "56");
  std::string Mass = FileText(Dir() / "MassTable.dat");
  Mass.replace(Mass.find("-60607.163"), 10, "-6O607.163");
  WriteFile(Dir() / "MassTable.dat", Mass);
  EXPECT_EQ(Find("26", "56"),
            (Log{"** Error **: MassTable.dat: line 546: The record of Z = 26, A = 56 is damaged: "
                 "mass excess \"-6O607.163\" (!)"}));
  // A damaged mass record empties the energy panel as well.
  EXPECT_EQ(Values(), Texts12{});
}

}  // namespace
}  // namespace velkora
