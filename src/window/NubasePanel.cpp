// SPDX-License-Identifier: MIT
#include "window/NubasePanel.h"

#include <algorithm>
#include <string_view>

namespace velkora {
namespace {

// Indexed by panel row: rows 0 to 3 belong to the ground state, and rows 4 and 5 show only while a
// state is shown.
constexpr std::array<std::string_view, PropertyRows> PropertyCaptions = {
    "Half-life", "Spin, parity", "Decay modes", "Abundance", "Excitation", "Mass excess (MeV)"};

}  // namespace

// Gives null for a row outside 0 to 5, and for rows 4 and 5 when State is null. Once a State is
// given, every row reads from it, not from Sheet. Row 5 takes Values[MassExcess] rather than
// Properties[5]. For example, Row 4 with a State gives &State->Properties[4], its excitation.
const SheetValue* PropertyShown(const NuclideSheet& Sheet, const NuclideSheet* State, int Row) {
  if (Row < 0 || Row >= PropertyRows || (Row >= GroundStateRows && State == nullptr))
    return nullptr;
  const NuclideSheet& Of = State != nullptr ? *State : Sheet;
  return Row == StateMassExcessRow ? &Of.Values[MassExcess] : &Of.Properties[Row];
}

// Heading, Status and the list of other states always come from Sheet, even when State is given. A
// row with no value shown keeps a default PanelText: empty text, black.
NubasePanelView NubaseView(const NuclideSheet& Sheet, const NuclideSheet* State) {
  NubasePanelView View;
  View.Heading = HeadingText(Sheet.NubaseHeading);
  View.StateShown = State != nullptr;
  for (int Row = 0; Row < PropertyRows; ++Row) {
    View.Captions[Row] = PropertyCaptions[Row];
    if (const SheetValue* Shown = PropertyShown(Sheet, State, Row))
      View.Properties[Row] = ValueText(*Shown);
  }
  // In this loop, State is each SheetState of Sheet, which hides the parameter of the same name;
  // each state's cells are copied column by column into a new row.
  for (const SheetState& State : Sheet.OtherStates) {
    StateRow& Row = View.States.emplace_back();
    for (int Column = 0; Column < StateColumnCount; ++Column)
      Row[Column] = ValueText(State.Cells[Column]);
  }
  View.Status = StatusText(Sheet.NubaseStatus);
  return View;
}

// A cell with no tooltip of its own shows its full text, so a cut-off value can still be read.
std::string StateCellToolTip(const PanelText& Cell) {
  return Cell.ToolTip.empty() ? Cell.Text : Cell.ToolTip;
}

bool AnyAbundance(const std::vector<StateRow>& States) {
  return std::ranges::any_of(
      States, [](const StateRow& Row) { return !Row[AbundanceColumn].Text.empty(); });
}

// The caption line is joined by tabs, and each state adds "\n" before its row, so two states give
// three lines with no trailing break.
std::string StatesText(const std::vector<StateRow>& States) {
  std::string Text;
  for (const std::string_view Caption : StateCaptions)
    Text += (Text.empty() ? "" : "\t") + std::string(Caption);
  for (const StateRow& Row : States) Text += "\n" + StateRowText(Row);
  return Text;
}

// Column 0 gets no leading tab; an empty cell still keeps its tab, so a pasted row stays aligned
// with the captions.
std::string StateRowText(const StateRow& Row) {
  std::string Text;
  for (std::size_t Column = 0; Column < Row.size(); ++Column)
    Text += (Column == 0 ? "" : "\t") + Row[Column].Text;
  return Text;
}

}  // namespace velkora
