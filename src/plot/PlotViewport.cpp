// SPDX-License-Identifier: MIT
#include "plot/PlotViewport.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "chart/ChartScheme.h"

namespace velkora {
namespace {

// Maps plot values to pixels and back, with a scale per axis and an origin pixel. Fit sets the
// scale and origin, and ZoomAbout and PanBy then change them in place. AxisTicks picks round tick
// values and ChainColour spreads chain colours along the chart's scale.
constexpr double FitMargin = 0.04;
constexpr double SmallestSpan = 1e-12;
constexpr double DarkestShare = 0.85;
constexpr std::array<double, 3> StepMantissas{1, 2, 5};

}  // namespace

// With X from 82 to 90 and a width of 400, the span 8 widens to 81.68..90.32, which gives about
// 46.3 pixels per unit. Width and height are taken as at least 1. OriginY is set so that YLow
// lands on the area's bottom edge, since pixel y grows downward.
void PlotViewport::Fit(PlotBounds Bounds, const PlotArea& Area) {
  // One value alone still spans something.
  if (Bounds.XHigh - Bounds.XLow < SmallestSpan) Bounds.XLow -= 1, Bounds.XHigh += 1;
  if (Bounds.YHigh - Bounds.YLow < SmallestSpan) Bounds.YLow -= 1, Bounds.YHigh += 1;
  const double XSpan = Bounds.XHigh - Bounds.XLow, YSpan = Bounds.YHigh - Bounds.YLow;
  Bounds.XLow -= XSpan * FitMargin;
  Bounds.XHigh += XSpan * FitMargin;
  Bounds.YLow -= YSpan * FitMargin;
  Bounds.YHigh += YSpan * FitMargin;
  XScale_ = std::max(Area.Width, 1.0) / (Bounds.XHigh - Bounds.XLow);
  YScale_ = std::max(Area.Height, 1.0) / (Bounds.YHigh - Bounds.YLow);
  OriginX_ = Area.Left - Bounds.XLow * XScale_;
  OriginY_ = Area.Top + Area.Height + Bounds.YLow * YScale_;
}

// The value v under X satisfies X = OriginX + v·XScale. After scaling, OriginX' + v·XScale·Factor
// still equals X.
void PlotViewport::ZoomAbout(double Factor, double X, double Y) {
  OriginX_ = X - (X - OriginX_) * Factor;
  OriginY_ = Y - (Y - OriginY_) * Factor;
  XScale_ *= Factor;
  YScale_ *= Factor;
}

void PlotViewport::PanBy(double DX, double DY) {
  OriginX_ += DX;
  OriginY_ += DY;
}

// The low Y value comes from the area's bottom pixel and the high one from its top.
PlotBounds PlotViewport::Shown(const PlotArea& Area) const {
  return {ValueX(Area.Left), ValueX(Area.Left + Area.Width), ValueY(Area.Top + Area.Height),
          ValueY(Area.Top)};
}

// A reversed or non-finite span, or Wanted below 1, gives no ticks. For 0..170 with Wanted 5,
// Rough is 34 and Power is 10, so the step is 50 and the ticks are 0, 50, 100 and 150.
std::vector<double> AxisTicks(double Low, double High, int Wanted, bool Whole) {
  std::vector<double> Ticks;
  if (!(High > Low) || Wanted < 1 || !std::isfinite(High - Low)) return Ticks;
  const double Rough = (High - Low) / Wanted;
  const double Power = std::pow(10.0, std::floor(std::log10(Rough)));
  double Step = StepMantissas.back() * Power;
  for (const double Mantissa : StepMantissas)
    if (Mantissa * Power >= Rough) {
      Step = Mantissa * Power;
      break;
    }
  // For a span of 0..3 with Wanted 10, the step 0.5 rounds to 1.
  if (Whole) Step = std::max(1.0, std::round(Step));
  for (double Tick = std::ceil(Low / Step) * Step; Tick <= High; Tick += Step)
    Ticks.push_back(std::abs(Tick) < Step * SmallestSpan ? 0.0 : Tick);
  return Ticks;
}

// A single chain takes the scale's start. With 3 chains, the positions are 0, 0.425 and 0.85.
Rgb ChainColour(std::size_t Index, std::size_t Count) {
  if (Count < 2) return ScaleColour(0);
  return ScaleColour(DarkestShare * static_cast<double>(Index) / static_cast<double>(Count - 1));
}

}  // namespace velkora
