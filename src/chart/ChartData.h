// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "masstable/MassTable.h"
#include "nubase/NubaseRecord.h"
#include "nubase/NubaseValues.h"
#include "platform/FileInput.h"
#include "quantities/NuclideQuantities.h"
#include "quantities/ReactionEnergies.h"
#include "tables/TableSet.h"

namespace velkora {

// How the ground state decays, in the classes a chart of nuclides colours.
enum class DecayClass : int {
  Stable,
  BetaMinus,
  BetaPlus,  // β⁺ or electron capture
  Alpha,
  ProtonEmission,   // p, 2p, 3p
  NeutronEmission,  // n, 2n, 3n, 4n
  Fission,          // spontaneous
  Unknown,          // no NUBASE entry, no decay listed, or a mode of none of the above
};
inline constexpr int DecayClassCount = 8;

// The class of a decay mode as NUBASE writes it: "B-", "B-2n" and "2B-" are β⁻; "B+", "EC",
// "e+", "B+p", "2B+" β⁺; "A" α; "p", "2p" proton emission; "n", "2n" neutron emission; "SF"
// fission. Others are unknown.
DecayClass DecayClassOf(std::string_view Mode);

// Another state of a nuclide in the texts the window lists it with: only what the chart's
// tooltip tells of it.
struct ChartState {
  std::string Name;        // "¹⁸⁰ᵐTa", NUBASE's order marks after it: "¹⁷⁸ᵐTa *"
  std::string Excitation;  // "75.3 ± 1.4 keV"; empty for none
  std::string HalfLife;    // "stable (> 45 Py)", "31 ± 1 y"; empty for none
  bool Estimated = false;  // the excitation energy or the half-life is an estimate
  friend bool operator==(const ChartState&, const ChartState&) = default;
};

// Made when a tooltip asks: most states are never pointed at.
ChartState ChartStateOf(const NubaseState& State);

// A state that lives at least this long (or is stable) is long-lived.
inline constexpr double LongLivedSeconds = 1;

// One nuclide of the mass table with what the tables beside it say of it.
struct ChartNuclide {
  NuclideKey Key;
  int N = 0;
  std::string Name;  // "⁵⁶Fe", "n"
  // None for a record the mass table holds damaged.
  std::optional<NuclideQuantities> Masses;
  // Indexed by ReactionSlot; none where the tables have no record of the nuclide.
  ReactionEnergyValues Reactions{};
  // The ground state, in ChartData::States; none where NUBASE has no entry of it.
  const NubaseState* Nubase = nullptr;
  DecayClass Decay = DecayClass::Unknown;
  // Another state of the nuclide lives at least a second, or is stable (¹⁸⁰ᵐTa, ²⁴²ᵐAm): its
  // half-life is at least LongLivedSeconds, as a value, an estimate or a lower limit (">5 s");
  // an upper limit ("<2 s") is not.
  bool LongLivedState = false;
  // The first such state, which its mark on the chart picks; none without one.
  const NubaseState* MarkedState = nullptr;
  std::string MainMode;  // as printed, "B-"; empty for a stable nuclide and without one
  std::vector<const NubaseState*> OtherStates;  // NUBASE's, in its order

  bool InNubase() const { return Nubase != nullptr; }
};

// What one table of the set gave: missing, or unreadable or damaged.
struct StatusNote {
  std::string Text;  // "NubaseTable.dat is not beside the program: no decay modes or half-lives"
  bool Error = false;
};

// Its nuclides point into its States: it is moved, never copied.
struct ChartData {
  ChartData() = default;
  ChartData(ChartData&&) = default;
  ChartData& operator=(ChartData&&) = default;
  ChartData(const ChartData&) = delete;
  ChartData& operator=(const ChartData&) = delete;

  std::shared_ptr<const TableSet> Set;
  std::deque<NubaseState> States;      // NUBASE's, decoded once, in file order
  std::vector<ChartNuclide> Nuclides;  // in the mass table's order, each key once
  std::vector<StatusNote> Problems;    // a line each, in the order of the set's tables
  bool HasNubase = false;
  std::array<bool, 2> HasReactions{};  // by ReactionPart
};

// The chart's nuclides from a set of tables. Without the mass table there are no nuclides; the
// other tables are optional and their values are left out where they are missing or cannot be
// read. The first record of a key wins, as in the window's search, and a nuclide the window's
// search could not be sure of has no values from that table.
ChartData ChartDataOf(std::shared_ptr<const TableSet> Set);

// The chart of the four tables beside the program, each read in one pass.
ChartData ReadChartData(FileInput& Files);

// A state picked on the chart: its nuclide and NUBASE's index and letter of it.
struct StatePick {
  NuclideKey Key;
  int StateIndex = 0;  // 0 for the ground state
  std::string Letter;  // "m", "n"; empty for the ground state
  friend bool operator==(const StatePick& One, const StatePick& Two) {
    return One.Key.Z == Two.Key.Z && One.Key.A == Two.Key.A && One.StateIndex == Two.StateIndex &&
           One.Letter == Two.Letter;
  }
};

StatePick PickOf(const NubaseState& State);

// The evaluations the chart's tables name, each once in the order of the set: "AME2020 ·
// NUBASE2020". Empty where no table names one.
std::string ChartSourceText(const ChartData& Data);

// "3558 nuclides", then every problem: the chart's status line.
std::string ChartStatusText(const ChartData& Data);

}  // namespace velkora
