// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "masstable/MassTable.h"
#include "nubase/NubaseValues.h"
#include "quantities/NuclideQuantities.h"
#include "quantities/ReactionEnergies.h"
#include "reaction/ReactionText.h"

namespace velkora {

// A NUBASE state's excitation energy in keV, and whether the file gives it as a value, an
// approximation ("~8000") or a limit (">2562").
struct StateExcitation {
  MeasuredValue Energy;
  NubaseRelation Relation = NubaseRelation::Equal;
};

// What the mass table and the reaction tables give of one nuclide (values in MeV).
struct TabledNuclide {
  std::optional<NuclideQuantities> Masses;
  ReactionEnergyValues Reactions{};
};

// The tables a reaction's energies are worked out from.
struct ReactionTables {
  // None where the mass table has no record of the nuclide.
  std::function<const TabledNuclide*(NuclideKey)> Nuclide;
  // A NUBASE state's excitation energy; none where NUBASE has no such state.
  std::function<std::optional<StateExcitation>(NuclideKey, const std::string& State)> Excitation;
  // "AME2020", naming where a tabled value comes from: the mass table's edition, and each
  // part of the reaction energies'.
  std::string MassEvaluation;
  std::array<std::string, 2> ReactionEvaluations;
};

// A reaction's Q-value in keV, its uncertainty and where that comes from.
struct QValue {
  double KeV = 0;
  double UncertaintyKeV = 0;
  bool Estimated = false;  // an estimate among the values it is made from
  // "AME2020, reaction table part 2, S(p) of ⁵⁹Cu", or that the masses were taken as
  // uncorrelated.
  std::string Source;
  bool Tabled = false;  // the evaluation's own value and uncertainty
  // Equal for a value; Above or Below where a state's excitation is a limit and Q is then one;
  // About where an excitation is approximate (Estimated too).
  NubaseRelation Relation = NubaseRelation::Equal;
  // Of a tabled Q, the decimals in keV that the table's figure and every excitation subtracted
  // carry, so that Q is written with the table's own digits; none for a Q from the masses.
  std::optional<int> DecimalsKeV;
  bool Exact = false;  // the same nuclei before and after, their masses cancelled exactly
};

// Where a Q-value whose masses cancel, as in elastic scattering, says it comes from.
inline constexpr std::string_view SameNuclei = "the same nuclei before and after";

// Where a Q-value from the mass excesses alone says its uncertainty comes from.
inline constexpr std::string_view UncorrelatedMasses =
    "masses taken as uncorrelated: an upper estimate";

// Q = Σ Δ(before) − Σ Δ(after), less the excitation of a final state. Where the reaction, once
// the particles on both sides are cancelled, is one the evaluation tabulates (a separation
// energy, Q(α), Q(n,α), Q(p,α), Q(d,α), or the beta-decay energy with Δ(n) − Δ(p)), the
// table's value and uncertainty; otherwise the masses' uncertainties in quadrature. Refused
// with the reason for a nuclide or state the tables do not hold, and where the excitations' limits
// bound Q on both sides.
std::variant<QValue, std::string> ReactionQValue(const Reaction& Written,
                                                 const ReactionTables& Tables);

// Q from the mass excesses alone, their uncertainties in quadrature, less the excitations.
std::variant<QValue, std::string> MassesQValue(const Reaction& Written,
                                               const ReactionTables& Tables);

// The nuclear mass in keV: the atomic mass less Z electrons (their binding neglected).
double NuclearMassKeV(std::int16_t Z, std::int16_t A, double MassExcessKeV);

inline constexpr double AtomicMassUnitKeV = 931494.10242;
inline constexpr double ElectronMassKeV = 510.99895;

// What a reaction's energies are, for the projectile on a target at rest.
struct ReactionKinematics {
  QValue Q;
  // The projectile's laboratory kinetic energy at which the reaction opens (keV), for Q < 0.
  std::optional<double> ThresholdKeV;
  // With a beam energy: the energy in the centre of mass, and the compound nucleus's
  // excitation, E* = Q(A + a → C) + E_cm, with that Q-value.
  std::optional<double> CentreOfMassKeV;
  std::optional<QValue> CompoundQ;
  std::optional<double> CompoundExcitationKeV;
  // With a beam energy and no E*: why the compound nucleus's Q-value could not be worked out.
  std::string CompoundMissing;
};

std::variant<ReactionKinematics, std::string> ReactionEnergiesOf(const Reaction& Written,
                                                                 const ReactionTables& Tables,
                                                                 std::optional<double> BeamKeV);

}  // namespace velkora
