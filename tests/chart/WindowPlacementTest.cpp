// SPDX-License-Identifier: MIT
// Where the chart opens: clear of the main window and the reaction box where the screen has
// room, within the screen's available area always.
#include "chart/WindowPlacement.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velkora {
namespace {

constexpr ScreenSize Preferred{1000, 700}, Minimum{480, 360};

struct PlacementCase {
  const char* Name;
  ScreenRect Available;  // in the desktop's logical pixels: a screen at scale 2 has half as many
  std::vector<ScreenRect> Frames;  // the main window's first, then the reaction box's
  bool Room;                       // whether the screen has room for the chart clear of them all
  std::optional<ScreenRect> Expected;
};

// The main window's frame as it opens, 740 × 620, and the reaction box's beside it, 420 × 300.
constexpr ScreenRect Main{0, 0, 740, 620};
constexpr ScreenRect Box{740, 0, 420, 300};

// clang-format off
const PlacementCase PlacementCases[] = {
    // 1366 × 768 less a panel: beside the box is too narrow, under it there is room.
    {"Laptop1366x768", {0, 0, 1366, 728}, {Main, Box}, true, ScreenRect{740, 300, 626, 428}},
    {"Laptop1366x768NoBox", {0, 0, 1366, 728}, {Main}, true, ScreenRect{740, 0, 626, 700}},
    // 1920 × 1080 at scale 2 is 960 × 540 logical pixels, the main window filling most of it.
    {"FullHdAtScale2", {0, 0, 960, 512}, {{0, 0, 740, 512}, {740, 0, 220, 300}}, false,
     ScreenRect{480, 0, 480, 512}},
    {"Small800x600", {0, 0, 800, 572}, {Main, {380, 100, 420, 300}}, false,
     ScreenRect{320, 0, 480, 572}},
    {"FullHd", {0, 0, 1920, 1040}, {{10, 20, 740, 620}, {750, 20, 420, 300}}, true,
     std::nullopt},
    // The main window on the right: the chart opens to its left.
    {"MainOnTheRight", {0, 0, 1920, 1040}, {{1180, 40, 740, 620}}, true,
     ScreenRect{180, 40, 1000, 700}},
    // A second screen keeps its own coordinates.
    {"SecondScreen", {1920, 0, 1366, 728}, {{1920, 0, 740, 620}}, true,
     ScreenRect{2660, 0, 626, 700}},
    // A reaction box left on another screen takes no room from this one.
    {"BoxElsewhere", {0, 0, 1366, 728}, {Main, {3000, 0, 420, 300}}, true,
     ScreenRect{740, 0, 626, 700}},
};
// clang-format on

class PlaceWindowTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(PlaceWindowTest, ClearOfTheProgramsWindowsWhereThereIsRoom) {
  const PlacementCase& Case = GetParam();
  const ScreenRect Placed = PlaceWindow(Case.Available, Case.Frames, Preferred, Minimum);
  // Within the screen's available area, never larger than asked.
  EXPECT_GE(Placed.Left, Case.Available.Left);
  EXPECT_GE(Placed.Top, Case.Available.Top);
  EXPECT_LE(Placed.Right(), Case.Available.Right());
  EXPECT_LE(Placed.Bottom(), Case.Available.Bottom());
  EXPECT_LE(Placed.Width, Preferred.Width);
  EXPECT_LE(Placed.Height, Preferred.Height);
  EXPECT_GE(Placed.Width, std::min(Minimum.Width, Case.Available.Width));
  if (Case.Room) {
    EXPECT_GE(Placed.Height, Minimum.Height);
    for (const ScreenRect& Frame : Case.Frames)
      EXPECT_FALSE(Placed.Overlaps(Frame))
          << Frame.Left << "," << Frame.Top << " " << Frame.Width << "×" << Frame.Height;
  }
  if (Case.Expected) {
    EXPECT_EQ(Placed, *Case.Expected)
        << Placed.Left << "," << Placed.Top << " " << Placed.Width << "×" << Placed.Height;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, PlaceWindowTest, testing::ValuesIn(PlacementCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(PlaceWindowTest, TheMainWindowKeptClearBeforeTheBox) {
  // Room beside the main window only where the box stands: the box is covered, the main window
  // is not.
  const ScreenRect Available{0, 0, 1300, 728};
  const ScreenRect Boxed{760, 200, 420, 300};
  const ScreenRect Placed = PlaceWindow(Available, {Main, Boxed}, Preferred, Minimum);
  EXPECT_FALSE(Placed.Overlaps(Main));
  EXPECT_TRUE(Placed.Overlaps(Boxed));
  EXPECT_GE(Placed.Width, Minimum.Width);
}

TEST(PlaceWindowTest, OverlapsOnlyWhereTheyShareAPixel) {
  EXPECT_TRUE((ScreenRect{0, 0, 10, 10}).Overlaps({9, 9, 5, 5}));
  EXPECT_FALSE((ScreenRect{0, 0, 10, 10}).Overlaps({10, 0, 5, 5}));
  EXPECT_FALSE((ScreenRect{0, 0, 10, 10}).Overlaps({0, 10, 5, 5}));
}

}  // namespace
}  // namespace velkora
