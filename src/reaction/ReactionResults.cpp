// SPDX-License-Identifier: MIT
#include "reaction/ReactionResults.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "numeric/NumericText.h"
#include "numeric/TableNumber.h"

namespace velkora {
namespace {

// Energies are written to the eV at least, and to two significant digits of their uncertainty.
constexpr int FewestDecimals = 3, MostDecimals = 9, ExactDecimals = 6;

int DecimalsFor(double UncertaintyMeV) {
  if (!(UncertaintyMeV > 0)) return ExactDecimals;
  const int Decimals = static_cast<int>(std::ceil(-std::log10(UncertaintyMeV))) + 1;
  return std::clamp(Decimals, FewestDecimals, MostDecimals);
}

std::string Fixed(double Value, int Decimals) {
  char Text[64];
  std::snprintf(Text, sizeof Text, "%.*f", Decimals, Value);
  return Text;
}

ReactionEnergyText Energy(std::string_view Key, std::string Caption, double KeV,
                          std::optional<double> UncertaintyKeV, bool Estimated,
                          std::string Source) {
  const int Decimals = DecimalsFor(UncertaintyKeV.value_or(0) / KeVPerMeV);
  return {Key,
          std::move(Caption),
          Fixed(KeV / KeVPerMeV, Decimals),
          UncertaintyKeV ? Fixed(*UncertaintyKeV / KeVPerMeV, Decimals) : "",
          Estimated,
          std::move(Source)};
}

// The compound nucleus the target and the projectiles make.
ReactionParticle Compound(const Reaction& Written) {
  ReactionParticle Made{Written.Target.Z, Written.Target.A, 1, "", std::nullopt};
  for (const ReactionParticle& Particle : Written.Projectiles) {
    Made.Z = static_cast<std::int16_t>(Made.Z + Particle.Count * Particle.Z);
    Made.A = static_cast<std::int16_t>(Made.A + Particle.Count * Particle.A);
  }
  return Made;
}

}  // namespace

std::string EnergyText(const ReactionEnergyText& Energy) {
  std::string Text = Energy.Value;
  if (!Energy.Uncertainty.empty()) Text += " ± " + Energy.Uncertainty;
  return Text + " MeV";
}

std::vector<ReactionEnergyText> ReactionEnergyTexts(const Reaction& Written,
                                                    const ReactionKinematics& Energies) {
  const QValue& Q = Energies.Q;
  std::vector<ReactionEnergyText> Texts{
      Energy("q_value", "Q", Q.KeV, Q.UncertaintyKeV, Q.Estimated, Q.Source)};
  if (Energies.ThresholdKeV)
    Texts.push_back(
        Energy("threshold", "Threshold", *Energies.ThresholdKeV,
               Q.UncertaintyKeV * *Energies.ThresholdKeV / std::abs(Q.KeV), Q.Estimated,
               "the projectile's kinetic energy in the laboratory, the target at rest"));
  if (Energies.CentreOfMassKeV)
    Texts.push_back(Energy("cm_energy", "E(cm)", *Energies.CentreOfMassKeV, std::nullopt, false,
                           "in the centre of mass, at the beam energy given"));
  if (Energies.CompoundExcitationKeV) {
    const QValue& Making = *Energies.CompoundQ;
    Texts.push_back(Energy("excitation_energy", "E* of " + NucleusText(Compound(Written)),
                           *Energies.CompoundExcitationKeV, Making.UncertaintyKeV, Making.Estimated,
                           "E(cm) plus Q of its making: " + Making.Source));
  }
  return Texts;
}

std::vector<ReactionParticle> ReactionNuclei(const Reaction& Written) {
  std::vector<const ReactionParticle*> All{&Written.Target};
  for (const ReactionParticle& Particle : Written.Projectiles) All.push_back(&Particle);
  for (const ReactionParticle& Particle : Written.Ejectiles) All.push_back(&Particle);
  All.push_back(&Written.Product);
  std::vector<ReactionParticle> Nuclei;
  for (const ReactionParticle* Particle : All) {
    if (Particle->A == 0) continue;  // a photon
    const ReactionParticle One{Particle->Z, Particle->A, 1, Particle->State, std::nullopt};
    if (std::ranges::find(Nuclei, One) == Nuclei.end()) Nuclei.push_back(One);
  }
  return Nuclei;
}

std::variant<std::optional<double>, std::string> ReadBeamEnergy(std::string_view TypedMeV) {
  if (TrimBlanks(TypedMeV).empty()) return std::optional<double>();
  const auto Read = ReadTableNumber(TypedMeV);
  if (!Read || Read->Estimated || !(Read->Value >= 0) || !std::isfinite(Read->Value))
    return "\"" + PrintableText(TrimBlanks(TypedMeV)) + "\" is no beam energy in MeV";
  return std::optional<double>(Read->Value * KeVPerMeV);
}

}  // namespace velkora
