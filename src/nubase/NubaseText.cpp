// SPDX-License-Identifier: MIT
#include "nubase/NubaseText.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "numeric/Characters.h"
#include "numeric/NumericText.h"
#include "quantities/Elements.h"

namespace velkora {
namespace {

// Significant digits of a half-life in seconds and of its uncertainty.
constexpr int SecondsDigits = 4, UncertaintyDigits = 2;

std::string WithoutMark(std::string Text) {
  std::erase(Text, '#');
  return Text;
}

// The number of a printed time, without its relation, unit or estimate mark: ">260ns" is "260".
// The unit is cut by its name, since "E" of "Ey" could pass for an exponent.
std::string PrintedNumber(std::string_view Printed, std::string_view Unit) {
  Printed = TrimBlanks(Printed);
  if (!Printed.empty() && RelationOf(Printed.front())) Printed.remove_prefix(1);
  if (!Unit.empty() && Printed.ends_with(Unit)) Printed.remove_suffix(Unit.size());
  return WithoutMark(std::string(TrimBlanks(Printed)));
}

// A unit as physicists write it: NUBASE's ASCII "us" is µs, its "m" of minutes min.
std::string UnitText(std::string_view Unit) {
  if (Unit == "us") return "µs";
  if (Unit == "m") return "min";
  return std::string(Unit);
}

// A time as printed, its limit written apart: ">260ns" is "> 260 ns".
std::string TimeText(const NubaseTime& Time, std::string_view Printed) {
  return RelationText(Time.Relation) + PrintedNumber(Printed, Time.Unit) + " " +
         UnitText(Time.Unit);
}

// What the uncertainty field adds to a half-life without a plain uncertainty: " (> 260 ns)".
std::string LimitSuffix(const NubaseHalfLife& HalfLife) {
  if (HalfLife.UncertaintyLimit)
    return " (" + TimeText(*HalfLife.UncertaintyLimit, HalfLife.UncertaintyText) + ")";
  if (!HalfLife.UncertaintyText.empty()) return " (" + HalfLife.UncertaintyText + ")";
  return "";
}

// "10⁻⁵" of the exponent "-5" or "-05"; none for an exponent that is not plain digits.
std::optional<std::string> PowerOfTen(std::string_view Exponent) {
  const bool Negative = !Exponent.empty() && Exponent.front() == '-';
  if (!Exponent.empty() && (Exponent.front() == '-' || Exponent.front() == '+'))
    Exponent.remove_prefix(1);
  if (Exponent.empty() || Exponent.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  int Power = 0;
  for (const char Digit : Exponent) Power = Power * 10 + (Digit - '0');
  return "10" + std::string(Negative ? "⁻" : "") + RaisedName(Power, "");
}

// "(5.44 ± 0.07) × 10⁻⁵ %": a branch printed as "5.44e-5 7" written as physicists write it; none
// for an intensity without an exponent.
std::optional<std::string> ScaledIntensityText(const NubaseIntensity& Intensity) {
  const std::string Value = WithoutMark(Intensity.Text);
  const auto E = Value.find_first_of("eE");
  if (E == std::string::npos) return std::nullopt;
  const auto Power = PowerOfTen(std::string_view(Value).substr(E + 1));
  if (!Power) return std::nullopt;
  const std::string Mantissa = Value.substr(0, E);
  if (Intensity.UncertaintyText.empty()) return Mantissa + " × " + *Power + " %";
  // The uncertainty is printed in the intensity's own power of ten: "0.07e-5".
  const std::string Uncertainty = WithoutMark(Intensity.UncertaintyText);
  const auto UncertaintyE = Uncertainty.find_first_of("eE");
  if (UncertaintyE == std::string::npos || Uncertainty.substr(UncertaintyE) != Value.substr(E))
    return std::nullopt;
  return "(" + Mantissa + " ± " + Uncertainty.substr(0, UncertaintyE) + ") × " + *Power + " %";
}

// "0.0037(6)": the printed uncertainty's digits after the intensity, in parentheses.
std::string IntensityText(const NubaseIntensity& Intensity, std::string_view Printed) {
  if (auto Scaled = ScaledIntensityText(Intensity)) return std::move(*Scaled);
  std::string Text = WithoutMark(Intensity.Text);
  // The digits as the entry prints them after the intensity: "0.0037 6" gives "6".
  const auto Gap = Printed.find(' ', Printed.find(Intensity.Text));
  if (!Intensity.UncertaintyText.empty() && Gap != std::string_view::npos) {
    std::string Digits(Printed.substr(Gap + 1));
    Digits.erase(0, Digits.find_first_not_of(' '));
    Text += "(" + Digits + ")";
  }
  return Text + " %";
}

}  // namespace

std::string RelationText(NubaseRelation Relation) {
  switch (Relation) {
    case NubaseRelation::About:
      return "≈ ";
    case NubaseRelation::Below:
      return "< ";
    case NubaseRelation::Above:
      return "> ";
    case NubaseRelation::Equal:
    case NubaseRelation::Unknown:
      break;
  }
  return "";
}

std::string HalfLifeText(const NubaseHalfLife& HalfLife) {
  switch (HalfLife.Kind) {
    case HalfLifeKind::Blank:
      // The limit alone, as "<30ns" stands for a state gone too soon to be timed.
      if (HalfLife.UncertaintyLimit)
        return TimeText(*HalfLife.UncertaintyLimit, HalfLife.UncertaintyText);
      return HalfLife.UncertaintyText;
    case HalfLifeKind::Stable:  // its limit is that of a decay never seen: "stbl >9.9Zy"
      return "stable" + LimitSuffix(HalfLife);
    case HalfLifeKind::ParticleUnstable:
      return "particle unstable" + LimitSuffix(HalfLife);
    case HalfLifeKind::Timed:
      break;
  }
  if (!HalfLife.Value) return HalfLife.ValueText;
  const NubaseTime& Value = *HalfLife.Value;
  if (HalfLife.Uncertainty)
    return RelationText(Value.Relation) + PrintedNumber(HalfLife.ValueText, "") + " ± " +
           WithoutMark(HalfLife.UncertaintyText) + " " + UnitText(Value.Unit);
  return TimeText(Value, HalfLife.ValueText) + LimitSuffix(HalfLife);
}

std::string HalfLifeToolTip(const NubaseHalfLife& HalfLife) {
  const NubaseTime* Time = nullptr;
  std::string InUnit;
  if (HalfLife.Kind == HalfLifeKind::Timed && HalfLife.Value) {
    Time = &*HalfLife.Value;
    InUnit = HalfLife.Uncertainty
                 ? RelationText(Time->Relation) + PrintedNumber(HalfLife.ValueText, "") + " ± " +
                       WithoutMark(HalfLife.UncertaintyText) + " " + UnitText(Time->Unit)
                 : TimeText(*Time, HalfLife.ValueText);
  } else if ((HalfLife.Kind == HalfLifeKind::Blank || HalfLife.Kind == HalfLifeKind::Stable) &&
             HalfLife.UncertaintyLimit) {
    Time = &*HalfLife.UncertaintyLimit;
    InUnit = TimeText(*Time, HalfLife.UncertaintyText);
  }
  if (Time == nullptr || Time->Unit == "s") return InUnit;
  std::string Tip = InUnit + " = " + RelationText(Time->Relation) +
                    ScientificText(Time->Seconds, SecondsDigits) + " s";
  if (HalfLife.Value && Time == &*HalfLife.Value && HalfLife.UncertaintySeconds)
    Tip += " ± " + ScientificText(*HalfLife.UncertaintySeconds, UncertaintyDigits) + " s";
  return Tip;
}

bool HalfLifeEstimated(const NubaseHalfLife& HalfLife) {
  if (HalfLife.Kind == HalfLifeKind::ParticleUnstable) return HalfLife.ValueText.ends_with('#');
  return HalfLife.Value && HalfLife.Value->Estimated;
}

std::string DecayModeText(const std::string& Mode) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> Greek = {{
      {"B-", "β⁻"},
      {"B+", "β⁺"},
      {"EC", "ε"},
      {"A", "α"},
  }};
  std::string Text;
  for (std::size_t At = 0; At < Mode.size();) {
    const auto Match = std::find_if(Greek.begin(), Greek.end(), [&](const auto& Pair) {
      return std::string_view(Mode).substr(At).starts_with(Pair.first);
    });
    // "A" is alpha only as a mode of its own, not inside a cluster's name ("24Ne" has none).
    if (Match != Greek.end()) {
      Text += Match->second;
      At += Match->first.size();
    } else {
      Text += Mode[At++];
    }
  }
  return Text;
}

std::string DecayModesText(const std::vector<NubaseBranch>& Branches) {
  std::string Text;
  for (const NubaseBranch& Branch : Branches) {
    if (!Text.empty()) Text += "; ";
    if (!Branch.Understood) {
      Text += Branch.Text;
      continue;
    }
    Text += DecayModeText(Branch.Mode);
    if (Branch.Relation == NubaseRelation::Unknown || !Branch.Intensity) {
      Text += " ?";
      continue;
    }
    Text += " " + RelationText(Branch.Relation) + IntensityText(*Branch.Intensity, Branch.Text);
  }
  return Text;
}

std::string AbundanceText(const NubaseBranch& Abundance) {
  if (!Abundance.Intensity) return Abundance.Text;
  return RelationText(Abundance.Relation) + IntensityText(*Abundance.Intensity, Abundance.Text);
}

bool BranchesEstimated(const std::vector<NubaseBranch>& Branches) {
  return std::any_of(Branches.begin(), Branches.end(), [](const NubaseBranch& Branch) {
    return Branch.Intensity && Branch.Intensity->Estimated;
  });
}

std::string ExcitationText(const NubaseState& State) {
  if (!State.Exists) return "does not exist";
  if (State.ExcitationText.empty()) return "";
  std::string Text = WithoutMark(State.ExcitationText);
  if (!State.ExcitationUncertaintyText.empty())
    Text += " ± " + WithoutMark(State.ExcitationUncertaintyText);
  return Text + " keV";
}

std::string RaisedName(const NubaseState& State) {
  return RaisedStateName(State.Key.A, State.Letter,
                         ElementSymbol(State.Key.Z).value_or(UnknownSymbol));
}

}  // namespace velkora
