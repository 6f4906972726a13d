// SPDX-License-Identifier: MIT
#include <cmath>

#include "nubase/NubaseValues.h"
#include "numeric/Characters.h"
#include "numeric/NumericText.h"
#include "numeric/TableNumber.h"

namespace velkora {
namespace {

constexpr double SecondsPerDay = 86400;
// A year is taken as 365.2422 days for every year-based unit.
constexpr double SecondsPerYear = 365.2422 * SecondsPerDay;

struct TimeUnit {
  std::string_view Name;
  double Seconds;
};

// Names are matched exactly and case-sensitively, so "m" means minutes while "ms" and "My" are
// separate units.
constexpr TimeUnit TimeUnits[] = {
    {"ys", 1e-24},
    {"zs", 1e-21},
    {"as", 1e-18},
    {"fs", 1e-15},
    {"ps", 1e-12},
    {"ns", 1e-9},
    {"us", 1e-6},
    {"ms", 1e-3},
    {"s", 1},
    {"m", 60},
    {"h", 3600},
    {"d", SecondsPerDay},
    {"y", SecondsPerYear},
    {"ky", 1e3 * SecondsPerYear},
    {"My", 1e6 * SecondsPerYear},
    {"Gy", 1e9 * SecondsPerYear},
    {"Ty", 1e12 * SecondsPerYear},
    {"Py", 1e15 * SecondsPerYear},
    {"Ey", 1e18 * SecondsPerYear},
    {"Zy", 1e21 * SecondsPerYear},
    {"Yy", 1e24 * SecondsPerYear},
};

constexpr std::string_view HalfLifeName = "half-life";
constexpr std::string_view UnitName = "half-life unit";
constexpr std::string_view UncertaintyName = "half-life uncertainty";

constexpr std::string_view StableText = "stbl";
constexpr std::string_view ParticleUnstableText = "p-unst";

// "5", "30#", ">5", "~200", ">1#": a number, with the limit that stands before it.
std::optional<NubaseTime> ReadTimeNumber(std::string_view Text) {
  // For ">5", the relation is Above and the value 5; for "30#", there is no relation and the value
  // is marked estimated.
  NubaseTime Time;
  const auto Limit = Text.empty() ? std::nullopt : RelationOf(Text.front());
  // '=' is not accepted as a half-life limit.
  if (Limit == NubaseRelation::Equal) return std::nullopt;
  if (Limit) {
    Time.Relation = *Limit;
    Text.remove_prefix(1);
  }
  const auto Number = ReadTableNumber(Text);
  if (!Number || !std::isfinite(Number->Value)) return std::nullopt;
  Time.Value = Number->Value;
  Time.Estimated = Number->Estimated;
  return Time;
}

// The time in Unit, in seconds; none for an unknown unit or a length beyond the double range.
std::optional<NubaseTime> InUnit(NubaseTime Time, std::string_view Unit) {
  // An unknown unit gives no seconds, and so does a product that overflows to infinity.
  const auto Seconds = HalfLifeSeconds(Time.Value, Unit);
  if (!Seconds || !std::isfinite(*Seconds)) return std::nullopt;
  Time.Unit = Unit;
  Time.Seconds = *Seconds;
  return Time;
}

// A limit with its own unit, blanks between allowed: ">260ns", "~1Zy", ">45 Py".
std::optional<NubaseTime> ReadTimeLimit(std::string_view Text) {
  // The unit is the run of letters at the end. For ">45 Py", the unit is "Py" and ">45 " is read
  // as the number.
  std::size_t UnitStart = Text.size();
  while (UnitStart > 0 && IsLetter(Text[UnitStart - 1])) --UnitStart;
  const auto Time = ReadTimeNumber(Text.substr(0, UnitStart));
  if (!Time || Time->Relation == NubaseRelation::Equal) return std::nullopt;
  return InUnit(*Time, Text.substr(UnitStart));
}

// Any text other than a blank, "stbl", "p-unst" or "p-unst#" counts as Timed. A Timed text that
// does not read is reported as damage later.
HalfLifeKind KindOf(std::string_view ValueText) {
  if (ValueText.empty()) return HalfLifeKind::Blank;
  if (ValueText == StableText) return HalfLifeKind::Stable;
  // "p-unst#": particle unstable from systematics (the older layouts).
  if (ValueText == ParticleUnstableText || (ValueText.starts_with(ParticleUnstableText) &&
                                            ValueText.substr(ParticleUnstableText.size()) == "#"))
    return HalfLifeKind::ParticleUnstable;
  return HalfLifeKind::Timed;
}

// The uncertainty field, not blank: a plain number in the value's unit, or a limit in its own.
std::optional<DamagedField> ReadUncertainty(NubaseHalfLife& HalfLife) {
  const std::string_view Text = HalfLife.UncertaintyText;
  if (const auto Plain = ReadTableNumber(Text)) {
    if (!std::isfinite(Plain->Value)) return DamagedField{UncertaintyName, std::string(Text)};
    HalfLife.Uncertainty = Plain->Value;
    if (!HalfLife.Value) return std::nullopt;
    const auto Seconds = HalfLifeSeconds(Plain->Value, HalfLife.Unit);
    // The dereference relies on ReadHalfLife having set Value only after HalfLifeUnitSeconds
    // accepted the unit, so Seconds always holds a value here.
    if (!std::isfinite(*Seconds)) return DamagedField{UncertaintyName, std::string(Text)};
    HalfLife.UncertaintySeconds = Seconds;
    return std::nullopt;
  }
  // A text that is not a plain number must be a limit with its own unit, such as ">260ns".
  HalfLife.UncertaintyLimit = ReadTimeLimit(Text);
  if (!HalfLife.UncertaintyLimit) return DamagedField{UncertaintyName, std::string(Text)};
  return std::nullopt;
}

}  // namespace

// Any character other than these four gives no relation; decay entries use the same mapping.
std::optional<NubaseRelation> RelationOf(char C) {
  switch (C) {
    case '=':
      return NubaseRelation::Equal;
    case '~':
      return NubaseRelation::About;
    case '<':
      return NubaseRelation::Below;
    case '>':
      return NubaseRelation::Above;
    default:
      return std::nullopt;
  }
}

std::optional<double> HalfLifeUnitSeconds(std::string_view Unit) {
  for (const TimeUnit& Known : TimeUnits)
    if (Known.Name == Unit) return Known.Seconds;
  return std::nullopt;
}

// The product is not checked for overflow; callers test it with std::isfinite.
std::optional<double> HalfLifeSeconds(double Value, std::string_view Unit) {
  const auto PerUnit = HalfLifeUnitSeconds(Unit);
  if (!PerUnit) return std::nullopt;
  return Value * *PerUnit;
}

// The checks run in order: value, unit, conversion, uncertainty. The first failure names its
// field. For example, "2.5" in unit "q" reports half-life unit "q", while "2.5" in "ms" gives
// 0.0025 s.
std::variant<NubaseHalfLife, DamagedField> ReadHalfLife(std::string_view ValueField,
                                                        std::string_view UnitField,
                                                        std::string_view UncertaintyField) {
  NubaseHalfLife HalfLife;
  HalfLife.ValueText = TrimBlanks(ValueField);
  HalfLife.Unit = TrimBlanks(UnitField);
  HalfLife.UncertaintyText = TrimBlanks(UncertaintyField);
  HalfLife.Kind = KindOf(HalfLife.ValueText);
  if (HalfLife.Kind == HalfLifeKind::Timed) {
    const auto Number = ReadTimeNumber(HalfLife.ValueText);
    if (!Number) return DamagedField{HalfLifeName, HalfLife.ValueText};
    // The unit is checked before the conversion, so a bad unit is reported as a unit and not as a
    // bad half-life.
    if (!HalfLifeUnitSeconds(HalfLife.Unit)) return DamagedField{UnitName, HalfLife.Unit};
    HalfLife.Value = InUnit(*Number, HalfLife.Unit);
    if (!HalfLife.Value) return DamagedField{HalfLifeName, HalfLife.ValueText};
  }
  // The uncertainty is read for every kind, "stbl" included, whenever its field is not blank.
  if (!HalfLife.UncertaintyText.empty())
    if (auto Damaged = ReadUncertainty(HalfLife)) return *std::move(Damaged);
  return HalfLife;
}

}  // namespace velkora
