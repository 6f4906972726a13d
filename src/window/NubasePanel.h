// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <vector>

#include "sheet/NuclideSheet.h"
#include "window/PanelText.h"

namespace velkora {

// Half-life, spin and parity, decay modes, abundance: the first of the sheet's properties; then,
// of a state other than the ground state, its excitation energy and NUBASE's own mass excess.
inline constexpr int PropertyRows = 6;
inline constexpr int GroundStateRows = 4;
inline constexpr int StateMassExcessRow = 5;
static_assert(ExcitationProperty == GroundStateRows && StateMassExcessRow < PropertySlotCount);

using StateRow = std::array<PanelText, StateColumnCount>;

// The group of NUBASE's properties of the found nuclide and its other states. The table is
// optional: what is missing or wrong is said on the group's own line.
struct NubasePanelView {
  PanelText Heading;
  std::array<std::string, PropertyRows> Captions{};
  std::array<PanelText, PropertyRows> Properties{};
  bool StateShown = false;  // the rows past GroundStateRows show only then
  std::vector<StateRow> States;
  PanelText Status;
  friend bool operator==(const NubasePanelView&, const NubasePanelView&) = default;
};

// The panel of Sheet, the properties of its State where one is shown: a sheet of the state alone,
// as MakeSheet makes it.
NubasePanelView NubaseView(const NuclideSheet& Sheet, const NuclideSheet* State = nullptr);

// The value a property row shows: Sheet's, or its State's where one is shown; none for a row
// that is not shown.
const SheetValue* PropertyShown(const NuclideSheet& Sheet, const NuclideSheet* State, int Row);

// The captions of the list's columns.
inline constexpr std::array<std::string_view, StateColumnCount> StateCaptions = {
    "Other states", "Excitation", "Half-life", "Spin, parity", "Abundance", "Decay modes"};

// What a cell of the list tells when pointed at: what its marks mean where it has marks, else
// its own text, which a narrow column may cut.
std::string StateCellToolTip(const PanelText& Cell);

// Whether any state listed is part of the element: few are, and the column shows only then.
bool AnyAbundance(const std::vector<StateRow>& States);

// A state's cells apart by tabs, as the clipboard takes them.
std::string StateRowText(const StateRow& Row);

// The whole list as the clipboard takes it: a line of captions, then a line per state.
std::string StatesText(const std::vector<StateRow>& States);

}  // namespace velkora
