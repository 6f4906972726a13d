// SPDX-License-Identifier: MIT
#include "window/ReactionBox.h"

#include "numeric/NumericText.h"
#include "quantities/Elements.h"
#include "reaction/ReactionResults.h"

namespace velkora {
namespace {

// An estimate is said in words as well as in red, which not every reader can tell.
ReactionLine LineOf(const ReactionEnergyText& Energy) {
  const std::string Text = EnergyText(Energy) + (Energy.Estimated ? " (estimated)" : "");
  return {
      Energy.Caption, {Text, Energy.Estimated ? Red : Black, Energy.Source}, Text, Energy.Source};
}

// The name the window's name box takes: Z and A, or, for a state, its mass number, letter and
// symbol.
std::string TypedName(const ReactionParticle& Particle) {
  if (Particle.State.empty()) return std::to_string(Particle.Z) + "," + std::to_string(Particle.A);
  return PlainStateName(Particle.A, Particle.State, ElementSymbol(Particle.Z).value_or(""));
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
  const auto Beam = ReadBeamEnergy(BeamMeV);
  if (const auto* Reason = std::get_if<std::string>(&Beam)) return Refused(*Reason);
  const auto Parsed = ParseReaction(Typed);
  if (const auto* Reason = std::get_if<std::string>(&Parsed)) return Refused(*Reason);
  const Reaction& Written = std::get<Reaction>(Parsed);
  const auto Worked = ReactionEnergiesOf(Written, Tables, std::get<std::optional<double>>(Beam));
  if (const auto* Reason = std::get_if<std::string>(&Worked)) return Refused(*Reason);

  ReactionBoxView View{ReactionText(Written), {}, {}, {}, {}};
  for (const ReactionEnergyText& Energy :
       ReactionEnergyTexts(Written, std::get<ReactionKinematics>(Worked)))
    View.Lines.push_back(LineOf(Energy));
  for (const ReactionParticle& Nucleus : ReactionNuclei(Written))
    View.Nuclei.push_back({NucleusText(Nucleus), TypedName(Nucleus)});
  return View;
}

}  // namespace velkora
