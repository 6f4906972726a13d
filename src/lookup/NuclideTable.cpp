// SPDX-License-Identifier: MIT
#include "lookup/NuclideTable.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>

#include "masstable/MassTable.h"
#include "numeric/NumericText.h"

namespace velkora {
namespace {

char AsciiLower(char C) {
  return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

bool EqualIgnoringCase(std::string_view X, std::string_view Y) {
  return std::ranges::equal(X, Y, [](char P, char Q) { return AsciiLower(P) == AsciiLower(Q); });
}

}  // namespace

NuclideIndex::NuclideIndex(const std::vector<NuclideRecord>& Records) {
  // The first record of a key or a symbol in table order wins, as in the window's search.
  for (const NuclideRecord& Record : Records) {
    ByKey_.try_emplace({Record.Z, Record.A}, &Record);
    ZBySymbol_.try_emplace(Record.Symbol, Record.Z);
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

std::variant<std::int16_t, std::string> NuclideIndex::ZOfSymbol(const std::string& Symbol) const {
  if (const auto Exact = ZBySymbol_.find(Symbol); Exact != ZBySymbol_.end()) return Exact->second;
  std::set<std::int16_t> Zs;
  std::string Matches;
  for (const auto& [Known, Z] : ZBySymbol_) {
    if (!EqualIgnoringCase(Known, Symbol)) continue;
    Zs.insert(Z);
    Matches += (Matches.empty() ? "\"" : ", \"") + Known + "\"";
  }
  if (Zs.size() == 1) return *Zs.begin();
  if (Zs.empty()) return "unknown element symbol \"" + Symbol + "\"";
  return "ambiguous element symbol \"" + Symbol + "\": " + Matches;
}

Answer NuclideIndex::Resolve(const ParsedQuery& Query) const {
  if (const auto* Numbers = std::get_if<ZAndA>(&Query)) return ByNumbers(Numbers->Z, Numbers->A);
  if (const auto* None = std::get_if<NoNuclide>(&Query)) return {.Reason = None->Reason};
  const auto& Named = std::get<SymbolAndA>(Query);
  const auto Z = ZOfSymbol(Named.Symbol);
  if (const auto* Reason = std::get_if<std::string>(&Z)) return {.Reason = *Reason};
  return ByNumbers(std::get<std::int16_t>(Z), Named.A);
}

}  // namespace velkora
