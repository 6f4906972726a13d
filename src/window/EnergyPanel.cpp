// SPDX-License-Identifier: MIT
#include "window/EnergyPanel.h"

#include <array>
#include <optional>
#include <vector>

#include "masstable/Evaluations.h"
#include "masstable/ReactionTable.h"
#include "masstable/TableReader.h"
#include "numeric/NumericText.h"
#include "quantities/Elements.h"
#include "quantities/ReactionEnergies.h"

namespace velkora {
namespace {

static_assert(EnergyRows == ReactionSlotCount);

std::string TablePath(FileInput& Files, std::string_view Name) {
  std::string Path = Files.ProgramDirectory();
  if (!Path.ends_with('/')) Path += '/';
  return Path + std::string(Name);
}

std::string ValueText(const MeasuredValue& Measured) {
  if (Measured.Status == QuantityStatus::NotCalculable) return "Not Calculable";
  return QuantityText(Measured.Value);
}

// "± 0.0004 MeV" and the process with its nuclides, a line each.
std::string EnergyTip(const MeasuredValue& Measured, ReactionSlot Slot, NuclideKey Key) {
  std::string Tip;
  if (Measured.Uncertainty && Measured.Status != QuantityStatus::NotCalculable)
    Tip = "± " + QuantityText(*Measured.Uncertainty) + " MeV";
  if (const auto Process = ReactionProcess(Slot, Key))
    Tip += (Tip.empty() ? "" : "\r\n") + *Process;
  return Tip;
}

std::string Joined(const std::vector<std::string>& Parts, std::string_view Between) {
  std::string Text;
  for (const std::string& Part : Parts) Text += (Text.empty() ? "" : std::string(Between)) + Part;
  return Text;
}

}  // namespace

// What one table gave: its evaluation, the nuclide's six values if it has them, and what the
// panel's line must say of it.
struct EnergyPanel::TableRead {
  std::string Evaluation;
  std::optional<ReactionValues> Values;
  std::string Problem;
  bool Error = false;  // the table is there but cannot be read: said in red
};

EnergyPanel::TableRead EnergyPanel::Read(std::string_view Name, std::optional<NuclideKey> Key) {
  TableRead Result;
  const std::string File(Name);
  const auto Fail = [&Result, &File](std::size_t Line, const std::string& Reason) {
    Result.Error = true;
    Result.Problem = File + (Line > 0 ? ", line " + std::to_string(Line) : "") + ": " + Reason;
    return Result;
  };
  auto Opened = Files_.OpenForInput(TablePath(Files_, Name));
  if (const auto* Failure = std::get_if<FailureReport>(&Opened)) {
    if (Failure->Number != FileMissing) return Fail(0, Failure->Description);
    Result.Problem = File + " is not beside the program";
    return Result;
  }
  // A key no record has stops the scan at the first record, past the header that names the
  // evaluation.
  const NuclideKey Sought = Key.value_or(NuclideKey{0, 0});
  const ReactionPart Part = Name == ReactionTable1Name ? ReactionPart::First : ReactionPart::Second;
  const SearchOutcome Found =
      FindRecord(Sought, *std::get<std::unique_ptr<TextFile>>(Opened), KindOf(Part));
  Result.Evaluation = Found.Evaluation;
  switch (Found.Kind) {
    case SearchKind::Aborted:
      if (Found.Failure.Number == LineTooLongNumber) return Fail(0, Found.Failure.Description);
      return Fail(Found.LineNumber, Found.Failure.Description);
    case SearchKind::Failed:
      return Fail(Found.LineNumber, Found.Failure.Description);
    case SearchKind::OutOfOrder:
      return Fail(0, Found.Failure.Description);
    case SearchKind::NotFound:
      if (Key)
        Result.Problem =
            NuclideName(Sought.Z, Sought.A).value_or("The nuclide") + " is not in " + File;
      return Result;
    case SearchKind::Found:
      break;
  }
  auto Decoded = DecodeReactionRecord(Found.Line, Part, *Found.Format.Reactions);
  if (const auto* Damaged = std::get_if<DamagedField>(&Decoded))
    return Fail(Found.LineNumber, DamagedRecordMessage(Sought, *Damaged));
  if (const auto* Failure = std::get_if<FailureReport>(&Decoded))
    return Fail(Found.LineNumber, Failure->Description);
  Result.Values = std::get<0>(std::move(Decoded));
  return Result;
}

void EnergyPanel::ShowHeading(const TableRead& One, const TableRead& Two,
                              std::string_view MassEvaluation) {
  const std::string& Evaluation = One.Evaluation.empty() ? Two.Evaluation : One.Evaluation;
  std::string Heading = Evaluation.empty() ? "(MeV)" : Evaluation + " (MeV)";
  bool Mixed = false;
  if (!EvaluationsAgree(One.Evaluation, Two.Evaluation)) {
    Heading = std::string(ReactionTable1Name) + ": " + One.Evaluation + ", " +
              std::string(ReactionTable2Name) + ": " + Two.Evaluation + " (MeV)";
    Mixed = true;
  } else if (!EvaluationsAgree(Evaluation, MassEvaluation)) {
    Heading += ", masses " + std::string(MassEvaluation);
    Mixed = true;
  }
  Controls_.SetText({ControlName::lblEnergies}, Heading);
  Controls_.SetTextColour({ControlName::lblEnergies}, Mixed ? Red : Black);
}

void EnergyPanel::ShowStatus(const TableRead& One, const TableRead& Two) {
  std::vector<std::string> Problems;
  for (const TableRead* Table : {&One, &Two})
    if (!Table->Problem.empty()) Problems.push_back(Table->Problem);
  Controls_.SetText({ControlName::lblEnergyStatus}, Joined(Problems, "\r\n"));
  Controls_.SetTextColour({ControlName::lblEnergyStatus},
                          One.Error || Two.Error ? Red : StatusGrey);
}

void EnergyPanel::Load(std::string_view MassEvaluation) {
  for (int Slot = 0; Slot < ReactionSlotCount; ++Slot)
    Controls_.SetText({ControlName::lblEnergy, Slot}, ReactionEnergies[Slot].Label);
  const TableRead One = Read(ReactionTable1Name, std::nullopt);
  const TableRead Two = Read(ReactionTable2Name, std::nullopt);
  ShowHeading(One, Two, MassEvaluation);
  ShowStatus(One, Two);
}

bool EnergyPanel::Show(NuclideKey Key, std::string_view MassEvaluation) {
  const TableRead One = Read(ReactionTable1Name, Key);
  const TableRead Two = Read(ReactionTable2Name, Key);
  ShowHeading(One, Two, MassEvaluation);
  bool AnyEstimate = false;
  for (int Slot = 0; Slot < ReactionSlotCount; ++Slot) {
    const ReactionEnergy& Energy = ReactionEnergies[Slot];
    const TableRead& Table = Energy.Part == ReactionPart::First ? One : Two;
    const ControlId Box{ControlName::txtEnergy, Slot};
    if (!Table.Values) {
      Controls_.SetTextColour(Box, Black);
      Controls_.SetText(Box, "");
      Controls_.SetToolTip(Box, "");
      continue;
    }
    const MeasuredValue& Measured = (*Table.Values)[Energy.Column];
    const bool Estimated = Measured.Status == QuantityStatus::Estimated;
    AnyEstimate = AnyEstimate || Estimated;
    Controls_.SetTextColour(Box, Estimated ? Red : Black);
    Controls_.SetText(Box, ValueText(Measured));
    Controls_.SetToolTip(Box, EnergyTip(Measured, static_cast<ReactionSlot>(Slot), Key));
  }
  ShowStatus(One, Two);
  return AnyEstimate;
}

void EnergyPanel::Clear() {
  for (int Slot = 0; Slot < ReactionSlotCount; ++Slot) {
    const ControlId Box{ControlName::txtEnergy, Slot};
    Controls_.SetTextColour(Box, Black);
    Controls_.SetText(Box, "");
    Controls_.SetToolTip(Box, "");
  }
}

void EnergyPanel::CopyPressed(Clipboard& Clip, std::int16_t Row) {
  Clip.ClearClipboard();
  Clip.SetClipboardText(TrimBlanks(Controls_.Text({ControlName::txtEnergy, Row})));
}

}  // namespace velkora
