// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "masstable/MassTable.h"
#include "nubase/NubaseRecord.h"
#include "quantities/NuclideQuantities.h"
#include "quantities/ReactionEnergies.h"

namespace velkora {

// One value as every front end shows it. Estimates carry no "#": whoever draws the value marks
// it (red in the window and the chart, "#" in the command).
struct SheetValue {
  std::string Text;         // "-60.6054", "Not Calculable", "30 ms"; empty: nothing to show
  std::string Uncertainty;  // "0.0004"; empty: none
  std::string Unit;         // "MeV", "u"; empty for NUBASE's texts and a value not calculable
  bool Estimated = false;
  bool NotCalculable = false;
  std::string ToolTip;  // lines apart by CR LF; empty: none
  friend bool operator==(const SheetValue&, const SheetValue&) = default;
};

// NUBASE's properties of a state, in the order they are shown.
enum PropertySlot : int {
  HalfLifeProperty,
  SpinProperty,
  DecayProperty,
  AbundanceProperty,
  ExcitationProperty,
  OrderingProperty
};
inline constexpr int PropertySlotCount = 6;

// The columns of the list of a nuclide's other states.
enum StateColumn : int {
  StateNameColumn,
  ExcitationColumn,
  HalfLifeColumn,
  SpinColumn,
  AbundanceColumn,
  DecayColumn  // last: a long list is cut at the edge of a narrow list
};
inline constexpr int StateColumnCount = 6;

using StateCells = std::array<SheetValue, StateColumnCount>;

// One of a nuclide's other states: its name as typed ("178mTa") and its cells, the first the
// name as shown ("¹⁷⁸ᵐTa *", with NUBASE's order marks, their meanings its tooltip).
struct SheetState {
  std::string PlainName;
  std::string Letter;  // NUBASE's letter of the state
  std::string Marks;   // NUBASE's order marks, as printed: "*", "&", "*&"; empty for none
  StateCells Cells;
  friend bool operator==(const SheetState&, const SheetState&) = default;
};

// A line that says what a table gave: its heading, or what is missing or wrong.
struct StatusLine {
  std::string Text;
  bool Error = false;  // said in red: a table that is there but cannot be read, or mixed editions
  friend bool operator==(const StatusLine&, const StatusLine&) = default;
};

// Everything any front end shows of one nuclide, or of one of its states.
struct NuclideSheet {
  NuclideKey Key;
  std::string Letter;  // NUBASE's letter of the state; empty: the ground state
  std::string Symbol;  // "Fe"; empty when the mass table gave no record
  std::string Name;    // "⁵⁶Fe", "⁹⁹ᵐTc", "n"
  // Of a ground state, the mass table's; of another state, NUBASE's mass excess alone.
  std::array<SheetValue, QuantitySlotCount> Values{};
  std::array<SheetValue, ReactionSlotCount> Energies{};  // ground states only
  std::array<SheetValue, PropertySlotCount> Properties{};
  std::vector<SheetState> OtherStates;  // of a ground state: NUBASE's other states
  // The panels' headings (the evaluations) and status lines.
  StatusLine EnergyHeading, EnergyStatus, NubaseHeading, NubaseStatus;

  // Whether any value, property or state shown is an estimate.
  bool AnyEstimate() const;
};

// What the readers gave of one nuclide, for the sheet to be made from.
struct SheetSources {
  NuclideKey Key;
  std::string Letter;                           // the state asked for; empty: the ground state
  const NuclideQuantities* Masses = nullptr;    // the mass table's record; none: no values
  ReactionEnergyValues Energies{};              // none where no table has the nuclide
  const NubaseState* Nubase = nullptr;          // NUBASE's entry of the state, if any
  std::vector<const NubaseState*> OtherStates;  // of a ground state
};

NuclideSheet MakeSheet(const SheetSources& Sources);

// One of the other states, as the window's list and the command show it.
SheetState SheetStateOf(const NubaseState& State);

// What a short list of states shows of one: its name with its order marks, its excitation energy
// and its half-life, the same texts as the list's, without the tooltips that cost their making.
struct StateSummary {
  SheetValue Name, Excitation, HalfLife;
};
StateSummary StateSummaryOf(const NubaseState& State);

}  // namespace velkora
