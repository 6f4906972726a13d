// SPDX-License-Identifier: MIT
// For every nuclide of the shipped tables, the window's boxes and panels, the command's text and
// the chart's tooltips give the same texts; an estimate is red in the window and the chart and
// carries "#" in the command.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>

#include "chart/ChartData.h"
#include "chart/ChartScheme.h"
#include "lookup/ProgramRun.h"
#include "masstable/TestDoubles.h"
#include "platform/SystemFileInput.h"
#include "window/Form1.h"
#include "window/Recorder.h"

namespace velkora {
namespace {

using testing_support::Finished;
using testing_support::ProgramIn;
using testing_support::Recorder;
using testing_support::RunProgram;
using testing_support::Split;
using testing_support::TemporaryDirectory;

constexpr std::array<std::string_view, QuantitySlotCount> QuantityLabels = {
    "Mass excess", "Binding energy per nucleon", "Binding energy", "Beta-decay energy",
    "Atomic mass"};
constexpr std::array<std::string_view, PropertyRows> PropertyLabels = {
    "Half-life", "Spin and parity", "Decay modes", "Abundance"};

// A value as the command writes it: "#" after an estimate's value and uncertainty.
struct AsWritten {
  std::string Value, Uncertainty, Unit;
  friend bool operator==(const AsWritten&, const AsWritten&) = default;
  friend std::ostream& operator<<(std::ostream& Out, const AsWritten& W) {
    return Out << '[' << W.Value << "] ± [" << W.Uncertainty << "] [" << W.Unit << ']';
  }
};

std::string Marked(const std::string& Text, bool Red) {
  return Red && Text.find('#') == std::string::npos ? Text + "#" : Text;
}

// The window's box and its tooltip ("± 0.0004 MeV", the process on the next line) as the command
// would write them.
AsWritten FromWindow(const std::string& Text, bool Red, const std::string& ToolTip) {
  AsWritten Value{Marked(Text, Red), "", ""};
  const std::string Line = ToolTip.substr(0, ToolTip.find("\r\n"));
  if (Line.starts_with("± ")) {
    const std::vector<std::string> Words = Split(Line.substr(std::string("± ").size()), " ");
    Value.Uncertainty = Marked(Words.at(0), Red);
    Value.Unit = Words.at(1);
  } else if (Text != "Not Calculable") {
    Value.Unit = Text.empty() ? "" : "?";  // the unit shows only beside an uncertainty
  }
  return Value;
}

// The rows of the command's block of one nuclide, by their labels, each what follows the label.
using Block = std::map<std::string, std::string, std::less<>>;

// "-60.6054  ±  0.0004  MeV", "Not Calculable".
AsWritten FromCommand(const std::string& Rest, bool UnitKnown) {
  if (Rest == "Not Calculable") return {Rest, "", ""};
  std::vector<std::string> Words;
  for (const std::string& Word : Split(Rest, " "))
    if (!Word.empty()) Words.push_back(Word);
  AsWritten Value{Words.at(0), "", ""};
  if (Words.size() == 4) Value.Uncertainty = Words[2];
  Value.Unit = Value.Uncertainty.empty() && !UnitKnown ? "?" : Words.back();
  return Value;
}

// Every block of the command's text output, by Z and A, with its rows; the other states' rows
// under "state <n>".
std::map<std::pair<int, int>, Block> Blocks(const std::string& Text) {
  static const std::regex Heading(R"(^\S+ \(Z = (\d+), A = (\d+)\)$)");
  std::map<std::pair<int, int>, Block> All;
  Block* Current = nullptr;
  int States = -1;
  for (const std::string& Line : Split(Text, "\n")) {
    std::smatch Match;
    if (std::regex_match(Line, Match, Heading)) {
      Current = &All[{std::stoi(Match[1]), std::stoi(Match[2])}];
      States = -1;
      continue;
    }
    if (Current == nullptr || !Line.starts_with("  ")) continue;
    if (Line.starts_with("  Other states  ")) {
      States = 0;
      continue;
    }
    if (States >= 0) {
      (*Current)["state " + std::to_string(States++)] = Line.substr(2);
      continue;
    }
    const std::size_t Gap = Line.find("  ", 2);
    const std::size_t Rest = Line.find_first_not_of(' ', Gap);
    (*Current)[Line.substr(2, Gap - 2)] = Line.substr(Rest);
  }
  return All;
}

// The cells of a state's row after its name, as the command writes them: two blanks or more
// apart, empty ones left out.
std::vector<std::string> CommandCells(const std::string& Row) {
  std::vector<std::string> Cells;
  for (std::string& Cell : Split(std::regex_replace(Row, std::regex("  +"), "\t"), "\t"))
    Cells.push_back(Cell);
  Cells.erase(Cells.begin());  // the name, written as typed
  return Cells;
}

std::vector<std::string> WindowCells(const StateRow& Row) {
  std::vector<std::string> Cells;
  // The command's list has no abundance column.
  for (std::size_t Column = 1; Column < Row.size(); ++Column)
    if (Column != AbundanceColumn && !Row[Column].Text.empty())
      Cells.push_back(Marked(Row[Column].Text, Row[Column].Colour == Red));
  return Cells;
}

// The chart's line of a value: "-60.6054 ± 0.0004 MeV", red for an estimate, as the command
// writes it.
AsWritten FromChart(const ToolTipLine& Line, bool UnitKnown) {
  AsWritten Value = FromCommand(Line.Text, UnitKnown);
  Value.Value = Marked(Value.Value, Line.Estimated);
  if (!Value.Uncertainty.empty()) Value.Uncertainty = Marked(Value.Uncertainty, Line.Estimated);
  return Value;
}

class SheetAgreementTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    Directory = new TemporaryDirectory;
    const std::string& Dir = Directory->Path();
    std::filesystem::copy_file(VELKORA_SHIPPED_TABLE, Dir + "/MassTable.dat");
    std::filesystem::copy_file(VELKORA_SHIPPED_RCT1, Dir + "/ReactionTable1.dat");
    std::filesystem::copy_file(VELKORA_SHIPPED_RCT2, Dir + "/ReactionTable2.dat");
    std::filesystem::copy_file(VELKORA_SHIPPED_NUBASE, Dir + "/NubaseTable.dat");
  }
  static void TearDownTestSuite() { delete Directory; }
  static TemporaryDirectory* Directory;
};
TemporaryDirectory* SheetAgreementTest::Directory = nullptr;

