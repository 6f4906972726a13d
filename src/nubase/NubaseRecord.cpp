// SPDX-License-Identifier: MIT
#include "nubase/NubaseRecord.h"

#include <algorithm>
#include <cmath>

#include "numeric/NumericText.h"
#include "numeric/TableNumber.h"

namespace velkora {
namespace {

constexpr FieldNames MassExcessNames{"mass excess", "mass excess uncertainty"};
constexpr FieldNames ExcitationNames{"excitation energy", "excitation energy uncertainty"};
constexpr std::string_view MassNumberName = "mass number";
constexpr std::string_view ZStateName = "atomic number and state";
constexpr std::string_view DiscoveryName = "year of discovery";

constexpr std::string_view NonExistent = "non-exist";
constexpr std::string_view OrderingUncertainMark = "*";
constexpr std::string_view OrderingReversedMark = "&";
// In two analogue states the isospin stands in the half-life uncertainty's columns.
constexpr std::string_view IsospinMark = "T=";
constexpr Columns SpilledSpinColumns{NubaseHalfLifeUncertaintyColumns.First,
                                     NubaseSpinColumns.Last};
constexpr double KeVScale = 1;  // energies stay in the table's keV
constexpr int LatestYear = 9999;

bool IsDigit(char C) {
  return C >= '0' && C <= '9';
}

bool IsDigits(std::string_view Text) {
  return !Text.empty() && std::all_of(Text.begin(), Text.end(), IsDigit);
}

// Digits in every one of the columns: a line cut short within them has no key.
bool DigitsIn(std::string_view Line, Columns Place) {
  const std::string_view Text = ColumnText(Line, Place);
  return Text.size() == Place.Last - Place.First + 1 && IsDigits(Text);
}

std::string_view FieldOf(std::string_view Line, Columns Place) {
  return TrimBlanks(ColumnText(Line, Place));
}

int WholeNumber(std::string_view Digits) {
  return static_cast<int>(NumericPrefixValue(Digits));
}

std::string WithSingleBlanks(std::string_view Text) {
  std::string Reduced;
  for (const char C : TrimBlanks(Text))
    if (C != ' ' || !Reduced.ends_with(' ')) Reduced += C;
  return Reduced;
}

std::optional<DamagedField> ReadKey(std::string_view Line, NubaseState& State) {
  if (!DigitsIn(Line, NubaseAColumns))
    return DamagedField{MassNumberName, std::string(FieldOf(Line, NubaseAColumns))};
  if (!DigitsIn(Line, NubaseZStateColumns))
    return DamagedField{ZStateName, std::string(FieldOf(Line, NubaseZStateColumns))};
  State.Key = NubaseKeyOf(Line);
  State.StateIndex = WholeNumber(ColumnText(Line, NubaseStateIndexColumns));
  State.Letter = FieldOf(Line, NubaseStateLetterColumns);
  State.Name = FieldOf(Line, NubaseNameColumns);
  State.OrderingUncertain =
      ColumnText(Line, NubaseOrderingUncertainColumns) == OrderingUncertainMark;
  State.OrderingReversed = ColumnText(Line, NubaseOrderingReversedColumns) == OrderingReversedMark;
  return std::nullopt;
}

// An energy and its uncertainty in keV; none if both fields are blank.
std::variant<std::optional<MeasuredValue>, DamagedField> ReadEnergy(std::string_view Line,
                                                                    MeasuredColumns Place,
                                                                    FieldNames Names) {
  if (FieldOf(Line, Place.Value).empty() && FieldOf(Line, Place.Uncertainty).empty())
    return std::nullopt;
  auto Read = ReadMeasured(Line, Place, Names, KeVScale);
  if (auto* Damaged = std::get_if<DamagedField>(&Read)) return std::move(*Damaged);
  const auto& Energy = std::get<MeasuredValue>(Read);
  if (!std::isfinite(Energy.Value))
    return DamagedField{Names.Value, std::string(FieldOf(Line, Place.Value))};
  if (!std::isfinite(Energy.Uncertainty.value_or(0)))
    return DamagedField{Names.Uncertainty, std::string(FieldOf(Line, Place.Uncertainty))};
  return Energy;
}

std::optional<DamagedField> ReadEnergies(std::string_view Line, NubaseState& State) {
  auto Mass = ReadEnergy(Line, NubaseMassExcessColumns, MassExcessNames);
  if (auto* Damaged = std::get_if<DamagedField>(&Mass)) return std::move(*Damaged);
  State.MassExcess = std::get<std::optional<MeasuredValue>>(Mass);
  if (FieldOf(Line, NubaseExcitationColumns.Value) == NonExistent) {
    State.Exists = false;
    return std::nullopt;
  }
  auto Excitation = ReadEnergy(Line, NubaseExcitationColumns, ExcitationNames);
  if (auto* Damaged = std::get_if<DamagedField>(&Excitation)) return std::move(*Damaged);
  State.Excitation = std::get<std::optional<MeasuredValue>>(Excitation);
  State.ExcitationText = FieldOf(Line, NubaseExcitationColumns.Value);
  State.ExcitationUncertaintyText = FieldOf(Line, NubaseExcitationColumns.Uncertainty);
  if (!State.Excitation && State.StateIndex == 0) State.Excitation = MeasuredValue{};
  return std::nullopt;
}

NubaseSpin SpinOf(std::string_view Printed) {
  NubaseSpin Spin;
  Spin.Text = WithSingleBlanks(Printed);
  Spin.Measured = Spin.Text.find('*') != std::string::npos;
  Spin.Estimated = Spin.Text.find('#') != std::string::npos;
  return Spin;
}

std::optional<DamagedField> ReadHalfLifeAndSpin(std::string_view Line, NubaseState& State) {
  const bool Spilled = FieldOf(Line, NubaseHalfLifeUncertaintyColumns).starts_with(IsospinMark);
  const std::string_view Uncertainty =
      Spilled ? std::string_view() : ColumnText(Line, NubaseHalfLifeUncertaintyColumns);
  auto HalfLife = ReadHalfLife(ColumnText(Line, NubaseHalfLifeColumns),
                               ColumnText(Line, NubaseHalfLifeUnitColumns), Uncertainty);
  if (auto* Damaged = std::get_if<DamagedField>(&HalfLife)) return std::move(*Damaged);
  State.HalfLife = std::get<NubaseHalfLife>(std::move(HalfLife));
  State.Spin = SpinOf(ColumnText(Line, Spilled ? SpilledSpinColumns : NubaseSpinColumns));
  return std::nullopt;
}

std::optional<DamagedField> ReadDiscovery(std::string_view Line, NubaseState& State) {
  const std::string_view Text = FieldOf(Line, NubaseDiscoveryColumns);
  if (Text.empty()) return std::nullopt;
  const auto Year = ReadTableNumber(Text);
  if (!Year || Year->Estimated || !(Year->Value >= 0 && Year->Value <= LatestYear) ||
      Year->Value != std::floor(Year->Value))
    return DamagedField{DiscoveryName, std::string(Text)};
  State.DiscoveryYear = static_cast<int>(Year->Value);
  return std::nullopt;
}

void ReadDecayField(std::string_view Line, NubaseState& State) {
  const std::string_view Field = ColumnText(Line, NubaseDecayColumns);
  State.DecayText = TrimBlanks(Field);
  NubaseDecays Decays = ReadDecays(Field);
  State.Decays = std::move(Decays.Branches);
  State.Abundance = std::move(Decays.Abundance);
}

}  // namespace

bool IsNubaseRecord(std::string_view Line) {
  return DigitsIn(Line, NubaseAColumns) && DigitsIn(Line, NubaseZStateColumns);
}

NuclideKey NubaseKeyOf(std::string_view Line) {
  if (!DigitsIn(Line, NubaseAColumns) || !DigitsIn(Line, NubaseZColumns)) return {};
  return {static_cast<std::int16_t>(WholeNumber(ColumnText(Line, NubaseZColumns))),
          static_cast<std::int16_t>(WholeNumber(ColumnText(Line, NubaseAColumns)))};
}

std::variant<NubaseState, DamagedField> DecodeNubaseRecord(std::string_view Line) {
  NubaseState State;
  for (const auto Read : {ReadKey, ReadEnergies, ReadHalfLifeAndSpin, ReadDiscovery})
    if (auto Damaged = Read(Line, State)) return *std::move(Damaged);
  ReadDecayField(Line, State);
  return State;
}

std::string NubaseDisplayName(const NubaseState& State) {
  const std::string_view Name = State.Name;
  const std::size_t SymbolAt =
      static_cast<std::size_t>(std::find_if_not(Name.begin(), Name.end(), IsDigit) - Name.begin());
  std::string Display(Name.substr(0, SymbolAt));
  Display += State.Letter;
  Display += Name.substr(SymbolAt);
  return Display;
}

}  // namespace velkora
