// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "masstable/MassTable.h"
#include "numeric/FailureReport.h"

namespace velkora {

enum QuantitySlot : int { MassExcess, BindingPerNucleon, BindingTotal, BetaDecay, AtomicMass };
inline constexpr int QuantitySlotCount = 5;
// The quantities' names for machines, by slot: velkora-lookup's JSON and CSV, the chart's
// --colour.
inline constexpr std::array<std::string_view, QuantitySlotCount> QuantityNames{
    "mass_excess", "binding_energy_per_nucleon", "binding_energy", "beta_decay_energy",
    "atomic_mass"};

enum class QuantityStatus : std::int16_t { Experimental = 0, Estimated = 1, NotCalculable = 2 };

struct NuclideQuantities {
  std::string Symbol;  // UTF-8, blanks at both ends removed
  std::array<double, QuantitySlotCount> Value{};
  std::array<QuantityStatus, QuantitySlotCount> Status{};
  // In the value's unit; none for an empty field or a value that is not calculable.
  std::array<std::optional<double>, QuantitySlotCount> Uncertainty{};
};

// A value of a table with its status and uncertainty, in the unit it is shown in.
struct MeasuredValue {
  double Value = 0;
  QuantityStatus Status = QuantityStatus::Experimental;
  std::optional<double> Uncertainty;  // none for an empty field or a value not calculable
};

// The tables give energies in keV; they are shown in MeV.
inline constexpr double KeVToMeV = 0.001;
inline constexpr double KeVPerMeV = 1000;

// Whether the value and its uncertainty, if any, are finite.
bool IsFinite(const MeasuredValue& Measured);

// How a damaged field is named: "mass excess", "mass excess uncertainty".
struct FieldNames {
  std::string_view Value, Uncertainty;
};

// The value field at Place, a number (with "#" in place of its full stop for an estimate) or,
// where NotCalculableAllowed, "*"; and its uncertainty field, a number or blank. Scale turns the
// table's unit into the shown one. A field that breaks these rules is the damaged field.
std::variant<MeasuredValue, DamagedField> ReadMeasured(std::string_view Line, MeasuredColumns Place,
                                                       FieldNames Names, double Scale,
                                                       bool NotCalculableAllowed = false);

// A found record: its quantities, the field that makes it damaged, or the overflow failure that
// absurd but well-formed contents give (an atomic mass unit part outside 16 bits, a value that is
// not finite).
using DecodedQuantities = std::variant<NuclideQuantities, DamagedField, FailureReport>;

// The symbol, the five values and their uncertainties of a found record in the layout, in MeV
// and u. Where the layout gives the total binding energy, the energy per nucleon is worked out
// from it with its uncertainty, to the digits the file gives the total with (more where the
// uncertainty needs two significant digits), and is an estimate where the total is.
DecodedQuantities DecodeQuantities(std::string_view Line, std::int16_t RecordA,
                                   const RecordLayout& Layout);

// A record on its own, in the layout its decay tag tells.
DecodedQuantities DecodeQuantities(std::string_view Line, std::int16_t RecordA);

// What a value the table marks "*" is shown as.
inline constexpr std::string_view NotCalculableText = "Not Calculable";

// "Not Calculable", or the value's display text.
std::string QuantityDisplayText(const NuclideQuantities& Quantities, QuantitySlot Slot);

// "MeV" for the energies, "u" for the atomic mass.
std::string_view QuantityUnit(QuantitySlot Slot);

// The display text of the slot's uncertainty, if it has one.
std::optional<std::string> UncertaintyDisplayText(const NuclideQuantities& Quantities,
                                                  QuantitySlot Slot);

}  // namespace velkora
