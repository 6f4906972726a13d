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

// A point of the sequential scale, dark violet to yellow: Fraction 0 is the low end, 1 the high.
Rgb ScaleColour(double Fraction);
// A point of the diverging scale: blue below the middle, white at 0.5, red above.
Rgb DivergingColour(double Fraction);

// The ends of a continuous scale, and where a value falls between them (clamped to the ends).
// One value alone, or none, falls in the middle. A diverging scale runs from Low (not above 0) to
// High (not below 0), each side of zero over its own half: zero at 0.5, Low at 0, High at 1.
struct ColourScale {
  double Low = 0, High = 0;
  bool Diverging = false;
  double Fraction(double Value) const;
  Rgb At(double Value) const {
    return Diverging ? DivergingColour(Fraction(Value)) : ScaleColour(Fraction(Value));
  }
  friend bool operator==(const ColourScale&, const ColourScale&) = default;
};

// The value at Fraction (0 to 1) of sorted values, interpolated linearly between the two closest
// ranks: at position Fraction * (n - 1), counted from 0. Sorted must not be empty.
double Percentile(const std::vector<double>& Sorted, double Fraction);

// The percentiles a continuous scale spans, so that a few outliers do not flatten it.
inline constexpr double LowPercentile = 0.02, HighPercentile = 0.98;

// The scale over Values, from their 2nd to their 98th percentile; a diverging one takes in zero.
// None for no values.
std::optional<ColourScale> ScaleOver(std::vector<double> Values, bool Diverging);

// Whether the scheme's values are energies that change sign, drawn on the diverging scale:
// separation and reaction energies, the β⁻-decay energy and the mass excess.
bool DivergingScheme(ChartScheme Scheme);

// The number a mass-table or reaction scheme places on its continuous scale, and whether the
// table only estimates it.
struct SchemeNumber {
  double Value = 0;
  bool Estimated = false;
};

// The scheme's number for the nuclide; none without one, and for the schemes without a
// continuous scale.
std::optional<SchemeNumber> ScaleValue(const ChartNuclide& Nuclide, ChartScheme Scheme);

// The half-life bands, shortest first: below 1 µs, from 1 µs, 1 ms, 1 s, 1 min, 1 h, 1 d, 1 y,
// 1 ky, 1 My, and from 1 Gy; then the stable nuclides' own band. Each band holds its lower edge.
inline constexpr int TimedBandCount = 11;
inline constexpr int StableBand = TimedBandCount;
inline constexpr int HalfLifeBandCount = TimedBandCount + 1;

// The timed band of a half-life of Seconds, as NUBASE's units convert it (its year 365.2422 d).
int HalfLifeBand(double Seconds);

struct HalfLifePlace {
  int Band = 0;
  bool Limit = false;  // only a limit is known ("> 4.6 zs", "< 26 ns"): the band of its number
};

// The band of the nuclide's ground state: particle unstable in the shortest; none outside
// NUBASE or without a half-life.
std::optional<HalfLifePlace> HalfLifePlaceOf(const ChartNuclide& Nuclide);

// The band's colour: yellow (shortest) through orange, red, pink, violet, blues and greens to
// dark brown (≥ 1 Gy); stable black.
Rgb HalfLifeBandColour(int Band);
// "< 1 µs", "1 µs – 1 ms", "≥ 1 Gy", "stable".
std::string HalfLifeBandName(int Band);

// The ground state's half-life as a cell of a printed chart writes it under the name, to three
// significant digits: "3.6 min", "12.3 y", "> 5 ms", "stable", "p-unstable"; empty outside
// NUBASE and without a half-life.
std::string CellHalfLifeText(const ChartNuclide& Nuclide);

// The text with NUBASE's minutes, a unit "m" after a number, written "min": "3.6 ± 0.1 min".
std::string MinutesWritten(std::string Text);

// Whether the cell's value is only a limit.
bool CellLimit(const ChartNuclide& Nuclide, ChartScheme Scheme);

// Whether the scheme has values that may be estimates: the continuous scales and the half-life.
bool EstimatesShown(ChartScheme Scheme);
// Whether the cell's value is an estimate ("#" in the tables); false where EstimatesShown is
// not.
bool CellEstimated(const ChartNuclide& Nuclide, ChartScheme Scheme);

// The colour as an estimate is drawn when the user asks for estimates lighter: most of the way
// to white, so that its hue still places it on the scale.
Rgb LighterColour(Rgb Colour);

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
