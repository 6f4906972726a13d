// SPDX-License-Identifier: MIT
// Decodes arbitrary lines as records of either reaction-energy table (the first byte's low bit
// picks the file, odd the first and even the second; its next two bits the layout, the one the
// line's fields tell, the earlier or 2020's): a result has six finite values, names a
// damaged field of one of the file's energies that the line holds, or is an overflow. The line's
// evaluation name, if any, is one it spells.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "masstable/Evaluations.h"
#include "masstable/ReactionTable.h"
#include "quantities/ReactionEnergies.h"

namespace {

bool NamesAnEnergyOf(velkora::ReactionPart Part, std::string_view Quantity) {
  for (const velkora::ReactionSlot Slot : velkora::SlotsOf(Part)) {
    const velkora::ReactionEnergy& Energy = velkora::ReactionEnergies[Slot];
    if (Quantity == Energy.Label || Quantity == Energy.UncertaintyLabel) return true;
  }
  return false;
}

void CheckEvaluation(std::string_view Line) {
  const auto Name = velkora::EvaluationNamed(Line);
  if (!Name) return;
  const std::string_view Year = std::string_view(*Name).substr(3);
  if (Name->size() != 7 || !Name->starts_with("AME")) std::abort();
  if (Line.find("AME" + std::string(Year)) == std::string_view::npos &&
      Line.find("Ame" + std::string(Year)) == std::string_view::npos)
    std::abort();
}

velkora::DecodedReactions Decode(std::uint8_t Selector, std::string_view Line,
                                 velkora::ReactionPart Part) {
  switch (Selector / 2 % 4) {
    case 1:
      return velkora::DecodeReactionRecord(Line, Part, velkora::EarlierReactionLayout);
    case 2:
      return velkora::DecodeReactionRecord(Line, Part, velkora::ReactionLayout2020);
    default:
      return velkora::DecodeReactionRecord(Line, Part);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size < 1) return 0;
  const auto Part = Data[0] % 2 == 1 ? velkora::ReactionPart::First : velkora::ReactionPart::Second;
  const std::string_view Line(reinterpret_cast<const char*>(Data) + 1, Size - 1);
  CheckEvaluation(Line);
  const auto Result = Decode(Data[0], Line, Part);
  if (const auto* Failure = std::get_if<velkora::FailureReport>(&Result)) {
    if (*Failure != velkora::OverflowFailure()) std::abort();
    return 0;
  }
  if (const auto* Damaged = std::get_if<velkora::DamagedField>(&Result)) {
    if (!NamesAnEnergyOf(Part, Damaged->Quantity)) std::abort();
    if (Line.find(Damaged->Text) == std::string_view::npos) std::abort();
    if (Damaged->Text.starts_with(' ') || Damaged->Text.ends_with(' ')) std::abort();
    for (const char C : velkora::DamagedRecordMessage({0, 1}, *Damaged))
      if (static_cast<unsigned char>(C) < 0x20 || C == 0x7F) std::abort();
    return 0;
  }
  for (const velkora::MeasuredValue& Measured : std::get<velkora::ReactionValues>(Result)) {
    if (!std::isfinite(Measured.Value) || !std::isfinite(Measured.Uncertainty.value_or(0)))
      std::abort();
    if (Measured.Status == velkora::QuantityStatus::NotCalculable &&
        (Measured.Value != 0 || Measured.Uncertainty))
      std::abort();
  }
  return 0;
}
