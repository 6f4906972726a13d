// SPDX-License-Identifier: MIT
// Decodes arbitrary record lines (the first byte picks the layout: the one the line's decay tag
// tells, or that of 2003-2016, of 2020 or of 1983-1995, then two bytes of A): a result has
// finite values and texts, names a damaged field that the line holds, or is an overflow.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "masstable/MassTable.h"
#include "quantities/NuclideQuantities.h"

namespace {

velkora::DecodedQuantities Decode(std::uint8_t Layout, std::string_view Line, std::int16_t A) {
  switch (Layout % 4) {
    case 1:
      return velkora::DecodeQuantities(Line, A, velkora::EarlierLayout);
    case 2:
      return velkora::DecodeQuantities(Line, A, velkora::Layout2020);
    case 3:
      return velkora::DecodeQuantities(Line, A, velkora::Layout1995);
    default:
      return velkora::DecodeQuantities(Line, A);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size < 3) return 0;
  std::int16_t A = 0;
  std::memcpy(&A, Data + 1, sizeof A);
  const std::string_view Line(reinterpret_cast<const char*>(Data) + 3, Size - 3);
  const auto Result = Decode(Data[0], Line, A);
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
