// SPDX-License-Identifier: MIT
#include "reaction/ReactionQ.h"

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "numeric/Characters.h"
#include "numeric/NumericText.h"
#include "quantities/Elements.h"

namespace velkora {
namespace {

using Key = std::pair<int, int>;  // Z, A
// How many times each nucleus's mass excess is added (or, negative, taken away).
using Coefficients = std::map<Key, int>;

// The significant digits of a decimal figure a double keeps.
constexpr int DoubleDigits = 15;

constexpr Key Neutron{0, 1}, Proton{1, 1}, Deuteron{1, 2}, Alpha{2, 4};

void Add(Coefficients& Sum, Key Nucleus, int Times) {
  if (Nucleus.second == 0 || Times == 0) return;  // a photon has no mass
  if ((Sum[Nucleus] += Times) == 0) Sum.erase(Nucleus);
}

Coefficients CoefficientsOf(const Reaction& Written) {
  Coefficients Sum;
  const auto AddAll = [&Sum](const std::vector<ReactionParticle>& Particles, int Sign) {
    for (const ReactionParticle& Particle : Particles)
      Add(Sum, {Particle.Z, Particle.A}, Sign * Particle.Count);
  };
  Add(Sum, {Written.Target.Z, Written.Target.A}, 1);
  AddAll(Written.Projectiles, 1);
  AddAll(Written.Ejectiles, -1);
  Add(Sum, {Written.Product.Z, Written.Product.A}, -1);
  return Sum;
}

std::string NucleusName(Key Nucleus) {
  return RaisedName(Nucleus.second, ElementSymbol(Nucleus.first).value_or(UnknownSymbol));
}

// The decimals of X as the table printed it: X to the 15 significant digits a double holds of a
// decimal figure, trailing zeros dropped (a trailing zero of the table's is not seen, nor is it
// a digit the value needs).
int PrintedDecimals(double X) {
  if (X == 0 || !std::isfinite(X)) return 0;
  std::array<char, 32> Text{};
  const auto End = std::to_chars(Text.data(), Text.data() + Text.size(), X,
                                 std::chars_format::scientific, DoubleDigits - 1)
                       .ptr;
  const std::string_view Written(Text.data(), static_cast<std::size_t>(End - Text.data()));
  const auto E = Written.find('e');
  int Exponent = 0;
  std::from_chars(Written.data() + E + (Written[E + 1] == '+' ? 2 : 1), End, Exponent);
  const std::string_view Mantissa = Written.substr(0, E);
  const auto LastDigit = Mantissa.find_last_not_of('0');
  const int Fraction = static_cast<int>(LastDigit - Mantissa.find('.'));
  return std::max(Fraction - Exponent, 0);
}

// The decimals a figure and its uncertainty carry, the tables printing both alike.
int PrintedDecimals(double Value, double Uncertainty) {
  return std::max(PrintedDecimals(Value), PrintedDecimals(Uncertainty));
}

// A value in keV, with the decimals in keV its figures were printed to.
struct KeVValue {
  double Value = 0, Uncertainty = 0;
  bool Estimated = false;
  NubaseRelation Relation = NubaseRelation::Equal;
  int Decimals = 0;
};

constexpr int KeVDecimalsInMeV = 3;

// A value the tables give in MeV (as read, so that its shortest text is the table's figure).
std::optional<KeVValue> InKeV(const std::optional<MeasuredValue>& Value) {
  if (!Value || Value->Status == QuantityStatus::NotCalculable || !Value->Uncertainty)
    return std::nullopt;
  const int Decimals = PrintedDecimals(Value->Value, *Value->Uncertainty) - KeVDecimalsInMeV;
  return KeVValue{Value->Value * KeVPerMeV, *Value->Uncertainty * KeVPerMeV,
                  Value->Status == QuantityStatus::Estimated, NubaseRelation::Equal,
                  std::max(Decimals, 0)};
}

std::optional<KeVValue> MassExcessOf(const ReactionTables& Tables, Key Nucleus) {
  const TabledNuclide* Found = Tables.Nuclide(NuclideKey{
      static_cast<std::int16_t>(Nucleus.first), static_cast<std::int16_t>(Nucleus.second)});
  if (Found == nullptr || !Found->Masses) return std::nullopt;
  const NuclideQuantities& Masses = *Found->Masses;
  return InKeV(MeasuredValue{Masses.Value[MassExcess], Masses.Status[MassExcess],
                             Masses.Uncertainty[MassExcess]});
}

// One of the evaluation's tabled energies as a sum of mass excesses: Sign for the nuclide it
// is tabled for, −Sign for its product, and the light particles.
struct TabledEnergy {
  std::optional<ReactionSlot> Slot;  // none: the mass table's beta-decay energy
  int Sign;
  std::array<std::pair<Key, int>, 2> Particles;
};

constexpr std::array<TabledEnergy, 9> TabledEnergies{{
    {NeutronSeparation, -1, {{{Neutron, 1}, {Neutron, 0}}}},
    {ProtonSeparation, -1, {{{Proton, 1}, {Proton, 0}}}},
    {TwoNeutronSeparation, -1, {{{Neutron, 2}, {Neutron, 0}}}},
    {TwoProtonSeparation, -1, {{{Proton, 2}, {Proton, 0}}}},
    {AlphaDecay, 1, {{{Alpha, -1}, {Alpha, 0}}}},
    {DeuteronAlphaReaction, 1, {{{Deuteron, 1}, {Alpha, -1}}}},
    {ProtonAlphaReaction, 1, {{{Proton, 1}, {Alpha, -1}}}},
    {NeutronAlphaReaction, 1, {{{Neutron, 1}, {Alpha, -1}}}},
    {std::nullopt, 1, {{{Neutron, 0}, {Neutron, 0}}}},
}};

Coefficients CoefficientsOf(const TabledEnergy& Energy, Key Nucleus) {
  const auto [ProductZ, ProductA] = Energy.Slot ? std::pair{ReactionEnergies[*Energy.Slot].ProductZ,
                                                            ReactionEnergies[*Energy.Slot].ProductA}
                                                : std::pair{1, 0};
  Coefficients Sum;
  Add(Sum, Nucleus, Energy.Sign);
  Add(Sum, {Nucleus.first + ProductZ, Nucleus.second + ProductA}, -Energy.Sign);
  for (const auto& [Particle, Times] : Energy.Particles) Add(Sum, Particle, Times);
  return Sum;
}

std::optional<KeVValue> TabledValue(const ReactionTables& Tables, const TabledEnergy& Energy,
                                    Key Nucleus) {
  const TabledNuclide* Found = Tables.Nuclide(NuclideKey{
      static_cast<std::int16_t>(Nucleus.first), static_cast<std::int16_t>(Nucleus.second)});
  if (Found == nullptr) return std::nullopt;
  if (Energy.Slot) return InKeV(Found->Reactions[*Energy.Slot]);
  if (!Found->Masses) return std::nullopt;
  const NuclideQuantities& Masses = *Found->Masses;
  return InKeV(MeasuredValue{Masses.Value[BetaDecay], Masses.Status[BetaDecay],
                             Masses.Uncertainty[BetaDecay]});
}

std::string TabledSource(const ReactionTables& Tables, const TabledEnergy& Energy, Key Nucleus) {
  const auto Where = [](const std::string& Evaluation) {
    return Evaluation.empty() ? Evaluation : Evaluation + ", ";
  };
  if (!Energy.Slot)
    return Where(Tables.MassEvaluation) + "mass table, beta-decay energy of " +
           NucleusName(Nucleus);
  const ReactionEnergy& Tabled = ReactionEnergies[*Energy.Slot];
  const auto Part = static_cast<std::size_t>(Tabled.Part);
  return Where(Tables.ReactionEvaluations[Part]) + "reaction table part " +
         (Tabled.Part == ReactionPart::First ? "1" : "2") + ", " + std::string(Tabled.Label) +
         " of " + NucleusName(Nucleus);
}

// What is left of the reaction's sum once Sign times the tabled energy's is taken away: only
// neutrons and protons, whose masses are known far better than any table's energy.
std::optional<Coefficients> OnlyNucleonsLeft(Coefficients Sum, const Coefficients& Tabled,
                                             int Sign) {
  for (const auto& [Nucleus, Times] : Tabled) Add(Sum, Nucleus, -Sign * Times);
  for (const auto& [Nucleus, Times] : Sum)
    if (Nucleus != Neutron && Nucleus != Proton) return std::nullopt;
  return Sum;
}

// The reaction as the evaluation tabulates it, where it does.
std::optional<QValue> FromTables(const Coefficients& Sum, const ReactionTables& Tables) {
  for (const auto& [Nucleus, Times] : Sum) {
    if (Nucleus == Neutron) continue;
    for (const TabledEnergy& Energy : TabledEnergies) {
      const Coefficients Tabled = CoefficientsOf(Energy, Nucleus);
      for (const int Sign : {1, -1}) {
        const auto Left = OnlyNucleonsLeft(Sum, Tabled, Sign);
        if (!Left) continue;
        const auto Value = TabledValue(Tables, Energy, Nucleus);
        if (!Value) continue;
        // Δ(n) and Δ(p) carry more decimals than any tabled energy: the table's are the fewest.
        QValue Q{Sign * Value->Value,
                 Value->Uncertainty * Value->Uncertainty,
                 Value->Estimated,
                 TabledSource(Tables, Energy, Nucleus),
                 true,
                 NubaseRelation::Equal,
                 Value->Decimals,
                 false};
        for (const auto& [Nucleon, Count] : *Left) {
          const auto Mass = MassExcessOf(Tables, Nucleon);
          if (!Mass) return std::nullopt;
          Q.KeV += Count * Mass->Value;
          Q.UncertaintyKeV += Count * Count * Mass->Uncertainty * Mass->Uncertainty;
        }
        Q.UncertaintyKeV = std::sqrt(Q.UncertaintyKeV);
        return Q;
      }
    }
  }
  return std::nullopt;
}

std::string RaisedStateNameOf(const ReactionParticle& Particle) {
  return RaisedStateName(Particle.A, Particle.State,
                         ElementSymbol(Particle.Z).value_or(UnknownSymbol));
}

// The excitation of a particle's state, in keV, with its uncertainty.
std::variant<KeVValue, std::string> ExcitationOf(const ReactionParticle& Particle,
                                                 const ReactionTables& Tables) {
  if (Particle.ExcitationKeV) return KeVValue{*Particle.ExcitationKeV};
  if (Particle.State.empty()) return KeVValue{};
  const auto Found = Tables.Excitation
                         ? Tables.Excitation(NuclideKey{Particle.Z, Particle.A}, Particle.State)
                         : std::nullopt;
  if (!Found) return "NUBASE has no state " + RaisedStateNameOf(Particle);
  const MeasuredValue& Energy = Found->Energy;
  // NUBASE gives it in keV, as printed.
  return KeVValue{Energy.Value, Energy.Uncertainty.value_or(0),
                  Energy.Status == QuantityStatus::Estimated, Found->Relation,
                  PrintedDecimals(Energy.Value, Energy.Uncertainty.value_or(0))};
}

bool IsLimit(NubaseRelation Relation) {
  return Relation == NubaseRelation::Above || Relation == NubaseRelation::Below;
}

// What an excitation entering Q with Sign makes of Q: an approximation an estimate, a limit a
// limit in the direction it implies (a lower limit taken away, an upper one on Q).
std::optional<std::string> Bounded(QValue& Q, NubaseRelation Excitation, int Sign,
                                   const ReactionParticle& Particle) {
  if (Excitation == NubaseRelation::About) {
    Q.Estimated = true;
    if (Q.Relation == NubaseRelation::Equal) Q.Relation = NubaseRelation::About;
    return std::nullopt;
  }
  if (!IsLimit(Excitation)) return std::nullopt;
  const bool Upward = (Excitation == NubaseRelation::Above) == (Sign > 0);
  const NubaseRelation Implied = Upward ? NubaseRelation::Above : NubaseRelation::Below;
  if (IsLimit(Q.Relation) && Q.Relation != Implied)
    return "the excitations of the states are limits that leave Q bounded on neither side (" +
           RaisedStateNameOf(Particle) + "'s among them)";
  Q.Relation = Implied;
  return std::nullopt;
}

// The particles of the reaction with the sign their energy enters Q with.
std::vector<std::pair<const ReactionParticle*, int>> SignedParticles(const Reaction& Written) {
  std::vector<std::pair<const ReactionParticle*, int>> All{{&Written.Target, 1},
                                                           {&Written.Product, -1}};
  for (const ReactionParticle& Particle : Written.Projectiles) All.emplace_back(&Particle, 1);
  for (const ReactionParticle& Particle : Written.Ejectiles) All.emplace_back(&Particle, -1);
  return All;
}

// ", less the 58.59 keV of ⁶⁰ᵐCo": what a state's excitation did to Q, said with its source.
std::string ExcitationSource(const ReactionParticle& Particle, int Sign, const KeVValue& Ex) {
  const std::string Times = Particle.Count > 1 ? std::to_string(Particle.Count) + " × " : "";
  const std::string Of = Particle.State.empty() ? "the excitation of " + RaisedStateNameOf(Particle)
                                                : RaisedStateNameOf(Particle);
  return std::string(Sign > 0 ? ", plus " : ", less ") + Times + "the " + QuantityText(Ex.Value) +
         " keV of " + Of;
}

// Q less the excitation of every state of the reaction's particles.
std::variant<QValue, std::string> LessExcitations(QValue Q, const Reaction& Written,
                                                  const ReactionTables& Tables) {
  for (const auto& [Particle, Sign] : SignedParticles(Written)) {
    auto Excitation = ExcitationOf(*Particle, Tables);
    if (auto* Reason = std::get_if<std::string>(&Excitation)) return std::move(*Reason);
    const auto& Ex = std::get<KeVValue>(Excitation);
    if (Ex.Value == 0 && Ex.Uncertainty == 0) continue;  // a ground state
    Q.KeV += Sign * Particle->Count * Ex.Value;
    Q.Source += ExcitationSource(*Particle, Sign, Ex);
    Q.UncertaintyKeV = std::hypot(Q.UncertaintyKeV, Particle->Count * Ex.Uncertainty);
    Q.Estimated = Q.Estimated || Ex.Estimated;
    Q.Exact = Q.Exact && Ex.Uncertainty == 0;
    // An energy typed in brackets is exact as typed; NUBASE's carries the digits it is printed to.
    if (Q.DecimalsKeV && !Particle->ExcitationKeV)
      Q.DecimalsKeV = std::min(*Q.DecimalsKeV, Ex.Decimals);
    if (auto Reason = Bounded(Q, Ex.Relation, Sign, *Particle)) return std::move(*Reason);
  }
  return Q;
}

// The first nucleus of the reaction the mass table has no mass excess of, those that cancel
// included: an elastic scattering off a nucleus the table lacks is no reaction it answers.
std::optional<std::string> MassMissing(const Reaction& Written, const ReactionTables& Tables) {
  for (const auto& [Particle, Sign] : SignedParticles(Written))
    if (Particle->A > 0 && !MassExcessOf(Tables, {Particle->Z, Particle->A}))
      return "the mass table has no mass excess of " + NucleusName({Particle->Z, Particle->A});
  return std::nullopt;
}

}  // namespace

std::variant<QValue, std::string> MassesQValue(const Reaction& Written,
                                               const ReactionTables& Tables) {
  if (auto Reason = MassMissing(Written, Tables)) return std::move(*Reason);
  const Coefficients Sum = CoefficientsOf(Written);
  QValue Q{0,
           0,
           false,
           std::string(Sum.empty() ? SameNuclei : UncorrelatedMasses),
           false,
           NubaseRelation::Equal,
           std::nullopt,
           Sum.empty()};
  for (const auto& [Nucleus, Times] : Sum) {
    const auto Mass = MassExcessOf(Tables, Nucleus);
    if (!Mass) return "the mass table has no mass excess of " + NucleusName(Nucleus);
    Q.KeV += Times * Mass->Value;
    Q.UncertaintyKeV += Times * Times * Mass->Uncertainty * Mass->Uncertainty;
    Q.Estimated = Q.Estimated || Mass->Estimated;
  }
  Q.UncertaintyKeV = std::sqrt(Q.UncertaintyKeV);
  return LessExcitations(std::move(Q), Written, Tables);
}

std::variant<QValue, std::string> ReactionQValue(const Reaction& Written,
                                                 const ReactionTables& Tables) {
  auto Q = MassesQValue(Written, Tables);
  if (!std::holds_alternative<QValue>(Q)) return Q;
  // The table's own figure, measured where it says so though the masses be estimates.
  if (auto Tabled = FromTables(CoefficientsOf(Written), Tables))
    return LessExcitations(std::move(*Tabled), Written, Tables);
  return Q;
}

double NuclearMassKeV(std::int16_t Z, std::int16_t A, double MassExcessKeV) {
  return A * AtomicMassUnitKeV + MassExcessKeV - Z * ElectronMassKeV;
}

std::variant<ReactionKinematics, std::string> ReactionEnergiesOf(const Reaction& Written,
                                                                 const ReactionTables& Tables,
                                                                 std::optional<double> BeamKeV) {
  auto Q = ReactionQValue(Written, Tables);
  if (auto* Reason = std::get_if<std::string>(&Q)) return std::move(*Reason);
  ReactionKinematics Energies{std::get<QValue>(std::move(Q)), {}, {}, {}, {}, {}};

  // Nuclear masses in keV, each particle's state included.
  const auto MassOf = [&Tables](const ReactionParticle& Particle) {
    if (Particle.A == 0) return 0.0;
    const double Excess = MassExcessOf(Tables, {Particle.Z, Particle.A})->Value;
    const auto Excitation = ExcitationOf(Particle, Tables);
    return Particle.Count *
           (NuclearMassKeV(Particle.Z, Particle.A, Excess) + std::get<KeVValue>(Excitation).Value);
  };
  const auto MassesOf = [&MassOf](const std::vector<ReactionParticle>& Particles) {
    double Sum = 0;
    for (const ReactionParticle& Particle : Particles) Sum += MassOf(Particle);
    return Sum;
  };
  const double Target = MassOf(Written.Target), Projectile = MassesOf(Written.Projectiles);
  const double After = MassOf(Written.Product) + MassesOf(Written.Ejectiles);
  if (Energies.Q.KeV < 0)
    Energies.ThresholdKeV = -Energies.Q.KeV * (Target + Projectile + After) / (2 * Target);
  if (!BeamKeV) return Energies;

  // √s − m_A − m_a, written so that no two large masses are subtracted.
  const double S = (Target + Projectile) * (Target + Projectile) + 2 * Target * *BeamKeV;
  Energies.CentreOfMassKeV = 2 * Target * *BeamKeV / (std::sqrt(S) + Target + Projectile);
  Reaction Capture{Written.Target, Written.Projectiles, {{0, 0, 1, "", std::nullopt}}, {}, true};
  int Z = Written.Target.Z, A = Written.Target.A;
  for (const ReactionParticle& Particle : Written.Projectiles) {
    Z += Particle.Count * Particle.Z;
    A += Particle.Count * Particle.A;
  }
  Capture.Product = {static_cast<std::int16_t>(Z), static_cast<std::int16_t>(A), 1, "",
                     std::nullopt};
  auto Compound = ReactionQValue(Capture, Tables);
  if (auto* Reason = std::get_if<std::string>(&Compound)) {
    Energies.CompoundMissing = std::move(*Reason);
    return Energies;
  }
  Energies.CompoundQ = std::get<QValue>(std::move(Compound));
  Energies.CompoundExcitationKeV = Energies.CompoundQ->KeV + *Energies.CentreOfMassKeV;
  return Energies;
}

}  // namespace velkora
