// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "window/Form1.h"
#include "window/ShippedTables.h"

namespace velkora {
namespace {

using testing_support::WindowOnShippedTables;

// Every test starts from a loaded form, because the constructor calls Load before the test body
// runs, so Enter and Find work on the shipped tables from the first line.
class NameEntryTest : public WindowOnShippedTables {
 protected:
  NameEntryTest() { Load(); }

  std::string Z() const { return Window.Text({ControlName::txtZ}); }
  std::string A() const { return Window.Text({ControlName::txtA}); }
  // Joins the two boxes with one space, so Fe-56 reads "26 56", and two empty boxes read " ". That
  // is why a NameCase gives " " where nothing was put in.
  std::string Boxes() const { return Z() + " " + A(); }
  // The message boxes since the log was last cleared.
  std::vector<std::string> Messages() const {
    // Keeps only the log entries that contain ": ", as the NotFound text does; every other log
    // entry is left out of the count.
    std::vector<std::string> Said;
    for (const std::string& Entry : Window.Log)
      if (Entry.find(": ") != std::string::npos) Said.push_back(Entry);
    return Said;
  }
  void Enter(const std::string& Name) {
    // The log is cleared first, so Messages afterwards reports only what this one entry caused.
    Window.Log.clear();
    // The box is set to the raw text before NameEntered runs, so reading NameInBox afterwards
    // shows whether the form rewrote it; for example, "235U" ends up as "U-235".
    Window.NameInBox = Name;  // as typed
    Form.NameEntered(Name);
  }
  // The name cell of the selected state, as the list shows it.
  std::string SelectedStateName() const {
    // Gives "none" when no row is selected (Selected is negative) or when the group was never
    // shown. The State column of the tables relies on this.
    if (Window.Selected < 0 || !Window.Nubase) return "none";
    // at() throws on an index past the list, so a stale Selected fails the test instead of reading
    // another row.
    return Window.Nubase->States.at(static_cast<std::size_t>(Window.Selected))[StateNameColumn]
        .Text;
  }
};

// Each case holds one typed name and everything the window should show after it. Boxes, Named,
// InBox and Problem are compared whole; State is compared as a prefix.
struct NameCase {
  const char* Typed;
  const char* Boxes;    // txtZ and txtA after Enter; " " where nothing was put in
  const char* Named;    // the nuclide or state shown
  const char* InBox;    // the name box's text after the Find
  const char* State;    // the selected state's shown name; "none"
  const char* Problem;  // the line under the name box
  const char* Message;  // the message box; empty: none
  // Makes gtest label a failing case by the text that was typed.
  friend void PrintTo(const NameCase& Case, std::ostream* Out) { *Out << Case.Typed; }
};

class NameEntryTable : public NameEntryTest, public testing::WithParamInterface<NameCase> {};

TEST_P(NameEntryTable, FillsTheBoxesAndFindsOrSaysWhatIsWrong) {
  const NameCase& Case = GetParam();
  Enter(Case.Typed);
  EXPECT_EQ(Boxes(), Case.Boxes);
  EXPECT_EQ(Window.Named, Case.Named);
  EXPECT_EQ(Window.NameInBox, Case.InBox);
  // Only the first bytes of the cell, as many as State has, are compared, so marks the list puts
  // after a name (as in "⁵⁶ᵐSc *") do not matter. "none" still has to match the whole helper
  // result.
  EXPECT_EQ(SelectedStateName().substr(0, std::string(Case.State).size()), Case.State);
  EXPECT_EQ(Window.NameProblem, Case.Problem);
  const std::vector<std::string> Said = Messages();
  // An empty Message means no message box at all; otherwise the entry must raise exactly that one
  // box.
  EXPECT_EQ(Said, std::string(Case.Message).empty() ? std::vector<std::string>{}
                                                    : std::vector<std::string>{Case.Message});
}

// The text the Find button's message box logs when a nucleus is not in the tables.
constexpr const char* NotFound = "** Not Found **: Such nucleus is NOT Found !! (!)";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Names, NameEntryTable, testing::Values(
    NameCase{"U-235", "92 235", "²³⁵U (uranium)", "U-235", "none", "", ""},
    NameCase{"235U", "92 235", "²³⁵U (uranium)", "U-235", "none", "", ""},
    NameCase{"Fe56", "26 56", "⁵⁶Fe (iron)", "Fe-56", "none", "", ""},
    NameCase{" 26, 56 ", "26 56", "⁵⁶Fe (iron)", "Fe-56", "none", "", ""},
    NameCase{"uranium-235", "92 235", "²³⁵U (uranium)", "U-235", "none", "", ""},
    NameCase{"Iron 56", "26 56", "⁵⁶Fe (iron)", "Fe-56", "none", "", ""},
    NameCase{"cesium 137", "55 137", "¹³⁷Cs (caesium)", "Cs-137", "none", "", ""},
    NameCase{"1n", "0 1", "n (neutron)", "n-1", "none", "", ""},
    NameCase{"99mTc", "43 99", "⁹⁹ᵐTc (technetium)", "Tc-99m", "⁹⁹ᵐTc", "", ""},
    NameCase{"Tc-99m", "43 99", "⁹⁹ᵐTc (technetium)", "Tc-99m", "⁹⁹ᵐTc", "", ""},
    NameCase{"178m2Hf", "72 178", "¹⁷⁸ᵐ²Hf (hafnium)", "Hf-178m2", "¹⁷⁸ⁿHf", "", ""},
    NameCase{"Hf-178m3", "72 178", "¹⁷⁸Hf (hafnium)", "Hf-178", "none", "NUBASE lists no state 178m3Hf", ""},
    NameCase{"Fe-56m", "26 56", "⁵⁶Fe (iron)", "Fe-56", "none", "NUBASE lists no state 56mFe", ""},
    NameCase{"Fe-300", "26 300", "", "Fe-300", "none", "³⁰⁰Fe is not in MassTable.dat", ""},
    NameCase{"Xx-56", " ", "", "Xx-56", "none", "unknown element symbol \"Xx\"", ""},
    NameCase{"iron", " ", "", "iron", "none", "no mass number", ""},
    NameCase{"", " ", "", "", "none", "empty query", ""},
    NameCase{"Fe-56-2", " ", "", "Fe-56-2", "none", "not a nuclide name", ""}));
// clang-format on

TEST_F(NameEntryTest, AGoodNameClearsTheLineOfABadOne) {
  Enter("Xx-56");
  // Asserted rather than expected, so the second entry really tests clearing a problem line and
  // not one that was already empty.
  ASSERT_FALSE(Window.NameProblem.empty());
  Enter("Fe-56");
  EXPECT_EQ(Window.NameProblem, "");
  EXPECT_EQ(Window.Named, "⁵⁶Fe (iron)");
}

// Only the Find button says NOT Found in a message box; a name says it under the name box, and
// the boxes stay with the values shown.
TEST_F(NameEntryTest, NotFoundIsSaidUnderTheNameBoxAndKeepsTheNuclideShown) {
  Enter("Fe-56");
  // The first mass-excess box is captured while ⁵⁶Fe is shown, so it can be checked to be
  // untouched after the failed name.
  const std::string Value = Window.Text({ControlName::txtValue, 0});
  Enter("Fe-300");
  EXPECT_EQ(Messages(), std::vector<std::string>{});
  // Unlike the Fe-300 table case, where nothing was shown yet, the line here adds that ⁵⁶Fe is
  // still shown.
  EXPECT_EQ(Window.NameProblem, "³⁰⁰Fe is not in MassTable.dat; ⁵⁶Fe is still shown");
  EXPECT_EQ(Boxes(), "26 56");
  EXPECT_EQ(Window.Named, "⁵⁶Fe (iron)");
  EXPECT_EQ(Window.Text({ControlName::txtValue, 0}), Value);
  // The same nuclide reached through the Find button does raise the message box.
  Find("26", "300");
  EXPECT_EQ(Messages(), std::vector<std::string>{NotFound});
}

// Back and forward walk the nuclides found; a Find after going back drops what lay forward.
TEST_F(NameEntryTest, HistoryGoesBackAndForwardAndANewFindDropsTheForwardPart) {
  Find("26", "56");
  Find("26", "57");
  // History after these four Finds is ⁵⁶Fe, ⁵⁷Fe, ¹⁶O. A failed Find leaves no entry.
  Find("26", "300");  // not found: not in the history
  Find("8", "16");
  // Clears the log and presses Back or Forward. It returns the boxes, plus " said" if a message
  // box came, plus " idle" if the press logged nothing at all. For example, "26 56 idle" means
  // Back at the oldest entry did nothing.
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
  // Made while ⁵⁷Fe is current, so ¹⁶O, which lay forward, is dropped. The history becomes ⁵⁶Fe,
  // ⁵⁷Fe, ¹H and Forward has nowhere to go.
  Find("1", "1");
  EXPECT_EQ(Step(false), "1 1 idle");
  EXPECT_EQ(Step(true), "26 57");
  EXPECT_EQ(Step(true), "26 56");
}

TEST_F(NameEntryTest, FindingTheSameNuclideAgainAddsNothingToGoBackTo) {
  Find("26", "56");
  Find("26", "57");
  // The repeated Find adds no entry. If it did, the history would be ⁵⁶Fe, ⁵⁷Fe, ⁵⁷Fe, and one
  // Back would stay on ⁵⁷Fe.
  Find("26", "57");
  Form.BackPressed();
  EXPECT_EQ(Boxes(), "26 56");
}

// A state is an entry of its own, whichever way it is reached: the NUBASE panel shows the state,
// the form its ground state's values with a line that says so, the name box the state.
struct StateRoute {
  const char* Name;
  // The action that brings the form to the state: a typed name, a chart pick, a Back press or a
  // state step.
  std::function<void(Form1&)> Reach;
  const char* Named;
  const char* InBox;
  const char* Note;
  const char* HalfLife;
  const char* Excitation;
  // NUBASE's mass excess of the state, in MeV. For Tc-99m, -87.1852 minus the mass table's
  // ground-state -87.327869 is about 0.1427 MeV, which is the 142.68 keV excitation.
  const char* MassExcess;  // NUBASE's, of the state
  const char* FormMassExcess;  // the mass table's, of the ground state
  friend void PrintTo(const StateRoute& Route, std::ostream* Out) { *Out << Route.Name; }
};

class StateRouteTable : public NameEntryTest, public testing::WithParamInterface<StateRoute> {};

TEST_P(StateRouteTable, ShowsTheStateInThePanelBesideItsGroundStatesValues) {
  const StateRoute& Route = GetParam();
  Route.Reach(Form);
  ASSERT_TRUE(Window.Nubase);
  const auto& Properties = Window.Nubase->Properties;
  EXPECT_EQ(Window.Named, Route.Named);
  EXPECT_EQ(Window.NameInBox, Route.InBox);
  EXPECT_EQ(Window.StateNote, Route.Note);
  EXPECT_EQ(Properties[HalfLifeProperty].Text, Route.HalfLife);
  EXPECT_EQ(Properties[ExcitationProperty].Text, Route.Excitation);
  EXPECT_EQ(Properties[StateMassExcessRow].Text, Route.MassExcess);
  // The panel counts as showing a state exactly when the route expects an excitation; the
  // ground-state route expects "".
  EXPECT_EQ(Window.Nubase->StateShown, std::string(Route.Excitation) != "");
  // The form's value box keeps the mass table's ground-state value whichever state the panel
  // shows.
  EXPECT_EQ(Window.Text({ControlName::txtValue, 0}), Route.FormMassExcess);
  EXPECT_EQ(Window.NameProblem, "");
}

// Turns a name into a Reach action that types it. The captured pointer refers to a string literal,
// which lives for the whole run.
const auto Named = [](const char* Text) { return [Text](Form1& Form) { Form.NameEntered(Text); }; };

// clang-format off
INSTANTIATE_TEST_SUITE_P(States, StateRouteTable, testing::Values(
    StateRoute{"Name", Named("Tc-99m"), "⁹⁹ᵐTc (technetium)", "Tc-99m",
               "ground state of ⁹⁹Tc; ⁹⁹ᵐTc is 142.6836 ± 0.0011 keV above",
               "6.0066 ± 0.0002 h", "142.6836 ± 0.0011 keV", "-87.1852", "-87.327869"},
    StateRoute{"NumberedIsomer", Named("178m2Hf"), "¹⁷⁸ᵐ²Hf (hafnium)", "Hf-178m2",
               "ground state of ¹⁷⁸Hf; ¹⁷⁸ᵐ²Hf, NUBASE's ¹⁷⁸ⁿHf, is 2446.09 ± 0.08 keV above",
               "31 ± 1 y", "2446.09 ± 0.08 keV", "-49.9893", "-52.435366"},
    StateRoute{"ChartPick", [](Form1& Form) { Form.StatePicked({73, 180}, "m"); },
               "¹⁸⁰ᵐTa (tantalum)", "Ta-180m",
               "ground state of ¹⁸⁰Ta; ¹⁸⁰ᵐTa is 75.3 ± 1.4 keV above",
               "stable (> 45 Py)", "75.3 ± 1.4 keV", "-48.8583", "-48.933631"},
    StateRoute{"ReactionBoxNucleus", Named("60mCo"), "⁶⁰ᵐCo (cobalt)", "Co-60m",
               "ground state of ⁶⁰Co; ⁶⁰ᵐCo is 58.59 ± 0.01 keV above",
               "10.467 ± 0.006 min", "58.59 ± 0.01 keV", "-61.5918", "-61.650437"},
    StateRoute{"BackToAState", [](Form1& Form) {
                 Form.NameEntered("Tc-99m");
                 Form.NameEntered("Fe-56");
                 // Back returns to the Tc-99m entry itself, not to ⁹⁹Tc, so a state is kept in the
                 // history as an entry of its own.
                 Form.BackPressed();
               }, "⁹⁹ᵐTc (technetium)", "Tc-99m",
               "ground state of ⁹⁹Tc; ⁹⁹ᵐTc is 142.6836 ± 0.0011 keV above",
               "6.0066 ± 0.0002 h", "142.6836 ± 0.0011 keV", "-87.1852", "-87.327869"},
    StateRoute{"PageUpFromTheGroundState", [](Form1& Form) {
                 Form.NameEntered("Tc-99");
                 // A step of +1 from the ground state goes to the lowest listed other state.
                 Form.StateStepPressed(+1);
               }, "⁹⁹ᵐTc (technetium)", "Tc-99m",
               "ground state of ⁹⁹Tc; ⁹⁹ᵐTc is 142.6836 ± 0.0011 keV above",
               "6.0066 ± 0.0002 h", "142.6836 ± 0.0011 keV", "-87.1852", "-87.327869"},
    StateRoute{"PageDownBackToTheGroundState", [](Form1& Form) {
                 Form.NameEntered("Tc-99m");
                 // A step of -1 from Tc-99m returns to the ground state, so every state field is
                 // empty and the name box reads "Tc-99".
                 Form.StateStepPressed(-1);
               }, "⁹⁹Tc (technetium)", "Tc-99", "", "211.1 ± 1.2 ky", "", "", "-87.327869"}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST_F(NameEntryTest, StatesStepStopsAtTheLastStateWithANote) {
  Enter("Tc-99");
  // There is no state below the ground state, so the step only writes the note and ⁹⁹Tc stays
  // shown.
  Form.StateStepPressed(-1);
  EXPECT_EQ(Window.NameProblem, "⁹⁹Tc is the lowest state NUBASE lists");
  EXPECT_EQ(Window.Named, "⁹⁹Tc (technetium)");
}

// One press of a box's step button: the starting Z and A, the boxes expected after it, whether a
// nuclide was shown, and the problem line.
struct StepCase {
  const char* Name;
  ControlName Box;
  int By;
  const char* From;  // txtZ and txtA before
  const char* To;    // after
  bool Finds;
  const char* Problem;  // the line under the name box
  friend void PrintTo(const StepCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class StepTable : public NameEntryTest, public testing::WithParamInterface<StepCase> {};

TEST_P(StepTable, StepsTheNumberAndFindsWithinItsRange) {
  const StepCase& Case = GetParam();
  const std::string From = Case.From;
  // Splits From at its space, so "26 56" gives Z "26" and A "56".
  const std::size_t Blank = From.find(' ');
  Find(From.substr(0, Blank), From.substr(Blank + 1));
  Window.Log.clear();
  // Named is cleared so that Finds reflects only this step; otherwise the name from the Find above
  // would remain.
  Window.Named.clear();
  Form.StepPressed(Case.Box, Case.By);
  EXPECT_EQ(Boxes(), Case.To);
  EXPECT_EQ(!Window.Named.empty(), Case.Finds);
  // No step raises a message box, not even one that lands off the table such as ³⁰¹Fe, which a
  // Find would report in a box.
  EXPECT_EQ(Messages(), std::vector<std::string>{});
  EXPECT_EQ(Window.NameProblem, Case.Problem);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Steps, StepTable, testing::Values(
    StepCase{"MassUp", ControlName::txtA, +1, "26 56", "26 57", true, ""},
    StepCase{"MassDown", ControlName::txtA, -1, "26 56", "26 55", true, ""},
    StepCase{"ProtonsUp", ControlName::txtZ, +1, "26 56", "27 56", true, ""},
    StepCase{"ProtonsDown", ControlName::txtZ, -1, "26 56", "25 56", true, ""},
    StepCase{"NoMassNumberBelowOne", ControlName::txtA, -1, "1 1", "1 1", false, ""},
    StepCase{"NoZBelowTheNeutron", ControlName::txtZ, -1, "0 1", "0 1", false, ""},
    StepCase{"NoZBeyondOganesson", ControlName::txtZ, +1, "118 294", "118 294", false, ""},
    StepCase{"StopsAtTheEndOfTheChain", ControlName::txtA, +1, "118 295", "118 295", false,
             "²⁹⁶Og is not in MassTable.dat; ²⁹⁵Og is still shown"},
    StepCase{"OffTheTableWithNothingShown", ControlName::txtA, +1, "26 300", "26 301", false,
             "³⁰¹Fe is not in MassTable.dat"}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

}  // namespace
}  // namespace velkora
