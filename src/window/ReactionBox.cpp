// SPDX-License-Identifier: MIT
#include "window/ReactionBox.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "numeric/NumericText.h"
#include "numeric/TableNumber.h"
#include "quantities/Elements.h"

namespace velkora {
namespace {

constexpr double KeVPerMeV = 1000;
// Energies are shown to the eV at least, and to two significant digits of their uncertainty.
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

ReactionLine EnergyLine(std::string Caption, double KeV, std::optional<double> UncertaintyKeV,
                        bool Estimated, std::string Note) {
  const int Decimals = DecimalsFor(UncertaintyKeV.value_or(0) / KeVPerMeV);
  std::string Text = Fixed(KeV / KeVPerMeV, Decimals);
  if (UncertaintyKeV) Text += " ± " + Fixed(*UncertaintyKeV / KeVPerMeV, Decimals);
  Text += " MeV";
  const std::string Copied = Estimated ? Text + " (estimated)" : Text;
  return {std::move(Caption), {Text, Estimated ? Red : Black, Note}, Copied, std::move(Note)};
}

// The name the window's name box takes: Z and A, or, for a state, its mass number, letter and
// symbol.
std::string TypedName(const ReactionParticle& Particle) {
  if (Particle.State.empty()) return std::to_string(Particle.Z) + "," + std::to_string(Particle.A);
  return std::to_string(Particle.A) + Particle.State +
         std::string(ElementSymbol(Particle.Z).value_or(""));
}

std::vector<ReactionNucleus> NucleiOf(const Reaction& Written) {
  std::vector<const ReactionParticle*> All{&Written.Target};
  for (const ReactionParticle& Particle : Written.Projectiles) All.push_back(&Particle);
  for (const ReactionParticle& Particle : Written.Ejectiles) All.push_back(&Particle);
  All.push_back(&Written.Product);
  std::vector<ReactionNucleus> Nuclei;
  for (const ReactionParticle* Particle : All) {
    if (Particle->A == 0) continue;  // a photon
    const ReactionParticle One{Particle->Z, Particle->A, 1, Particle->State, std::nullopt};
    ReactionNucleus Nucleus{NucleusText(One), TypedName(One)};
    if (std::ranges::find(Nuclei, Nucleus) == Nuclei.end()) Nuclei.push_back(std::move(Nucleus));
  }
  return Nuclei;
}

std::optional<double> BeamKeV(std::string_view Typed, std::string& Problem) {
  if (TrimBlanks(Typed).empty()) return std::nullopt;
  const auto Read = ReadTableNumber(Typed);
  if (!Read || Read->Estimated || !(Read->Value >= 0) || !std::isfinite(Read->Value)) {
    Problem = "\"" + PrintableText(TrimBlanks(Typed)) + "\" is no beam energy in MeV";
    return std::nullopt;
  }
  return Read->Value * KeVPerMeV;
}

// The compound nucleus the target and the projectiles make.
std::string CompoundName(const Reaction& Written) {
  ReactionParticle Compound{Written.Target.Z, Written.Target.A, 1, "", std::nullopt};
  for (const ReactionParticle& Particle : Written.Projectiles) {
    Compound.Z = static_cast<std::int16_t>(Compound.Z + Particle.Count * Particle.Z);
    Compound.A = static_cast<std::int16_t>(Compound.A + Particle.Count * Particle.A);
  }
  return NucleusText(Compound);
}

ReactionBoxView Refused(std::string Reason) {
  ReactionBoxView View;
  View.Problem = {std::move(Reason), Red};
  return View;
}

}  // namespace

ReactionBoxView ReactionBoxViewOf(std::string_view Typed, std::string_view BeamMeV,
                                  const ReactionTables& Tables) {
  if (TrimBlanks(Typed).empty()) return {};
  std::string Problem;
  const auto Beam = BeamKeV(BeamMeV, Problem);
  if (!Problem.empty()) return Refused(std::move(Problem));
  const auto Parsed = ParseReaction(Typed);
  if (const auto* Reason = std::get_if<std::string>(&Parsed)) return Refused(*Reason);
  const Reaction& Written = std::get<Reaction>(Parsed);
  const auto Worked = ReactionEnergiesOf(Written, Tables, Beam);
  if (const auto* Reason = std::get_if<std::string>(&Worked)) return Refused(*Reason);
  const ReactionKinematics& Energies = std::get<ReactionKinematics>(Worked);

  ReactionBoxView View{ReactionText(Written), {}, NucleiOf(Written), {}, {}};
  const QValue& Q = Energies.Q;
  View.Lines.push_back(EnergyLine("Q", Q.KeV, Q.UncertaintyKeV, Q.Estimated, Q.Source));
  if (Energies.ThresholdKeV)
    View.Lines.push_back(
        EnergyLine("Threshold", *Energies.ThresholdKeV,
                   Q.UncertaintyKeV * *Energies.ThresholdKeV / std::abs(Q.KeV), Q.Estimated,
                   "the projectile's kinetic energy in the laboratory, the target at rest"));
  if (Energies.CentreOfMassKeV)
    View.Lines.push_back(EnergyLine("E(cm)", *Energies.CentreOfMassKeV, std::nullopt, false,
                                    "in the centre of mass, at the beam energy given"));
  if (Energies.CompoundExcitationKeV) {
    const QValue& Compound = *Energies.CompoundQ;
    View.Lines.push_back(EnergyLine(
        "E* of " + CompoundName(Written), *Energies.CompoundExcitationKeV, Compound.UncertaintyKeV,
        Compound.Estimated, "E(cm) plus Q of its making: " + Compound.Source));
  }
  return View;
}

}  // namespace velkora
