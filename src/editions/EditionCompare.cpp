// SPDX-License-Identifier: MIT
#include "editions/EditionCompare.h"

#include <algorithm>
#include <cstdlib>

#include "numeric/NumericText.h"

namespace velkora {
namespace {

// Beyond these an int64 could overflow once two numbers are brought to the same decimals.
constexpr int MaxDigits = 18;
constexpr int MicroUPerU = 6;  // decimal places from u to µu
// The changes in standard deviations are given to tenths.
constexpr int SigmaDecimals = 1;

// Callers always pass Decimals at least Number's own, so the exponent here is never negative.
std::int64_t PowerOfTen(int Exponent) {
  std::int64_t Power = 1;
  for (int I = 0; I < Exponent; ++I) Power *= 10;
  return Power;
}

// Number with Decimals decimal places, its value unchanged.
std::int64_t ScaledTo(Decimal Number, int Decimals) {
  return Number.Scaled * PowerOfTen(Decimals - Number.Decimals);
}

// A table read only in part adds its cut-short problem, tagged with the edition it belongs to.
void AddCutShort(const Edition& Of, const std::optional<TableProblem>& Cut,
                 std::vector<EditionProblem>& Problems) {
  if (Cut) Problems.push_back({&Of, *Cut});
}

// The later change in its uncertainty, rounded half away from zero to tenths.
std::optional<Decimal> SigmasOf(Decimal Change, Decimal Uncertainty) {
  // Both numbers are brought to the same decimals, so the ratio below compares like units.
  const int Decimals = std::max(Change.Decimals, Uncertainty.Decimals);
  const std::int64_t By = ScaledTo(Uncertainty, Decimals);
  // Zero uncertainty gives none rather than a division by zero.
  if (By <= 0) return std::nullopt;
  const std::int64_t Moved = ScaledTo(Change, Decimals);
  // This is floor(10·|Moved|/By + ½) in integers: Moved 3 and By 8 give (60 + 8) / 16 = 4, so
  // 0.4σ. Rounding the magnitude and putting the sign back afterwards keeps −0.35 and 0.35
  // symmetric.
  const std::int64_t Tenths = (2 * PowerOfTen(SigmaDecimals) * std::llabs(Moved) + By) / (2 * By);
  return Decimal{Moved < 0 ? -Tenths : Tenths, SigmaDecimals};
}

}  // namespace

ShippedSets ReadShippedEditions(FileInput& Files) {
  ShippedSets Sets;
  Sets.Editions.reserve(ShippedEditions.size());
  // The editions are read in ShippedEditions' order. Every problem of a set goes into
  // Sets.Problems with its edition.
  for (const Edition& Of : ShippedEditions) {
    ShippedSet& Read =
        Sets.Editions.emplace_back(ShippedSet{&Of, ReadTableSet(Files, EditionSources(Files, Of))});
    for (const TableProblem& Problem : Read.Set.Problems) Sets.Problems.push_back({&Of, Problem});
    if (Read.Set.Masses) AddCutShort(Of, Read.Set.Masses->CutShort(), Sets.Problems);
    for (const auto& Table : Read.Set.Reactions)
      if (Table) AddCutShort(Of, Table->CutShort(), Sets.Problems);
    if (Read.Set.Nubase) AddCutShort(Of, Read.Set.Nubase->CutShort(), Sets.Problems);
  }
  return Sets;
}

std::optional<Decimal> ReadDecimal(std::string_view Text) {
  Text = TrimBlanks(Text);
  Decimal Number;
  bool Negative = false;
  if (!Text.empty() && (Text.front() == '-' || Text.front() == '+')) {
    Negative = Text.front() == '-';
    Text.remove_prefix(1);
  }
  // A trailing "#" is dropped only when it is not the first mark: "12.5#" becomes "12.5", while in
  // "125#" the "#" is the decimal mark and gives 125 with no decimals.
  if (Text.ends_with('#') && Text.find_first_of(".#") + 1 != Text.size()) Text.remove_suffix(1);
  int Digits = 0;
  bool Marked = false;
  for (const char C : Text) {
    if (C == '.' || C == '#') {
      // A second mark, as in "1.2.3" or "12#5.", refuses the text.
      if (Marked) return std::nullopt;
      Marked = true;
      continue;
    }
    // Leading zeros count too; 18 digits stay below 10^18, well within int64.
    if (C < '0' || C > '9' || ++Digits > MaxDigits) return std::nullopt;
    Number.Scaled = Number.Scaled * 10 + (C - '0');
    if (Marked) ++Number.Decimals;
  }
  // Text with no digits at all, such as "", "-" or ".", reads as none.
  if (Digits == 0) return std::nullopt;
  if (Negative) Number.Scaled = -Number.Scaled;
  return Number;
}

std::string DecimalText(Decimal Number) {
  std::string Digits = std::to_string(std::llabs(Number.Scaled));
  const auto Decimals = static_cast<std::size_t>(Number.Decimals);
  // Zeros are padded so that a digit stands before the mark: Scaled −80 with 3 decimals goes "80"
  // → "0080" → "0.080" → "-0.080".
  if (Digits.size() <= Decimals) Digits.insert(0, Decimals + 1 - Digits.size(), '0');
  if (Decimals > 0) Digits.insert(Digits.size() - Decimals, 1, '.');
  return (Number.Scaled < 0 ? "-" : "") + Digits;
}

Decimal Difference(Decimal Later, Decimal Earlier) {
  const int Decimals = std::max(Later.Decimals, Earlier.Decimals);
  return {ScaledTo(Later, Decimals) - ScaledTo(Earlier, Decimals), Decimals};
}

std::optional<MicroMass> MicroMassOf(std::string_view Line) {
  const RecordLayout& Layout = LayoutOf(Line);
  const std::string_view Units = TrimBlanks(ColumnText(Line, Layout.AtomicMassUnits));
  const std::string_view Micro = TrimBlanks(ColumnText(Line, Layout.AtomicMassMicro.Value));
  const std::string_view Spread = TrimBlanks(ColumnText(Line, Layout.AtomicMassMicro.Uncertainty));
  const auto Whole = ReadDecimal(Units);
  const auto Part = ReadDecimal(Micro);
  const auto Uncertainty = ReadDecimal(Spread);
  if (!Whole || Whole->Decimals != 0 || !Part || !Uncertainty) return std::nullopt;
  MicroMass Mass;
  // The whole-u field must have no decimals. Scaling it by 10^(6 + Part's decimals) lines it up
  // with the µu digits: "55" and "934935.537" give 55·10^9 + 934935537 = 55934935537 with 3
  // decimals, that is 55934935.537 µu.
  Mass.Value = {Whole->Scaled * PowerOfTen(MicroUPerU + Part->Decimals) + Part->Scaled,
                Part->Decimals};
  Mass.Uncertainty = *Uncertainty;
  Mass.Estimated = Micro.find('#') != std::string_view::npos;
  Mass.Text = std::string(Units) + " " + std::string(Micro);
  Mass.UncertaintyText = std::string(Spread);
  return Mass;
}

std::vector<EditionValues> CompareEditions(const ShippedSets& Sets, NuclideKey Key) {
  std::vector<EditionValues> Compared;
  // The reserve equals the number of editions, so emplace_back never reallocates and Before stays
  // valid.
  Compared.reserve(Sets.Editions.size());  // Before points into it
  const EditionValues* Before = nullptr;
  for (const ShippedSet& Read : Sets.Editions) {
    EditionValues& Values = Compared.emplace_back();
    Values.Of = Read.Of;
    if (!Read.Set.Masses) {
      Values.What = EditionValues::Kind::Problem;
      if (const TableProblem* Problem = Read.Set.ProblemOf(Read.Set.Sources.Masses))
        Values.Problem = *Problem;
      continue;
    }
    TabledMasses Masses = MassesOf(Read.Set, Key);
    if (Masses.Problem) {
      Values.What = EditionValues::Kind::Problem;
      Values.Problem = std::move(Masses.Problem);
      continue;
    }
    // The edition keeps the default Kind::Absent. Before is not moved, so the next change is
    // measured from the last edition that gives the nuclide.
    if (Masses.Record == nullptr) continue;  // absent
    const auto Mass = MicroMassOf(Masses.Record->Line);
    if (!Mass) {
      Values.What = EditionValues::Kind::Problem;
      Values.Problem = Read.Set.Masses->RecordProblem(*Masses.Record,
                                                      "its atomic mass is not written in decimals");
      continue;
    }
    Values.What = EditionValues::Kind::Given;
    Values.Record = Masses.Record;
    Values.Quantities = std::move(*Masses.Quantities);
    Values.Mass = *Mass;
    // Before is only ever set on a Given edition, so editions with problems are passed over as the
    // earlier value.
    if (Before != nullptr) {
      const Decimal Moved = Difference(Mass->Value, Before->Mass.Value);
      Values.Change = MassChange{Before->Of, Moved, SigmasOf(Moved, Mass->Uncertainty)};
    }
    Before = &Values;
  }
  return Compared;
}

}  // namespace velkora
