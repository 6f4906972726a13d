// SPDX-License-Identifier: MIT
#include "quantities/ReactionEnergies.h"

#include "quantities/Elements.h"

namespace velkora {

ReactionPart PartOf(TableKind Kind) {
  // Every kind other than ReactionPart1 maps to the second part.
  return Kind == TableKind::ReactionPart1 ? ReactionPart::First : ReactionPart::Second;
}

TableKind KindOf(ReactionPart Part) {
  return Part == ReactionPart::First ? TableKind::ReactionPart1 : TableKind::ReactionPart2;
}

DecodedReactions DecodeReactionRecord(std::string_view Line, ReactionPart Part) {
  return DecodeReactionRecord(Line, Part, ReactionLayoutOf(Line));
}

DecodedReactions DecodeReactionRecord(std::string_view Line, ReactionPart Part,
                                      const ReactionLayout& Layout) {
  // Slots gives, for each column of this part, the energy it holds, so the columns index the
  // layout while the labels come from that energy.
  const auto Slots = SlotsOf(Part);
  ReactionValues Values;
  bool Overflowed = false;
  for (std::size_t Column = 0; Column < ReactionColumnCount; ++Column) {
    const ReactionEnergy& Energy = ReactionEnergies[Slots[Column]];
    auto Read =
        ReadMeasured(Line, Layout[Column], {Energy.Label, Energy.UncertaintyLabel}, KeVToMeV, true);
    // The first damaged column is returned at once. Overflow is judged only after all six columns
    // have been read.
    if (auto* Damaged = std::get_if<DamagedField>(&Read)) return std::move(*Damaged);
    Values[Column] = std::get<MeasuredValue>(Read);
    Overflowed = Overflowed || !IsFinite(Values[Column]);
  }
  if (Overflowed) return OverflowFailure();
  return Values;
}

std::optional<std::string> ReactionProcess(ReactionSlot Slot, NuclideKey Nuclide) {
  const ReactionEnergy& Energy = ReactionEnergies[Slot];
  const auto Name = RaisedNameOfZ(Nuclide.Z, Nuclide.A);
  // The product adds the slot's offsets: ⁵⁶Fe with S(2p)'s -2, -2 gives Z 24, A 54, so ⁵⁴Cr.
  const auto Product = RaisedNameOfZ(Nuclide.Z + Energy.ProductZ, Nuclide.A + Energy.ProductA);
  if (!Name || !Product) return std::nullopt;
  const std::string Particles(Energy.Particles);
  // A reaction gives "⁵⁶Fe(n,α)⁵³Cr", and a decay gives "⁵⁶Fe → ⁵⁵Fe + n".
  if (Energy.Form == ProcessForm::Reaction) return *Name + "(" + Particles + ")" + *Product;
  return *Name + " → " + *Product + " + " + Particles;
}

}  // namespace velkora
