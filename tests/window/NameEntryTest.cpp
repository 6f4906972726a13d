// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "window/Form1.h"
#include "window/ShippedTables.h"

namespace velkora {
namespace {

using testing_support::WindowOnShippedTables;

class NameEntryTest : public WindowOnShippedTables {
 protected:
  NameEntryTest() { Load(); }

  std::string Z() const { return Window.Text({ControlName::txtZ}); }
  std::string A() const { return Window.Text({ControlName::txtA}); }
  std::string Boxes() const { return Z() + " " + A(); }
  // The message boxes since the log was last cleared.
  std::vector<std::string> Messages() const {
    std::vector<std::string> Said;
    for (const std::string& Entry : Window.Log)
      if (Entry.find(": ") != std::string::npos) Said.push_back(Entry);
    return Said;
  }
  void Enter(const std::string& Name) {
    Window.Log.clear();
    Form.NameEntered(Name);
  }
  // The name cell of the selected state, as the list shows it.
  std::string SelectedStateName() const {
    if (Window.Selected < 0 || !Window.Nubase) return "none";
    return Window.Nubase->States.at(static_cast<std::size_t>(Window.Selected))[StateNameColumn]
        .Text;
  }
};

struct NameCase {
  const char* Typed;
  const char* Boxes;    // txtZ and txtA after Enter; " " where nothing was put in
  const char* Named;    // the nuclide the values are of
  const char* State;    // the selected state's shown name; "none"
  const char* Problem;  // the line under the name box
  const char* Message;  // the message box; empty: none
  friend void PrintTo(const NameCase& Case, std::ostream* Out) { *Out << Case.Typed; }
};

class NameEntryTable : public NameEntryTest, public testing::WithParamInterface<NameCase> {};

TEST_P(NameEntryTable, FillsTheBoxesAndFindsOrSaysWhatIsWrong) {
  const NameCase& Case = GetParam();
  Enter(Case.Typed);
  EXPECT_EQ(Boxes(), Case.Boxes);
  EXPECT_EQ(Window.Named, Case.Named);
  EXPECT_EQ(SelectedStateName().substr(0, std::string(Case.State).size()), Case.State);
  EXPECT_EQ(Window.NameProblem, Case.Problem);
  const std::vector<std::string> Said = Messages();
  EXPECT_EQ(Said, std::string(Case.Message).empty() ? std::vector<std::string>{}
                                                    : std::vector<std::string>{Case.Message});
}

constexpr const char* NotFound = "** Not Found **: Such nucleus is NOT Found !! (!)";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Names, NameEntryTable, testing::Values(
    NameCase{"U-235", "92 235", "²³⁵U (uranium)", "none", "", ""},
    NameCase{"235U", "92 235", "²³⁵U (uranium)", "none", "", ""},
    NameCase{"Fe56", "26 56", "⁵⁶Fe (iron)", "none", "", ""},
    NameCase{" 26, 56 ", "26 56", "⁵⁶Fe (iron)", "none", "", ""},
    NameCase{"uranium-235", "92 235", "²³⁵U (uranium)", "none", "", ""},
    NameCase{"Iron 56", "26 56", "⁵⁶Fe (iron)", "none", "", ""},
    NameCase{"cesium 137", "55 137", "¹³⁷Cs (caesium)", "none", "", ""},
    NameCase{"1n", "0 1", "n (neutron)", "none", "", ""},
    NameCase{"99mTc", "43 99", "⁹⁹Tc (technetium)", "⁹⁹ᵐTc", "", ""},
    NameCase{"Tc-99m", "43 99", "⁹⁹Tc (technetium)", "⁹⁹ᵐTc", "", ""},
    NameCase{"178m2Hf", "72 178", "¹⁷⁸Hf (hafnium)", "¹⁷⁸ⁿHf", "", ""},
    NameCase{"Hf-178m3", "72 178", "¹⁷⁸Hf (hafnium)", "none", "NUBASE lists no state 178m3Hf", ""},
    NameCase{"Fe-56m", "26 56", "⁵⁶Fe (iron)", "none", "NUBASE lists no state 56mFe", ""},
    NameCase{"Fe-300", "26 300", "", "none", "", NotFound},
    NameCase{"Xx-56", " ", "", "none", "unknown element symbol \"Xx\"", ""},
    NameCase{"iron", " ", "", "none", "no mass number", ""},
    NameCase{"", " ", "", "none", "empty query", ""},
    NameCase{"Fe-56-2", " ", "", "none", "not a nuclide name", ""}));
// clang-format on

TEST_F(NameEntryTest, AGoodNameClearsTheLineOfABadOne) {
  Enter("Xx-56");
  ASSERT_FALSE(Window.NameProblem.empty());
  Enter("Fe-56");
  EXPECT_EQ(Window.NameProblem, "");
  EXPECT_EQ(Window.Named, "⁵⁶Fe (iron)");
}

TEST_F(NameEntryTest, NotFoundKeepsTheNuclideNamedWithItsValues) {
  Enter("Fe-56");
  const std::string Value = Window.Text({ControlName::txtValue, 0});
  Enter("Fe-300");
  EXPECT_EQ(Messages(), std::vector<std::string>{NotFound});
  EXPECT_EQ(Window.Named, "⁵⁶Fe (iron)");
  EXPECT_EQ(Window.Text({ControlName::txtValue, 0}), Value);
}

// Back and forward walk the nuclides found; a Find after going back drops what lay forward.
TEST_F(NameEntryTest, HistoryGoesBackAndForwardAndANewFindDropsTheForwardPart) {
  Find("26", "56");
  Find("26", "57");
  Find("26", "300");  // not found: not in the history
  Find("8", "16");
  const auto Step = [this](bool Back) {
    Window.Log.clear();
    Back ? Form.BackPressed() : Form.ForwardPressed();
    return Boxes() + (Messages().empty() ? "" : " said") + (Window.Log.empty() ? " idle" : "");
  };
  EXPECT_EQ(Step(true), "26 57");
  EXPECT_EQ(Step(true), "26 56");
  EXPECT_EQ(Step(true), "26 56 idle");  // at the start
  EXPECT_EQ(Step(false), "26 57");
  EXPECT_EQ(Step(false), "8 16");
  EXPECT_EQ(Step(false), "8 16 idle");  // at the end
  EXPECT_EQ(Window.Named, "¹⁶O (oxygen)");
  EXPECT_EQ(Step(true), "26 57");
  Find("1", "1");
  EXPECT_EQ(Step(false), "1 1 idle");
  EXPECT_EQ(Step(true), "26 57");
  EXPECT_EQ(Step(true), "26 56");
}

TEST_F(NameEntryTest, FindingTheSameNuclideAgainAddsNothingToGoBackTo) {
  Find("26", "56");
  Find("26", "57");
  Find("26", "57");
  Form.BackPressed();
  EXPECT_EQ(Boxes(), "26 56");
}

struct StepCase {
  const char* Name;
  ControlName Box;
  int By;
  const char* From;  // txtZ and txtA before
  const char* To;    // after
  bool Finds;
  friend void PrintTo(const StepCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class StepTable : public NameEntryTest, public testing::WithParamInterface<StepCase> {};

TEST_P(StepTable, StepsTheNumberAndFindsWithinItsRange) {
  const StepCase& Case = GetParam();
  const std::string From = Case.From;
  const std::size_t Blank = From.find(' ');
  Find(From.substr(0, Blank), From.substr(Blank + 1));
  Window.Log.clear();
  Window.Named.clear();
  Form.StepPressed(Case.Box, Case.By);
  EXPECT_EQ(Boxes(), Case.To);
  EXPECT_EQ(!Window.Named.empty() || !Messages().empty(), Case.Finds);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Steps, StepTable, testing::Values(
    StepCase{"MassUp", ControlName::txtA, +1, "26 56", "26 57", true},
    StepCase{"MassDown", ControlName::txtA, -1, "26 56", "26 55", true},
    StepCase{"ProtonsUp", ControlName::txtZ, +1, "26 56", "27 56", true},
    StepCase{"ProtonsDown", ControlName::txtZ, -1, "26 56", "25 56", true},
    StepCase{"NoMassNumberBelowOne", ControlName::txtA, -1, "1 1", "1 1", false},
    StepCase{"NoZBelowTheNeutron", ControlName::txtZ, -1, "0 1", "0 1", false},
    StepCase{"NoZBeyondOganesson", ControlName::txtZ, +1, "118 294", "118 294", false},
    StepCase{"OffTheTableIsNotFound", ControlName::txtA, +1, "26 300", "26 301", true}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

}  // namespace
}  // namespace velkora
