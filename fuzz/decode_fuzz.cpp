// SPDX-License-Identifier: MIT
// Decodes arbitrary record lines: a result has finite values and texts, names a damaged field
// that the line holds, or is an overflow.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "quantities/NuclideQuantities.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size < 2) return 0;
  std::int16_t A = 0;
  std::memcpy(&A, Data, sizeof A);
  const std::string_view Line(reinterpret_cast<const char*>(Data) + 2, Size - 2);
  const auto Result = velkora::DecodeQuantities(Line, A);
  if (const auto* Failure = std::get_if<velkora::FailureReport>(&Result)) {
    if (*Failure != velkora::OverflowFailure()) std::abort();
    return 0;
  }
  if (const auto* Damaged = std::get_if<velkora::DamagedField>(&Result)) {
    if (Damaged->Quantity.empty() || Line.find(Damaged->Text) == std::string_view::npos)
      std::abort();
    for (const char C : velkora::DamagedRecordMessage({0, A}, *Damaged))
      if (static_cast<unsigned char>(C) < 0x20 || C == 0x7F) std::abort();
    return 0;
  }
  const auto& Q = std::get<velkora::NuclideQuantities>(Result);
  for (int Slot = 0; Slot < velkora::QuantitySlotCount; ++Slot) {
    if (!std::isfinite(Q.Value[Slot])) std::abort();
    if (velkora::QuantityDisplayText(Q, static_cast<velkora::QuantitySlot>(Slot)).empty())
      std::abort();
  }
  if (Q.Symbol.size() > 6) std::abort();  // three Latin-1 characters at most
  return 0;
}
