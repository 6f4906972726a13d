// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

namespace velkora {

// A rectangle of the desktop in pixels, y downwards; Left + Width is the first column outside.
struct ScreenRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int Right() const { return Left + Width; }
  int Bottom() const { return Top + Height; }
  bool Overlaps(const ScreenRect& Other) const {
    return Left < Other.Right() && Other.Left < Right() && Top < Other.Bottom() &&
           Other.Top < Bottom();
  }
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

struct ScreenSize {
  int Width = 0, Height = 0;
};

// Where a window opens on a screen whose available area is Available, beside the windows whose
// frames are Frames (the main window's first): in the largest free part of the area that holds
// Minimum, as large as that part allows up to Preferred, as near the main window as it can be.
// Where no free part holds Minimum, the main window alone is kept clear if it can be; where not
// even that, the window is as wide as the area beside the main window leaves it but not
// narrower than Minimum, against the area's right edge.
ScreenRect PlaceWindow(const ScreenRect& Available, const std::vector<ScreenRect>& Frames,
                       ScreenSize Preferred, ScreenSize Minimum);

}  // namespace velkora
