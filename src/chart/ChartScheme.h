// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chart/ChartData.h"
#include "window/FormControls.h"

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

// The conventional colours: stable black, β⁻ blue, β⁺ and electron capture red, α yellow,
// nucleon emission orange, fission green, unknown grey.
Rgb DecayColour(DecayClass Class);

// "stable", "β⁻", "β⁺ / EC", "α", "p or n emission", "spontaneous fission", "unknown".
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

// "12.32 ± 0.02 y", "stable", "particle unstable", ">5 y", "<2us"; "not in NUBASE" or "unknown".
std::string HalfLifeText(const ChartNuclide& Nuclide);

// The nuclide's value for the scheme as the tooltip says it: "B/A: 8.7903563 MeV",
// "Decay: β⁻ (B-)", "Mass: estimated"; "B/A: no value".
std::string SchemeValueText(const ChartNuclide& Nuclide, ChartScheme Scheme);

// Name, Z and N, half-life and the scheme's value, a line each.
std::string CellToolTip(const ChartNuclide& Nuclide, ChartScheme Scheme);

}  // namespace velkora
