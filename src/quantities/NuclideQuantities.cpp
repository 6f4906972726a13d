// SPDX-License-Identifier: MIT
#include "quantities/NuclideQuantities.h"

#include <algorithm>
#include <cmath>

#include "masstable/MassTable.h"
#include "numeric/NumericText.h"
#include "numeric/TableNumber.h"

namespace velkora {
namespace {

// Scales the atomic mass's micro-u field to u; the whole units are added separately later, so 55
// and 934936.0 make 55.934936.
constexpr double MicroUToU = 0.000001;

// The table is ISO-8859-1: every byte is the code point of the same number.
std::string Latin1ToUtf8(std::string_view Text) {
  std::string Utf8;
  for (const char C : Text) {
    const auto Byte = static_cast<unsigned char>(C);
    if (Byte < 0x80) {
      Utf8 += C;
    } else {
      // A byte of 0x80 or above becomes two UTF-8 bytes: 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 |
      // 0x29 = 0xA9.
      Utf8 += static_cast<char>(0xC0 | (Byte >> 6));
      Utf8 += static_cast<char>(0x80 | (Byte & 0x3F));
    }
  }
  return Utf8;
}

std::string_view FieldOf(std::string_view Line, Columns Place) {
  return TrimBlanks(ColumnText(Line, Place));
}

constexpr FieldNames MassExcessNames{"mass excess", "mass excess uncertainty"};
constexpr FieldNames PerNucleonNames{"binding energy per nucleon",
                                     "binding energy per nucleon uncertainty"};
constexpr FieldNames TotalBindingNames{"binding energy", "binding energy uncertainty"};
constexpr FieldNames BetaDecayNames{"beta-decay energy", "beta-decay energy uncertainty"};
constexpr FieldNames AtomicMassNames{"atomic mass", "atomic mass uncertainty"};

void TotalFromPerNucleon(NuclideQuantities& Q, std::int16_t A) {
  // The total is A times the energy per nucleon, with the same status. An uncertainty is scaled
  // only where the energy per nucleon has one, otherwise the total has none either.
  Q.Value[BindingTotal] = static_cast<double>(A) * Q.Value[BindingPerNucleon];
  Q.Status[BindingTotal] = Q.Status[BindingPerNucleon];
  if (const auto PerNucleon = Q.Uncertainty[BindingPerNucleon])
    Q.Uncertainty[BindingTotal] = static_cast<double>(A) * *PerNucleon;
}

// The digits after the decimal mark ("." or "#" in its place) of a field: 3 of "1801694.651".
int DecimalsOf(std::string_view Field) {
  // Only trimmed fields are passed in, so for "1801694.651" the mark is at 7 and the end is the
  // size, 11, giving 11 - 7 - 1 = 3. A field with no mark gives 0.
  const std::size_t Mark = Field.find_first_of(".#");
  if (Mark == std::string_view::npos) return 0;
  const std::size_t End = Field.find_first_not_of("0123456789", Mark + 1);
  return static_cast<int>((End == std::string_view::npos ? Field.size() : End) - Mark - 1);
}

// X to Decimals digits after the point; as it is where that many digits are beyond a double.
double Rounded(double X, int Decimals) {
  const double Scale = std::pow(10.0, Decimals);
  const double Scaled = X * Scale;
  // Where scaling by 10^Decimals overflows to infinity, X is returned unrounded rather than
  // becoming infinite or NaN.
  return std::isfinite(Scaled) ? std::round(Scaled) / Scale : X;
}

// The energy per nucleon worked out from the total, which the file gives in keV with
// TotalDecimals digits after the point: rounded as the total is, or to the two significant
// digits of its uncertainty where those reach further, so that no digit beyond what the file
// knows is shown.
void PerNucleonFromTotal(NuclideQuantities& Q, std::int16_t A, int TotalDecimals) {
  // The value stays 0 and the uncertainty stays none, since Q starts zeroed.
  if (A < 1) {  // no nucleon to share it
    Q.Status[BindingPerNucleon] = QuantityStatus::NotCalculable;
    return;
  }
  // The total was read in MeV, so it is turned back into keV to be rounded in the file's own
  // decimals. For a total of 492253.892 keV and A = 56, this gives 8790.248071, which is rounded
  // to 8790.248 keV and becomes 8.790248 MeV.
  const double PerNucleon = Q.Value[BindingTotal] * KeVPerMeV / static_cast<double>(A);
  int Decimals = TotalDecimals;
  if (const auto Total = Q.Uncertainty[BindingTotal]) {
    const double Uncertainty = *Total * KeVPerMeV / static_cast<double>(A);
    if (Uncertainty > 0 && std::isfinite(Uncertainty))
      Decimals = std::max(Decimals, 1 - static_cast<int>(std::floor(std::log10(Uncertainty))));
    Q.Uncertainty[BindingPerNucleon] = Rounded(Uncertainty, Decimals) * KeVToMeV;
  }
  Q.Value[BindingPerNucleon] = Rounded(PerNucleon, Decimals) * KeVToMeV;
  Q.Status[BindingPerNucleon] = Q.Status[BindingTotal];
}

}  // namespace

// A missing uncertainty counts as finite.
bool IsFinite(const MeasuredValue& Measured) {
  return std::isfinite(Measured.Value) && std::isfinite(Measured.Uncertainty.value_or(0));
}

// The value field is checked first. A "*" returns at once with value 0 and no uncertainty, and its
// uncertainty field is never read. Scale applies to both the value and the uncertainty, and a
// failure names the failing field with its trimmed text.
std::variant<MeasuredValue, DamagedField> ReadMeasured(std::string_view Line, MeasuredColumns Place,
                                                       FieldNames Names, double Scale,
                                                       bool NotCalculableAllowed) {
  const std::string_view ValueField = FieldOf(Line, Place.Value);
  MeasuredValue Measured;
  if (NotCalculableAllowed && ValueField == "*") {
    Measured.Status = QuantityStatus::NotCalculable;
    return Measured;
  }
  const auto Value = ReadTableNumber(ValueField);
  if (!Value) return DamagedField{Names.Value, std::string(ValueField)};
  Measured.Value = Value->Value * Scale;
  Measured.Status = Value->Estimated ? QuantityStatus::Estimated : QuantityStatus::Experimental;
  const std::string_view UncertaintyField = FieldOf(Line, Place.Uncertainty);
  if (UncertaintyField.empty()) return Measured;
  const auto Uncertainty = ReadTableNumber(UncertaintyField);
  if (!Uncertainty) return DamagedField{Names.Uncertainty, std::string(UncertaintyField)};
  Measured.Uncertainty = Uncertainty->Value * Scale;
  return Measured;
}

DecodedQuantities DecodeQuantities(std::string_view Line, std::int16_t RecordA) {
  // The layout is taken from the line itself.
  return DecodeQuantities(Line, RecordA, LayoutOf(Line));
}

DecodedQuantities DecodeQuantities(std::string_view Line, std::int16_t RecordA,
                                   const RecordLayout& Layout) {
  NuclideQuantities Q;
  Q.Symbol = Latin1ToUtf8(FieldOf(Line, SymbolColumns));

  // Once Damaged is set, every later Set returns at once, so the first damaged field in reading
  // order is the one reported. Overflow is only collected here, and a damaged field wins over it.
  std::optional<DamagedField> Damaged;
  bool Overflowed = false;
  const auto Set = [&](QuantitySlot Slot, MeasuredColumns Place, FieldNames Names, double Scale,
                       bool NotCalculableAllowed = false) {
    if (Damaged) return;
    auto Read = ReadMeasured(Line, Place, Names, Scale, NotCalculableAllowed);
    if (auto* Field = std::get_if<DamagedField>(&Read)) {
      Damaged = std::move(*Field);
      return;
    }
    const auto& Measured = std::get<MeasuredValue>(Read);
    Overflowed = Overflowed || !IsFinite(Measured);
    Q.Value[Slot] = Measured.Value;
    Q.Status[Slot] = Measured.Status;
    Q.Uncertainty[Slot] = Measured.Uncertainty;
  };
  Set(MassExcess, Layout.MassExcess, MassExcessNames, KeVToMeV);
  // In that layout the same columns hold the total, so they are read into the BindingTotal slot.
  if (Layout.TotalBinding)
    Set(BindingTotal, Layout.BindingPerNucleon, TotalBindingNames, KeVToMeV);
  else
    Set(BindingPerNucleon, Layout.BindingPerNucleon, PerNucleonNames, KeVToMeV);
  // Only the beta-decay energy may be "*".
  Set(BetaDecay, Layout.BetaDecay, BetaDecayNames, KeVToMeV, true);
  const std::string_view UnitsField = FieldOf(Line, Layout.AtomicMassUnits);
  const auto Units = ReadTableNumber(UnitsField);
  // The whole units are named "atomic mass" when they are damaged. They are checked before the
  // micro part, which Set then skips.
  if (!Damaged && !Units) Damaged = DamagedField{AtomicMassNames.Value, std::string(UnitsField)};
  Set(AtomicMass, Layout.AtomicMassMicro, AtomicMassNames, MicroUToU);
  // CutAtomicMass may still name a damaged field, which is reported like any other.
  if (!Damaged) Damaged = CutAtomicMass(Line, Layout);
  if (Damaged) return *std::move(Damaged);

  // Units is known to be set here: had it failed, Damaged would have been set and the function
  // would already have returned.
  const auto WholeUnits = ToInt16Rounded(Units->Value);
  if (Overflowed || std::holds_alternative<FailureReport>(WholeUnits)) return OverflowFailure();
  Q.Value[AtomicMass] += std::get<std::int16_t>(WholeUnits);
  // The derived slot is filled only after the overflow check, from the record's A, not from
  // anything on the line.
  if (Layout.TotalBinding)
    PerNucleonFromTotal(Q, RecordA, DecimalsOf(FieldOf(Line, Layout.BindingPerNucleon.Value)));
  else
    TotalFromPerNucleon(Q, RecordA);
  // The derived binding energies and the summed atomic mass are checked again, because multiplying
  // by A or adding the whole units can overflow even when each field read was finite.
  if (!std::isfinite(Q.Value[BindingPerNucleon]) ||
      !std::isfinite(Q.Uncertainty[BindingPerNucleon].value_or(0)) ||
      !std::isfinite(Q.Value[BindingTotal]) ||
      !std::isfinite(Q.Uncertainty[BindingTotal].value_or(0)) ||
      !std::isfinite(Q.Value[AtomicMass]))
    return OverflowFailure();
  return Q;
}

std::string QuantityDisplayText(const NuclideQuantities& Quantities, QuantitySlot Slot) {
  // A value that is not calculable is shown as text, and its stored 0 is never shown.
  if (Quantities.Status[Slot] == QuantityStatus::NotCalculable)
    return std::string(NotCalculableText);
  return QuantityText(Quantities.Value[Slot]);
}

std::string_view QuantityUnit(QuantitySlot Slot) {
  // Every slot other than AtomicMass is an energy.
  return Slot == AtomicMass ? "u" : "MeV";
}

std::optional<std::string> UncertaintyDisplayText(const NuclideQuantities& Quantities,
                                                  QuantitySlot Slot) {
  // Empty uncertainty fields and values that are not calculable both have no uncertainty, so they
  // show none.
  if (!Quantities.Uncertainty[Slot]) return std::nullopt;
  return QuantityText(*Quantities.Uncertainty[Slot]);
}

}  // namespace velkora
