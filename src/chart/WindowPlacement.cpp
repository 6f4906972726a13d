// SPDX-License-Identifier: MIT
#include "chart/WindowPlacement.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>

namespace velkora {
namespace {

// Each free rectangle of Available that no frame overlaps and whose edges are the area's or the
// frames': the largest free rectangles are among them.
std::vector<ScreenRect> FreeParts(const ScreenRect& Available,
                                  const std::vector<ScreenRect>& Frames) {
  std::vector<int> Lefts{Available.Left}, Rights{Available.Right()}, Tops{Available.Top},
      Bottoms{Available.Bottom()};
  for (const ScreenRect& Frame : Frames) {
    Lefts.push_back(Frame.Right());
    Rights.push_back(Frame.Left);
    Tops.push_back(Frame.Bottom());
    Bottoms.push_back(Frame.Top);
  }
  std::vector<ScreenRect> Parts;
  for (const int Left : Lefts)
    for (const int Right : Rights)
      for (const int Top : Tops)
        for (const int Bottom : Bottoms) {
          const ScreenRect Part{
              std::max(Left, Available.Left), std::max(Top, Available.Top),
              std::min(Right, Available.Right()) - std::max(Left, Available.Left),
              std::min(Bottom, Available.Bottom()) - std::max(Top, Available.Top)};
          if (Part.Width <= 0 || Part.Height <= 0) continue;
          if (std::none_of(Frames.begin(), Frames.end(),
                           [&Part](const ScreenRect& Frame) { return Frame.Overlaps(Part); }))
            Parts.push_back(Part);
        }
  return Parts;
}

// The window in Part, as large as Part allows up to Preferred, as near to Main as Part lets it.
ScreenRect PlacedIn(const ScreenRect& Part, const ScreenRect& Main, ScreenSize Preferred) {
  const int Width = std::min(Preferred.Width, Part.Width);
  const int Height = std::min(Preferred.Height, Part.Height);
  const auto Within = [](int At, int Low, int High) { return std::clamp(At, Low, High); };
  const int RightOf = Within(Main.Right(), Part.Left, Part.Right() - Width);
  const int LeftOf = Within(Main.Left - Width, Part.Left, Part.Right() - Width);
  const int Left =
      std::abs(RightOf - Main.Right()) <= std::abs(LeftOf + Width - Main.Left) ? RightOf : LeftOf;
  return {Left, Within(Main.Top, Part.Top, Part.Bottom() - Height), Width, Height};
}

long long Area(const ScreenRect& Rect) {
  return static_cast<long long>(Rect.Width) * Rect.Height;
}

// The gap between the two, as far as a window must be moved to touch the other.
int Gap(const ScreenRect& A, const ScreenRect& B) {
  const int Across = std::max({0, B.Left - A.Right(), A.Left - B.Right()});
  const int Down = std::max({0, B.Top - A.Bottom(), A.Top - B.Bottom()});
  return Across + Down;
}

std::optional<ScreenRect> BestFree(const ScreenRect& Available,
                                   const std::vector<ScreenRect>& Frames, ScreenSize Preferred,
                                   ScreenSize Minimum) {
  std::optional<ScreenRect> Best;
  const ScreenRect Main = Frames.empty() ? Available : Frames.front();
  for (const ScreenRect& Part : FreeParts(Available, Frames)) {
    if (Part.Width < Minimum.Width || Part.Height < Minimum.Height) continue;
    const ScreenRect Placed = PlacedIn(Part, Main, Preferred);
    // The largest, then the nearest, then one right of the main window, where a reader looks
    // next.
    const auto Rank = [&Main](const ScreenRect& Rect) {
      return std::tuple(Area(Rect), -Gap(Rect, Main), Rect.Left >= Main.Right());
    };
    if (!Best || Rank(Placed) > Rank(*Best)) Best = Placed;
  }
  return Best;
}

}  // namespace

ScreenRect PlaceWindow(const ScreenRect& Available, const std::vector<ScreenRect>& Frames,
                       ScreenSize Preferred, ScreenSize Minimum) {
  if (auto Placed = BestFree(Available, Frames, Preferred, Minimum)) return *Placed;
  if (Frames.size() > 1)
    if (auto Placed = BestFree(Available, {Frames.front()}, Preferred, Minimum)) return *Placed;
  // No room anywhere: as narrow as it may be beside the main window, against the area's right
  // edge, so that it covers as little of the main window as it can.
  const ScreenRect Main =
      Frames.empty() ? ScreenRect{Available.Left, Available.Top, 0, 0} : Frames.front();
  const int Beside = Available.Width - Main.Width;
  const int Width =
      std::min(std::max(std::min(Preferred.Width, Beside), Minimum.Width), Available.Width);
  const int Height = std::min(Preferred.Height, Available.Height);
  return {Available.Right() - Width,
          std::clamp(Main.Top, Available.Top, Available.Bottom() - Height), Width, Height};
}

}  // namespace velkora
