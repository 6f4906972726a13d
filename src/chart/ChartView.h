// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "chart/ChartData.h"
#include "chart/ChartScheme.h"

namespace velkora {

// The numbers of protons or neutrons that close a shell.
inline constexpr std::array<int, 7> MagicNumbers{2, 8, 20, 28, 50, 82, 126};

struct ChartCell {
  std::size_t Nuclide = 0;  // in ChartData::Nuclides
  int N = 0, Z = 0;
  std::optional<Rgb> Fill;  // none: outlined
  bool Limit = false;       // the scheme's value is only a limit (a half-life "> 4.6 zs")
};

enum class ChartAxis { N, Z };

// A magic number drawn along the column (N) or row (Z) it names, between the first and the last
// nuclide of that column or row.
struct MagicLine {
  ChartAxis Axis = ChartAxis::N;
  int Number = 0;
  int From = 0, To = 0;  // the other coordinate
  friend bool operator==(const MagicLine&, const MagicLine&) = default;
};

struct AxisLabel {
  int At = 0;
  std::string Text;
};

// A mark drawn in a cell over its fill; each looks unlike the others on any fill.
enum class CellMark {
  None,
  Limit,      // the value is only a limit: a ring in the upper left corner
  LongLived,  // another state lives long: a filled triangle in the upper right corner
};

struct LegendSwatch {
  std::optional<Rgb> Fill;  // none: an outlined cell
  std::string Text;
  CellMark Mark = CellMark::None;
};

struct ScaleTick {
  double Fraction = 0;  // along the bar, 0 at the low end
  std::string Text;
  friend bool operator==(const ScaleTick&, const ScaleTick&) = default;
};

// What the legend shows: a continuous bar, whose ticks the drawing picks to fit its length,
// swatches for classes and for cells without a value, and every mark a cell may carry.
struct ChartLegend {
  std::string Title;  // the unit once, "S(2n) (MeV)"
  std::optional<ColourScale> Scale;
  std::vector<LegendSwatch> Swatches;
  std::vector<LegendSwatch> Marks;
};

// Everything the chart draws for one scheme.
struct ChartView {
  ChartScheme Scheme;
  std::vector<ChartCell> Cells;  // in the mass table's order
  int MaxN = -1, MaxZ = -1;      // -1 without nuclides
  std::vector<MagicLine> MagicLines;
  std::vector<AxisLabel> ZLabels;  // proton numbers with their symbols, "26 Fe"
  std::vector<AxisLabel> NLabels;  // neutron numbers
  ChartLegend Legend;
  std::size_t Filled = 0;         // cells with a value
  bool EstimatesLighter = false;  // estimates' cells drawn in LighterColour

  // The cell at (N, Z); none where the table has no nuclide.
  const ChartCell* CellAt(int N, int Z) const;
  // The next cell from (N, Z) in the direction (DN, DZ), passing over gaps; none at the edge.
  const ChartCell* NextCell(int N, int Z, int DN, int DZ) const;

  std::vector<int> Grid;  // index into Cells by Z * (MaxN + 1) + N; -1 for none
};

// EstimatesLighter: the cells of estimated values lighter, where the scheme shows estimates,
// and a swatch in the legend that says so.
ChartView BuildChartView(const ChartData& Data, ChartScheme Scheme, bool EstimatesLighter = false);

// At most MostTicks round values within the scale, 1, 2 or 5 × 10ⁿ apart and written with the
// decimals that step needs, "−10", "0", "10", "20"; the widest spacing of the fewest ticks when
// MostTicks is below 2. Ends that are equal give one tick, in the middle. A diverging scale
// from 3 ticks on is ticked on each side of zero apart, as each side spans half the bar.
std::vector<ScaleTick> RoundTicks(const ColourScale& Scale, int MostTicks);

// Every how many rows or columns an axis is labelled, so that labels LabelPixels long do not
// meet when a cell is CellPixels wide: 1, 2, 5, 10, 20, 50 or 100.
int LabelStride(double CellPixels, double LabelPixels);

}  // namespace velkora
