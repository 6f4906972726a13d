// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cmath>

#include "nubase/NubaseValues.h"
#include "numeric/Characters.h"
#include "numeric/NumericText.h"
#include "numeric/TableNumber.h"

namespace velkora {
namespace {

// Entries of this mode become NubaseDecays::Abundance, and MainBranch never picks them.
constexpr std::string_view AbundanceMode = "IS";
constexpr char Separator = ';';
constexpr std::string_view UnknownMark = "?";

bool IsAlphanumeric(char C) {
  return IsDigit(C) || IsLetter(C);
}

// Modes join particles and decays with signs: "B-n", "EC+B+", "24Ne+26Ne".
bool IsModeCharacter(char C) {
  return IsAlphanumeric(C) || C == '+' || C == '-';
}

// An empty text is not digits, so "1." and ".5" fail IsDecimal.
bool IsDigits(std::string_view Text) {
  return !Text.empty() && std::all_of(Text.begin(), Text.end(), IsDigit);
}

// "1.9": digits on both sides of one full stop.
bool IsDecimal(std::string_view Text) {
  // Only the first full stop splits the text, so "1.2.3" leaves "2.3" after it and is not a
  // decimal.
  const std::size_t Point = Text.find('.');
  return Point != std::string_view::npos && IsDigits(Text.substr(0, Point)) &&
         IsDigits(Text.substr(Point + 1));
}

bool HasExponent(std::string_view Number) {
  return Number.find_first_of("eE") != std::string_view::npos;
}

// " ?", "=?", "= ?": the mode was seen, its intensity not measured.
bool IsUnknown(std::string_view Rest) {
  // A '?' directly after the mode ("B-?") passes neither test, so RelationOf is asked next and
  // rejects it.
  if (Rest.starts_with('='))
    Rest.remove_prefix(1);
  else if (!Rest.starts_with(' '))
    return false;
  return TrimBlanks(Rest) == UnknownMark;
}

std::optional<TableNumber> FiniteNumber(std::string_view Text) {
  auto Number = ReadTableNumber(Text);
  if (Number && !std::isfinite(Number->Value)) Number.reset();
  return Number;
}

// "0.0037 6", "10.4 1.9", "100#": the number after the relation and its uncertainty, if any.
std::optional<NubaseIntensity> ReadIntensity(std::string_view Text) {
  // The number ends at the first blank, or at the end of the text when there is none. For "0.0037
  // 6", the text is "0.0037" and the uncertainty "6", placed as "0.0006".
  const std::size_t NumberEnd = std::min(Text.find(' '), Text.size());
  NubaseIntensity Intensity;
  Intensity.Text = Text.substr(0, NumberEnd);
  const auto Number = FiniteNumber(Intensity.Text);
  if (!Number) return std::nullopt;
  Intensity.Value = Number->Value;
  Intensity.Estimated = Number->Estimated;
  const std::string_view Uncertainty = TrimBlanks(Text.substr(NumberEnd));
  if (Uncertainty.empty()) return Intensity;
  if (IsDigits(Uncertainty)) {
    Intensity.UncertaintyText = PlacedUncertainty(Intensity.Text, Uncertainty);
  } else if (IsDecimal(Uncertainty) && !HasExponent(Intensity.Text)) {
    Intensity.UncertaintyText = Uncertainty;  // printed in the intensity's unit already
  } else {
    return std::nullopt;
  }
  const auto Placed = FiniteNumber(Intensity.UncertaintyText);
  if (!Placed) return std::nullopt;
  Intensity.Uncertainty = Placed->Value;
  return Intensity;
}

// What follows the mode; false if it is outside the grammar.
bool ReadRelation(std::string_view Rest, NubaseBranch& Branch) {
  // A mode with nothing after it, such as "B-", is outside the grammar.
  if (Rest.empty()) return false;
  if (IsUnknown(Rest)) {
    Branch.Relation = NubaseRelation::Unknown;
    return true;
  }
  const auto Relation = RelationOf(Rest.front());
  if (!Relation) return false;
  Branch.Relation = *Relation;
  Branch.Intensity = ReadIntensity(Rest.substr(1));
  return Branch.Intensity.has_value();
}

}  // namespace

// A trailing '#' is dropped and the exponent is put back after the mantissa. For "1.5e-3" and "2",
// there is one place, so "2" is padded to "02", becomes "0.2" and then "0.2e-3". For "100#" and
// "5", there are no places and the result is "5".
std::string PlacedUncertainty(std::string_view Number, std::string_view Digits) {
  if (Number.ends_with('#')) Number.remove_suffix(1);
  const std::size_t ExponentAt = std::min(Number.find_first_of("eE"), Number.size());
  const std::string_view Mantissa = Number.substr(0, ExponentAt);
  const std::size_t Point = Mantissa.find_first_of(".#");
  const std::size_t Places = Point == std::string_view::npos ? 0 : Mantissa.size() - Point - 1;
  std::string Placed(Digits);
  // Pads with zeros so that at least one digit stands before the point.
  if (Placed.size() < Places + 1) Placed.insert(0, Places + 1 - Placed.size(), '0');
  if (Places > 0) Placed.insert(Placed.size() - Places, 1, '.');
  while (Placed.size() > 1 && Placed[0] == '0' && IsDigit(Placed[1])) Placed.erase(0, 1);
  return Placed.append(Number.substr(ExponentAt));
}

NubaseBranch ReadBranch(std::string_view Entry) {
  const std::string_view Text = TrimBlanks(Entry);
  NubaseBranch Branch;
  Branch.Text = Text;
  // The mode is the longest prefix of mode characters. For "B-=100", the mode is "B-" and the rest
  // "=100".
  const std::size_t ModeEnd = static_cast<std::size_t>(
      std::find_if_not(Text.begin(), Text.end(), IsModeCharacter) - Text.begin());
  Branch.Mode = Text.substr(0, ModeEnd);
  Branch.Understood =
      ModeEnd > 0 && IsAlphanumeric(Text.front()) && ReadRelation(Text.substr(ModeEnd), Branch);
  // An entry that is not understood keeps its Text and Mode but has no intensity.
  if (!Branch.Understood) {
    Branch.Relation = NubaseRelation::Unknown;
    Branch.Intensity.reset();
  }
  return Branch;
}

// Blank entries between separators are skipped. Only the first understood "IS" entry becomes
// Abundance, and any later one is kept as a branch.
NubaseDecays ReadDecays(std::string_view Field) {
  NubaseDecays Decays;
  while (!Field.empty()) {
    const std::size_t End = std::min(Field.find(Separator), Field.size());
    const std::string_view Entry = Field.substr(0, End);
    // The last entry has no separator after it; min stops the prefix removal from going past the
    // end.
    Field.remove_prefix(std::min(End + 1, Field.size()));
    if (TrimBlanks(Entry).empty()) continue;
    NubaseBranch Branch = ReadBranch(Entry);
    if (Branch.Understood && Branch.Mode == AbundanceMode && !Decays.Abundance)
      Decays.Abundance = std::move(Branch);
    else
      Decays.Branches.push_back(std::move(Branch));
  }
  return Decays;
}

// Picks the branch with the largest positive intensity, keeping the first on ties because the
// comparison is strict. When there is none, it falls back to the first branch without an
// intensity; with neither, the result is nullptr.
const NubaseBranch* MainBranch(const std::vector<NubaseBranch>& Branches) {
  const NubaseBranch* Largest = nullptr;
  const NubaseBranch* FirstUnknown = nullptr;
  for (const NubaseBranch& Branch : Branches) {
    if (Branch.Mode.empty() || Branch.Mode == AbundanceMode) continue;
    // "?", or an entry outside the grammar: seen, its intensity not known.
    if (!Branch.Intensity) {
      if (FirstUnknown == nullptr) FirstUnknown = &Branch;
    } else if (Branch.Intensity->Value > 0 &&
               (Largest == nullptr || Branch.Intensity->Value > Largest->Intensity->Value)) {
      Largest = &Branch;
    }
  }
  return Largest != nullptr ? Largest : FirstUnknown;
}

}  // namespace velkora
