// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "chart/ChartView.h"
#include "masstable/MassTable.h"

namespace velkora {

// Where a plotted quantity comes from.
enum class PlotSource {
  Mass,      // one of the mass table's five values, Slot a QuantitySlot
  Reaction,  // one of the twelve energies, Slot a ReactionSlot
  Delta2n,   // S(2n)(Z, N) - S(2n)(Z, N + 2)
  Delta2p,   // S(2p)(Z, N) - S(2p)(Z + 2, N)
  HalfLife,  // the ground state's half-life in NUBASE, in seconds
  // The atomic mass less the same nuclide's in the edition plotted against, in µu: the
  // evaluation's primary quantity, compared as the files print it.
  EditionShift,
};

struct PlotQuantity {
  std::string_view Name;  // for machines, as velkora-lookup's JSON names it
  std::string Label;      // UTF-8: "S(2n)"
  std::string_view Unit;  // "MeV", "u", "s"
  PlotSource Source = PlotSource::Mass;
  int Slot = 0;
  bool Logarithmic = false;
};

// Every quantity that can be plotted, in the order a list offers them.
const std::vector<PlotQuantity>& PlotQuantities();
// The quantity of the name; none for an unknown name.
const PlotQuantity* PlotQuantityNamed(std::string_view Name);
// "mass_excess, ..., half_life_seconds": every name, for messages.
std::string PlotQuantityNames();

enum class PlotAxis { N, Z, A };
inline constexpr std::array<PlotAxis, 3> PlotAxes{PlotAxis::N, PlotAxis::Z, PlotAxis::A};
std::string_view AxisName(PlotAxis Axis);
std::optional<PlotAxis> AxisNamed(std::string_view Name);
// The nuclide's N, Z or A.
int AxisValue(PlotAxis Axis, NuclideKey Key);

// The nuclides a line joins: isotopes share Z, isotones N, isobars A.
enum class ChainKind { Isotopes, Isotones, Isobars };
inline constexpr std::array<ChainKind, 3> ChainKinds{ChainKind::Isotopes, ChainKind::Isotones,
                                                     ChainKind::Isobars};
// The number the chain's nuclides share, named as the axis of it: Z, N or A.
PlotAxis SharedAxis(ChainKind Kind);
std::string_view ChainKindName(ChainKind Kind);  // "isotopes"

// The chains of one kind from First to Last, both included.
struct ChainRange {
  ChainKind Kind = ChainKind::Isotopes;
  int First = 0, Last = LargestChain;
  static constexpr int LargestChain = 999;
  friend bool operator==(const ChainRange&, const ChainRange&) = default;
};

// Whether the nuclide lies on one of the range's chains.
bool InRange(const ChainRange& Range, NuclideKey Key);
// The number of the nuclide's chain of the kind: its Z, N or A.
int ChainOf(ChainKind Kind, NuclideKey Key);
// "Z=50..56", "N=82", "Z" for every chain.
std::string RangeText(const ChainRange& Range);

struct BadRange {
  std::string Message;
};
// "Z=50..56", "N=82", "A=100..110", or the letter alone for every chain of the kind.
std::variant<ChainRange, BadRange> ReadChainRange(std::string_view Text);

// Whether the number of protons or neutrons closes a shell (the chart's MagicNumbers), marked
// on the axes.
bool IsMagic(int Number);

}  // namespace velkora
