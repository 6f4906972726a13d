// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/ChartData.h"
#include "sheet/NuclideSheet.h"
#include "sheet/Rgb.h"

namespace velkora {

enum class SchemeKind {
  DecayMode,
  HalfLife,
  MassOrigin,      // measured or estimated mass
  MassQuantity,    // one of the mass table's values: Slot is a QuantitySlot
  ReactionEnergy,  // one of the twelve energies: Slot is a ReactionSlot
};

// What the chart's colours tell.
struct ChartScheme {
  SchemeKind Kind = SchemeKind::DecayMode;
  int Slot = 0;
  friend constexpr bool operator==(const ChartScheme&, const ChartScheme&) = default;
};

// Every scheme the user may pick, decay mode first.
std::vector<ChartScheme> ChartSchemes();

// "Decay mode", "Half-life", "B/A (MeV)", "S(2n) (MeV)".
std::string SchemeName(ChartScheme Scheme);

// The scheme's name for scripts: "decay", "half-life", "measured", or the value's name in
// velkora-lookup's JSON, "mass_excess", "two_neutron_separation_energy".
std::string_view SchemeKey(ChartScheme Scheme);
// The scheme of that name; none for a name of no scheme.
std::optional<ChartScheme> SchemeOfKey(std::string_view Key);

// The conventional colours: stable black, β⁻ blue, β⁺ and electron capture red, α yellow,
// proton emission orange, neutron emission violet, fission green, unknown grey.
Rgb DecayColour(DecayClass Class);

// "stable", "β⁻", "β⁺ / EC", "α", "p emission", "n emission", "spontaneous fission", "unknown".
std::string DecayClassName(DecayClass Class);

inline constexpr Rgb MeasuredColour{40, 90, 160};
inline constexpr Rgb EstimatedColour{240, 170, 70};

// A point of the continuous scale: Fraction 0 is the low end, 1 the high end.
Rgb ScaleColour(double Fraction);

// The ends of a continuous scale, and where a value falls between them (clamped to the ends).
// One value alone, or none, falls in the middle.
struct ColourScale {
  double Low = 0, High = 0;
  double Fraction(double Value) const;
  Rgb At(double Value) const { return ScaleColour(Fraction(Value)); }
};

// The smallest and the largest of Values; none for no values.
std::optional<ColourScale> ScaleOver(const std::vector<double>& Values);

// What the scheme gives a nuclide: the number placed on the continuous scale (a half-life as the
// decimal logarithm of its seconds), or none.
std::optional<double> ScaleValue(const ChartNuclide& Nuclide, ChartScheme Scheme);

// The fill of a nuclide's cell, none to leave it outlined. Scale is the scheme's continuous
// scale, where it has one.
std::optional<Rgb> CellFill(const ChartNuclide& Nuclide, ChartScheme Scheme,
                            const std::optional<ColourScale>& Scale);

// The nuclide's sheet, made from what the chart read of it.
NuclideSheet SheetOf(const ChartNuclide& Nuclide);

// One line of a cell's tooltip: a caption and the sheet's text, which an estimate draws red.
struct ToolTipLine {
  std::string Caption;  // "Half-life", "B/A"; empty for the line that names the nuclide
  std::string Text;     // "12.32 ± 0.02 y", "8.7903563 ± 0.0000048 MeV", "no value"
  bool Estimated = false;
  friend bool operator==(const ToolTipLine&, const ToolTipLine&) = default;
};

// The scheme's line: "Decay: β⁻ (B-)", "Mass: estimated", "B/A: 8.7903563 ± 0.0000048 MeV".
ToolTipLine SchemeLine(const ChartNuclide& Nuclide, const NuclideSheet& Sheet, ChartScheme Scheme);

// Name, Z and N, the half-life and the scheme's value, then the other states with their
// excitation energies and half-lives (the first six of a longer list than seven, and how many
// more), a line each.
std::vector<ToolTipLine> CellToolTip(const ChartNuclide& Nuclide, ChartScheme Scheme);

// The lines as plain text, "Caption: text" each, a line feed between them.
std::string ToolTipText(const std::vector<ToolTipLine>& Lines);

}  // namespace velkora
