// SPDX-License-Identifier: MIT
#include "chart/ChartViewport.h"

#include <algorithm>
#include <cmath>

namespace velkora {

// A MaxN or MaxZ of -1 (a chart without nuclides) still counts as one column or row, so the
// divisions below never divide by zero.
void ChartViewport::Fit(int MaxN, int MaxZ, const PixelArea& Area) {
  const double Columns = std::max(MaxN, 0) + 1;
  const double Rows = std::max(MaxZ, 0) + 1;
  // The smaller of the two per-cell sizes lets both directions fit: an area 900 × 600 with MaxN
  // 159 and MaxZ 99 gives min(900/160, 600/100) = min(5.625, 6) = 5.625. The clamp can make the
  // chart overflow a tiny area.
  Cell_ = std::clamp(std::min(Area.Width / Columns, Area.Height / Rows), SmallestCell, LargestCell);
  Left_ = Area.Left + (Area.Width - Columns * Cell_) / 2;
  // Row 0 on the area's lower edge: the room left over goes above, where the nuclides' band
  // leaves the upper left corner empty anyway.
  Bottom_ = Area.Top + Area.Height;
}

// Applied is the factor left after clamping, so the point under (X, Y) stays fixed even when the
// clamp cuts the zoom short: from a cell of 150, a Factor of 2 gives Scaled 160 and Applied
// 1.0667.
void ChartViewport::ZoomAbout(double Factor, double X, double Y) {
  const double Scaled = std::clamp(Cell_ * Factor, SmallestCell, LargestCell);
  const double Applied = Scaled / Cell_;
  // Each edge's distance from the fixed point grows by Applied, which keeps the chart's point
  // under X in place; Bottom_ is moved the same way about Y.
  Left_ = X - (X - Left_) * Applied;
  Bottom_ = Y - (Y - Bottom_) * Applied;
  Cell_ = Scaled;
}

void ChartViewport::PanBy(double DX, double DY) {
  Left_ += DX;
  Bottom_ += DY;
}

void ChartViewport::Reveal(ChartPlace Place, const PixelArea& Area) {
  const double Left = CellLeft(Place.N), Top = CellTop(Place.Z);
  const double Right = Left + Cell_, Bottom = Top + Cell_;
  // When the cell is wider or taller than Area, only the left or the upper edge is brought in,
  // because those tests come first.
  if (Left < Area.Left)
    PanBy(Area.Left - Left, 0);
  else if (Right > Area.Left + Area.Width)
    PanBy(Area.Left + Area.Width - Right, 0);
  if (Top < Area.Top)
    PanBy(0, Area.Top - Top);
  else if (Bottom > Area.Top + Area.Height)
    PanBy(0, Area.Top + Area.Height - Bottom);
}

void ChartViewport::Centre(ChartPlace Place, const PixelArea& Area) {
  PanBy(Area.Left + Area.Width / 2 - (CellLeft(Place.N) + Cell_ / 2),
        Area.Top + Area.Height / 2 - (CellTop(Place.Z) + Cell_ / 2));
}

bool ChartViewport::Shows(ChartPlace Place, const PixelArea& Area) const {
  const double Left = CellLeft(Place.N), Top = CellTop(Place.Z);
  return Left >= Area.Left && Top >= Area.Top && Left + Cell_ <= Area.Left + Area.Width &&
         Top + Cell_ <= Area.Top + Area.Height;
}

ChartPlace ChartViewport::PlaceAt(double X, double Y) const {
  // floor, not truncation, so points left of column 0 or below row 0 give negative places instead
  // of folding into 0. Y is measured upwards from Bottom_.
  return {static_cast<int>(std::floor((X - Left_) / Cell_)),
          static_cast<int>(std::floor((Bottom_ - Y) / Cell_))};
}

}  // namespace velkora
