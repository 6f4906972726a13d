// SPDX-License-Identifier: MIT
// Decodes arbitrary lines as NUBASE records: a state has finite numbers and the texts its line
// holds, or the line holds the text of the damaged field that is named.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "nubase/NubaseRecord.h"

namespace {

void Require(bool Condition) {
  if (!Condition) std::abort();
}

bool Holds(std::string_view Line, std::string_view Text) {
  return Line.find(Text) != std::string_view::npos;
}

void CheckEnergy(const std::optional<velkora::MeasuredValue>& Energy) {
  if (!Energy) return;
  Require(std::isfinite(Energy->Value) && std::isfinite(Energy->Uncertainty.value_or(0)));
}

void CheckTime(const std::optional<velkora::NubaseTime>& Time) {
  if (Time) Require(std::isfinite(Time->Value) && std::isfinite(Time->Seconds));
}

void CheckBranch(const velkora::NubaseBranch& Branch, std::string_view DecayText) {
  Require(Holds(DecayText, Branch.Text) && Branch.Text.starts_with(Branch.Mode));
  if (!Branch.Intensity) return;
  Require(Branch.Understood);
  Require(std::isfinite(Branch.Intensity->Value));
  Require(std::isfinite(Branch.Intensity->Uncertainty.value_or(0)));
  Require(Branch.Intensity->Uncertainty.has_value() == !Branch.Intensity->UncertaintyText.empty());
}

void CheckState(const velkora::NubaseState& State, std::string_view Line) {
  CheckEnergy(State.MassExcess);
  CheckEnergy(State.Excitation);
  const velkora::NubaseHalfLife& HalfLife = State.HalfLife;
  Require(Holds(Line, HalfLife.ValueText) && Holds(Line, HalfLife.Unit) &&
          Holds(Line, HalfLife.UncertaintyText));
  Require(HalfLife.Value.has_value() == (HalfLife.Kind == velkora::HalfLifeKind::Timed));
  CheckTime(HalfLife.Value);
  CheckTime(HalfLife.UncertaintyLimit);
  Require(std::isfinite(HalfLife.Uncertainty.value_or(0)));
  Require(std::isfinite(HalfLife.UncertaintySeconds.value_or(0)));
  Require(Holds(Line, State.Name) && Holds(Line, State.DecayText));
  for (const velkora::NubaseBranch& Branch : State.Decays) CheckBranch(Branch, State.DecayText);
  if (State.Abundance) CheckBranch(*State.Abundance, State.DecayText);
  Require(velkora::NubaseDisplayName(State).size() == State.Name.size() + State.Letter.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view Line(reinterpret_cast<const char*>(Data), Size);
  const auto Result = velkora::DecodeNubaseRecord(Line);
  if (const auto* Damaged = std::get_if<velkora::DamagedField>(&Result)) {
    Require(!Damaged->Quantity.empty() && Holds(Line, Damaged->Text));
    for (const char C : velkora::DamagedRecordMessage(velkora::NubaseKeyOf(Line), *Damaged))
      Require(static_cast<unsigned char>(C) >= 0x20 && C != 0x7F);
    return 0;
  }
  CheckState(std::get<velkora::NubaseState>(Result), Line);
  return 0;
}
