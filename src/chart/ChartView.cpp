// SPDX-License-Identifier: MIT
#include "chart/ChartView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "numeric/NumericText.h"
#include "quantities/Elements.h"

namespace velkora {
namespace {

constexpr int NoCell = -1;
constexpr std::array<int, 7> Strides{1, 2, 5, 10, 20, 50, 100};
// A round value a little off a multiple of its step by rounding is still on it.
constexpr double StepTolerance = 1e-9;
// The first step tried is this many times finer than one that spreads MostTicks over the scale.
constexpr double FinestStepDivisor = 10;
// Significant digits of a tick alone, where the scale's ends are equal.
constexpr int LoneTickDigits = 3;
// The band whose colour the legend's limit mark stands on.
constexpr int LimitSwatchBand = 5;
constexpr std::string_view Minus = "−";
// From this many ticks on, each side of a diverging scale has ticks of its own.
constexpr int MostTicksSplit = 3;

// Value with Decimals decimals, a true minus sign before a negative one, never "−0".
std::string TickText(double Value, int Decimals) {
  std::array<char, 64> Text{};
  std::snprintf(Text.data(), Text.size(), "%.*f", std::max(0, Decimals), Value);
  const std::string Written(Text.data());
  // Zero is the one round value written without decimals, as the sign of -0 is none.
  if (Written.find_first_not_of("-0.") == std::string::npos) return "0";
  if (Written.front() != '-') return Written;
  return std::string(Minus) + Written.substr(1);
}

// The decimals that tell apart multiples of Step: none from 1 on, one for 0.5 or 0.1, two for 0.05.
int StepDecimals(double Step) {
  return std::max(0, static_cast<int>(-std::floor(std::log10(Step) + StepTolerance)));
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
      return "Half-life of the ground state (µs to Gy; y = 365.2422 d)";
    case SchemeKind::MassOrigin:
      return "Mass";
    case SchemeKind::MassQuantity:
    case SchemeKind::ReactionEnergy:
      break;
  }
  return SchemeName(Scheme);
}

// A colour of the scheme that its lighter estimate is told apart from white by.
Rgb LighterSample(ChartScheme Scheme, const std::optional<ColourScale>& Scale) {
  if (Scheme.Kind == SchemeKind::HalfLife)
    return LighterColour(HalfLifeBandColour(LimitSwatchBand));
  return LighterColour(Scale && Scale->Diverging ? DivergingColour(0) : ScaleColour(0));
}

LegendSwatch LongLivedMark() {
  return {std::nullopt, "isomer living ≥ 1 s", CellMark::LongLived};
}

ChartLegend LegendOf(ChartScheme Scheme, const std::optional<ColourScale>& Scale,
                     bool EstimatesLighter) {
  ChartLegend Legend;
  Legend.Title = LegendTitle(Scheme);
  switch (Scheme.Kind) {
    case SchemeKind::DecayMode:
      for (int Class = 0; Class < DecayClassCount; ++Class)
        Legend.Swatches.push_back({DecayColour(static_cast<DecayClass>(Class)),
                                   DecayClassName(static_cast<DecayClass>(Class))});
      Legend.Swatches.push_back({std::nullopt, "not in NUBASE"});
      Legend.Marks = {LongLivedMark()};
      return Legend;
    case SchemeKind::MassOrigin:
      Legend.Swatches = {{MeasuredColour, "measured"}, {EstimatedColour, "estimated"}};
      break;
    case SchemeKind::HalfLife:
      for (int Band = 0; Band < HalfLifeBandCount; ++Band)
        Legend.Swatches.push_back({HalfLifeBandColour(Band), HalfLifeBandName(Band)});
      Legend.Marks.push_back(
          {HalfLifeBandColour(LimitSwatchBand), "only a limit (< or >) known", CellMark::Limit});
      break;
    case SchemeKind::MassQuantity:
    case SchemeKind::ReactionEnergy:
      break;
  }
  if (Scheme.Kind != SchemeKind::MassOrigin) Legend.Scale = Scale;
  if (EstimatesLighter && EstimatesShown(Scheme))
    Legend.Swatches.push_back({LighterSample(Scheme, Scale), "estimated: lighter"});
  Legend.Swatches.push_back({std::nullopt, "no value"});
  Legend.Marks.push_back(LongLivedMark());
  return Legend;
}

// Each side of a diverging scale ticked on its own, as each spans its own half of the bar; zero
// once, where the sides meet.
std::vector<ScaleTick> SidesTicks(const ColourScale& Scale, int MostTicks) {
  const int Below = (MostTicks + 1) / 2;
  std::vector<ScaleTick> Ticks = RoundTicks({Scale.Low, 0}, Below);
  for (ScaleTick& Tick : Ticks) Tick.Fraction /= 2;
  for (ScaleTick Tick : RoundTicks({0, Scale.High}, MostTicks + 1 - Below)) {
    Tick.Fraction = 0.5 + Tick.Fraction / 2;
    if (Ticks.empty() || Tick.Fraction > Ticks.back().Fraction) Ticks.push_back(std::move(Tick));
  }
  return Ticks;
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

ChartView BuildChartView(const ChartData& Data, ChartScheme Scheme, bool EstimatesLighter) {
  ChartView View;
  View.Scheme = Scheme;
  View.EstimatesLighter = EstimatesLighter;
  std::vector<double> Measured, All;
  for (const ChartNuclide& Nuclide : Data.Nuclides) {
    if (const auto Number = ScaleValue(Nuclide, Scheme)) {
      All.push_back(Number->Value);
      if (!Number->Estimated) Measured.push_back(Number->Value);
    }
    View.MaxN = std::max(View.MaxN, Nuclide.N);
    View.MaxZ = std::max(View.MaxZ, static_cast<int>(Nuclide.Key.Z));
  }
  // Estimates stretch no scale, unless there is nothing else to span.
  const std::optional<ColourScale> Scale =
      ScaleOver(Measured.empty() ? std::move(All) : std::move(Measured), DivergingScheme(Scheme));
  View.Grid.assign(static_cast<std::size_t>((View.MaxN + 1) * (View.MaxZ + 1)), NoCell);
  for (std::size_t Index = 0; Index < Data.Nuclides.size(); ++Index) {
    const ChartNuclide& Nuclide = Data.Nuclides[Index];
    // A record whose A is below its Z has no place on the chart.
    if (Nuclide.N < 0) continue;
    ChartCell Cell{Index, Nuclide.N, Nuclide.Key.Z, CellFill(Nuclide, Scheme, Scale),
                   CellLimit(Nuclide, Scheme)};
    if (Cell.Fill && EstimatesLighter && CellEstimated(Nuclide, Scheme))
      Cell.Fill = LighterColour(*Cell.Fill);
    if (Cell.Fill) ++View.Filled;
    View.Grid[static_cast<std::size_t>(Cell.Z * (View.MaxN + 1) + Cell.N)] =
        static_cast<int>(View.Cells.size());
    View.Cells.push_back(Cell);
  }
  View.MagicLines = MagicLinesOf(View.Cells);
  AddAxisLabels(View);
  View.Legend = LegendOf(Scheme, Scale, EstimatesLighter);
  return View;
}

std::vector<ScaleTick> RoundTicks(const ColourScale& Scale, int MostTicks) {
  if (!(Scale.High > Scale.Low)) {
    const double Magnitude = Scale.Low == 0 ? 1 : std::abs(Scale.Low);
    const int Decimals = LoneTickDigits - 1 - static_cast<int>(std::floor(std::log10(Magnitude)));
    std::string Text = TickText(Scale.Low, Decimals);
    // Alone, a tick needs no zeros that tell it from a neighbour: "4", not "4.00".
    if (Text.find('.') != std::string::npos) {
      Text.erase(Text.find_last_not_of('0') + 1);
      if (Text.back() == '.') Text.pop_back();
    }
    return {{0.5, Text}};
  }
  MostTicks = std::max(1, MostTicks);
  if (Scale.Diverging && Scale.Low < 0 && Scale.High > 0 && MostTicks >= MostTicksSplit)
    return SidesTicks(Scale, MostTicks);
  const auto TicksAt = [&Scale](double Step) {
    std::vector<ScaleTick> Ticks;
    const double First = std::ceil(Scale.Low / Step - StepTolerance);
    const double Last = std::floor(Scale.High / Step + StepTolerance);
    for (double K = First; K <= Last; ++K)
      Ticks.push_back({Scale.Fraction(K * Step), TickText(K * Step, StepDecimals(Step))});
    return Ticks;
  };
  // The finest round step whose ticks are few enough: each next step is the next of 1, 2, 5 × 10ⁿ.
  double Step = RoundStep((Scale.High - Scale.Low) / (FinestStepDivisor * MostTicks));
  std::vector<ScaleTick> Ticks = TicksAt(Step);
  while (static_cast<int>(Ticks.size()) > MostTicks) {
    Step = RoundStep(Step * (1 + StepTolerance * 1e3));
    std::vector<ScaleTick> Wider = TicksAt(Step);
    // A step wider than the scale may hold no multiple: keep the previous one nearest the middle.
    if (Wider.empty()) {
      const auto FromMiddle = [](const ScaleTick& Tick) { return std::abs(Tick.Fraction - 0.5); };
      return {*std::min_element(Ticks.begin(), Ticks.end(), [&](const auto& A, const auto& B) {
        return FromMiddle(A) < FromMiddle(B);
      })};
    }
    Ticks = std::move(Wider);
  }
  return Ticks;
}

int LabelStride(double CellPixels, double LabelPixels) {
  for (const int Stride : Strides)
    if (Stride * CellPixels >= LabelPixels) return Stride;
  return Strides.back();
}

}  // namespace velkora
