// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <vector>

#include "sheet/Rgb.h"

namespace velkora {

// A rectangle of the drawing surface, in pixels, y downwards.
struct PlotArea {
  double Left = 0, Top = 0, Width = 0, Height = 0;
};

// A rectangle of the plot's own values, y upwards.
struct PlotBounds {
  double XLow = 0, XHigh = 1, YLow = 0, YHigh = 1;
};

// Where the plot's values fall on the drawing surface: pixels per unit on each axis and the
// pixel of the origin, changed by fitting, zooming and panning.
class PlotViewport {
 public:
  // Bounds, widened by a share on every side so that no point sits on the frame, filling Area.
  void Fit(PlotBounds Bounds, const PlotArea& Area);
  // Scales both axes by Factor, keeping the value under (X, Y) where it is.
  void ZoomAbout(double Factor, double X, double Y);
  void PanBy(double DX, double DY);

  double PixelX(double X) const { return OriginX_ + X * XScale_; }
  double PixelY(double Y) const { return OriginY_ - Y * YScale_; }
  double ValueX(double Pixel) const { return (Pixel - OriginX_) / XScale_; }
  double ValueY(double Pixel) const { return (OriginY_ - Pixel) / YScale_; }
  // The values Area shows.
  PlotBounds Shown(const PlotArea& Area) const;
  double XScale() const { return XScale_; }

 private:
  double XScale_ = 1, YScale_ = 1;
  double OriginX_ = 0, OriginY_ = 0;
};

// Round values from Low to High for an axis's marks, about Wanted of them: steps of 1, 2 or 5
// times a power of ten; Whole keeps the steps whole (numbers of nucleons).
std::vector<double> AxisTicks(double Low, double High, int Wanted, bool Whole);

// The colour of chain Index of Count, from the chart's sequential scale, short of its lightest
// end, which does not read on white.
Rgb ChainColour(std::size_t Index, std::size_t Count);

}  // namespace velkora
