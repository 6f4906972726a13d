// SPDX-License-Identifier: MIT
#include "sheet/NuclideSheet.h"

#include <algorithm>

#include "nubase/NubaseText.h"
#include "numeric/NumericText.h"
#include "quantities/Elements.h"

namespace velkora {
namespace {

// The spin property's tooltip on the sheet; the spin cell in the list of other states is built
// without it.
constexpr std::string_view SpinMarks =
    "* directly measured, # from systematics, ( ) tentative, T= isospin";
constexpr std::string_view EnergyUnit = "MeV";
// Tooltip lines are joined with CR LF, the separator SheetValue's ToolTip documents.
constexpr std::string_view LineBreak = "\r\n";

// "± 0.0004 MeV": an uncertainty as a tooltip says it; empty without one.
std::string UncertaintyTip(const SheetValue& Value) {
  // Without an uncertainty the tooltip stays empty, rather than reading "±  MeV".
  if (Value.Uncertainty.empty()) return "";
  return "± " + Value.Uncertainty + " " + Value.Unit;
}

// Carries no unit, no uncertainty and no Estimated flag, so a value that cannot be calculated
// never makes AnyEstimate true.
SheetValue NotCalculableValue() {
  SheetValue Value;
  Value.Text = NotCalculableText;
  Value.NotCalculable = true;
  return Value;
}

// An empty text yields a default value, dropping Estimated and the tooltip, so an empty cell never
// counts as an estimate: Shown("", true, "x") is all empty.
SheetValue Shown(std::string Text, bool Estimated, std::string ToolTip = "") {
  SheetValue Value;
  if (Text.empty()) return Value;
  Value.Text = std::move(Text);
  Value.Estimated = Estimated;
  Value.ToolTip = std::move(ToolTip);
  return Value;
}

// A number with its uncertainty and unit; the tooltip says the uncertainty.
SheetValue Measured(std::string Text, std::string Uncertainty, std::string_view Unit,
                    bool Estimated) {
  // The unit and uncertainty are set before the tooltip because UncertaintyTip reads them:
  // "0.0004" and "MeV" give "± 0.0004 MeV".
  SheetValue Value = Shown(std::move(Text), Estimated);
  Value.Uncertainty = std::move(Uncertainty);
  Value.Unit = Unit;
  Value.ToolTip = UncertaintyTip(Value);
  return Value;
}

SheetValue QuantityValue(const NuclideQuantities& Q, QuantitySlot Slot) {
  // The status is checked before any text is formatted; only an Estimated status flags the value.
  if (Q.Status[Slot] == QuantityStatus::NotCalculable) return NotCalculableValue();
  return Measured(QuantityDisplayText(Q, Slot), UncertaintyDisplayText(Q, Slot).value_or(""),
                  QuantityUnit(Slot), Q.Status[Slot] == QuantityStatus::Estimated);
}

SheetValue MeasuredSheetValue(const MeasuredValue& Value, std::string_view Unit) {
  if (Value.Status == QuantityStatus::NotCalculable) return NotCalculableValue();
  return Measured(QuantityText(Value.Value),
                  Value.Uncertainty ? QuantityText(*Value.Uncertainty) : "", Unit,
                  Value.Status == QuantityStatus::Estimated);
}

// The energy, its uncertainty and the process it is the energy of, a line each.
SheetValue EnergyValue(const MeasuredValue& Measured, ReactionSlot Slot, NuclideKey Key) {
  // The process goes on its own line after the uncertainty line, or stands alone when there is no
  // uncertainty: "± 0.002 MeV", CR LF, then the process.
  SheetValue Value = MeasuredSheetValue(Measured, EnergyUnit);
  if (const auto Process = ReactionProcess(Slot, Key))
    Value.ToolTip += (Value.ToolTip.empty() ? "" : std::string(LineBreak)) + *Process;
  return Value;
}

// NUBASE's mass excess of a state, in MeV as the mass table's is shown.
SheetValue StateMassExcess(const NubaseState& State) {
  // A state without a mass excess gets an empty value.
  if (!State.MassExcess) return {};
  // A copy is scaled, so the state itself is untouched; the value and its uncertainty are both
  // converted from keV before formatting, and they take the mass table's unit.
  MeasuredValue MeV = *State.MassExcess;
  MeV.Value *= KeVToMeV;
  if (MeV.Uncertainty) *MeV.Uncertainty *= KeVToMeV;
  return MeasuredSheetValue(MeV, QuantityUnit(MassExcess));
}

bool Estimated(const std::optional<MeasuredValue>& Value) {
  return Value && Value->Status == QuantityStatus::Estimated;
}

// "ground state and isomer order uncertain (*)": what the marks say of the state itself.
std::string OrderingText(const NubaseState& State) {
  // Meanings are joined by "; " and the marks are collected in the same order, so two marks give
  // "meaning one; meaning two (*&)". No marks give an empty text.
  std::string Text, Marks;
  for (const OrderMark& Mark : OrderMarkList) {
    // Each OrderMark names, through a pointer to member, the state's flag it stands for.
    if (!(State.*Mark.Marked)) continue;
    Text += (Text.empty() ? "" : "; ") + std::string(Mark.Meaning);
    Marks += Mark.Mark;
  }
  return Text.empty() ? Text : Text + " (" + Marks + ")";
}

// Slots left unset stay empty. An abundance counts as estimated only when it has an intensity and
// that intensity is estimated.
std::array<SheetValue, PropertySlotCount> PropertiesOf(const NubaseState& State) {
  std::array<SheetValue, PropertySlotCount> Properties;
  Properties[HalfLifeProperty] =
      Shown(HalfLifeText(State.HalfLife), HalfLifeEstimated(State.HalfLife),
            HalfLifeToolTip(State.HalfLife));
  Properties[SpinProperty] = Shown(State.Spin.Text, State.Spin.Estimated, std::string(SpinMarks));
  Properties[DecayProperty] =
      Shown(DecayModesText(State.Decays), BranchesEstimated(State.Decays), State.DecayText);
  if (State.Abundance)
    Properties[AbundanceProperty] =
        Shown(AbundanceText(*State.Abundance),
              State.Abundance->Intensity && State.Abundance->Intensity->Estimated);
  // A ground state's excitation energy is nothing to read.
  if (State.StateIndex != 0)
    Properties[ExcitationProperty] = Shown(ExcitationText(State), Estimated(State.Excitation));
  Properties[OrderingProperty] = Shown(OrderingText(State), false);
  return Properties;
}

// The state's name with its order marks after it ("¹⁷⁸ᵐTa *"), and what they mean in its
// tooltip, a line each.
SheetValue NameCell(const NubaseState& State, const std::string& Marks) {
  // The marks follow the name after a space. The tooltip gives one line per set mark, "mark
  // meaning", in OrderMarkList order.
  SheetValue Cell;
  Cell.Text = RaisedName(State);
  if (!Marks.empty()) Cell.Text += " " + Marks;
  for (const OrderMark& Mark : OrderMarkList)
    if (State.*Mark.Marked)
      Cell.ToolTip += (Cell.ToolTip.empty() ? "" : std::string(LineBreak)) + Mark.Mark + " " +
                      std::string(Mark.Meaning);
  return Cell;
}

// Takes any range of SheetValue, which covers the fixed arrays as well as each state's cells.
bool AnyEstimated(const auto& Values) {
  return std::ranges::any_of(Values, [](const SheetValue& Value) { return Value.Estimated; });
}

// Uses OrderMarkList's order, as NameCell and OrderingText do, so the marks shown line up with
// their meanings.
std::string OrderMarks(const NubaseState& State) {
  std::string Marks;
  for (const OrderMark& Mark : OrderMarkList)
    if (State.*Mark.Marked) Marks += Mark.Mark;
  return Marks;
}

}  // namespace

// The excitation and half-life carry no tooltip, unlike the half-life in PropertiesOf; the name
// keeps its mark tooltip.
StateSummary StateSummaryOf(const NubaseState& State) {
  return {NameCell(State, OrderMarks(State)),
          Shown(ExcitationText(State), Estimated(State.Excitation)),
          Shown(HalfLifeText(State.HalfLife), HalfLifeEstimated(State.HalfLife))};
}

SheetState SheetStateOf(const NubaseState& State) {
  const std::string Marks = OrderMarks(State);
  const auto Properties = PropertiesOf(State);
  // The plain name gets the marks after a space, like the shown name; the cells start empty and
  // are filled below.
  SheetState Row{PlainName(State) + (Marks.empty() ? "" : " " + Marks), State.Letter, Marks, {}};
  Row.Cells[StateNameColumn] = NameCell(State, Marks);
  // Unlike PropertiesOf, this fills the excitation even for state index 0.
  Row.Cells[ExcitationColumn] = Shown(ExcitationText(State), Estimated(State.Excitation));
  // The half-life and the abundance are taken from the properties, tooltips included; the spin and
  // the decay are rebuilt without theirs.
  Row.Cells[HalfLifeColumn] = Properties[HalfLifeProperty];
  Row.Cells[SpinColumn] = Shown(State.Spin.Text, State.Spin.Estimated);
  Row.Cells[DecayColumn] = Shown(DecayModesText(State.Decays), BranchesEstimated(State.Decays));
  Row.Cells[AbundanceColumn] = Properties[AbundanceProperty];
  return Row;
}

NuclideSheet MakeSheet(const SheetSources& Sources) {
  NuclideSheet Sheet;
  Sheet.Key = Sources.Key;
  Sheet.Letter = Sources.Letter;
  if (Sources.Masses) Sheet.Symbol = Sources.Masses->Symbol;
  // Without a NUBASE entry, the name comes from Z and A; it is empty when that gives nothing.
  Sheet.Name = Sources.Nubase ? RaisedName(*Sources.Nubase)
                              : RaisedNameOfZ(Sources.Key.Z, Sources.Key.A).value_or("");
  // An empty letter means the ground state: every quantity slot comes from the mass table when one
  // is given, and only the reaction slots that have a value are filled. Another state gets only
  // NUBASE's mass excess, converted to MeV.
  if (Sources.Letter.empty()) {
    if (Sources.Masses)
      for (int Slot = 0; Slot < QuantitySlotCount; ++Slot)
        Sheet.Values[Slot] = QuantityValue(*Sources.Masses, static_cast<QuantitySlot>(Slot));
    for (int Slot = 0; Slot < ReactionSlotCount; ++Slot)
      if (const auto& Energy = Sources.Energies[Slot])
        Sheet.Energies[Slot] = EnergyValue(*Energy, static_cast<ReactionSlot>(Slot), Sources.Key);
  } else if (Sources.Nubase) {
    Sheet.Values[MassExcess] = StateMassExcess(*Sources.Nubase);
  }
  // Properties are filled for any state NUBASE has; other states are appended in the order given.
  // Default sources, as HeadingsBeside passes, give an empty sheet.
  if (Sources.Nubase) Sheet.Properties = PropertiesOf(*Sources.Nubase);
  for (const NubaseState* State : Sources.OtherStates)
    Sheet.OtherStates.push_back(SheetStateOf(*State));
  return Sheet;
}

bool NuclideSheet::AnyEstimate() const {
  // The headings and status lines are not counted.
  return AnyEstimated(Values) || AnyEstimated(Energies) || AnyEstimated(Properties) ||
         std::ranges::any_of(OtherStates,
                             [](const SheetState& State) { return AnyEstimated(State.Cells); });
}

}  // namespace velkora
