// SPDX-License-Identifier: MIT
#include "names/NuclideNames.h"

#include <string>

#include "numeric/NumericText.h"
#include "quantities/Elements.h"

namespace velkora {
namespace {

// Indexes the symbol of every Z from 0 through HeaviestElement, built once below for Resolve to
// look typed symbols up in.
SymbolIndex ElementSymbols() {
  SymbolIndex Symbols;
  for (int Z = 0; Z <= HeaviestElement; ++Z)
    Symbols.Add(std::string(*ElementSymbol(Z)), static_cast<std::int16_t>(Z));
  return Symbols;
}

// "Iron 56" as "Iron-56": the parser takes a hyphen, and blanks only at the ends.
std::string BlanksAsHyphen(std::string_view Text) {
  Text = TrimTyped(Text);
  // A "Z,A" query keeps its blanks, since ParseNumbers trims them around each number.
  if (Text.find(',') != std::string_view::npos) return std::string(Text);
  constexpr std::string_view Blanks = " \t";
  std::string Joined;
  // Each run of blanks becomes one hyphen unless it touches one: "Iron 56" gives "Iron-56", while
  // "Fe - 56" gives "Fe-56".
  for (std::size_t I = 0; I < Text.size();) {
    const std::size_t End = Text.find_first_not_of(Blanks, I);
    if (End == I) {
      Joined += Text[I++];
      continue;
    }
    const bool NextToHyphen = Text[End] == '-' || (!Joined.empty() && Joined.back() == '-');
    if (!NextToHyphen) Joined += '-';
    I = End;
  }
  return Joined;
}

}  // namespace

std::variant<NamedKey, NoNuclide> ReadNuclideName(std::string_view Text) {
  static const SymbolIndex Symbols = ElementSymbols();
  const ParsedQuery Query = ParseQuery(BlanksAsHyphen(Text));
  // An English element name is read before the symbol index; an isomer's number becomes its NUBASE
  // letter, so "m2" becomes "n".
  if (const auto* Named = std::get_if<SymbolAndA>(&Query))
    if (const auto Z = ZOfElementName(Named->Symbol)) {
      std::string State;
      if (Named->Isomer) State = IsomerState(*Named->Isomer);
      if (Named->State) State = std::string(1, *Named->State);
      return NamedKey{static_cast<std::int16_t>(*Z), Named->A, State};
    }
  // Every other query goes to the index, whose reason string, if it gives one, becomes NoNuclide.
  auto Resolved = Symbols.Resolve(Query);
  if (auto* Reason = std::get_if<std::string>(&Resolved)) return NoNuclide{std::move(*Reason)};
  return std::get<NamedKey>(std::move(Resolved));
}

}  // namespace velkora
