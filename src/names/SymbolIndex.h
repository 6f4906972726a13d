// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "names/Query.h"

namespace velkora {

// The Z, A and state a query names; State is NUBASE's letter, or an isomer's number beyond
// them ("m3"); empty: the ground state.
struct NamedKey {
  std::int16_t Z = 0, A = 0;
  std::string State;
  friend bool operator==(const NamedKey&, const NamedKey&) = default;
};

// Element symbols and their Zs, and how a parsed query's symbol is read with them.
class SymbolIndex {
 public:
  // The first Z given for a symbol stays.
  void Add(const std::string& Symbol, std::int16_t Z) { ZBySymbol_.try_emplace(Symbol, Z); }

  // A name is read as the symbol typed, then as a state letter and the symbol typed ("16mN"),
  // then as either regardless of case: "1n" stays the neutron; "178m2Hf" names NUBASE's "n".
  // Else the reason the query names no nuclide.
  std::variant<NamedKey, std::string> Resolve(const ParsedQuery& Query) const;

 private:
  // Z of the symbol as typed, else of the one symbol that matches regardless of case.
  std::variant<std::int16_t, std::string> ZOfSymbol(const std::string& Symbol) const;
  // Z of the symbol typed, then of a state letter and the symbol typed, then of either
  // regardless of case; with the letter where one was split off.
  std::variant<std::pair<std::int16_t, std::string>, std::string> ZAndState(
      const std::string& Symbol) const;
  std::optional<std::int16_t> ExactZ(std::string_view Symbol) const;

  // The symbols that match regardless of case, and their Zs.
  struct CaseMatches {
    std::set<std::int16_t> Zs;
    std::string Symbols;  // "\"AB\", \"Ab\""
  };
  CaseMatches IgnoringCase(std::string_view Symbol) const;
  static std::string Ambiguous(std::string_view Symbol, const CaseMatches& Found);

  std::map<std::string, std::int16_t> ZBySymbol_;
};

}  // namespace velkora
