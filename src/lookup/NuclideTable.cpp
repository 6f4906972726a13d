// SPDX-License-Identifier: MIT
#include "lookup/NuclideTable.h"

#include "masstable/MassTable.h"
#include "numeric/NumericText.h"

namespace velkora {

NuclideIndex::NuclideIndex(const std::vector<NuclideRecord>& Records) {
  // The first record of a key or a symbol in table order wins, as in the window's search.
  for (const NuclideRecord& Record : Records) {
    ByKey_.try_emplace({Record.Z, Record.A}, &Record);
    Symbols_.Add(Record.Symbol, Record.Z);
  }
}

Answer NuclideIndex::ByNumbers(std::int16_t Z, std::int16_t A) const {
  Answer Result;
  Result.Z = Z;
  Result.A = A;
  const auto Found = ByKey_.find({Z, A});
  Result.What = Found == ByKey_.end() ? Answer::Kind::NotFound : Answer::Kind::Found;
  if (Found != ByKey_.end()) Result.Record = Found->second;
  return Result;
}

Answer NuclideIndex::Resolve(const ParsedQuery& Query) const {
  const auto Named = Symbols_.Resolve(Query);
  if (const auto* Reason = std::get_if<std::string>(&Named)) return {.Reason = *Reason};
  const auto& Key = std::get<NamedKey>(Named);
  Answer Found = ByNumbers(Key.Z, Key.A);
  Found.State = Key.State;
  return Found;
}

}  // namespace velkora
