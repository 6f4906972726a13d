// SPDX-License-Identifier: MIT
#include "window/Form1.h"

#include "masstable/MassTable.h"
#include "masstable/TableReader.h"
#include "numeric/NumericText.h"
#include "quantities/NuclideQuantities.h"
#include "sheet/SheetBeside.h"

namespace velkora {
namespace {

constexpr std::string_view ErrorTitle = "** Error **";
constexpr std::string_view ReadLineTitle = "Error in ReadLine";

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
  ShowPanels(ReadSheetBeside(S_.Files, std::nullopt, nullptr, MassEvaluation));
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
  switch (Outcome.Kind) {
    case SearchKind::Failed:
      if (Outcome.Failure.Number == FileMissing)
        ShowError("File MassTable.dat: Not Found", MessageIcon::IconExclamation);
      else
        ShowError(FailureMessageText(Outcome.Failure), MessageIcon::IconNone);
      return S_.End.EndProgram();
    case SearchKind::Aborted:  // the reader's own report; the program goes on
      return FailFind(FailureMessageText(Outcome.Failure), MessageIcon::IconExclamation,
                      ReadLineTitle, Outcome.Evaluation);
    case SearchKind::NotFound:
      return S_.Messages.ShowMessage("Such nucleus is NOT Found !!", "** Not Found **",
                                     MessageIcon::IconExclamation);
    case SearchKind::OutOfOrder:
      // The search cannot tell whether the nuclide is in the table.
      return FailFind(TablePlace(MassTableName, 0) + Outcome.Failure.Description,
                      MessageIcon::IconExclamation, ErrorTitle, Outcome.Evaluation);
    case SearchKind::Found:
      break;
  }

  const auto Decoded = DecodeQuantities(Outcome.Line, Outcome.RecordA, *Outcome.Format.Masses);
  if (const auto* Failure = std::get_if<FailureReport>(&Decoded))
    return FailFind(FailureMessageText(*Failure), MessageIcon::IconNone, ErrorTitle,
                    Outcome.Evaluation);
  if (const auto* Damaged = std::get_if<DamagedField>(&Decoded))
    return FailFind(DamagedRecordMessage(Key, *Damaged), MessageIcon::IconExclamation, ErrorTitle,
                    Outcome.Evaluation);
  const auto& Q = std::get<NuclideQuantities>(Decoded);
  ShowSheet(ReadSheetBeside(S_.Files, Key, &Q, Outcome.Evaluation));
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

void Form1::ShowPanels(const NuclideSheet& Sheet) {
  Energies_ = EnergyView(Sheet);
  Nubase_ = NubaseView(Sheet);
  S_.Panels.ShowEnergies(Energies_);
  S_.Panels.ShowNubase(Nubase_);
}

void Form1::FailFind(std::string_view Message, MessageIcon Icon, std::string_view Title,
                     std::string_view MassEvaluation) {
  // Nothing of the record, nor of the nuclide shown before, may pass for the values asked for;
  // the panels keep what their tables say of themselves.
  ShowSheet(ReadSheetBeside(S_.Files, std::nullopt, nullptr, MassEvaluation));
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
  if (Row >= 0 && Row < EnergyRows) CopyText(Energies_.Energies[Row].Text);
}

void Form1::CopyPropertyPressed(std::int16_t Row) {
  if (Row >= 0 && Row < PropertyRows) CopyText(Nubase_.Properties[Row].Text);
}

void Form1::CopyStatePressed() {
  S_.Clip.ClearClipboard();
  const std::vector<StateRow>& States = Nubase_.States;
  if (States.empty()) return;
  const int Selected = S_.Panels.SelectedState();
  const bool Valid = Selected >= 0 && Selected < static_cast<int>(States.size());
  S_.Clip.SetClipboardText(StateRowText(States[Valid ? static_cast<std::size_t>(Selected) : 0]));
}

void Form1::EndButtonPressed() {
  S_.End.EndProgram();
}

void Form1::ChartButtonPressed() {
  if (Chart_ != nullptr) Chart_->OpenChart();
}

void Form1::NuclidePicked(NuclideKey Key) {
  S_.Controls.SetText({ControlName::txtZ}, std::to_string(Key.Z));
  S_.Controls.SetText({ControlName::txtA}, std::to_string(Key.A));
  FindButtonPressed();
}

}  // namespace velkora
