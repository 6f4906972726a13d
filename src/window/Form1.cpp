// SPDX-License-Identifier: MIT
#include "window/Form1.h"

#include "masstable/MassTable.h"
#include "masstable/TableReader.h"
#include "numeric/NumericText.h"
#include "quantities/NuclideQuantities.h"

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

// "± 0.000268 MeV", or nothing when the value has no uncertainty.
std::string UncertaintyTip(const NuclideQuantities& Q, QuantitySlot Slot) {
  const auto Text = UncertaintyDisplayText(Q, Slot);
  if (!Text) return "";
  return "± " + *Text + " " + std::string(QuantityUnit(Slot));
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
  Energies_.Load(MassEvaluation);
  Nubase_.Load(MassEvaluation);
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
      return S_.Messages.ShowMessage(FailureMessageText(Outcome.Failure), ReadLineTitle,
                                     MessageIcon::IconExclamation);
    case SearchKind::NotFound:
      return S_.Messages.ShowMessage("Such nucleus is NOT Found !!", "** Not Found **",
                                     MessageIcon::IconExclamation);
    case SearchKind::OutOfOrder:
      // The search cannot tell whether the nuclide is in the table: nothing may stay on screen
      // as its values.
      ClearAll();
      return ShowError(TablePlace(MassTableName, 0) + Outcome.Failure.Description,
                       MessageIcon::IconExclamation);
    case SearchKind::Found:
      break;
  }

  const auto Decoded = DecodeQuantities(Outcome.Line, Outcome.RecordA, *Outcome.Format.Masses);
  if (const auto* Failure = std::get_if<FailureReport>(&Decoded))
    return ShowError(FailureMessageText(*Failure), MessageIcon::IconNone);
  if (const auto* Damaged = std::get_if<DamagedField>(&Decoded)) {
    // Nothing of a damaged record, nor of the nuclide shown before, may pass for its values.
    ClearAll();
    return ShowError(DamagedRecordMessage(Key, *Damaged), MessageIcon::IconExclamation);
  }
  const auto& Q = std::get<NuclideQuantities>(Decoded);

  S_.Controls.SetVisible({ControlName::Label7}, false);
  S_.Controls.SetText({ControlName::Label8}, Q.Symbol);
  bool AnyEstimate = false;
  for (int Slot = 0; Slot < QuantitySlotCount; ++Slot) {
    const ControlId Box{ControlName::txtValue, Slot};
    const bool Estimated = Q.Status[Slot] == QuantityStatus::Estimated;
    S_.Controls.SetTextColour(Box, Estimated ? Red : Black);
    S_.Controls.SetText(Box, QuantityDisplayText(Q, static_cast<QuantitySlot>(Slot)));
    S_.Controls.SetToolTip(Box, UncertaintyTip(Q, static_cast<QuantitySlot>(Slot)));
    AnyEstimate = AnyEstimate || Estimated;
  }
  // The note speaks for every value on screen, the panel's too.
  if (Energies_.Show(Key, Outcome.Evaluation)) AnyEstimate = true;
  if (Nubase_.Show(Key, Outcome.Evaluation)) AnyEstimate = true;
  if (AnyEstimate) S_.Controls.SetVisible({ControlName::Label7}, true);
  if (Chart_ != nullptr) Chart_->ShowFound(Key);
}

void Form1::ClearAll() {
  ClearValues();
  Energies_.Clear();
  Nubase_.Clear();
  if (Chart_ != nullptr) Chart_->ShowFound(std::nullopt);
}

void Form1::ClearValues() {
  S_.Controls.SetVisible({ControlName::Label7}, false);
  S_.Controls.SetText({ControlName::Label8}, "");
  for (int Slot = 0; Slot < QuantitySlotCount; ++Slot) {
    const ControlId Box{ControlName::txtValue, Slot};
    S_.Controls.SetTextColour(Box, Black);
    S_.Controls.SetText(Box, "");
    S_.Controls.SetToolTip(Box, "");
  }
}

void Form1::CopyButtonPressed(std::int16_t ButtonIndex) {
  S_.Clip.ClearClipboard();
  S_.Clip.SetClipboardText(TrimBlanks(S_.Controls.Text({ControlName::txtValue, ButtonIndex})));
}

void Form1::CopyEnergyPressed(std::int16_t Row) {
  Energies_.CopyPressed(S_.Clip, Row);
}

void Form1::CopyPropertyPressed(std::int16_t Row) {
  Nubase_.CopyPropertyPressed(S_.Clip, Row);
}

void Form1::CopyStatePressed() {
  Nubase_.CopyStatePressed(S_.Clip);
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
