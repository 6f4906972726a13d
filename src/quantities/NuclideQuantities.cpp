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

}  // namespace

OrFailure<NuclideQuantities> DecodeQuantities(std::string_view Line, std::int16_t RecordA) {
  const RecordLayout& Columns = LayoutOf(Line);
  NuclideQuantities Q;
  Q.Symbol = Latin1ToUtf8(TrimBlanks(ColumnText(Line, SymbolColumns)));

  const auto SetScaled = [&Q](QuantitySlot Slot, MarkedValue Marked) {
    Q.Value[Slot] = Marked.Number * KeVToMeV;
    Q.Status[Slot] = Marked.Status;
  };
  SetScaled(MassExcess, ReadMarked(TrimBlanks(ColumnText(Line, Columns.MassExcess))));
  SetScaled(BindingPerNucleon, ReadMarked(TrimBlanks(ColumnText(Line, Columns.BindingPerNucleon))));
  Q.Value[BindingTotal] = static_cast<double>(RecordA) * Q.Value[BindingPerNucleon];
  Q.Status[BindingTotal] = Q.Status[BindingPerNucleon];

  const std::string_view BetaField = TrimBlanks(ColumnText(Line, Columns.BetaDecay));
  if (BetaField == "*") {
    Q.Value[BetaDecay] = 0;
    Q.Status[BetaDecay] = QuantityStatus::NotCalculable;
  } else {
    SetScaled(BetaDecay, ReadMarked(BetaField));
  }

  const auto Units = ToInt16Rounded(NumericPrefixValue(ColumnText(Line, Columns.AtomicMassUnits)));
  if (const auto* Failure = std::get_if<FailureReport>(&Units)) return *Failure;
  const MarkedValue Micro = ReadMarked(TrimBlanks(ColumnText(Line, Columns.AtomicMassMicro)));
  Q.Value[AtomicMass] = Micro.Number * MicroUToU + std::get<std::int16_t>(Units);
  Q.Status[AtomicMass] = Micro.Status;

  for (const double Value : Q.Value)
    if (!std::isfinite(Value)) return OverflowFailure();
  return Q;
}

std::string QuantityDisplayText(const NuclideQuantities& Quantities, QuantitySlot Slot) {
  if (Quantities.Status[Slot] == QuantityStatus::NotCalculable) return "Not Calculable";
  return QuantityText(Quantities.Value[Slot]);
}

}  // namespace velkora
