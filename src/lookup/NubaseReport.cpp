// SPDX-License-Identifier: MIT
#include "lookup/NubaseReport.h"

#include <algorithm>
#include <optional>

#include "lookup/Report.h"
#include "nubase/NubaseText.h"
#include "numeric/NumericText.h"
#include "quantities/NuclideQuantities.h"

namespace velkora {
namespace {

constexpr std::size_t KeVPlaces = 3;  // keV to MeV
constexpr std::string_view Null = "null";
// What NUBASE writes for the excitation energy of a state reported but not existing.
constexpr std::string_view NonExistentText = "non-exist";

std::string Bool(bool Value) {
  return Value ? "true" : "false";
}

std::string NumberOrNull(const std::optional<double>& Value) {
  return Value ? QuantityText(*Value) : std::string(Null);
}

std::string StringOrNull(std::string_view Text) {
  return Text.empty() ? std::string(Null) : JsonString(Text);
}

std::string Member(std::string_view Key, std::string_view Value) {
  constexpr std::string_view Before = ", \"", After = "\": ";
  std::string Text;
  Text.reserve(Before.size() + Key.size() + After.size() + Value.size());
  return Text.append(Before).append(Key).append(After).append(Value);
}

// A half-life with no value but a limit in the uncertainty's columns ("<26 ns"): the state is
// gone too soon to be timed, and the limit is its half-life.
const NubaseTime* LimitAlone(const NubaseHalfLife& HalfLife) {
  if (HalfLife.Kind != HalfLifeKind::Blank || !HalfLife.UncertaintyLimit) return nullptr;
  return &*HalfLife.UncertaintyLimit;
}

// The time the half-life gives: its value, or its limit alone; none for the others.
const NubaseTime* TimeOf(const NubaseHalfLife& HalfLife) {
  return HalfLife.Value ? &*HalfLife.Value : LimitAlone(HalfLife);
}

// The digits and unit as printed, without the estimate's "#": "12.32 y", ">5 ms", "30 ms",
// "<26 ns" (a limit alone, "<30ns" written "<30 ns").
std::string PrintedHalfLife(const NubaseHalfLife& HalfLife) {
  switch (HalfLife.Kind) {
    case HalfLifeKind::Blank: {
      const NubaseTime* Limit = LimitAlone(HalfLife);
      if (Limit == nullptr) return "";
      std::string_view Printed = HalfLife.UncertaintyText;
      Printed.remove_suffix(Limit->Unit.size());  // the limit was read up to its unit's letters
      std::string Number(TrimBlanks(Printed));
      std::erase(Number, '#');
      return Number + " " + Limit->Unit;
    }
    case HalfLifeKind::Stable:
    case HalfLifeKind::ParticleUnstable:
      return HalfLifeText(HalfLife);
    case HalfLifeKind::Timed:
      break;
  }
  std::string Value = HalfLife.ValueText;
  std::erase(Value, '#');
  return Value + " " + HalfLife.Unit;
}

std::optional<double> Seconds(const NubaseHalfLife& HalfLife) {
  const NubaseTime* Time = TimeOf(HalfLife);
  if (Time == nullptr) return std::nullopt;
  return Time->Seconds;
}

std::string RelationSign(NubaseRelation Relation) {
  return std::string(1, static_cast<char>(Relation));
}

// "=", "<", ">", "~" before the half-life's time; empty without one.
std::string HalfLifeRelation(const NubaseHalfLife& HalfLife) {
  const NubaseTime* Time = TimeOf(HalfLife);
  return Time ? RelationSign(Time->Relation) : std::string();
}

std::string HalfLifeJson(const NubaseHalfLife& HalfLife) {
  if (HalfLife.Kind == HalfLifeKind::Blank && !LimitAlone(HalfLife)) return std::string(Null);
  // A limit alone is the half-life, not its uncertainty.
  const std::string_view Uncertainty =
      LimitAlone(HalfLife) ? std::string_view() : std::string_view(HalfLife.UncertaintyText);
  return "{\"text\": " + JsonString(PrintedHalfLife(HalfLife)) +
         ", \"seconds\": " + NumberOrNull(Seconds(HalfLife)) +
         ", \"uncertainty_seconds\": " + NumberOrNull(HalfLife.UncertaintySeconds) +
         ", \"relation\": " + StringOrNull(HalfLifeRelation(HalfLife)) +
         ", \"uncertainty_text\": " + StringOrNull(Uncertainty) +
         ", \"estimated\": " + Bool(HalfLifeEstimated(HalfLife)) +
         ", \"stable\": " + Bool(HalfLife.Kind == HalfLifeKind::Stable) + "}";
}

std::string SpinJson(const NubaseSpin& Spin) {
  if (Spin.Text.empty()) return std::string(Null);
  return "{\"text\": " + JsonString(Spin.Text) + ", \"measured\": " + Bool(Spin.Measured) +
         ", \"estimated\": " + Bool(Spin.Estimated) + "}";
}

std::string BranchJson(const NubaseBranch& Branch) {
  const NubaseIntensity* Intensity = Branch.Intensity ? &*Branch.Intensity : nullptr;
  std::string Json =
      "{\"mode\": " + JsonString(Branch.Mode) + ", \"relation\": " +
      (Branch.Understood ? JsonString(RelationSign(Branch.Relation)) : std::string(Null)) +
      ", \"intensity\": " + (Intensity ? QuantityText(Intensity->Value) : std::string(Null)) +
      ", \"uncertainty\": " +
      (Intensity ? NumberOrNull(Intensity->Uncertainty) : std::string(Null)) +
      ", \"estimated\": " + Bool(Intensity && Intensity->Estimated);
  if (!Branch.Understood) Json += ", \"text\": " + JsonString(Branch.Text);
  return Json + "}";
}

std::string DecaysJson(const std::vector<NubaseBranch>& Branches) {
  std::string Json = "[";
  for (const NubaseBranch& Branch : Branches)
    Json += (Json.size() > 1 ? ", " : "") + BranchJson(Branch);
  return Json + "]";
}

std::string AbundanceJson(const std::optional<NubaseBranch>& Abundance) {
  if (!Abundance || !Abundance->Intensity) return std::string(Null);
  return "{\"value\": " + QuantityText(Abundance->Intensity->Value) +
         ", \"uncertainty\": " + NumberOrNull(Abundance->Intensity->Uncertainty) + "}";
}

// The excitation energy in MeV, its digits those of the file's keV; none for a state that does
// not exist or has no energy. A limit or an approximate energy ("~8000", ">2562") keeps its
// number as the value, its relation apart, so that a numeric place holds a number only.
struct MeVTexts {
  std::optional<std::string> Value, Uncertainty;
  bool Estimated = false;
  std::string Relation;  // "=", "~", ">", "<" with a value; empty without
  std::string Printed;   // the field as the file writes it, in keV: "~8000", "2000#", "non-exist"
};

// The digits of a printed energy: without its relation and its estimate's "#".
std::string EnergyDigits(std::string_view Printed) {
  if (!Printed.empty() && RelationOf(Printed.front())) Printed.remove_prefix(1);
  std::string Digits(Printed);
  std::erase(Digits, '#');
  return Digits;
}

MeVTexts ExcitationInMeV(const NubaseState* State) {
  MeVTexts Texts;
  if (State == nullptr) return Texts;
  Texts.Printed = State->Exists ? State->ExcitationText : std::string(NonExistentText);
  if (!State->Exists || !State->Excitation) return Texts;
  const MeasuredValue& Energy = *State->Excitation;
  Texts.Value = KeVTextInMeV(EnergyDigits(State->ExcitationText));
  if (Energy.Uncertainty)
    Texts.Uncertainty = KeVTextInMeV(EnergyDigits(State->ExcitationUncertaintyText));
  Texts.Estimated = Energy.Status == QuantityStatus::Estimated;
  Texts.Relation = RelationSign(State->ExcitationRelation);
  return Texts;
}

std::string ExcitationJson(const NubaseState* State) {
  const MeVTexts Texts = ExcitationInMeV(State);
  return "{\"value\": " + Texts.Value.value_or(std::string(Null)) +
         ", \"uncertainty\": " + Texts.Uncertainty.value_or(std::string(Null)) +
         ", \"estimated\": " + Bool(Texts.Estimated) +
         ", \"relation\": " + StringOrNull(Texts.Relation) +
         ", \"text\": " + StringOrNull(Texts.Printed) + "}";
}

std::string CsvFlag(bool Value) {
  return Value ? ",1" : ",0";
}

// Whether the state exists, and how it stands to the ground state or isomer; nulls without a
// NUBASE entry, where nothing is known of either.
std::string OrderJson(const NubaseState* State) {
  const auto Flag = [State](bool NubaseState::*Member) {
    return State ? Bool(State->*Member) : std::string(Null);
  };
  return Member("exists", Flag(&NubaseState::Exists)) +
         Member("ordering_uncertain", Flag(&NubaseState::OrderingUncertain)) +
         Member("ordering_reversed", Flag(&NubaseState::OrderingReversed));
}

std::string CsvNumber(const std::optional<double>& Value) {
  return "," + (Value ? QuantityText(*Value) : std::string());
}

}  // namespace

std::string KeVTextInMeV(std::string_view KeV) {
  // Exponent forms stand only outside the plain range, beyond any excitation energy.
  if (KeV.find_first_of("eE") != std::string_view::npos)
    return QuantityText(NumericPrefixValue(KeV) * KeVToMeV);
  const bool Negative = KeV.starts_with('-');
  if (Negative) KeV.remove_prefix(1);
  const std::size_t Point = std::min(KeV.find('.'), KeV.size());
  std::string Digits(KeV.substr(0, Point));
  if (Point < KeV.size()) Digits += KeV.substr(Point + 1);
  std::string MeV;
  if (Point > KeVPlaces) {
    MeV = Digits.substr(0, Point - KeVPlaces) + "." + Digits.substr(Point - KeVPlaces);
  } else {
    MeV = "0." + std::string(KeVPlaces - Point, '0') + Digits;
  }
  // Every digit the file prints stays, trailing zeros too; a zero energy is "0".
  if (MeV.find_first_not_of("0.") == std::string::npos) return "0";
  if (MeV.ends_with('.')) MeV.pop_back();
  MeV.erase(0, std::min(MeV.find_first_not_of('0'), MeV.size()));
  if (MeV.empty() || MeV.starts_with('.')) MeV.insert(0, "0");
  if (MeV == "0") return MeV;
  return (Negative ? "-" : "") + MeV;
}

std::string NubaseJsonMembers(const NubaseState* State, std::string_view Letter) {
  if (State == nullptr)
    return Member("half_life", std::string(Null)) + Member("spin_parity", std::string(Null)) +
           Member("decay_modes", "[]") + Member("main_decay_mode", std::string(Null)) +
           Member("abundance", std::string(Null)) +
           Member("excitation_energy", ExcitationJson(nullptr)) +
           Member("state", JsonString(Letter)) + OrderJson(nullptr);
  return Member("half_life", HalfLifeJson(State->HalfLife)) +
         Member("spin_parity", SpinJson(State->Spin)) +
         Member("decay_modes", DecaysJson(State->Decays)) +
         Member("main_decay_mode", StringOrNull(MainDecayMode(State))) +
         Member("abundance", AbundanceJson(State->Abundance)) +
         Member("excitation_energy", ExcitationJson(State)) + Member("state", JsonString(Letter)) +
         OrderJson(State);
}

std::string MainDecayMode(const NubaseState* State) {
  const NubaseBranch* Main = State ? MainDecay(*State) : nullptr;
  return Main ? Main->Mode : std::string();
}

std::string StatesJsonMember(const std::vector<const NubaseState*>& States) {
  std::string Json = "[";
  for (const NubaseState* State : States) {
    if (Json.size() > 1) Json += ", ";
    Json += "{\"name\": " + JsonString(PlainName(*State)) +
            NubaseJsonMembers(State, State->Letter) + "}";
  }
  return Member("states", Json + "]");
}

std::string NubaseCsvFields(const NubaseState* State, std::string_view Letter) {
  if (State == nullptr) {
    std::string Row;
    for (const CsvColumn& Column : NubaseCsvColumns)
      Row += "," + std::string(Column.Name == "state" ? Letter : Column.Empty);
    return Row;
  }
  const MeVTexts Excitation = ExcitationInMeV(State);
  const NubaseHalfLife& HalfLife = State->HalfLife;
  const NubaseIntensity* Abundance =
      State->Abundance && State->Abundance->Intensity ? &*State->Abundance->Intensity : nullptr;
  std::string Row = "," + CsvField(PrintedHalfLife(HalfLife)) + CsvNumber(Seconds(HalfLife)) +
                    CsvNumber(HalfLife.UncertaintySeconds) + CsvFlag(HalfLifeEstimated(HalfLife)) +
                    "," + CsvField(State->Spin.Text) + "," + CsvField(State->DecayText) +
                    CsvNumber(Abundance ? std::optional(Abundance->Value) : std::nullopt) +
                    CsvNumber(Abundance ? Abundance->Uncertainty : std::nullopt);
  Row += "," + std::string(Letter) + "," + Excitation.Value.value_or("") + "," +
         Excitation.Uncertainty.value_or("") + CsvFlag(Excitation.Estimated);
  return Row + "," + HalfLifeRelation(State->HalfLife) + CsvFlag(State->Exists);
}

std::string NubaseLastCsvFields(const NubaseState* State) {
  const MeVTexts Excitation = ExcitationInMeV(State);
  return "," + Excitation.Relation + "," + CsvField(Excitation.Printed);
}

std::string UnnamedIsomerMessage(std::string_view Query, std::string_view Isomer,
                                 const std::vector<const NubaseState*>& States) {
  std::string Message = std::string(Query) + ": NUBASE names no state " + std::string(Isomer) +
                        " (m1 is its m, m2 its n); it gives ";
  if (States.empty()) return Message + "no state of this nuclide";
  for (std::size_t I = 0; I < States.size(); ++I)
    Message += (I == 0 ? "" : ", ") + PlainName(*States[I]);
  return Message;
}

}  // namespace velkora
