// SPDX-License-Identifier: MIT
#include "quantities/NuclideQuantities.h"

#include <cmath>

#include "masstable/MassTable.h"
#include "numeric/NumericText.h"

namespace velkora {
namespace {

constexpr double KeVToMeV = 0.001;
constexpr double MicroUToU = 0.000001;

// The table is ISO-8859-1: every byte is the code point of the same number.
std::string Latin1ToUtf8(std::string_view Text) {
  std::string Utf8;
  for (const char C : Text) {
    const auto Byte = static_cast<unsigned char>(C);
    if (Byte < 0x80) {
      Utf8 += C;
    } else {
      Utf8 += static_cast<char>(0xC0 | (Byte >> 6));
      Utf8 += static_cast<char>(0x80 | (Byte & 0x3F));
    }
  }
  return Utf8;
}

struct MarkedValue {
  double Number;
  QuantityStatus Status;
};

// A trailing "#" marks an estimate; the number stands before it.
MarkedValue ReadMarked(std::string_view Field) {
  if (Field.ends_with('#'))
    return {NumericPrefixValue(Field.substr(0, Field.size() - 1)), QuantityStatus::Estimated};
  return {NumericPrefixValue(Field), QuantityStatus::Experimental};
}

// An uncertainty reads like its value, "#" and all; an empty field gives none.
std::optional<double> ReadUncertainty(std::string_view Field) {
  if (Field.ends_with('#')) Field.remove_suffix(1);
  if (Field.empty()) return std::nullopt;
  return NumericPrefixValue(Field);
}

std::string_view FieldOf(std::string_view Line, Columns Place) {
  return TrimBlanks(ColumnText(Line, Place));
}

}  // namespace

OrFailure<NuclideQuantities> DecodeQuantities(std::string_view Line, std::int16_t RecordA) {
  const RecordLayout& Layout = LayoutOf(Line);
  NuclideQuantities Q;
  Q.Symbol = Latin1ToUtf8(FieldOf(Line, SymbolColumns));

  const auto SetScaled = [&Q, Line](QuantitySlot Slot, MeasuredColumns Place, double Scale) {
    const MarkedValue Marked = ReadMarked(FieldOf(Line, Place.Value));
    Q.Value[Slot] = Marked.Number * Scale;
    Q.Status[Slot] = Marked.Status;
    if (const auto Uncertainty = ReadUncertainty(FieldOf(Line, Place.Uncertainty)))
      Q.Uncertainty[Slot] = *Uncertainty * Scale;
  };
  SetScaled(MassExcess, Layout.MassExcess, KeVToMeV);
  SetScaled(BindingPerNucleon, Layout.BindingPerNucleon, KeVToMeV);
  Q.Value[BindingTotal] = static_cast<double>(RecordA) * Q.Value[BindingPerNucleon];
  Q.Status[BindingTotal] = Q.Status[BindingPerNucleon];
  if (const auto PerNucleon = Q.Uncertainty[BindingPerNucleon])
    Q.Uncertainty[BindingTotal] = static_cast<double>(RecordA) * *PerNucleon;

  if (FieldOf(Line, Layout.BetaDecay.Value) == "*") {
    Q.Value[BetaDecay] = 0;
    Q.Status[BetaDecay] = QuantityStatus::NotCalculable;
  } else {
    SetScaled(BetaDecay, Layout.BetaDecay, KeVToMeV);
  }

  const auto Units = ToInt16Rounded(NumericPrefixValue(ColumnText(Line, Layout.AtomicMassUnits)));
  if (const auto* Failure = std::get_if<FailureReport>(&Units)) return *Failure;
  SetScaled(AtomicMass, Layout.AtomicMassMicro, MicroUToU);
  Q.Value[AtomicMass] += std::get<std::int16_t>(Units);

  for (int Slot = 0; Slot < QuantitySlotCount; ++Slot)
    if (!std::isfinite(Q.Value[Slot]) || !std::isfinite(Q.Uncertainty[Slot].value_or(0)))
      return OverflowFailure();
  return Q;
}

std::string QuantityDisplayText(const NuclideQuantities& Quantities, QuantitySlot Slot) {
  if (Quantities.Status[Slot] == QuantityStatus::NotCalculable) return "Not Calculable";
  return QuantityText(Quantities.Value[Slot]);
}

std::string_view QuantityUnit(QuantitySlot Slot) {
  return Slot == AtomicMass ? "u" : "MeV";
}

std::optional<std::string> UncertaintyDisplayText(const NuclideQuantities& Quantities,
                                                  QuantitySlot Slot) {
  if (!Quantities.Uncertainty[Slot]) return std::nullopt;
  return QuantityText(*Quantities.Uncertainty[Slot]);
}

}  // namespace velkora
