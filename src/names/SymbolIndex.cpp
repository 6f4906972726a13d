// SPDX-License-Identifier: MIT
#include "names/SymbolIndex.h"

#include <algorithm>

namespace velkora {
namespace {

// Uses std::ranges::equal, so names of different lengths never match; otherwise each pair of
// characters is compared after AsciiLower.
bool EqualIgnoringCase(std::string_view X, std::string_view Y) {
  return std::ranges::equal(X, Y, [](char P, char Q) { return AsciiLower(P) == AsciiLower(Q); });
}

}  // namespace

// The map's key is std::string, so the view is copied into a string before the case-sensitive
// find.
std::optional<std::int16_t> SymbolIndex::ExactZ(std::string_view Symbol) const {
  const auto Exact = ZBySymbol_.find(std::string(Symbol));
  if (Exact == ZBySymbol_.end()) return std::nullopt;
  return Exact->second;
}

// Scans every known symbol, so the cost grows with the index. Zs is a set, so two symbols that
// differ only in case but share a Z count as one match. Symbols quotes each match in map order,
// joined by ", ".
SymbolIndex::CaseMatches SymbolIndex::IgnoringCase(std::string_view Symbol) const {
  CaseMatches Found;
  for (const auto& [Known, Z] : ZBySymbol_) {
    if (!EqualIgnoringCase(Known, Symbol)) continue;
    Found.Zs.insert(Z);
    Found.Symbols += (Found.Symbols.empty() ? "\"" : ", \"") + Known + "\"";
  }
  return Found;
}

std::string SymbolIndex::Ambiguous(std::string_view Symbol, const CaseMatches& Found) {
  return "ambiguous element symbol \"" + std::string(Symbol) + "\": " + Found.Symbols;
}

// An exact match wins even when other spellings of the symbol match regardless of case. Only a
// case-insensitive match with two or more different Zs is ambiguous.
std::variant<std::int16_t, std::string> SymbolIndex::ZOfSymbol(const std::string& Symbol) const {
  if (const auto Exact = ExactZ(Symbol)) return *Exact;
  const CaseMatches Found = IgnoringCase(Symbol);
  if (Found.Zs.size() == 1) return *Found.Zs.begin();
  if (Found.Zs.empty()) return "unknown element symbol \"" + Symbol + "\"";
  return Ambiguous(Symbol, Found);
}

std::variant<std::pair<std::int16_t, std::string>, std::string> SymbolIndex::ZAndState(
    const std::string& Symbol) const {
  using Named = std::pair<std::int16_t, std::string>;
  // A single character is never split, so a one-letter symbol is only ever read whole.
  const bool Lettered = Symbol.size() > 1 && IsStateLetter(AsciiLower(Symbol.front()));
  // When no letter is split off, Rest is empty and is never looked up.
  const std::string_view Rest = std::string_view(Symbol).substr(Lettered ? 1 : Symbol.size());
  const std::string Letter(1, AsciiLower(Symbol.front()));
  if (const auto Exact = ExactZ(Symbol)) return Named{*Exact, ""};
  // The exact split is tried only when the letter as typed passes IsStateLetter, while Lettered
  // tests its lowercase form. The case-insensitive split below takes the remaining names.
  if (Lettered && IsStateLetter(Symbol.front()))
    if (const auto Exact = ExactZ(Rest)) return Named{*Exact, Letter};
  // The whole name is matched regardless of case before any split. An ambiguous whole name is
  // reported at once, without trying the split.
  const CaseMatches Whole = IgnoringCase(Symbol);
  if (Whole.Zs.size() == 1) return Named{*Whole.Zs.begin(), ""};
  if (Whole.Zs.size() > 1) return Ambiguous(Symbol, Whole);
  if (Lettered) {
    const CaseMatches AfterLetter = IgnoringCase(Rest);
    if (AfterLetter.Zs.size() == 1) return Named{*AfterLetter.Zs.begin(), Letter};
    if (AfterLetter.Zs.size() > 1) return Ambiguous(Rest, AfterLetter);
  }
  return "unknown element symbol \"" + Symbol + "\"";
}

// ZAndA passes through without a lookup. When the query already carries a state or an isomer, the
// symbol is never split, and the isomer's state is used even if a state letter is present too.
std::variant<NamedKey, std::string> SymbolIndex::Resolve(const ParsedQuery& Query) const {
  if (const auto* Numbers = std::get_if<ZAndA>(&Query)) return NamedKey{Numbers->Z, Numbers->A, ""};
  if (const auto* None = std::get_if<NoNuclide>(&Query)) return None->Reason;
  const auto& Named = std::get<SymbolAndA>(Query);
  if (Named.State || Named.Isomer) {
    const auto Z = ZOfSymbol(Named.Symbol);
    if (const auto* Reason = std::get_if<std::string>(&Z)) return *Reason;
    return NamedKey{std::get<std::int16_t>(Z), Named.A,
                    Named.Isomer ? IsomerState(*Named.Isomer) : std::string(1, *Named.State)};
  }
  const auto Z = ZAndState(Named.Symbol);
  if (const auto* Reason = std::get_if<std::string>(&Z)) return *Reason;
  const auto& [ZNumber, Letter] = std::get<std::pair<std::int16_t, std::string>>(Z);
  return NamedKey{ZNumber, Named.A, Letter};
}

}  // namespace velkora