TEST_F(SheetAgreementTest, WindowCommandAndChartShowEveryShippedNuclideAlike) {
  const std::string& Dir = Directory->Path();
  const Finished Command =
      RunProgram({ProgramIn(VELKORA_LOOKUP, Dir), {"--all"}, "", {{"NO_COLOR", "1"}}});
  ASSERT_EQ(Command.Status, 0) << Command.Err;
  const auto Commanded = Blocks(Command.Out);

  SystemFileInput Files(Dir);
  const ChartData Chart = ReadChartData(Files);
  ASSERT_EQ(Chart.Problems.size(), 0u) << ChartStatusText(Chart);
  ASSERT_EQ(Commanded.size(), Chart.Nuclides.size());

  Recorder Window;
  Form1 Form({Window, Window, Window, Window, Window, Files});
  Form.WindowLoading();
  int RedValues = 0, RedHalfLives = 0, States = 0, RedStates = 0;
  for (const ChartNuclide& Nuclide : Chart.Nuclides) {
    const int Z = Nuclide.Key.Z, A = Nuclide.Key.A;
    const std::string Name = std::to_string(Z) + "," + std::to_string(A);
    Window.Texts[{ControlName::txtZ, 0}] = std::to_string(Z);
    Window.Texts[{ControlName::txtA, 0}] = std::to_string(A);
    Form.FindButtonPressed();
    const auto Found = Commanded.find({Z, A});
    ASSERT_NE(Found, Commanded.end()) << Name;
    const Block& Rows = Found->second;

    for (int Slot = 0; Slot < QuantitySlotCount; ++Slot) {
      const ControlId Box{ControlName::txtValue, Slot};
      const bool IsRed = Window.Colours[{Box.Name, Slot}] == Red;
      const AsWritten Shown =
          FromWindow(Window.Texts[{Box.Name, Slot}], IsRed, Window.ToolTips[{Box.Name, Slot}]);
      const bool UnitKnown = Shown.Unit != "?";
      EXPECT_EQ(FromCommand(Rows.at(std::string(QuantityLabels[Slot])), UnitKnown), Shown)
          << Name << ' ' << QuantityLabels[Slot];
      const auto Tip = CellToolTip(Nuclide, {SchemeKind::MassQuantity, Slot});
      EXPECT_EQ(FromChart(Tip.at(2), UnitKnown), Shown) << Name << ' ' << QuantityLabels[Slot];
      RedValues += IsRed;
    }

    ASSERT_TRUE(Window.Energies) << Name;
    for (int Slot = 0; Slot < EnergyRows; ++Slot) {
      const PanelText& Box = Window.Energies->Energies[static_cast<std::size_t>(Slot)];
      const std::string Label(ReactionEnergies[Slot].Label);
      const auto Tip = CellToolTip(Nuclide, {SchemeKind::ReactionEnergy, Slot});
      if (Box.Text.empty()) {
        EXPECT_FALSE(Rows.contains(Label)) << Name << ' ' << Label;
        EXPECT_EQ(Tip.at(2).Text, "no value") << Name << ' ' << Label;
        continue;
      }
      const AsWritten Shown = FromWindow(Box.Text, Box.Colour == Red, Box.ToolTip);
      const bool UnitKnown = Shown.Unit != "?";
      EXPECT_EQ(FromCommand(Rows.at(Label), UnitKnown), Shown) << Name << ' ' << Label;
      EXPECT_EQ(FromChart(Tip.at(2), UnitKnown), Shown) << Name << ' ' << Label;
      RedValues += Box.Colour == Red;
    }

    ASSERT_TRUE(Window.Nubase) << Name;
    for (std::size_t Row = 0; Row < PropertyRows; ++Row) {
      const PanelText& Box = Window.Nubase->Properties[Row];
      const std::string Label(PropertyLabels[Row]);
      if (Box.Text.empty()) {
        EXPECT_FALSE(Rows.contains(Label)) << Name << ' ' << Label;
        continue;
      }
      EXPECT_EQ(Rows.at(Label), Marked(Box.Text, Box.Colour == Red)) << Name << ' ' << Label;
    }
    const PanelText& HalfLife = Window.Nubase->Properties[0];
    const ToolTipLine ChartHalfLife = CellToolTip(Nuclide, {SchemeKind::DecayMode}).at(1);
    if (!HalfLife.Text.empty()) {
      EXPECT_EQ(ChartHalfLife.Text, HalfLife.Text) << Name;
      EXPECT_EQ(ChartHalfLife.Estimated, HalfLife.Colour == Red) << Name;
      RedHalfLives += ChartHalfLife.Estimated;
    }

    const std::vector<StateRow>& Listed = Window.Nubase->States;
    for (std::size_t State = 0; State < Listed.size(); ++State) {
      const auto Row = Rows.find("state " + std::to_string(State));
      ASSERT_NE(Row, Rows.end()) << Name << " state " << State;
      EXPECT_EQ(CommandCells(Row->second), WindowCells(Listed[State])) << Name << ' ' << State;
      ++States;
    }
    EXPECT_FALSE(Rows.contains("state " + std::to_string(Listed.size()))) << Name;

    // The chart's tooltip lists the same states after its three lines, name, excitation
    // energy and half-life as the window's list shows them; a long list is cut after six.
    const std::vector<ToolTipLine> Tip = CellToolTip(Nuclide, {SchemeKind::DecayMode});
    const std::size_t Shown = Listed.size() > 7 ? 6 : Listed.size();
    ASSERT_EQ(Tip.size(), 3 + Shown + (Shown < Listed.size() ? 1 : 0)) << Name;
    for (std::size_t State = 0; State < Shown; ++State) {
      const StateRow& Row = Listed[State];
      std::string Text = Row[StateNameColumn].Text;
      for (const int Column : {ExcitationColumn, HalfLifeColumn})
        if (!Row[Column].Text.empty()) Text += "  " + Row[Column].Text;
      const ToolTipLine& Line = Tip[3 + State];
      EXPECT_EQ(Line.Caption, "") << Name << ' ' << State;
      EXPECT_EQ(Line.Text, Text) << Name << ' ' << State;
      EXPECT_EQ(Line.Estimated,
                Row[ExcitationColumn].Colour == Red || Row[HalfLifeColumn].Colour == Red)
          << Name << ' ' << State;
      RedStates += Line.Estimated;
    }
    if (Shown < Listed.size()) {
      EXPECT_EQ(Tip.back().Text, "… " + std::to_string(Listed.size() - Shown) + " more states");
    }
  }
  // The shipped tables hold estimates of every kind, and isomers.
  EXPECT_GT(RedValues, 1000);
  EXPECT_GT(RedHalfLives, 100);
  EXPECT_GT(States, 1000);
  EXPECT_GT(RedStates, 100);
}

