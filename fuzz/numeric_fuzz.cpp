// SPDX-License-Identifier: MIT
// Reads arbitrary text as a number and writes arbitrary doubles as display text; the text
// written must read back as the same 15-digit value.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "numeric/NumericText.h"

namespace {

// Above this, the 15-digit text of a value rounds beyond the largest double.
constexpr double LargestRoundTrip = 1.79769313486231e308;

void CheckRoundTrip(double X) {
  const std::string Shown = velkora::QuantityText(X);
  if (!std::isfinite(X) || std::fabs(X) > LargestRoundTrip) return;
  if (velkora::QuantityText(velkora::NumericPrefixValue(Shown)) != Shown) std::abort();
  if (Shown.empty() || Shown.find(' ') != std::string::npos || Shown.starts_with('.')) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
  const double Value = velkora::NumericPrefixValue(Text);
  if (std::isnan(Value)) std::abort();
  const auto Rounded = velkora::ToInt16Rounded(Value);
  if (const auto* Integer = std::get_if<std::int16_t>(&Rounded)) {
    if (std::fabs(*Integer - Value) > 0.5) std::abort();
  } else if (std::fabs(Value) < 32767.5) {
    std::abort();
  }
  CheckRoundTrip(Value);
  if (Size >= sizeof(double)) {
    double Bits = 0;
    std::memcpy(&Bits, Data, sizeof Bits);
    CheckRoundTrip(Bits);
  }
  return 0;
}
