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
  std::string_view Key;  // "q_value", "threshold", "cm_energy", "excitation_energy"
  std::string Caption;   // "Q", "Threshold", "E(cm)", "E* of ¹⁴N"
  // "-1.644240": a tabled Q to the table's own digits, any other value to two significant
  // digits of its uncertainty; empty where there is no value, and Note says why.
  std::string Value;
  std::string Uncertainty;  // "0.000071"; empty for none, or an exact value
  bool Estimated = false;   // an estimate among the values it is made from
  std::string Source;       // where the value and its uncertainty come from
  // "<", ">" where the value is a limit, "~" where it is approximate; empty for a value.
  std::string Relation;
  // In words, what stands instead of a value: "below the compound nucleus's ground state by
  // 129.418600 MeV", "not worked out: the mass table has no mass excess of ²⁹⁷Og".
  std::string Note;
  friend bool operator==(const ReactionEnergyText&, const ReactionEnergyText&) = default;
};

// "-1.644240 ± 0.000071 MeV", "< 6.669 ± 0.200 MeV", or the note where there is no value.
std::string EnergyText(const ReactionEnergyText& Energy);

// The beam energies taken, in MeV: finite, from 0 up to 1 TeV.
inline constexpr double MostBeamMeV = 1e6;

// Q; the threshold where Q < 0; with a beam energy E(cm) and the compound nucleus's E*.
std::vector<ReactionEnergyText> ReactionEnergyTexts(const Reaction& Written,
                                                    const ReactionKinematics& Energies);

// The nuclei of the reaction, each once, in the order written (target, projectiles, ejectiles,
// final nucleus), a count of one each, no photon.
std::vector<ReactionParticle> ReactionNuclei(const Reaction& Written);

// A beam energy typed in MeV, in keV; none for a blank; the reason for what is no energy or one
// beyond MostBeamMeV.
std::variant<std::optional<double>, std::string> ReadBeamEnergy(std::string_view TypedMeV);

}  // namespace velkora
