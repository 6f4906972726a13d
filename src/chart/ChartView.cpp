// SPDX-License-Identifier: MIT
#include "chart/ChartView.h"

#include <algorithm>
#include <cmath>

#include "numeric/Characters.h"
#include "numeric/NumericText.h"
#include "quantities/Elements.h"

namespace velkora {
namespace {

constexpr int NoCell = -1;
// About as many intervals as a legend bar can label.
constexpr double LinearIntervals = 4;
constexpr int MostDecadeTicks = 7;
// A tick closer than this to an end of the bar would write over the end's label.
constexpr double EndClearance = 0.15;
constexpr std::array<int, 7> Strides{1, 2, 5, 10, 20, 50, 100};
constexpr std::array<int, 5> DecadeStrides{1, 2, 3, 5, 10};
std::string PowerOfTen(int Exponent) {
  if (Exponent == 0) return "1";
  return "10" + SuperscriptNumber(Exponent);
}

// 1, 2 or 5 times a power of ten, the smallest not below Raw.
double RoundStep(double Raw) {
  const double Decade = std::pow(10.0, std::floor(std::log10(Raw)));
  for (const double Multiple : {1.0, 2.0, 5.0})
    if (Multiple * Decade >= Raw) return Multiple * Decade;
  return 10 * Decade;
}

std::vector<MagicLine> MagicLinesOf(const std::vector<ChartCell>& Cells) {
  std::vector<MagicLine> Lines;
  for (const ChartAxis Axis : {ChartAxis::N, ChartAxis::Z})
    for (const int Number : MagicNumbers) {
      std::optional<MagicLine> Line;
      for (const ChartCell& Cell : Cells) {
        const int Along = Axis == ChartAxis::N ? Cell.N : Cell.Z;
        const int Other = Axis == ChartAxis::N ? Cell.Z : Cell.N;
        if (Along != Number) continue;
        if (!Line) Line = MagicLine{Axis, Number, Other, Other};
        Line->From = std::min(Line->From, Other);
        Line->To = std::max(Line->To, Other);
      }
      if (Line) Lines.push_back(*Line);
    }
  return Lines;
}

void AddAxisLabels(ChartView& View) {
  std::vector<bool> HasZ(static_cast<std::size_t>(View.MaxZ + 1));
  for (const ChartCell& Cell : View.Cells) HasZ[static_cast<std::size_t>(Cell.Z)] = true;
  for (int Z = 0; Z <= View.MaxZ; ++Z)
    if (HasZ[static_cast<std::size_t>(Z)])
      View.ZLabels.push_back(
          {Z, std::to_string(Z) + " " + std::string(ElementSymbol(Z).value_or("?"))});
  for (int N = 0; N <= View.MaxN; ++N) View.NLabels.push_back({N, std::to_string(N)});
}

std::string LegendTitle(ChartScheme Scheme) {
  switch (Scheme.Kind) {
    case SchemeKind::DecayMode:
      return "Decay mode of the ground state";
    case SchemeKind::HalfLife:
      return "Half-life (s)";
    case SchemeKind::MassOrigin:
      return "Mass";
    case SchemeKind::MassQuantity:
    case SchemeKind::ReactionEnergy:
      break;
  }
  return SchemeName(Scheme);
}

ChartLegend LegendOf(ChartScheme Scheme, const std::optional<ColourScale>& Scale) {
  ChartLegend Legend;
  Legend.Title = LegendTitle(Scheme);
  switch (Scheme.Kind) {
    case SchemeKind::DecayMode:
      for (int Class = 0; Class < DecayClassCount; ++Class)
        Legend.Swatches.push_back({DecayColour(static_cast<DecayClass>(Class)),
                                   DecayClassName(static_cast<DecayClass>(Class))});
      Legend.Swatches.push_back({std::nullopt, "not in NUBASE"});
      return Legend;
    case SchemeKind::MassOrigin:
      Legend.Swatches = {{MeasuredColour, "measured"}, {EstimatedColour, "estimated"}};
      break;
    case SchemeKind::HalfLife:
      Legend.Swatches.push_back({DecayColour(DecayClass::Stable), "stable"});
      if (Scale) Legend.Ticks = DecadeTicks(*Scale);
      break;
    case SchemeKind::MassQuantity:
    case SchemeKind::ReactionEnergy:
      if (Scale) Legend.Ticks = LinearTicks(*Scale);
      break;
  }
  if (Scheme.Kind != SchemeKind::MassOrigin) Legend.Scale = Scale;
  Legend.Swatches.push_back({std::nullopt, "no value"});
  return Legend;
}

}  // namespace

const ChartCell* ChartView::CellAt(int N, int Z) const {
  if (N < 0 || Z < 0 || N > MaxN || Z > MaxZ) return nullptr;
  const int Index = Grid[static_cast<std::size_t>(Z * (MaxN + 1) + N)];
  return Index == NoCell ? nullptr : &Cells[static_cast<std::size_t>(Index)];
}

const ChartCell* ChartView::NextCell(int N, int Z, int DN, int DZ) const {
  if (DN == 0 && DZ == 0) return nullptr;
  for (N += DN, Z += DZ; N >= 0 && Z >= 0 && N <= MaxN && Z <= MaxZ; N += DN, Z += DZ)
    if (const ChartCell* Cell = CellAt(N, Z)) return Cell;
  return nullptr;
}

ChartView BuildChartView(const ChartData& Data, ChartScheme Scheme) {
  ChartView View;
  View.Scheme = Scheme;
  std::vector<double> Values;
  for (const ChartNuclide& Nuclide : Data.Nuclides) {
    if (const auto Value = ScaleValue(Nuclide, Scheme)) Values.push_back(*Value);
    View.MaxN = std::max(View.MaxN, Nuclide.N);
    View.MaxZ = std::max(View.MaxZ, static_cast<int>(Nuclide.Key.Z));
  }
  const std::optional<ColourScale> Scale = ScaleOver(Values);
  View.Grid.assign(static_cast<std::size_t>((View.MaxN + 1) * (View.MaxZ + 1)), NoCell);
  for (std::size_t Index = 0; Index < Data.Nuclides.size(); ++Index) {
    const ChartNuclide& Nuclide = Data.Nuclides[Index];
    // A record whose A is below its Z has no place on the chart.
    if (Nuclide.N < 0) continue;
    ChartCell Cell{Index, Nuclide.N, Nuclide.Key.Z, CellFill(Nuclide, Scheme, Scale)};
    if (Cell.Fill) ++View.Filled;
    View.Grid[static_cast<std::size_t>(Cell.Z * (View.MaxN + 1) + Cell.N)] =
        static_cast<int>(View.Cells.size());
    View.Cells.push_back(Cell);
  }
  View.MagicLines = MagicLinesOf(View.Cells);
  AddAxisLabels(View);
  View.Legend = LegendOf(Scheme, Scale);
  return View;
}

std::vector<ScaleTick> LinearTicks(const ColourScale& Scale) {
  std::vector<ScaleTick> Ticks{{Scale.Fraction(Scale.Low), QuantityText(Scale.Low)}};
  if (!(Scale.High > Scale.Low)) return Ticks;
  const double Step = RoundStep((Scale.High - Scale.Low) / LinearIntervals);
  for (double K = std::ceil(Scale.Low / Step); K * Step < Scale.High; ++K) {
    const double Fraction = Scale.Fraction(K * Step);
    if (Fraction < EndClearance || Fraction > 1 - EndClearance) continue;
    // K * Step is 0.30000000000000004 where 0.3 is meant; 15 digits drop the noise.
    Ticks.push_back({Fraction, QuantityText(K * Step + 0.0)});
  }
  Ticks.push_back({1, QuantityText(Scale.High)});
  return Ticks;
}

std::vector<ScaleTick> DecadeTicks(const ColourScale& Scale) {
  const int First = static_cast<int>(std::ceil(Scale.Low));
  const int Last = static_cast<int>(std::floor(Scale.High));
  int Stride = DecadeStrides.back();
  for (const int Candidate : DecadeStrides)
    if ((Last - First) / Candidate + 1 <= MostDecadeTicks) {
      Stride = Candidate;
      break;
    }
  std::vector<ScaleTick> Ticks;
  for (int Exponent = First; Exponent <= Last; ++Exponent)
    if (Exponent % Stride == 0) Ticks.push_back({Scale.Fraction(Exponent), PowerOfTen(Exponent)});
  return Ticks;
}

int LabelStride(double CellPixels, double LabelPixels) {
  for (const int Stride : Strides)
    if (Stride * CellPixels >= LabelPixels) return Stride;
  return Strides.back();
}

}  // namespace velkora
