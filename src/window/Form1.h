// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "names/SymbolIndex.h"
#include "platform/FileInput.h"
#include "reaction/ReactionBeside.h"
#include "sheet/NuclideSheet.h"
#include "tables/TableSetCache.h"
#include "window/EnergyPanel.h"
#include "window/FindHistory.h"
#include "window/FormControls.h"
#include "window/MessageBox.h"
#include "window/NubasePanel.h"
#include "window/ReactionBox.h"

namespace velkora {

// The panels beside the form: each shows what a view of the sheet gives it.
class SheetPanels {
 public:
  virtual ~SheetPanels() = default;
  virtual void ShowEnergies(const EnergyPanelView& View) = 0;
  virtual void ShowNubase(const NubasePanelView& View) = 0;
  virtual void SelectState(int Row) = 0;
  // Which nuclide the values are of, "⁵⁶Fe (iron)"; empty: none.
  virtual void ShowNuclideNamed(std::string_view Text) = 0;
  // Why the name typed names no nuclide, or what a Find not from the Find button did not find,
  // under the name box; empty: nothing wrong.
  virtual void ShowNameProblem(std::string_view Text) = 0;
  // The name box's text: the nuclide or state on screen, "Tc-99m".
  virtual void ShowNameInBox(std::string_view Text) = 0;
  // Beside the form's values while a state is shown: that they are its ground state's; empty for
  // none.
  virtual void ShowStateNote(std::string_view Text) = 0;
};

struct Form1Services {
  FormControls& Controls;
  SheetPanels& Panels;
  MessageBox& Messages;
  Clipboard& Clip;
  ProgramEnd& End;
  FileInput& Files;
};

// The chart of nuclides: opened from the form, it learns which nuclide the form shows.
class NuclideChart {
 public:
  virtual ~NuclideChart() = default;
  virtual void OpenChart() = 0;
  // None once the form shows no nuclide.
  virtual void ShowFound(std::optional<NuclideKey> Key) = 0;
};

// Where a value is shown: a box of the form, or a row of the energy or NUBASE panel.
enum class ValuePlace { Form, Energy, Property };

// What a value's copy takes: the text as shown, the value with its uncertainty and unit
// ("-35.217 ± 0.4 MeV (estimated)"), or the whole nuclide as velkora-lookup writes it.
enum class CopyForm { AsShown, WithUncertainty, WholeNuclide };

// The main window's handlers.
class Form1 {
 public:
  explicit Form1(Form1Services Services) : S_(Services) {}

  void WindowLoading();
  void WindowActivated();
  void FindButtonPressed();
  void CopyButtonPressed(std::int16_t ButtonIndex);
  void CopyEnergyPressed(std::int16_t Row);
  void CopyPropertyPressed(std::int16_t Row);
  // Every row of the list of other states under a line of captions, the cells apart by tabs.
  void CopyStatePressed();
  // A value's menu, or Ctrl+C on it (the value with its uncertainty).
  void CopyValuePressed(ValuePlace Place, std::int16_t Row, CopyForm Form);
  void EndButtonPressed();
  void AttachChart(NuclideChart& Chart) { Chart_ = &Chart; }
  void ChartButtonPressed();
  // A nuclide picked on the chart: its Z and A go into the boxes and Find runs, as if typed.
  void NuclidePicked(NuclideKey Key);
  // A state picked on the chart, by NUBASE's letter: found as if named.
  void StatePicked(NuclideKey Key, std::string_view Letter);
  // A nuclide's name typed: its Z and A go into the boxes and Find runs, as if typed; a state
  // named is shown in the NUBASE panel, beside its ground state's values in the form.
  void NameEntered(std::string_view Text);
  // The state before or after the one shown, in NUBASE's order from the ground state.
  void StateStepPressed(int By);
  // The nuclide found before or after the one shown, found again.
  void BackPressed();
  void ForwardPressed();
  // Z or A one up or down, and Find: an isotope chain walked key by key. Nothing below Z = 0
  // nor A = 1, nor beyond the heaviest element.
  void StepPressed(ControlName Box, int By);
  // A reaction and a beam energy (MeV, blank for none) typed in the reaction box: its energies
  // from the tables beside the program, read whole at the first reaction and again whenever one
  // of them has changed since.
  ReactionBoxView ReactionEntered(std::string_view Reaction, std::string_view BeamMeV);
  void CopyReactionLine(const ReactionLine& Line) { CopyText(Line.Copied); }

 private:
  // How a Find was asked for: the Find button says NOT Found in a message box, every other way
  // under the name box.
  enum class FindRoute { Button, Elsewhere };

  void ShowError(std::string_view Text, MessageIcon Icon);
  // The Find of the boxes' Z and A; whether a nuclide was found.
  bool FindInBoxes(FindRoute Route, const FoundEntry& Asked);
  // Not found other than from the Find button: said under the name box, the boxes back at the
  // nuclide shown.
  void NotFoundHere(NuclideKey Key);
  // The state asked for, shown beside the ground state found; false when NUBASE has no such state.
  bool ShowState(const FoundEntry& Asked, const NuclideQuantities& Masses);
  void ShowFoundNames(const FoundEntry& Shown);
  // The symbol, the five values, both panels and the note, all of one sheet.
  void ShowSheet(const NuclideSheet& Sheet);
  // Both panels, of the sheet then kept as the one shown.
  void ShowPanels(NuclideSheet Sheet);
  // Ends a Find that has no values to show: the window shows no nuclide, then the message.
  void FailFind(std::string_view Message, MessageIcon Icon, std::string_view Title,
                std::string_view MassEvaluation);
  void CopyText(std::string_view Text);
  void FindAsTyped(const FoundEntry& Entry);
  std::shared_ptr<const TableSet> CurrentTables();

  Form1Services S_;
  // What the window shows, for the copy buttons, the values' menus and a state named; without a
  // nuclide, the panels' headings and lines alone.
  NuclideSheet Sheet_;
  // Of the state shown beside Sheet_'s ground state, a sheet of the state alone; none: the
  // ground state is shown.
  std::optional<NuclideSheet> State_;
  FoundEntry Shown_;  // what Sheet_ and State_ are of, while Found_
  // Whether Sheet_ is of a nuclide found: a record may leave the symbol blank.
  bool Found_ = false;
  NuclideChart* Chart_ = nullptr;
  FindHistory History_;
  // The tables beside the program that the panels and the reaction box read, read again when one
  // has changed.
  TableSetCache Tables_;
  std::unique_ptr<SetReactionTables> Reactions_;
  std::string ReactionProblems_;  // of the set Reactions_ reads
};

}  // namespace velkora
