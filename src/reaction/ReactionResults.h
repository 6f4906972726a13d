// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "reaction/ReactionQ.h"
#include "reaction/ReactionText.h"

namespace velkora {

// One energy worked out for a reaction, in MeV, as the window shows it and the command writes
// it.
struct ReactionEnergyText {
  std::string_view Key;     // "q_value", "threshold", "cm_energy", "excitation_energy"
  std::string Caption;      // "Q", "Threshold", "E(cm)", "E* of ¹⁴N"
  std::string Value;        // "-1.644240": to two significant digits of the uncertainty
  std::string Uncertainty;  // "0.000071"; empty for none
  bool Estimated = false;   // an estimate among the values it is made from
  std::string Source;       // where the value and its uncertainty come from
  friend bool operator==(const ReactionEnergyText&, const ReactionEnergyText&) = default;
};

// "-1.644240 ± 0.000071 MeV".
std::string EnergyText(const ReactionEnergyText& Energy);

// Q; the threshold where Q < 0; with a beam energy E(cm) and the compound nucleus's E*.
std::vector<ReactionEnergyText> ReactionEnergyTexts(const Reaction& Written,
                                                    const ReactionKinematics& Energies);

// The nuclei of the reaction, each once, in the order written (target, projectiles, ejectiles,
// final nucleus), a count of one each, no photon.
std::vector<ReactionParticle> ReactionNuclei(const Reaction& Written);

// A beam energy typed in MeV, in keV; none for a blank; the reason for what is no energy.
std::variant<std::optional<double>, std::string> ReadBeamEnergy(std::string_view TypedMeV);

}  // namespace velkora
