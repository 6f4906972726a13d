// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "numeric/FailureReport.h"

namespace velkora {

enum QuantitySlot : int { MassExcess, BindingPerNucleon, BindingTotal, BetaDecay, AtomicMass };
inline constexpr int QuantitySlotCount = 5;

enum class QuantityStatus : std::int16_t { Experimental = 0, Estimated = 1, NotCalculable = 2 };

struct NuclideQuantities {
  std::string Symbol;  // UTF-8, blanks at both ends removed
  std::array<double, QuantitySlotCount> Value{};
  std::array<QuantityStatus, QuantitySlotCount> Status{};
  // In the value's unit; none for an empty field or a value that is not calculable.
  std::array<std::optional<double>, QuantitySlotCount> Uncertainty{};
};

// The symbol, the five values and their uncertainties of a found record, in MeV and u. Fails with
// an overflow when absurd field contents give an atomic mass unit part outside 16 bits or a value
// that is not finite.
OrFailure<NuclideQuantities> DecodeQuantities(std::string_view Line, std::int16_t RecordA);

// "Not Calculable", or the value's display text.
std::string QuantityDisplayText(const NuclideQuantities& Quantities, QuantitySlot Slot);

// "MeV" for the energies, "u" for the atomic mass.
std::string_view QuantityUnit(QuantitySlot Slot);

// The display text of the slot's uncertainty, if it has one.
std::optional<std::string> UncertaintyDisplayText(const NuclideQuantities& Quantities,
                                                  QuantitySlot Slot);

}  // namespace velkora
