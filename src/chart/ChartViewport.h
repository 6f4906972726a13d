// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

namespace velkora {

// A rectangle of the drawing surface, in pixels, y downwards.
struct PixelArea {
  double Left = 0, Top = 0, Width = 0, Height = 0;
};

// A place on the chart: N to the right, Z upwards.
struct ChartPlace {
  int N = 0, Z = 0;
  friend bool operator==(const ChartPlace&, const ChartPlace&) = default;
};

// Where the chart's cells fall on the drawing surface: the size of a cell and the corner of the
// chart, changed by fitting, zooming and panning.
class ChartViewport {
 public:
  static constexpr double SmallestCell = 1;
  static constexpr double LargestCell = 160;

  // Cells as large as lets columns 0 to MaxN and rows 0 to MaxZ fit into Area, centred across it
  // and standing on its lower edge.
  void Fit(int MaxN, int MaxZ, const PixelArea& Area);
  // Scales the cells by Factor (within SmallestCell and LargestCell), keeping the chart's point
  // under (X, Y) where it is.
  void ZoomAbout(double Factor, double X, double Y);
  void PanBy(double DX, double DY);
  // Pans the least that shows the whole cell in Area.
  void Reveal(ChartPlace Place, const PixelArea& Area);
  // Pans the cell's middle to Area's.
  void Centre(ChartPlace Place, const PixelArea& Area);
  // Whether the whole cell lies in Area.
  bool Shows(ChartPlace Place, const PixelArea& Area) const;

  double Cell() const { return Cell_; }
  double CellLeft(int N) const { return Left_ + N * Cell_; }
  double CellTop(int Z) const { return Bottom_ - (Z + 1) * Cell_; }
  // The place whose cell holds the point.
  ChartPlace PlaceAt(double X, double Y) const;

 private:
  double Cell_ = 10;
  double Left_ = 0;    // x of the left edge of column 0
  double Bottom_ = 0;  // y of the bottom edge of row 0
};

}  // namespace velkora
