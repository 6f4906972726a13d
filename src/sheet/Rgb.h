// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace velkora {

// A colour as every front end draws it.
struct Rgb {
  std::uint8_t R = 0, G = 0, B = 0;
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb Black{0, 0, 0};
// Estimates are shown in it.
inline constexpr Rgb Red{255, 0, 0};

}  // namespace velkora
