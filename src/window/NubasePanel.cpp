// SPDX-License-Identifier: MIT
#include "window/NubasePanel.h"

#include <array>
#include <optional>

#include "masstable/Evaluations.h"
#include "nubase/NubaseFile.h"
#include "nubase/NubaseText.h"
#include "numeric/NumericText.h"
#include "quantities/Elements.h"
#include "window/EnergyPanel.h"

namespace velkora {
namespace {

constexpr std::array<std::string_view, PropertyRows> PropertyCaptions = {
    "Half-life", "Spin, parity", "Decay modes", "Abundance"};
enum PropertyRow { HalfLifeRow, SpinRow, DecayRow, AbundanceRow };

constexpr std::string_view SpinMarks =
    "* directly measured, # from systematics, ( ) tentative, T= isospin";

std::string TablePath(FileInput& Files) {
  std::string Path = Files.ProgramDirectory();
  if (!Path.ends_with('/')) Path += '/';
  return Path + std::string(NubaseTableName);
}

std::string Upper(std::string Text) {
  for (char& C : Text)
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
  return Text;
}

// The half-life's length in seconds, for the tooltip; a limit stays a limit.
std::string HalfLifeTip(const NubaseHalfLife& HalfLife) {
  if (!HalfLife.Value) return "";
  std::string Tip =
      RelationText(HalfLife.Value->Relation) + QuantityText(HalfLife.Value->Seconds) + " s";
  if (HalfLife.UncertaintySeconds) Tip += " ± " + QuantityText(*HalfLife.UncertaintySeconds) + " s";
  return Tip;
}

Rgb ColourOf(bool Estimated) {
  return Estimated ? Red : Black;
}

// The state's name with its order marks after it ("¹⁷⁸ᵐTa *"), and what they mean in its
// tooltip, a line each.
ListCell NameCell(const NubaseState& State) {
  ListCell Cell{StateName(State), Black};
  std::string Marks;
  for (const OrderMark& Mark : OrderMarkList) {
    if (!(State.*Mark.Marked)) continue;
    Marks += Mark.Mark;
    if (!Cell.ToolTip.empty()) Cell.ToolTip += "\r\n";
    Cell.ToolTip += Mark.Mark + (" " + std::string(Mark.Meaning));
  }
  if (!Marks.empty()) Cell.Text += " " + Marks;
  return Cell;
}

std::vector<ListCell> StateRow(const NubaseState& State) {
  const bool ExcitationEstimated =
      State.Excitation && State.Excitation->Status == QuantityStatus::Estimated;
  return {NameCell(State),
          {ExcitationText(State), ColourOf(ExcitationEstimated)},
          {HalfLifeText(State.HalfLife), ColourOf(HalfLifeEstimated(State.HalfLife))},
          {State.Spin.Text, ColourOf(State.Spin.Estimated)},
          {DecayModesText(State.Decays), ColourOf(BranchesEstimated(State.Decays))}};
}

bool RowEstimated(const std::vector<ListCell>& Row) {
  for (const ListCell& Cell : Row)
    if (Cell.Colour == Red) return true;
  return false;
}

}  // namespace

void NubasePanel::ShowHeading(std::string_view Evaluation, std::string_view MassEvaluation) {
  std::string Heading = Evaluation.empty() ? "NUBASE" : Upper(std::string(Evaluation));
  const bool Mixed = !EvaluationsAgree(Evaluation, MassEvaluation);
  if (Mixed) Heading += ", masses " + std::string(MassEvaluation);
  Controls_.SetText({ControlName::lblNubase}, Heading);
  Controls_.SetTextColour({ControlName::lblNubase}, Mixed ? Red : Black);
}

void NubasePanel::ShowStatus(const std::string& Text, bool Error) {
  Controls_.SetText({ControlName::lblNubaseStatus}, Text);
  Controls_.SetTextColour({ControlName::lblNubaseStatus}, Error ? Red : StatusGrey);
}

void NubasePanel::Load(std::string_view MassEvaluation) {
  for (int Row = 0; Row < PropertyRows; ++Row)
    Controls_.SetText({ControlName::lblProperty, Row}, PropertyCaptions[Row]);
  const std::string File(NubaseTableName);
  auto Opened = Files_.OpenForInput(TablePath(Files_));
  if (const auto* Failure = std::get_if<FailureReport>(&Opened)) {
    ShowHeading("", MassEvaluation);
    if (Failure->Number == FileMissing)
      return ShowStatus(File + " is not beside the program", false);
    return ShowStatus(File + ": " + Failure->Description, true);
  }
  const auto Evaluation = ReadNubaseEvaluation(*std::get<std::unique_ptr<TextFile>>(Opened));
  if (const auto* Failure = std::get_if<FailureReport>(&Evaluation)) {
    ShowHeading("", MassEvaluation);
    return ShowStatus(File + ": " + Failure->Description, true);
  }
  ShowHeading(std::get<std::string>(Evaluation), MassEvaluation);
  ShowStatus("", false);
}

bool NubasePanel::Show(NuclideKey Key, std::string_view MassEvaluation) {
  Clear();
  const std::string File(NubaseTableName);
  auto Opened = Files_.OpenForInput(TablePath(Files_));
  if (const auto* Failure = std::get_if<FailureReport>(&Opened)) {
    if (Failure->Number == FileMissing)
      ShowStatus(File + " is not beside the program", false);
    else
      ShowStatus(File + ": " + Failure->Description, true);
    return false;
  }
  const NubaseOutcome Outcome = FindNubaseStates(Key, *std::get<std::unique_ptr<TextFile>>(Opened));
  ShowHeading(Outcome.Evaluation, MassEvaluation);
  switch (Outcome.Kind) {
    case NubaseReadKind::NotFound:
      ShowStatus(NuclideName(Key.Z, Key.A).value_or("The nuclide") + " is not in " + File, false);
      return false;
    case NubaseReadKind::Damaged: {
      const DamagedRecord& First = Outcome.Damaged.front();
      ShowStatus(File + ", line " + std::to_string(First.LineNumber) + ": " +
                     DamagedRecordMessage(First.Key, First.Field),
                 true);
      return false;
    }
    case NubaseReadKind::OutOfOrder:
    case NubaseReadKind::Failed:
    case NubaseReadKind::Aborted:
      ShowStatus(File + ": " + Outcome.Failure.Description, true);
      return false;
    case NubaseReadKind::Found:
      break;
  }
  ShowStatus("", false);
  bool AnyEstimate = false;
  for (const NubaseState& State : Outcome.States) {
    if (State.StateIndex != 0) {
      Rows_.push_back(StateRow(State));
      AnyEstimate = AnyEstimate || RowEstimated(Rows_.back());
      continue;
    }
    const auto Set = [this, &AnyEstimate](int Row, const std::string& Text, bool Estimated,
                                          const std::string& Tip) {
      const ControlId Box{ControlName::txtProperty, Row};
      Controls_.SetTextColour(Box, ColourOf(Estimated));
      Controls_.SetText(Box, Text);
      Controls_.SetToolTip(Box, Tip);
      AnyEstimate = AnyEstimate || Estimated;
    };
    Set(HalfLifeRow, HalfLifeText(State.HalfLife), HalfLifeEstimated(State.HalfLife),
        HalfLifeTip(State.HalfLife));
    Set(SpinRow, State.Spin.Text, State.Spin.Estimated,
        State.Spin.Text.empty() ? "" : std::string(SpinMarks));
    Set(DecayRow, DecayModesText(State.Decays), BranchesEstimated(State.Decays), State.DecayText);
    if (State.Abundance)
      Set(AbundanceRow, AbundanceText(*State.Abundance),
          State.Abundance->Intensity && State.Abundance->Intensity->Estimated, "");
  }
  Controls_.SetRows({ControlName::tblStates}, Rows_);
  return AnyEstimate;
}

void NubasePanel::Clear() {
  for (int Row = 0; Row < PropertyRows; ++Row) {
    const ControlId Box{ControlName::txtProperty, Row};
    Controls_.SetTextColour(Box, Black);
    Controls_.SetText(Box, "");
    Controls_.SetToolTip(Box, "");
  }
  Rows_.clear();
  Controls_.SetRows({ControlName::tblStates}, Rows_);
}

void NubasePanel::CopyPropertyPressed(Clipboard& Clip, std::int16_t Row) {
  Clip.ClearClipboard();
  Clip.SetClipboardText(TrimBlanks(Controls_.Text({ControlName::txtProperty, Row})));
}

void NubasePanel::CopyStatePressed(Clipboard& Clip) {
  Clip.ClearClipboard();
  if (Rows_.empty()) return;
  const int Selected = Controls_.SelectedRow({ControlName::tblStates});
  const auto& Row = Rows_[Selected >= 0 && Selected < static_cast<int>(Rows_.size())
                              ? static_cast<std::size_t>(Selected)
                              : 0];
  std::string Text;
  for (const ListCell& Cell : Row) Text += (Text.empty() ? "" : "\t") + Cell.Text;
  Clip.SetClipboardText(Text);
}

}  // namespace velkora
