// SPDX-License-Identifier: MIT
// Where the chart's cells fall on the drawing surface as it is fitted, zoomed and panned.
#include "chart/ChartViewport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velkora {
namespace {

constexpr PixelArea View1280{0, 0, 1280, 800};

// The point's place on the chart in cells, fractions included.
std::pair<double, double> ChartPoint(const ChartViewport& Viewport, double X, double Y) {
  return {(X - Viewport.CellLeft(0)) / Viewport.Cell(),
          (Viewport.CellTop(-1) - Y) / Viewport.Cell()};
}

TEST(ChartViewportTest, FitShowsEveryColumnAndRowStandingOnTheLowerEdge) {
  ChartViewport Viewport;
  Viewport.Fit(177, 118, View1280);
  EXPECT_DOUBLE_EQ(Viewport.Cell(), 800.0 / 119);  // the rows decide
  EXPECT_DOUBLE_EQ(Viewport.CellTop(118), 0);
  EXPECT_DOUBLE_EQ(Viewport.CellTop(-1), 800);  // the bottom of row 0
  const double Margin = Viewport.CellLeft(0);
  EXPECT_GT(Margin, 0);
  EXPECT_DOUBLE_EQ(Viewport.CellLeft(178), 1280 - Margin);

  Viewport.Fit(9, 0, {100, 50, 1000, 400});  // the columns decide
  EXPECT_DOUBLE_EQ(Viewport.Cell(), 100);
  EXPECT_DOUBLE_EQ(Viewport.CellLeft(0), 100);
  // Row 0 stands on the area's lower edge; the room to spare is above the chart.
  EXPECT_DOUBLE_EQ(Viewport.CellTop(-1), 450);
  EXPECT_DOUBLE_EQ(Viewport.CellTop(0), 350);
}

struct FrameCase {
  const char* Name;
  int MaxN, MaxZ;
  PixelArea Area;
};

// clang-format off
const FrameCase FrameCases[] = {
    {"WideFigure",      177, 118, {50, 0, 1100, 780}},   // the rows decide
    {"NarrowFigure",    177, 118, {50, 0, 1000, 780}},   // the columns decide
    {"TallWindow",      177, 118, {40, 0, 600, 900}},
    {"SmallWindow",     177, 118, {40, 0, 420, 300}},
};
// clang-format on

class FitFrameTest : public testing::TestWithParam<FrameCase> {};

// Fit frames the nuclides: every column and row inside the area, row 0 on its lower edge and
// the chart's first or last column on a side edge, so that no band of the area below Z = 0 or
// beside both ends of N is left empty.
TEST_P(FitFrameTest, NoRoomLeftBelowTheFirstRow) {
  const FrameCase& Case = GetParam();
  ChartViewport Viewport;
  Viewport.Fit(Case.MaxN, Case.MaxZ, Case.Area);
  const double Bottom = Case.Area.Top + Case.Area.Height, Right = Case.Area.Left + Case.Area.Width;
  EXPECT_DOUBLE_EQ(Viewport.CellTop(-1), Bottom);
  EXPECT_GE(Viewport.CellTop(Case.MaxZ), Case.Area.Top - 1e-9);
  EXPECT_GE(Viewport.CellLeft(0), Case.Area.Left - 1e-9);
  EXPECT_LE(Viewport.CellLeft(Case.MaxN + 1), Right + 1e-9);
  // One of the two directions is filled from edge to edge.
  const bool Rows = std::abs(Viewport.CellTop(Case.MaxZ) - Case.Area.Top) < 1e-9;
  const bool Columns = std::abs(Viewport.CellLeft(0) - Case.Area.Left) < 1e-9 &&
                       std::abs(Viewport.CellLeft(Case.MaxN + 1) - Right) < 1e-9;
  EXPECT_TRUE(Rows || Columns);
}

INSTANTIATE_TEST_SUITE_P(Areas, FitFrameTest, testing::ValuesIn(FrameCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(ChartViewportTest, PlaceAtFindsTheCellUnderAPoint) {
  ChartViewport Viewport;
  Viewport.Fit(9, 9, {0, 0, 100, 100});
  EXPECT_EQ(Viewport.PlaceAt(5, 95), (ChartPlace{0, 0}));
  EXPECT_EQ(Viewport.PlaceAt(35, 5), (ChartPlace{3, 9}));
  EXPECT_EQ(Viewport.PlaceAt(10, 90), (ChartPlace{1, 1}));  // a shared edge belongs up and right
  EXPECT_EQ(Viewport.PlaceAt(-1, 101), (ChartPlace{-1, -1}));
}

TEST(ChartViewportTest, ZoomKeepsThePointUnderThePointerAndStaysWithinItsLimits) {
  ChartViewport Viewport;
  Viewport.Fit(177, 118, View1280);
  const auto Before = ChartPoint(Viewport, 500, 300);
  Viewport.ZoomAbout(2.5, 500, 300);
  EXPECT_DOUBLE_EQ(Viewport.Cell(), 2.5 * 800 / 119);
  const auto After = ChartPoint(Viewport, 500, 300);
  EXPECT_NEAR(After.first, Before.first, 1e-9);
  EXPECT_NEAR(After.second, Before.second, 1e-9);

  Viewport.ZoomAbout(1000, 500, 300);
  EXPECT_EQ(Viewport.Cell(), ChartViewport::LargestCell);
  const auto AtLargest = ChartPoint(Viewport, 500, 300);
  EXPECT_NEAR(AtLargest.first, Before.first, 1e-9);
  Viewport.ZoomAbout(1e-6, 0, 0);
  EXPECT_EQ(Viewport.Cell(), ChartViewport::SmallestCell);
}

TEST(ChartViewportTest, RevealPansTheLeastThatShowsTheCell) {
  ChartViewport Viewport;
  Viewport.Fit(9, 9, {0, 0, 100, 100});
  Viewport.ZoomAbout(4, 0, 100);  // 40-pixel cells from the lower left corner
  const PixelArea Area{0, 0, 100, 100};
  Viewport.Reveal({1, 1}, Area);  // already shown
  EXPECT_EQ(Viewport.PlaceAt(1, 99), (ChartPlace{0, 0}));
  Viewport.Reveal({5, 0}, Area);  // off to the right
  EXPECT_DOUBLE_EQ(Viewport.CellLeft(5) + Viewport.Cell(), 100);
  Viewport.Reveal({5, 6}, Area);  // and above
  EXPECT_DOUBLE_EQ(Viewport.CellTop(6), 0);
  Viewport.Reveal({0, 0}, Area);  // back to the corner
  EXPECT_DOUBLE_EQ(Viewport.CellLeft(0), 0);
  EXPECT_DOUBLE_EQ(Viewport.CellTop(0) + Viewport.Cell(), 100);
}

struct ShowsCase {
  ChartPlace Place;
  bool Shown;
};

class ShowsTest : public testing::TestWithParam<ShowsCase> {};

// 40-pixel cells, column 0 from x = 0, row 0 up from y = 100: (0, 0) to (1, 1) fit wholly.
TEST_P(ShowsTest, OnlyACellWhollyInsideTheAreaIsShown) {
  ChartViewport Viewport;
  Viewport.Fit(9, 9, {0, 0, 100, 100});
  Viewport.ZoomAbout(4, 0, 100);
  EXPECT_EQ(Viewport.Shows(GetParam().Place, {0, 0, 100, 100}), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(Cells, ShowsTest,
                         testing::Values(ShowsCase{{0, 0}, true}, ShowsCase{{1, 1}, true},
                                         ShowsCase{{2, 0}, false},  // cut by the right edge
                                         ShowsCase{{0, 2}, false},  // cut by the top
                                         ShowsCase{{5, 5}, false}, ShowsCase{{-1, 0}, false}));

TEST(ChartViewportTest, CentreMovesTheCellsMiddleToTheAreasKeepingItsSize) {
  ChartViewport Viewport;
  Viewport.Fit(177, 118, View1280);
  Viewport.ZoomAbout(6, 0, 0);
  const double Cell = Viewport.Cell();
  const PixelArea Area{34, 0, 1245, 781};
  Viewport.Centre({30, 26}, Area);
  EXPECT_DOUBLE_EQ(Viewport.Cell(), Cell);
  EXPECT_NEAR(Viewport.CellLeft(30) + Cell / 2, 34 + 1245 / 2.0, 1e-9);
  EXPECT_NEAR(Viewport.CellTop(26) + Cell / 2, 781 / 2.0, 1e-9);
  EXPECT_TRUE(Viewport.Shows({30, 26}, Area));
}

TEST(ChartViewportTest, PanMovesTheWholeChart) {
  ChartViewport Viewport;
  Viewport.Fit(9, 9, {0, 0, 100, 100});
  Viewport.PanBy(15, -25);
  EXPECT_DOUBLE_EQ(Viewport.CellLeft(0), 15);
  EXPECT_DOUBLE_EQ(Viewport.CellTop(0), 65);
}

}  // namespace
}  // namespace velkora
