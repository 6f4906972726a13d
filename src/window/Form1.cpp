// SPDX-License-Identifier: MIT
#include "window/Form1.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "chart/ChartData.h"
#include "masstable/MassTable.h"
#include "masstable/TableReader.h"
#include "names/NuclideNames.h"
#include "names/Query.h"
#include "numeric/NumericText.h"
#include "quantities/Elements.h"
#include "quantities/NuclideQuantities.h"
#include "sheet/SheetBeside.h"
#include "sheet/SheetText.h"

namespace velkora {
namespace {

// Title of every error box except the reader's own ReadLine report.
constexpr std::string_view ErrorTitle = "** Error **";
constexpr std::string_view ReadLineTitle = "Error in ReadLine";
// No nuclide has fewer nucleons; A = 0 is no record's key.
constexpr int LowestMassNumber = 1;

struct CaptionText {
  std::string_view Title;
  std::string_view Unit;
};

// Indexed by quantity slot; each row's title and unit become one two-line Label3 caption.
constexpr CaptionText Captions[QuantitySlotCount] = {
    {"Mass Excess", "(MeV)"},   {"Binding E. [ /A]", "(MeV)"}, {"Binding E. [total]", "(MeV)"},
    {"Beta Decay E.", "(MeV)"}, {"Atomic Mass", "(amu)"},
};

// The state as the name typed says it: "m2" of "178m2Hf", where NUBASE's letter is "n".
std::string TypedState(std::string_view Text, const std::string& State) {
  // Only a symbol-and-A query carrying an isomer number gives "m<n>"; any other text gives
  // NUBASE's letter unchanged.
  const ParsedQuery Parsed = ParseQuery(Text);
  const auto* Named = std::get_if<SymbolAndA>(&Parsed);
  if (Named == nullptr || !Named->Isomer) return State;
  return "m" + std::to_string(*Named->Isomer);
}

// "⁹⁹ᵐTc", and a numbered isomer raised as typed: "¹⁷⁸ᵐ²Hf".
std::string TypedStateName(int A, std::string_view Typed, std::string_view Symbol) {
  // "m" followed only by digits, as in "m2"; a bare "m" or "m" with letters is raised as it
  // stands.
  const bool Numbered = Typed.size() > 1 && Typed[0] == 'm' &&
                        Typed.find_first_not_of("0123456789", 1) == std::string_view::npos;
  if (!Numbered) return RaisedStateName(A, Typed, Symbol);
  // For "m2" this raises "m", then 2, then appends the symbol unraised, giving "¹⁷⁸ᵐ²Hf" for A =
  // 178.
  return RaisedStateName(A, "m", "") + RaisedName(std::stoi(std::string(Typed.substr(1))), "") +
         std::string(Symbol);
}

// The box's leading number, rounded to int16, or a failure report when it cannot be read or is out
// of range.
OrFailure<std::int16_t> KeyPart(const FormControls& Controls, ControlName Box) {
  return ToInt16Rounded(NumericPrefixValue(Controls.Text({Box})));
}

}  // namespace

void Form1::WindowLoading() {
  for (int Row = 0; Row < QuantitySlotCount; ++Row) {
    const std::string Caption =
        std::string(Captions[Row].Title) + "\r\n" + std::string(Captions[Row].Unit);
    S_.Controls.SetText({ControlName::Label3, Row}, Caption);
  }
  // Hidden until a sheet shown has an estimate; ShowSheet and ShowState switch it.
  S_.Controls.SetText({ControlName::Label7}, "赤字は実験値ではなく、estimated value である。");
  S_.Controls.SetVisible({ControlName::Label7}, false);
  // Label8 holds the symbol of the nuclide shown; it stays blank until a Find.
  S_.Controls.SetText({ControlName::Label8}, "");
  S_.Controls.SetInputMode({ControlName::txtZ}, InputMethodOff);
  S_.Controls.SetInputMode({ControlName::txtA}, InputMethodOff);
  // No record has A = 0: the scan ends at the first record, having read the header.
  const std::string MassEvaluation = FindNuclide({0, 0}, S_.Files).Evaluation;
  // The tables are read whole at the first Find, not before the window shows.
  ShowPanels(HeadingsBeside(S_.Files, MassEvaluation));
}

void Form1::WindowActivated() {
  S_.Controls.SetFocus({ControlName::txtZ});
}

void Form1::ShowError(std::string_view Text, MessageIcon Icon) {
  S_.Messages.ShowMessage(Text, ErrorTitle, Icon);
}

// The Button route reports a miss in a message box, and it asks for no state.
void Form1::FindButtonPressed() {
  FindInBoxes(FindRoute::Button, {});
}

bool Form1::FindInBoxes(FindRoute Route, const FoundEntry& Asked) {
  // Out-of-range input is refused with a message; the window stays usable.
  const auto Z = KeyPart(S_.Controls, ControlName::txtZ);
  // Z is read before A, so a bad Z gives one message and A is never read; the comma operator shows
  // the error, then returns false.
  if (const auto* Failure = std::get_if<FailureReport>(&Z))
    return ShowError(FailureMessageText(*Failure), MessageIcon::IconNone), false;
  const auto A = KeyPart(S_.Controls, ControlName::txtA);
  if (const auto* Failure = std::get_if<FailureReport>(&A))
    return ShowError(FailureMessageText(*Failure), MessageIcon::IconNone), false;

  const NuclideKey Key{std::get<std::int16_t>(Z), std::get<std::int16_t>(A)};
  // Scans the mass table file itself, not the cached TableSet.
  const SearchOutcome Outcome = FindNuclide(Key, S_.Files);
  switch (Outcome.End) {
    case ReadEnd::Unopened:
    case ReadEnd::Overflow:
    case ReadEnd::WrongKind:
    case ReadEnd::NotText:
      // These ends close the program after their message; a missing file gets its own wording.
      if (Outcome.Failure.Number == FileMissing)
        ShowError("File MassTable.dat: Not Found", MessageIcon::IconExclamation);
      else
        ShowError(FailureMessageText(Outcome.Failure), MessageIcon::IconNone);
      S_.End.EndProgram();
      return false;
    case ReadEnd::Unreadable:  // the reader's own report; the program goes on
      FailFind(FailureMessageText(Outcome.Failure), MessageIcon::IconExclamation, ReadLineTitle,
               Outcome.Evaluation);
      return false;
    case ReadEnd::OutOfOrder:
      // The search cannot tell whether the nuclide is in the table.
      FailFind(TablePlace(MassTableName, 0) + Outcome.Failure.Description,
               MessageIcon::IconExclamation, ErrorTitle, Outcome.Evaluation);
      return false;
    // These three ends fall through to the Found test below.
    case ReadEnd::End:
    case ReadEnd::Stopped:
    case ReadEnd::NoRecord:  // a file of no record is searched in vain
      break;
  }
  // The Button route leaves the window as it was; every other route goes through NotFoundHere.
  if (!Outcome.Found) {
    if (Route == FindRoute::Elsewhere) return NotFoundHere(Key), false;
    S_.Messages.ShowMessage("Such nucleus is NOT Found !!", "** Not Found **",
                            MessageIcon::IconExclamation);
    return false;
  }

  // Gives one of three alternatives: a failure report, a damaged field, or the decoded quantities.
  const auto Decoded = DecodeQuantities(Outcome.Line, Outcome.RecordA, *Outcome.Format.Masses);
  if (const auto* Failure = std::get_if<FailureReport>(&Decoded)) {
    FailFind(FailureMessageText(*Failure), MessageIcon::IconNone, ErrorTitle, Outcome.Evaluation);
    return false;
  }
  if (const auto* Damaged = std::get_if<DamagedField>(&Decoded)) {
    FailFind(TablePlace(MassTableName, Outcome.LineNumber) + DamagedRecordMessage(Key, *Damaged),
             MessageIcon::IconExclamation, ErrorTitle, Outcome.Evaluation);
    return false;
  }
  const auto& Q = std::get<NuclideQuantities>(Decoded);
  // Cleared before ShowSheet, because ShowPanels builds the NUBASE view from State_.
  State_.reset();
  // The form's values come from Q, decoded from this search's line; the panels come from the
  // cached set.
  ShowSheet(SheetOfSet(*CurrentTables(), Key, &Q, Outcome.Evaluation));
  Found_ = true;
  // Cleared before ShowState, so a problem ShowState reports stays on screen.
  S_.Panels.ShowNameProblem("");
  FoundEntry Shown{Key, {}, {}};
  // If NUBASE lacks the state, Shown stays the ground state; that is what the names, the history
  // and Shown_ record.
  if (!Asked.State.empty() && ShowState({Key, Asked.State, Asked.Typed}, Q))
    Shown = {Key, Asked.State, Asked.Typed};
  Shown_ = Shown;
  ShowFoundNames(Shown);
  // The history records what is on screen, not what was asked for.
  History_.Found(Shown);
  if (Chart_ != nullptr) Chart_->ShowFound(Key);
  return true;
}

void Form1::NotFoundHere(NuclideKey Key) {
  // Without a name for Z, the key itself is shown, as "Z = 120, A = 300".
  const std::string Name =
      RaisedNameOfZ(Key.Z, Key.A)
          .value_or("Z = " + std::to_string(Key.Z) + ", A = " + std::to_string(Key.A));
  std::string Text = Name + " is not in " + std::string(MassTableName);
  // Only when a nuclide is shown are the boxes reset; otherwise they keep what was typed.
  if (Found_) {
    // The boxes stay with the values shown: a walk along a chain stops at its last nuclide.
    S_.Controls.SetText({ControlName::txtZ}, std::to_string(Sheet_.Key.Z));
    S_.Controls.SetText({ControlName::txtA}, std::to_string(Sheet_.Key.A));
    Text += "; " + (State_ ? State_->Name : Sheet_.Name) + " is still shown";
  }
  S_.Panels.ShowNameProblem(Text);
}

bool Form1::ShowState(const FoundEntry& Asked, const NuclideQuantities& Masses) {
  const auto Set = CurrentTables();
  // Without a NUBASE table no states exist, so every state asked for is refused.
  const NuclideStates States = Set->Nubase ? Set->Nubase->StatesOf(Asked.Key) : NuclideStates();
  const NubaseState* State = States.Find(Asked.State);
  // A state whose StateIndex is 0 is refused like a missing one.
  if (State == nullptr || State->StateIndex == 0) {
    const std::string Symbol(ElementSymbol(Asked.Key.Z).value_or(""));
    S_.Panels.ShowNameProblem("NUBASE lists no state " +
                              PlainStateName(Asked.Key.A, Asked.Typed, Symbol));
    return false;
  }
  SheetSources Sources;
  Sources.Key = Asked.Key;
  Sources.Letter = Asked.State;
  Sources.Masses = &Masses;
  Sources.Nubase = State;
  State_ = MakeSheet(Sources);
  // Sheet_ is moved in and straight back out, so the panels are redrawn with State_ now set.
  ShowPanels(std::move(Sheet_));
  // The note stays up if either the ground state's sheet or the state's sheet holds an estimate.
  S_.Controls.SetVisible({ControlName::Label7}, Sheet_.AnyEstimate() || State_->AnyEstimate());
  const std::vector<SheetState>& Rows = Sheet_.OtherStates;
  for (std::size_t Row = 0; Row < Rows.size(); ++Row)
    if (Rows[Row].Letter == Asked.State) S_.Panels.SelectState(static_cast<int>(Row));
  return true;
}

void Form1::ShowFoundNames(const FoundEntry& Shown) {
  const std::string Element(ElementName(Shown.Key.Z).value_or(""));
  // Falls back to the record's own symbol when Z has no element symbol.
  const std::string Symbol(ElementSymbol(Shown.Key.Z).value_or(Sheet_.Symbol));
  if (!State_) {
    S_.Panels.ShowNuclideNamed(Sheet_.Name + " (" + Element + ")");
    S_.Panels.ShowNameInBox(Symbol + "-" + std::to_string(Shown.Key.A));
    S_.Panels.ShowStateNote("");
    return;
  }
  const std::string Typed = TypedStateName(Shown.Key.A, Shown.Typed, Symbol);
  S_.Panels.ShowNuclideNamed(Typed + " (" + Element + ")");
  // The name box gets the symbol, the mass number and the typed state, as "Hf-178m2".
  S_.Panels.ShowNameInBox(Symbol + "-" + std::to_string(Shown.Key.A) + Shown.Typed);
  // NUBASE's own name of a numbered isomer goes on the note's line, which wraps.
  const std::string Nubase = Typed == State_->Name ? "" : ", NUBASE's " + State_->Name + ",";
  const std::string& Excitation = State_->Properties[ExcitationProperty].Text;
  // Without an excitation text, only a generic phrase is given.
  S_.Panels.ShowStateNote(
      "ground state of " + Sheet_.Name + "; " + Typed + Nubase +
      (Excitation.empty() ? " is an excited state" : " is " + Excitation + " above"));
}

void Form1::ShowSheet(const NuclideSheet& Sheet) {
  S_.Controls.SetText({ControlName::Label8}, Sheet.Symbol);
  // Each slot's box takes its colour, text and tooltip from the same PanelText.
  for (int Slot = 0; Slot < QuantitySlotCount; ++Slot) {
    const ControlId Box{ControlName::txtValue, Slot};
    const PanelText Shown = ValueText(Sheet.Values[Slot]);
    S_.Controls.SetTextColour(Box, Shown.Colour);
    S_.Controls.SetText(Box, Shown.Text);
    S_.Controls.SetToolTip(Box, Shown.ToolTip);
  }
  ShowPanels(Sheet);
  // The note speaks for every value on screen, the panels' too.
  S_.Controls.SetVisible({ControlName::Label7}, Sheet.AnyEstimate());
}

// Sheet_ is set first, so the views, the copy handlers and later state steps all read this one
// sheet.
void Form1::ShowPanels(NuclideSheet Sheet) {
  Sheet_ = std::move(Sheet);
  S_.Panels.ShowEnergies(EnergyView(Sheet_));
  S_.Panels.ShowNubase(NubaseView(Sheet_, State_ ? &*State_ : nullptr));
}

void Form1::FailFind(std::string_view Message, MessageIcon Icon, std::string_view Title,
                     std::string_view MassEvaluation) {
  // Nothing of the record, nor of the nuclide shown before, may pass for the values asked for;
  // the panels keep what their tables say of themselves.
  State_.reset();
  // With no key and no masses, the sheet keeps only the headings and status lines the set gives.
  ShowSheet(SheetOfSet(*CurrentTables(), std::nullopt, nullptr, MassEvaluation));
  S_.Panels.ShowNuclideNamed("");
  S_.Panels.ShowStateNote("");
  // With Found_ false, StateStepPressed does nothing and NotFoundHere leaves the boxes alone.
  Found_ = false;
  if (Chart_ != nullptr) Chart_->ShowFound(std::nullopt);
  // The message comes last, over a window already cleared.
  S_.Messages.ShowMessage(Message, Title, Icon);
}

void Form1::CopyText(std::string_view Text) {
  S_.Clip.ClearClipboard();
  S_.Clip.SetClipboardText(TrimBlanks(Text));
}

// Copies whatever text the box holds now.
void Form1::CopyButtonPressed(std::int16_t ButtonIndex) {
  CopyText(S_.Controls.Text({ControlName::txtValue, ButtonIndex}));
}

void Form1::CopyEnergyPressed(std::int16_t Row) {
  // The view is rebuilt from Sheet_, so the copy matches the row shown; rows out of range are
  // ignored.
  if (Row >= 0 && Row < EnergyRows) CopyText(EnergyView(Sheet_).Energies[Row].Text);
}

void Form1::CopyPropertyPressed(std::int16_t Row) {
  // A row with no value leaves the clipboard untouched.
  if (const SheetValue* Shown = PropertyShown(Sheet_, State_ ? &*State_ : nullptr, Row))
    CopyText(Shown->Text);
}

void Form1::CopyStatePressed() {
  // Cleared even when there are no other states, so the clipboard ends empty.
  S_.Clip.ClearClipboard();
  if (Sheet_.OtherStates.empty()) return;
  S_.Clip.SetClipboardText(StatesText(NubaseView(Sheet_).States));
}

void Form1::CopyValuePressed(ValuePlace Place, std::int16_t Row, CopyForm Form) {
  // Resolves the place and row to the value on screen; null when the row is out of range.
  const auto Shown = [this, Place, Row]() -> const SheetValue* {
    const auto Within = [Row](const auto& Values) {
      // Five values and Row 5 give null; so does any negative row.
      return Row >= 0 && Row < static_cast<int>(Values.size()) ? &Values[Row] : nullptr;
    };
    switch (Place) {
      case ValuePlace::Form:
        return Within(Sheet_.Values);
      case ValuePlace::Energy:
        return Within(Sheet_.Energies);
      case ValuePlace::Property:
        return PropertyShown(Sheet_, State_ ? &*State_ : nullptr, Row);
    }
    // Reached only for a ValuePlace outside the three cases.
    return nullptr;
  }();
  if (Shown == nullptr) return;
  std::string Text;
  switch (Form) {
    case CopyForm::AsShown:
      Text = Shown->Text;
      break;
    case CopyForm::WithUncertainty:
      // An empty box copies nothing rather than a bare uncertainty.
      if (!Shown->Text.empty()) Text = ValueWithUncertainty(*Shown);
      break;
    case CopyForm::WholeNuclide:
      // A state's properties are of the state, as the command writes it.
      if (!Sheet_.Symbol.empty())
        Text = SheetTextBlock(Place == ValuePlace::Property && State_ ? *State_ : Sheet_);
      break;
  }
  // An empty box leaves the clipboard empty.
  S_.Clip.ClearClipboard();
  if (!Text.empty()) S_.Clip.SetClipboardText(TrimBlanks(Text));
}

void Form1::EndButtonPressed() {
  S_.End.EndProgram();
}

void Form1::ChartButtonPressed() {
  if (Chart_ != nullptr) Chart_->OpenChart();
}

void Form1::FindAsTyped(const FoundEntry& Entry) {
  // The boxes are filled first because FindInBoxes reads Z and A from them.
  S_.Controls.SetText({ControlName::txtZ}, std::to_string(Entry.Key.Z));
  S_.Controls.SetText({ControlName::txtA}, std::to_string(Entry.Key.A));
  FindInBoxes(FindRoute::Elsewhere, Entry);
}

void Form1::NuclidePicked(NuclideKey Key) {
  FindAsTyped({Key, {}, {}});
}

void Form1::StatePicked(NuclideKey Key, std::string_view Letter) {
  FindAsTyped({Key, std::string(Letter), std::string(Letter)});
}

void Form1::NameEntered(std::string_view Text) {
  const auto Named = ReadNuclideName(Text);
  // An unreadable name shows its reason under the box and runs no Find.
  if (const auto* None = std::get_if<NoNuclide>(&Named))
    return S_.Panels.ShowNameProblem(None->Reason);
  const NamedKey& Key = std::get<NamedKey>(Named);
  // The state's typed form is kept, so a name typed as "178m2Hf" stays "m2" on screen.
  FindAsTyped({{Key.Z, Key.A}, Key.State, TypedState(Text, Key.State)});
}

void Form1::StateStepPressed(int By) {
  if (!Found_) return;
  // The ground state, then NUBASE's other states in its order.
  std::vector<std::string> Letters{""};
  for (const SheetState& State : Sheet_.OtherStates) Letters.push_back(State.Letter);
  // Letters {"", "m", "n"} with "m" shown is index 1; By = +1 gives "n", and a further +1 gives 3,
  // which is out of range. A letter missing from the list counts as one past the last.
  const auto Place = std::find(Letters.begin(), Letters.end(), Shown_.State);
  const long Stepped = (Place - Letters.begin()) + By;
  if (Stepped < 0 || Stepped >= static_cast<long>(Letters.size()))
    return S_.Panels.ShowNameProblem(
        (State_ ? State_->Name : Sheet_.Name) +
        (By < 0 ? " is the lowest state NUBASE lists" : " is the highest state NUBASE lists"));
  const std::string& Letter = Letters[static_cast<std::size_t>(Stepped)];
  // Runs through Find, so the history and the chart follow the step.
  FindAsTyped({Sheet_.Key, Letter, Letter});
}

void Form1::BackPressed() {
  // Back moves the place first; the Find's own Found then sees the same entry and keeps what lies
  // forward.
  if (const auto Entry = History_.Back()) FindAsTyped(*Entry);
}

void Form1::ForwardPressed() {
  if (const auto Entry = History_.Forward()) FindAsTyped(*Entry);
}

void Form1::StepPressed(ControlName Box, int By) {
  const auto Number = KeyPart(S_.Controls, Box);
  if (std::holds_alternative<FailureReport>(Number)) return;
  // Z may go down to 0 and A only to 1; Z = 0, By = -1 gives -1 and nothing happens.
  const int Lowest = Box == ControlName::txtZ ? 0 : LowestMassNumber;
  const int Highest =
      Box == ControlName::txtZ ? HeaviestElement : std::numeric_limits<std::int16_t>::max();
  const int Stepped = std::get<std::int16_t>(Number) + By;
  // A step out of range is dropped silently and the box keeps its value.
  if (Stepped < Lowest || Stepped > Highest) return;
  S_.Controls.SetText({Box}, std::to_string(Stepped));
  FindInBoxes(FindRoute::Elsewhere, {});
}

std::shared_ptr<const TableSet> Form1::CurrentTables() {
  // The paths are worked out on each call, so a moved or newly added table is noticed.
  return Tables_.Current(S_.Files, TablesBesideProgram(S_.Files));
}

ReactionBoxView Form1::ReactionEntered(std::string_view Reaction, std::string_view BeamMeV) {
  auto Set = CurrentTables();
  // The cache returns the same pointer while no file changes, so a different pointer means the set
  // was read anew.
  if (Reactions_ == nullptr || &Reactions_->Set() != Set.get()) {
    // What the tables lack, as the chart tells it.
    ReactionProblems_.clear();
    for (const StatusNote& Problem : ChartDataOf(Set).Problems)
      ReactionProblems_ += (ReactionProblems_.empty() ? "" : "\n") + Problem.Text;
    // The reaction tables hold the set's shared pointer, which keeps that set alive.
    Reactions_ = std::make_unique<SetReactionTables>(std::move(Set));
  }
  ReactionBoxView View = ReactionBoxViewOf(Reaction, BeamMeV, Reactions_->Tables());
  View.TablesStatus = ReactionProblems_;
  return View;
}

}  // namespace velkora