TEST_F(SheetAgreementTest, TheWindowCopiesANuclideAsTheCommandPrintsIt) {
  const std::string& Dir = Directory->Path();
  SystemFileInput Files(Dir);
  Recorder Window;
  Form1 Form({Window, Window, Window, Window, Window, Files});
  Form.WindowLoading();
  // Measured and estimated, not calculable, isomers with order marks, an abundant isomer.
  for (const NuclideKey Key : {NuclideKey{26, 56}, NuclideKey{3, 3}, NuclideKey{1, 1},
                               NuclideKey{72, 178}, NuclideKey{27, 70}, NuclideKey{73, 180}}) {
    const std::string Query = std::to_string(Key.Z) + "," + std::to_string(Key.A);
    const Finished Printed = RunProgram(
        {VELKORA_LOOKUP,
         {"--table", Dir + "/MassTable.dat", "--rct1", Dir + "/ReactionTable1.dat", "--rct2",
          Dir + "/ReactionTable2.dat", "--nubase", Dir + "/NubaseTable.dat", Query},
         "",
         {{"NO_COLOR", "1"}}});
    ASSERT_EQ(Printed.Status, 0) << Printed.Err;
    Window.Texts[{ControlName::txtZ, 0}] = std::to_string(Key.Z);
    Window.Texts[{ControlName::txtA, 0}] = std::to_string(Key.A);
    Form.FindButtonPressed();
    Window.Log.clear();
    Form.CopyValuePressed(ValuePlace::Form, MassExcess, CopyForm::WholeNuclide);
    EXPECT_EQ(Window.Log, (std::vector<std::string>{"clear", "copy " + Printed.Out})) << Query;
  }
}

}  // namespace
}  // namespace velkora
