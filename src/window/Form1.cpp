// SPDX-License-Identifier: MIT
#include "window/Form1.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "chart/ChartData.h"
#include "masstable/MassTable.h"
#include "masstable/TableReader.h"
#include "names/NuclideNames.h"
#include "numeric/NumericText.h"
#include "quantities/Elements.h"
#include "quantities/NuclideQuantities.h"
#include "sheet/SheetBeside.h"
#include "sheet/SheetText.h"

namespace velkora {
namespace {

constexpr std::string_view ErrorTitle = "** Error **";
constexpr std::string_view ReadLineTitle = "Error in ReadLine";
// No nuclide has fewer nucleons; A = 0 is no record's key.
constexpr int LowestMassNumber = 1;

struct CaptionText {
  std::string_view Title;
  std::string_view Unit;
};

constexpr CaptionText Captions[QuantitySlotCount] = {
    {"Mass Excess", "(MeV)"},   {"Binding E. [ /A]", "(MeV)"}, {"Binding E. [total]", "(MeV)"},
    {"Beta Decay E.", "(MeV)"}, {"Atomic Mass", "(amu)"},
};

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
  S_.Controls.SetText({ControlName::Label7}, "赤字は実験値ではなく、estimated value である。");
  S_.Controls.SetVisible({ControlName::Label7}, false);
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

void Form1::FindButtonPressed() {
  // Out-of-range input is refused with a message; the window stays usable.
  const auto Z = KeyPart(S_.Controls, ControlName::txtZ);
  if (const auto* Failure = std::get_if<FailureReport>(&Z))
    return ShowError(FailureMessageText(*Failure), MessageIcon::IconNone);
  const auto A = KeyPart(S_.Controls, ControlName::txtA);
  if (const auto* Failure = std::get_if<FailureReport>(&A))
    return ShowError(FailureMessageText(*Failure), MessageIcon::IconNone);

  const NuclideKey Key{std::get<std::int16_t>(Z), std::get<std::int16_t>(A)};
  const SearchOutcome Outcome = FindNuclide(Key, S_.Files);
  switch (Outcome.End) {
    case ReadEnd::Unopened:
    case ReadEnd::Overflow:
    case ReadEnd::WrongKind:
    case ReadEnd::NotText:
      if (Outcome.Failure.Number == FileMissing)
        ShowError("File MassTable.dat: Not Found", MessageIcon::IconExclamation);
      else
        ShowError(FailureMessageText(Outcome.Failure), MessageIcon::IconNone);
      return S_.End.EndProgram();
    case ReadEnd::Unreadable:  // the reader's own report; the program goes on
      return FailFind(FailureMessageText(Outcome.Failure), MessageIcon::IconExclamation,
                      ReadLineTitle, Outcome.Evaluation);
    case ReadEnd::OutOfOrder:
      // The search cannot tell whether the nuclide is in the table.
      return FailFind(TablePlace(MassTableName, 0) + Outcome.Failure.Description,
                      MessageIcon::IconExclamation, ErrorTitle, Outcome.Evaluation);
    case ReadEnd::End:
    case ReadEnd::Stopped:
    case ReadEnd::NoRecord:  // a file of no record is searched in vain
      break;
  }
  if (!Outcome.Found)
    return S_.Messages.ShowMessage("Such nucleus is NOT Found !!", "** Not Found **",
                                   MessageIcon::IconExclamation);

  const auto Decoded = DecodeQuantities(Outcome.Line, Outcome.RecordA, *Outcome.Format.Masses);
  if (const auto* Failure = std::get_if<FailureReport>(&Decoded))
    return FailFind(FailureMessageText(*Failure), MessageIcon::IconNone, ErrorTitle,
                    Outcome.Evaluation);
  if (const auto* Damaged = std::get_if<DamagedField>(&Decoded))
    return FailFind(
        TablePlace(MassTableName, Outcome.LineNumber) + DamagedRecordMessage(Key, *Damaged),
        MessageIcon::IconExclamation, ErrorTitle, Outcome.Evaluation);
  const auto& Q = std::get<NuclideQuantities>(Decoded);
  const NuclideSheet Sheet = SheetOfSet(*CurrentTables(), Key, &Q, Outcome.Evaluation);
  ShowSheet(Sheet);
  S_.Panels.ShowNuclideNamed(Sheet.Name + " (" + std::string(ElementName(Key.Z).value_or("")) +
                             ")");
  Found_ = true;
  History_.Found(Key);
  if (Chart_ != nullptr) Chart_->ShowFound(Key);
}

void Form1::ShowSheet(const NuclideSheet& Sheet) {
  S_.Controls.SetText({ControlName::Label8}, Sheet.Symbol);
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

void Form1::ShowPanels(NuclideSheet Sheet) {
  Sheet_ = std::move(Sheet);
  S_.Panels.ShowEnergies(EnergyView(Sheet_));
  S_.Panels.ShowNubase(NubaseView(Sheet_));
}

void Form1::FailFind(std::string_view Message, MessageIcon Icon, std::string_view Title,
                     std::string_view MassEvaluation) {
  // Nothing of the record, nor of the nuclide shown before, may pass for the values asked for;
  // the panels keep what their tables say of themselves.
  ShowSheet(SheetOfSet(*CurrentTables(), std::nullopt, nullptr, MassEvaluation));
  S_.Panels.ShowNuclideNamed("");
  Found_ = false;
  if (Chart_ != nullptr) Chart_->ShowFound(std::nullopt);
  S_.Messages.ShowMessage(Message, Title, Icon);
}

void Form1::CopyText(std::string_view Text) {
  S_.Clip.ClearClipboard();
  S_.Clip.SetClipboardText(TrimBlanks(Text));
}

void Form1::CopyButtonPressed(std::int16_t ButtonIndex) {
  CopyText(S_.Controls.Text({ControlName::txtValue, ButtonIndex}));
}

void Form1::CopyEnergyPressed(std::int16_t Row) {
  if (Row >= 0 && Row < EnergyRows) CopyText(EnergyView(Sheet_).Energies[Row].Text);
}

void Form1::CopyPropertyPressed(std::int16_t Row) {
  if (Row >= 0 && Row < PropertyRows) CopyText(NubaseView(Sheet_).Properties[Row].Text);
}

void Form1::CopyStatePressed() {
  S_.Clip.ClearClipboard();
  if (Sheet_.OtherStates.empty()) return;
  S_.Clip.SetClipboardText(StatesText(NubaseView(Sheet_).States));
}

void Form1::CopyValuePressed(ValuePlace Place, std::int16_t Row, CopyForm Form) {
  const auto Shown = [this, Place, Row]() -> const SheetValue* {
    const auto Within = [Row](const auto& Values) {
      return Row >= 0 && Row < static_cast<int>(Values.size()) ? &Values[Row] : nullptr;
    };
    switch (Place) {
      case ValuePlace::Form:
        return Within(Sheet_.Values);
      case ValuePlace::Energy:
        return Within(Sheet_.Energies);
      case ValuePlace::Property:
        return Within(Sheet_.Properties);
    }
    return nullptr;
  }();
  if (Shown == nullptr) return;
  std::string Text;
  switch (Form) {
    case CopyForm::AsShown:
      Text = Shown->Text;
      break;
    case CopyForm::WithUncertainty:
      if (!Shown->Text.empty()) Text = ValueWithUncertainty(*Shown);
      break;
    case CopyForm::WholeNuclide:
      if (!Sheet_.Symbol.empty()) Text = SheetTextBlock(Sheet_);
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

void Form1::FindAsTyped(NuclideKey Key) {
  S_.Controls.SetText({ControlName::txtZ}, std::to_string(Key.Z));
  S_.Controls.SetText({ControlName::txtA}, std::to_string(Key.A));
  FindButtonPressed();
}

void Form1::NuclidePicked(NuclideKey Key) {
  FindAsTyped(Key);
}

void Form1::NameEntered(std::string_view Text) {
  const auto Named = ReadNuclideName(Text);
  if (const auto* None = std::get_if<NoNuclide>(&Named))
    return S_.Panels.ShowNameProblem(None->Reason);
  const NamedKey& Key = std::get<NamedKey>(Named);
  S_.Panels.ShowNameProblem("");
  FindAsTyped({Key.Z, Key.A});
  const bool Shown = Found_ && Sheet_.Key.Z == Key.Z && Sheet_.Key.A == Key.A;
  if (Shown && !Key.State.empty()) SelectNamedState(Key);
}

void Form1::SelectNamedState(const NamedKey& Named) {
  const std::string Name =
      PlainStateName(Named.A, Named.State, ElementSymbol(Named.Z).value_or(""));
  // The list's names carry NUBASE's order marks after a blank.
  const std::vector<SheetState>& States = Sheet_.OtherStates;
  for (std::size_t Row = 0; Row < States.size(); ++Row)
    if (States[Row].PlainName == Name || States[Row].PlainName.starts_with(Name + " "))
      return S_.Panels.SelectState(static_cast<int>(Row));
  S_.Panels.ShowNameProblem("NUBASE lists no state " + Name);
}

void Form1::BackPressed() {
  if (const auto Key = History_.Back()) FindAsTyped(*Key);
}

void Form1::ForwardPressed() {
  if (const auto Key = History_.Forward()) FindAsTyped(*Key);
}

void Form1::StepPressed(ControlName Box, int By) {
  const auto Number = KeyPart(S_.Controls, Box);
  if (std::holds_alternative<FailureReport>(Number)) return;
  const int Lowest = Box == ControlName::txtZ ? 0 : LowestMassNumber;
  const int Highest =
      Box == ControlName::txtZ ? HeaviestElement : std::numeric_limits<std::int16_t>::max();
  const int Stepped = std::get<std::int16_t>(Number) + By;
  if (Stepped < Lowest || Stepped > Highest) return;
  S_.Controls.SetText({Box}, std::to_string(Stepped));
  FindButtonPressed();
}

std::shared_ptr<const TableSet> Form1::CurrentTables() {
  return Tables_.Current(S_.Files, TablesBesideProgram(S_.Files));
}

ReactionBoxView Form1::ReactionEntered(std::string_view Reaction, std::string_view BeamMeV) {
  auto Set = CurrentTables();
  if (Reactions_ == nullptr || &Reactions_->Set() != Set.get()) {
    // What the tables lack, as the chart tells it.
    ReactionProblems_.clear();
    for (const StatusNote& Problem : ChartDataOf(Set).Problems)
      ReactionProblems_ += (ReactionProblems_.empty() ? "" : "\n") + Problem.Text;
    Reactions_ = std::make_unique<SetReactionTables>(std::move(Set));
  }
  ReactionBoxView View = ReactionBoxViewOf(Reaction, BeamMeV, Reactions_->Tables());
  View.TablesStatus = ReactionProblems_;
  return View;
}

}  // namespace velkora
