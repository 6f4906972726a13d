// SPDX-License-Identifier: MIT
#include "reaction/ReactionResults.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "nubase/NubaseText.h"
#include "numeric/NumericText.h"
#include "numeric/TableNumber.h"

namespace velkora {
namespace {

// What the compound nucleus's excitation is, said where it comes from.
constexpr std::string_view CompoundSource =
    "E* of the compound nucleus: E(cm) plus the Q of its formation from beam and target";

// Energies are written to the eV at least, and to two significant digits of their uncertainty.
constexpr int FewestDecimals = 3, MostDecimals = 9, ExactDecimals = 6;
// A value's decimals in MeV beyond those it has in keV.
constexpr int KeVDecimalsInMeV = 3;

// Picks the MeV decimals that show two significant digits of the uncertainty, clamped to 3..9. For
// 0.000071 MeV, −log10 is 4.15, its ceiling is 5, plus 1 gives 6, so the result is "0.000071". For
// 0.2 MeV the rule gives 2, which the clamp raises to 3, giving "0.200".
int DecimalsFor(double UncertaintyMeV) {
  // The negated comparison also catches NaN. A zero, negative or NaN uncertainty therefore falls
  // back to ExactDecimals.
  if (!(UncertaintyMeV > 0)) return ExactDecimals;
  const int Decimals = static_cast<int>(std::ceil(-std::log10(UncertaintyMeV))) + 1;
  return std::clamp(Decimals, FewestDecimals, MostDecimals);
}

// "<", ">", "~" as the NUBASE file writes them; empty for a value.
std::string RelationSign(NubaseRelation Relation) {
  // The enumerator's own value is used as the character. EnergyText relies on this when it casts
  // the first character back to a NubaseRelation.
  return Relation == NubaseRelation::Equal ? "" : std::string(1, static_cast<char>(Relation));
}

// A limit on Q is the opposite limit on the threshold, −Q scaled.
NubaseRelation Opposite(NubaseRelation Relation) {
  // The threshold moves opposite to Q, so "Q above" becomes "threshold below". Approximate and
  // plain relations pass through unchanged.
  if (Relation == NubaseRelation::Above) return NubaseRelation::Below;
  if (Relation == NubaseRelation::Below) return NubaseRelation::Above;
  return Relation;
}

// Rounds with printf's "%.*f", so Fixed(-1.644240, 6) gives "-1.644240". Callers pass only finite
// values.
std::string Fixed(double Value, int Decimals) {
  char Text[64];
  std::snprintf(Text, sizeof Text, "%.*f", Decimals, Value);
  return Text;
}

// What a value is written instead of where no finite number was worked out: never NaN or
// infinity.
constexpr std::string_view NoFiniteValue = "no finite value: the energies are beyond reckoning";

// Converts keV to MeV for both value and uncertainty. If either is infinite or NaN, Value and
// Uncertainty stay empty and Note carries NoFiniteValue instead. The aggregate's order is Key,
// Caption, Value, Uncertainty, Estimated, Source, Relation, Note.
ReactionEnergyText Energy(std::string_view Key, std::string Caption, double KeV,
                          std::optional<double> UncertaintyKeV, bool Estimated, std::string Source,
                          int Decimals) {
  if (!std::isfinite(KeV) || (UncertaintyKeV && !std::isfinite(*UncertaintyKeV)))
    return {Key,       std::move(Caption), "", "",
            Estimated, std::move(Source),  "", std::string(NoFiniteValue)};
  return {Key,
          std::move(Caption),
          Fixed(KeV / KeVPerMeV, Decimals),
          UncertaintyKeV ? Fixed(*UncertaintyKeV / KeVPerMeV, Decimals) : "",
          Estimated,
          std::move(Source),
          "",
          ""};
}

ReactionEnergyText Energy(std::string_view Key, std::string Caption, double KeV,
                          std::optional<double> UncertaintyKeV, bool Estimated,
                          std::string Source) {
  // With no uncertainty, value_or gives 0, so DecimalsFor returns ExactDecimals.
  return Energy(Key, std::move(Caption), KeV, UncertaintyKeV, Estimated, std::move(Source),
                DecimalsFor(UncertaintyKeV.value_or(0) / KeVPerMeV));
}

// Q as the table prints it where it is tabled; exact, with no uncertainty, where the masses
// cancel.
ReactionEnergyText QText(const QValue& Q) {
  // A Q whose masses cancel is written with no uncertainty at all, not with "± 0".
  const std::optional<double> Uncertainty =
      Q.Exact ? std::nullopt : std::optional<double>(Q.UncertaintyKeV);
  // A tabled Q keeps the table's digits: its keV decimals plus three for MeV. For example, 3
  // decimals in keV become 6 decimals in MeV.
  ReactionEnergyText Text = Q.DecimalsKeV
                                ? Energy("q_value", "Q", Q.KeV, Uncertainty, Q.Estimated, Q.Source,
                                         *Q.DecimalsKeV + KeVDecimalsInMeV)
                                : Energy("q_value", "Q", Q.KeV, Uncertainty, Q.Estimated, Q.Source);
  Text.Relation = RelationSign(Q.Relation);
  return Text;
}

// The compound nucleus the target and the projectiles make.
ReactionParticle Compound(const Reaction& Written) {
  // Adds each projectile's Z and A, times its count, to the target's. For 12C + d this gives Z 7,
  // A 14. Count is set to 1, with no state or excitation.
  ReactionParticle Made{Written.Target.Z, Written.Target.A, 1, "", std::nullopt};
  for (const ReactionParticle& Particle : Written.Projectiles) {
    Made.Z = static_cast<std::int16_t>(Made.Z + Particle.Count * Particle.Z);
    Made.A = static_cast<std::int16_t>(Made.A + Particle.Count * Particle.A);
  }
  return Made;
}

}  // namespace

// An entry without a value prints only its note. Otherwise the output is the relation's text, then
// the value, then "± uncertainty" if there is one, then " MeV".
std::string EnergyText(const ReactionEnergyText& Energy) {
  if (Energy.Value.empty()) return Energy.Note;
  std::string Text = Energy.Value;
  if (!Energy.Relation.empty())
    Text = RelationText(static_cast<NubaseRelation>(Energy.Relation.front())) + Text;
  if (!Energy.Uncertainty.empty()) Text += " ± " + Energy.Uncertainty;
  return Text + " MeV";
}

std::vector<ReactionEnergyText> ReactionEnergyTexts(const Reaction& Written,
                                                    const ReactionKinematics& Energies) {
  const QValue& Q = Energies.Q;
  std::vector<ReactionEnergyText> Texts{QText(Q)};
  // The threshold is proportional to −Q, so its uncertainty is Q's scaled by threshold/|Q|. For
  // example, Q −1500 ± 3 keV with a threshold of 2000 keV gives ± 4 keV.
  if (Energies.ThresholdKeV) {
    const std::optional<double> Uncertainty =
        Q.Exact
            ? std::nullopt
            : std::optional<double>(Q.UncertaintyKeV * *Energies.ThresholdKeV / std::abs(Q.KeV));
    Texts.push_back(
        Energy("threshold", "Threshold", *Energies.ThresholdKeV, Uncertainty, Q.Estimated,
               "the projectile's kinetic energy in the laboratory, the target at rest"));
    Texts.back().Relation = RelationSign(Opposite(Q.Relation));
  }
  // E(cm) comes from the given beam energy alone, so it carries no uncertainty and is never an
  // estimate.
  if (Energies.CentreOfMassKeV)
    Texts.push_back(Energy("cm_energy", "E(cm)", *Energies.CentreOfMassKeV, std::nullopt, false,
                           "in the centre of mass, at the beam energy given"));
  if (Energies.CompoundExcitationKeV) {
    // Assumes CompoundQ is set whenever CompoundExcitationKeV is.
    const QValue& Making = *Energies.CompoundQ;
    Texts.push_back(Energy("excitation_energy", "E* of " + NucleusText(Compound(Written)),
                           *Energies.CompoundExcitationKeV, Making.UncertaintyKeV, Making.Estimated,
                           std::string(CompoundSource) + ": " + Making.Source));
    ReactionEnergyText& Excitation = Texts.back();
    Excitation.Relation = RelationSign(Making.Relation);
    // A negative E* is replaced by a note unless Q is only a lower bound, since the true E* could
    // then lie above zero. The '-' test leaves a no-finite-value entry, whose Value is empty,
    // untouched. substr(1) drops the sign from the printed distance.
    if (*Energies.CompoundExcitationKeV < 0 && Making.Relation != NubaseRelation::Above &&
        Excitation.Value.starts_with('-')) {
      // No state lies below the ground state: the beam does not make this nucleus.
      Excitation.Note =
          "below the compound nucleus's ground state by " + Excitation.Value.substr(1) + " MeV";
      Excitation.Value.clear();
      Excitation.Uncertainty.clear();
      Excitation.Relation.clear();
    }
  } else if (!Energies.CompoundMissing.empty()) {
    // Without an E*, the reason from CompoundMissing takes the value's place, under the same
    // caption and source.
    Texts.push_back({"excitation_energy", "E* of " + NucleusText(Compound(Written)), "", "", false,
                     std::string(CompoundSource), "",
                     "not worked out: " + Energies.CompoundMissing});
  }
  return Texts;
}

// Shows the target first and the product last, with projectiles and ejectiles between, in written
// order.
std::vector<ReactionParticle> ReactionNuclei(const Reaction& Written) {
  std::vector<const ReactionParticle*> All{&Written.Target};
  for (const ReactionParticle& Particle : Written.Projectiles) All.push_back(&Particle);
  for (const ReactionParticle& Particle : Written.Ejectiles) All.push_back(&Particle);
  All.push_back(&Written.Product);
  std::vector<ReactionParticle> Nuclei;
  for (const ReactionParticle* Particle : All) {
    // A photon has A 0.
    if (Particle->A == 0) continue;  // a photon
    // Count is reset to 1 and the excitation dropped, so "2n" and a lone "n" count as one nucleus.
    // State is kept, so two states of one nuclide stay apart.
    const ReactionParticle One{Particle->Z, Particle->A, 1, Particle->State, std::nullopt};
    if (std::ranges::find(Nuclei, One) == Nuclei.end()) Nuclei.push_back(One);
  }
  return Nuclei;
}

// A blank entry means no beam, not an error.
std::variant<std::optional<double>, std::string> ReadBeamEnergy(std::string_view TypedMeV) {
  if (TrimBlanks(TypedMeV).empty()) return std::optional<double>();
  const auto Read = ReadTableNumber(TypedMeV);
  // The negated comparisons also reject NaN. An estimated reading is refused as well.
  if (!Read || Read->Estimated || !(Read->Value >= 0) || !(Read->Value <= MostBeamMeV))
    return "\"" + PrintableText(TrimBlanks(TypedMeV)) +
           "\" is not a beam energy in MeV; give one from 0 to " +
           std::to_string(static_cast<long>(MostBeamMeV)) + " MeV";
  // Converts MeV to keV, so "10" becomes 10000.
  return std::optional<double>(Read->Value * KeVPerMeV);
}

}  // namespace velkora
