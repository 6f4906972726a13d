// SPDX-License-Identifier: MIT
#include "masstable/TableKinds.h"

#include <array>
#include <vector>

#include "numeric/Characters.h"

namespace velkora {
namespace {

struct KindName {
  TableKind Kind;
  std::string_view What;    // "part 2 of the reaction energies (S(n), S(p), …)"
  std::string_view AsWhat;  // "part 2"
};

constexpr KindName KindNames[] = {
    {TableKind::MassTable, "a mass table (mass excess, binding energy, …)", "the mass table"},
    {TableKind::ReactionPart1, "part 1 of the reaction energies (S(2n), S(2p), …)", "part 1"},
    {TableKind::ReactionPart2, "part 2 of the reaction energies (S(n), S(p), …)", "part 2"},
    {TableKind::Nubase, "a NUBASE table (half-lives, spins, decay modes, …)", "the NUBASE table"},
    {TableKind::ThirdReactions,
     "the 1993 edition's third table of reaction energies (S(n), S(p), Q(B-), Dnn, …)",
     "a table of reaction energies"},
};

const KindName& NameOf(TableKind Kind) {
  for (const KindName& Name : KindNames)
    if (Name.Kind == Kind) return Name;
  return KindNames[0];
}

using Captions = std::array<std::string_view, 6>;

struct CaptionedKind {
  TableKind Kind;
  Captions Names;  // blanks removed, α written "a" as the later editions write it
};

constexpr CaptionedKind CaptionedKinds[] = {
    {TableKind::ReactionPart1, {"S(2n)", "S(2p)", "Q(a)", "Q(2B-)", "Q(ep)", "Q(B-n)"}},
    {TableKind::ReactionPart2, {"S(n)", "S(p)", "Q(4B-)", "Q(d,a)", "Q(p,a)", "Q(n,a)"}},
    {TableKind::ThirdReactions, {"S(n)", "S(p)", "Q(B-)", "Dnn", "Dpp", "Dnp"}},
};

// A caption without its blanks, "4He" (as 1983 writes α) as "a".
std::string Normalised(std::string_view Caption) {
  std::string Text;
  for (const char C : Caption)
    if (C != ' ') Text += C;
  for (std::size_t At; (At = Text.find("4He")) != std::string::npos;) Text.replace(At, 3, "a");
  return Text;
}

// The captions of the line: "S(...)" and "Q(...)", blanks allowed inside the parentheses, and
// the words "Dnn", "Dpp", "Dnp". Asked of every header line: it jumps from one "(" or "D" to the
// next.
std::vector<std::string> CaptionsIn(std::string_view Line) {
  constexpr std::size_t None = std::string_view::npos;
  std::vector<std::string> Found;
  // The next "(" after At, the next "D" from At.
  std::size_t Open = Line.find('(', 1), WordAt = Line.find('D');
  for (std::size_t At = 0; At < Line.size();) {
    if (Open != None && Open < At + 1) Open = Line.find('(', At + 1);
    if (WordAt != None && WordAt < At) WordAt = Line.find('D', At);
    const std::size_t EnergyAt = Open == None ? None : Open - 1;
    if (EnergyAt == None && WordAt == None) break;
    if (EnergyAt < WordAt) {
      At = EnergyAt + 1;
      const bool Energy = (Line[EnergyAt] == 'S' || Line[EnergyAt] == 'Q') &&
                          (EnergyAt == 0 || Line[EnergyAt - 1] == ' ');
      if (!Energy) continue;
      const std::size_t Close = Line.find(')', EnergyAt);
      if (Close == std::string_view::npos) break;
      Found.push_back(Normalised(Line.substr(EnergyAt, Close - EnergyAt + 1)));
      At = Close + 1;
      continue;
    }
    At = WordAt + 1;
    const std::string_view Word = Line.substr(WordAt, 3);
    const bool Alone = (WordAt == 0 || Line[WordAt - 1] == ' ') &&
                       (WordAt + 3 >= Line.size() || Line[WordAt + 3] == ' ');
    if (Alone && (Word == "Dnn" || Word == "Dpp" || Word == "Dnp")) Found.emplace_back(Word);
  }
  return Found;
}

}  // namespace

std::optional<TableKind> KindOfCaptions(std::string_view Line) {
  // Every edition's mass table heads its columns so, and no other file does.
  if (Line.find("MASS EXCESS") != std::string_view::npos &&
      Line.find("ATOMIC MASS") != std::string_view::npos)
    return TableKind::MassTable;
  const std::vector<std::string> Found = CaptionsIn(Line);
  for (const CaptionedKind& Kind : CaptionedKinds)
    if (std::equal(Found.begin(), Found.end(), Kind.Names.begin(), Kind.Names.end()))
      return Kind.Kind;
  return std::nullopt;
}

bool HasNubaseShape(std::string_view Line) {
  // Asked of every line of a NUBASE file: each column tested in place.
  return Line.size() >= 8 && IsDigit(Line[0]) && IsDigit(Line[1]) && IsDigit(Line[2]) &&
         Line[3] == ' ' && IsDigit(Line[4]) && IsDigit(Line[5]) && IsDigit(Line[6]) &&
         IsDigit(Line[7]);
}

FailureReport WrongKind(TableKind Found, TableKind Wanted) {
  return {WrongKindNumber, "this is " + std::string(NameOf(Found).What) + ", given as " +
                               std::string(NameOf(Wanted).AsWhat)};
}

FailureReport NotATable() {
  return FailureOf(NotATableNumber);
}

FailureReport AOrder::Broken(std::int16_t A, std::size_t LineNumber) const {
  return {OutOfOrderNumber, "line " + std::to_string(LineNumber) + ": A = " + std::to_string(A) +
                                " after A = " + std::to_string(Last_) + ": records out of order"};
}

}  // namespace velkora
