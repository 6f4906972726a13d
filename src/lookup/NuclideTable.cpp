// SPDX-License-Identifier: MIT
#include "lookup/NuclideTable.h"

#include "names/NuclideNames.h"
#include "quantities/Elements.h"

namespace velkora {

// Z and A are set even when the lookup fails, so a NotFound answer still names the nuclide asked
// for; only the table's Find decides between Found and NotFound.
Answer NuclideIndex::ByNumbers(std::int16_t Z, std::int16_t A) const {
  Answer Result;
  Result.Z = Z;
  Result.A = A;
  Result.Record = Masses_.Find({Z, A});
  Result.What = Result.Record == nullptr ? Answer::Kind::NotFound : Answer::Kind::Found;
  return Result;
}

Answer NuclideIndex::Resolve(const NamedKey& Key) const {
  Answer Found = ByNumbers(Key.Z, Key.A);
  // The lookup only ever asks for the ground state; the state named is copied on unchecked, so
  // "99mTc" is Found whenever ⁹⁹Tc's ground state is in the table.
  Found.State = Key.State;
  return Found;
}

Answer NuclideIndex::Resolve(std::string_view Text) const {
  const auto Named = ReadNuclideName(Text);
  // A refused name keeps Kind's default NoNuclide and carries only the parser's reason; Z and A
  // stay zero.
  if (const auto* Refused = std::get_if<NoNuclide>(&Named)) return {.Reason = Refused->Reason};
  return Resolve(std::get<NamedKey>(Named));
}

std::string IupacSymbol(const NuclideRecord& Record) {
  const auto Symbol = ElementSymbol(Record.Z);
  // Beyond the elements ElementSymbol knows, the record's own spelling is the only symbol there
  // is.
  return Symbol ? std::string(*Symbol) : Record.Symbol;
}

}  // namespace velkora
