// SPDX-License-Identifier: MIT
#include "reaction/ReactionQ.h"
#include "reaction/ShippedTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include "masstable/TestDoubles.h"
#include "platform/SystemFileInput.h"
#include "reaction/ReactionResults.h"

namespace velkora {
namespace {

using testing_support::Fixture2003;
using testing_support::Shipped;
using testing_support::ShippedTables;

Reaction Read(const std::string& Text) {
  auto Parsed = ParseReaction(Text);
  if (const auto* Reason = std::get_if<std::string>(&Parsed)) ADD_FAILURE() << *Reason;
  return std::get<Reaction>(Parsed);
}

// Expected values from the published tables' printed figures (keV).
struct QCase {
  std::string Reaction;
  double KeV, UncertaintyKeV;
  bool Estimated;
  std::string Source;
};

class ReactionQValueTest : public testing::TestWithParam<QCase> {};

TEST_P(ReactionQValueTest, TakesTheEvaluationsOwnUncertaintyWhereItsTablesGiveOne) {
  const QCase& Case = GetParam();
  const auto Q = ReactionQValue(Read(Case.Reaction), Shipped().Tables());
  ASSERT_TRUE(std::holds_alternative<QValue>(Q)) << std::get<std::string>(Q);
  const QValue& Value = std::get<QValue>(Q);
  EXPECT_NEAR(Value.KeV, Case.KeV, 1e-6);
  EXPECT_NEAR(Value.UncertaintyKeV, Case.UncertaintyKeV, 1e-6);
  EXPECT_EQ(Value.Estimated, Case.Estimated);
  EXPECT_EQ(Value.Source, Case.Source);
}

const double NeutronLessProton = 8071.31806 - 7288.971064;  // Δ(n) − Δ(p)

// clang-format off
const QCase QCases[] = {
    // Q(β⁻) of ⁷Li less Δ(n) − Δ(p); its ±0.0707 beside ±0.0711 by quadrature.
    {"7Li(p,n)7Be", -861.8930 - NeutronLessProton, std::hypot(0.0707, 0.00044, 0.000013), false,
     "AME2020, mass table, beta-decay energy of ⁷Li"},
    // Q(α) of ¹⁰⁵Te: ±3.0 keV, where the masses in quadrature give ±424 keV.
    {"105Te(γ,α)", 5069.1999, 3.0, false, "AME2020, reaction table part 1, Q(α) of ¹⁰⁵Te"},
    {"101Sn + a -> 105Te + g", -5069.1999, 3.0, false, "AME2020, reaction table part 1, Q(α) of ¹⁰⁵Te"},
    {"59Co(n,γ)60Co", 7491.9176, 0.0706, false, "AME2020, reaction table part 2, S(n) of ⁶⁰Co"},
    {"60Co(γ,n)", -7491.9176, 0.0706, false, "AME2020, reaction table part 2, S(n) of ⁶⁰Co"},
    {"9Be(α,n)12C", 5702.0487, 0.0765, false, "AME2020, reaction table part 2, Q(n,α) of ¹²C"},
    // Ejectile and product exchanged: ³H(d,n)⁴He is ³H(d,α)n.
    {"3H(d,n)4He", 17589.2999, 0.0005, false, "AME2020, reaction table part 2, Q(d,α) of ³H"},
    {"75Fe(γ,n)", -2112, 781, true, "AME2020, reaction table part 2, S(n) of ⁷⁵Fe"},
    // No one tabled energy: the masses, in quadrature.
    {"12C(d,p)13C", 13135.722895 - 3125.00933 - 7288.971064, std::hypot(0.000015, 0.00023, 0.000013),
     false, std::string(UncorrelatedMasses)},
    {"12C(d,p)13C[3089]", 13135.722895 - 3125.00933 - 7288.971064 - 3089,
     std::hypot(0.000015, 0.00023, 0.000013), false,
     std::string(UncorrelatedMasses) + ", less the 3089 keV of the excitation of ¹³C"},
    {"59Co(n,γ)60mCo", 7491.9176 - 58.59, std::hypot(0.0706, 0.01), false,
     "AME2020, reaction table part 2, S(n) of ⁶⁰Co, less the 58.59 keV of ⁶⁰ᵐCo"},
    // An estimated mass makes the Q-value an estimate.
    {"74Fe(d,p)75Fe", -20660 + 13135.722895 + 14700 - 7288.971064, std::sqrt(500.0 * 500 + 0.000015 * 0.000015 + 600.0 * 600 + 0.000013 * 0.000013),
     true, std::string(UncorrelatedMasses)},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Shipped, ReactionQValueTest, testing::ValuesIn(QCases));

struct RefusedCase {
  std::string Reaction;
  std::string Reason;
  const ShippedTables& (*Tables)() = Shipped;
};

class RefusedQValueTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedQValueTest, SaysWhatTheTablesLack) {
  const auto Q = ReactionQValue(Read(GetParam().Reaction), GetParam().Tables().Tables());
  ASSERT_TRUE(std::holds_alternative<std::string>(Q));
  EXPECT_EQ(std::get<std::string>(Q), GetParam().Reason);
}

const RefusedCase RefusedCases[] = {
    {"U-300(n,γ)", "the mass table has no mass excess of ³⁰⁰U"},
    {"59Co(n,γ)60qCo", "NUBASE has no state ⁶⁰qCo"},
    // The masses cancel, but the table has no such nucleus: no Q of 0 for it.
    {"300Fe(n,n)300Fe", "the mass table has no mass excess of ³⁰⁰Fe"},
    // A lower limit on the excitation before and after: Q may be anything.
    {"154nLu(n,n)154nLu",
     "the excitations of the states are limits that leave Q bounded on neither side (¹⁵⁴ⁿLu's "
     "among them)",
     Fixture2003},
};

INSTANTIATE_TEST_SUITE_P(Shipped, RefusedQValueTest, testing::ValuesIn(RefusedCases));

// One energy of a reaction as every output writes it, hand-checked against the tables' printed
// figures: a tabled Q with the table's own digits (the sum with Δ(n) − Δ(p) or an excitation to
// the decimals both carry), an exact zero without an uncertainty, NUBASE2003's approximate and
// limit excitations making Q an estimate or a limit, E* in words where it has no value.
struct EnergyTextCase {
  const char* Name;
  std::string Reaction;
  std::optional<double> BeamMeV;
  std::string_view Key;
  std::string Value, Uncertainty;
  bool Estimated;
  std::string Relation, Note;
  const ShippedTables& (*Tables)() = Shipped;
};

class EnergyTextTest : public testing::TestWithParam<EnergyTextCase> {};

TEST_P(EnergyTextTest, IsWrittenAsTheTablesGiveIt) {
  const EnergyTextCase& Case = GetParam();
  const Reaction Written = Read(Case.Reaction);
  const std::optional<double> BeamKeV =
      Case.BeamMeV ? std::optional<double>(*Case.BeamMeV * 1000) : std::nullopt;
  const auto Worked = ReactionEnergiesOf(Written, Case.Tables().Tables(), BeamKeV);
  ASSERT_TRUE(std::holds_alternative<ReactionKinematics>(Worked)) << std::get<std::string>(Worked);
  const auto Texts = ReactionEnergyTexts(Written, std::get<ReactionKinematics>(Worked));
  const auto Energy = std::ranges::find(Texts, Case.Key, &ReactionEnergyText::Key);
  ASSERT_NE(Energy, Texts.end()) << Case.Key;
  EXPECT_EQ(Energy->Value, Case.Value);
  EXPECT_EQ(Energy->Uncertainty, Case.Uncertainty);
  EXPECT_EQ(Energy->Estimated, Case.Estimated);
  EXPECT_EQ(Energy->Relation, Case.Relation);
  EXPECT_EQ(Energy->Note, Case.Note);
  for (const ReactionEnergyText& Each : Texts)
    for (const std::string* Text : {&Each.Value, &Each.Uncertainty, &Each.Note})
      for (const char* None : {"nan", "inf"})
        EXPECT_EQ(Text->find(None), std::string::npos) << Each.Key << ": " << *Text;
}

// clang-format off
const EnergyTextCase EnergyTextCases[] = {
    // S(p) of ⁵⁹Cu, 3418.5541 ± 0.3941 keV, as velkora-lookup 59Cu gives it.
    {"SeparationEnergy", "58Ni(p,g)59Cu", std::nullopt, "q_value", "3.4185541", "0.0003941", false, "", ""},
    // −Q(n,α) of ¹²C, −5702.0487 ± 0.0765 keV.
    {"QnAlpha", "9Be(a,n)12C", std::nullopt, "q_value", "5.7020487", "0.0000765", false, "", ""},
    // Q(β⁻) of ⁷Li −861.8930 ± 0.0707 less 782.346996: four decimals in keV, as the table's.
    {"BetaDecayEnergy", "7Li(p,n)7Be", std::nullopt, "q_value", "-1.6442400", "0.0000707", false, "", ""},
    // S(n) of ⁶⁰Co 7491.9176 ± 0.0706 less NUBASE's 58.59 ± 0.01: two decimals in keV.
    {"LessAnExcitation", "59Co(n,γ)60mCo", std::nullopt, "q_value", "7.43333", "0.00007", false, "", ""},
    {"ElasticIsExact", "12C(n,n)12C", std::nullopt, "q_value", "0.000000", "", false, "", ""},
    {"TypedExcitationIsExact", "12C(p,p)12C[4439]", std::nullopt, "q_value", "-4.439000", "", false, "", ""},
    // 4439 (2m(¹²C) + 2m(p) + 4439) / 2m(¹²C) keV, the nuclear masses from the mass excesses.
    {"ThresholdOfAnExactQ", "12C(p,p)12C[4439]", std::nullopt, "threshold", "4.812592", "", false, "", ""},
    // E(cm) 24.377819 MeV and Q = Δ(²⁰⁸Pb) + Δ(⁴⁸Ca) − Δ(²⁵⁶No) = −153.796433 MeV.
    {"BelowTheGroundState", "208Pb(48Ca,2n)254No", 30.0, "excitation_energy", "", "", false, "",
     "below the compound nucleus's ground state by 129.4186 MeV"},
    {"CompoundNotInTheTable", "249Cf(48Ca,3n)294Og", 30.0, "excitation_energy", "", "", false, "",
     "not worked out: the mass table has no mass excess of ²⁹⁷Og"},
    // S(n) of ¹⁵⁰Ho 8330.82 ± 23.18 (2003) less ~8000 keV: an estimate, to the keV.
    {"ApproximateExcitation", "149Ho(n,g)150nHo", std::nullopt, "q_value", "0.331", "0.023", true, "~", "", Fixture2003},
    // S(n) of ¹⁵⁴Lu 9231# ± 291# less more than 2562 keV: an upper limit.
    {"LowerLimitInTheProduct", "153Lu(n,g)154nLu", std::nullopt, "q_value", "6.669", "0.291", true, "<", "", Fixture2003},
    {"LowerLimitInTheTarget", "154nLu(g,n)153Lu", std::nullopt, "q_value", "-6.669", "0.291", true, ">", "", Fixture2003},
    {"ThresholdOfALimit", "154nLu(g,n)153Lu", std::nullopt, "threshold", "6.669", "0.291", true, "<", "", Fixture2003},
    // 150mHo's −10 ± 50 keV (BD): a value, Q to the keV it carries.
    {"PlainExcitation2003", "149Ho(n,g)150mHo", std::nullopt, "q_value", "8.341", "0.055", false, "", "", Fixture2003},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Tables, EnergyTextTest, testing::ValuesIn(EnergyTextCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct BeamCase {
  const char* Name;
  std::string Typed;
  std::variant<std::optional<double>, std::string> Read;  // keV, or the reason
};

class BeamEnergyTest : public testing::TestWithParam<BeamCase> {};

TEST_P(BeamEnergyTest, IsAFiniteEnergyWithinTheRangeTaken) {
  EXPECT_EQ(ReadBeamEnergy(GetParam().Typed), GetParam().Read);
}

const std::string BeamRange = " is not a beam energy in MeV; give one from 0 to 1000000 MeV";

const BeamCase BeamCases[] = {
    {"Plain", "30", std::optional<double>(30000)},
    {"Blank", "  ", std::optional<double>()},
    {"Highest", "1000000", std::optional<double>(1e9)},
    {"AboveTheRange", "1000001", "\"1000001\"" + BeamRange},
    {"Huge", "1e300", "\"1e300\"" + BeamRange},
    {"Overflowing", "1e400", "\"1e400\"" + BeamRange},
    {"NotANumber", "nan", "\"nan\"" + BeamRange},
    {"Infinite", "inf", "\"inf\"" + BeamRange},
    {"Negative", "-1", "\"-1\"" + BeamRange},
};

INSTANTIATE_TEST_SUITE_P(Typed, BeamEnergyTest, testing::ValuesIn(BeamCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

std::vector<const ReactionParticle*> AllParticles(const Reaction& Written) {
  std::vector<const ReactionParticle*> All{&Written.Target, &Written.Product};
  for (const ReactionParticle& Particle : Written.Projectiles) All.push_back(&Particle);
  for (const ReactionParticle& Particle : Written.Ejectiles) All.push_back(&Particle);
  return All;
}

ReactionKinematics EnergiesOf(const std::string& Text, std::optional<double> BeamKeV) {
  auto Energies = ReactionEnergiesOf(Read(Text), Shipped().Tables(), BeamKeV);
  if (const auto* Reason = std::get_if<std::string>(&Energies)) ADD_FAILURE() << *Reason;
  return std::get<ReactionKinematics>(Energies);
}

// At the threshold the energy in the centre of mass is exactly what the reaction lacks, −Q,
// for a massive projectile and a photon alike.
TEST(ReactionEnergies, AtTheThresholdTheCentreOfMassEnergyIsMinusQ) {
  for (const char* Text : {"7Li(p,n)7Be", "2H(γ,n)", "208Pb(48Ca,2n)", "12C(α,αn)"}) {
    const ReactionKinematics Energies = EnergiesOf(Text, std::nullopt);
    ASSERT_TRUE(Energies.ThresholdKeV.has_value()) << Text;
    const ReactionKinematics At = EnergiesOf(Text, Energies.ThresholdKeV);
    ASSERT_TRUE(At.CentreOfMassKeV.has_value());
    EXPECT_NEAR(*At.CentreOfMassKeV, -Energies.Q.KeV, 1e-6 * std::abs(Energies.Q.KeV)) << Text;
  }
}

// The threshold from the invariant mass of what is made: ((m_B + m_b)² − (m_A + m_a)²) / 2m_A,
// with the printed mass excesses. The Q-value used is the tabled one, which differs from the
// masses' by the tables' rounding (a few tenths of an eV here).
struct ThresholdCase {
  std::string Reaction;
  double Target, Projectile, Made;  // nuclear masses, keV
};

class ThresholdTest : public testing::TestWithParam<ThresholdCase> {};

TEST_P(ThresholdTest, IsRelativisticallyExact) {
  const ThresholdCase& Case = GetParam();
  const ReactionKinematics Energies = EnergiesOf(Case.Reaction, std::nullopt);
  ASSERT_TRUE(Energies.ThresholdKeV.has_value());
  const double Before = Case.Target + Case.Projectile;
  EXPECT_NEAR(*Energies.ThresholdKeV, (Case.Made * Case.Made - Before * Before) / (2 * Case.Target),
              1e-3);
  EXPECT_FALSE(Energies.CentreOfMassKeV.has_value());
}

const double Proton = NuclearMassKeV(1, 1, 7288.971064);
const double Neutron = NuclearMassKeV(0, 1, 8071.31806);

const ThresholdCase ThresholdCases[] = {
    // The lithium neutron source: 1880.56 keV, of which 0.21 keV is Q²/2m_A.
    {"7Li(p,n)7Be", NuclearMassKeV(3, 7, 14907.10463), Proton,
     NuclearMassKeV(4, 7, 15768.998) + Neutron},
    {"2H(γ,n)1H", NuclearMassKeV(1, 2, 13135.722895), 0, Proton + Neutron},
};

INSTANTIATE_TEST_SUITE_P(Shipped, ThresholdTest, testing::ValuesIn(ThresholdCases));

// Capture: the compound nucleus is the final one, excited by S(n) and the energy brought in.
TEST(ReactionEnergies, CompoundNucleusExcitation) {
  const ReactionKinematics Slow = EnergiesOf("59Co(n,γ)60Co", 0.0);
  ASSERT_TRUE(Slow.CompoundExcitationKeV.has_value());
  EXPECT_NEAR(*Slow.CompoundExcitationKeV, 7491.9176, 1e-6);
  EXPECT_EQ(Slow.CompoundQ->Source, "AME2020, reaction table part 2, S(n) of ⁶⁰Co");
  EXPECT_FALSE(Slow.ThresholdKeV.has_value());  // Q > 0

  const ReactionKinematics Fast = EnergiesOf("59Co(n,γ)60Co", 1000.0);
  // Non-relativistically 1000 m_A / (m_A + m_n); the correction is a few parts in 10⁶.
  const double Target = NuclearMassKeV(27, 59, -62229.838);
  EXPECT_NEAR(*Fast.CentreOfMassKeV, 1000 * Target / (Target + Neutron), 0.01);
  EXPECT_NEAR(*Fast.CompoundExcitationKeV, 7491.9176 + *Fast.CentreOfMassKeV, 1e-6);
}

// The unit of a printed figure's last digit, read from its uncertainty, which the tables print
// with as many decimals as the value: coarser, never finer, where the uncertainty ends in 0.
double LastDigitUnit(double Uncertainty) {
  double Unit = 1;
  for (int Decimals = 0; Decimals < 8; ++Decimals, Unit /= 10)
    if (std::abs(Uncertainty / Unit - std::round(Uncertainty / Unit)) < 1e-6) return Unit;
  return Unit;
}

// The tabled value worked out from the printed masses agrees with the printed value within half
// a unit of each printed figure's last digit, summed: the rule by which a table's own value may
// stand for the reaction.
TEST(TabledEnergies, AgreeWithTheMassesForEveryNuclideOfTheShippedTables) {
  // Each tabled energy as a reaction on the nuclide it is tabled for.
  const char* const Tabled[] = {"(γ,n)", "(γ,p)", "(γ,2n)", "(γ,2p)", "(γ,α)",
                                "(d,α)", "(p,α)", "(n,α)",  "(p,n)"};
  const ReactionTables Tables = Shipped().Tables();
  int Compared = 0;
  for (std::int16_t Z = 0; Z <= 120; ++Z)
    for (std::int16_t A = std::max<std::int16_t>(Z, 2); A <= 300; ++A) {
      if (Tables.Nuclide({Z, A}) == nullptr) continue;
      for (const char* const Energy : Tabled) {
        const auto Parsed = ParseReaction(std::to_string(Z) + "," + std::to_string(A) + Energy);
        if (!std::holds_alternative<Reaction>(Parsed)) continue;  // nothing is left after it
        const Reaction& Written = std::get<Reaction>(Parsed);
        const auto Q = ReactionQValue(Written, Tables);
        const auto FromMasses = MassesQValue(Written, Tables);
        if (!std::holds_alternative<QValue>(Q) || !std::get<QValue>(Q).Tabled) continue;
        ASSERT_TRUE(std::holds_alternative<QValue>(FromMasses));
        const QValue& Table = std::get<QValue>(Q);

        // The printed uncertainty of the tabled figure: the beta-decay energy's own, beside which
        // Δ(n) − Δ(p) adds its share to the one given.
        const TabledNuclide& Target = *Tables.Nuclide({Written.Target.Z, Written.Target.A});
        const double Printed = std::string_view(Energy) == "(p,n)"
                                   ? Target.Masses->Uncertainty[BetaDecay].value_or(0) * 1000
                                   : Table.UncertaintyKeV;
        double Tolerance = LastDigitUnit(Printed) / 2;
        for (const ReactionParticle* Particle : AllParticles(Written)) {
          const TabledNuclide* Each = Tables.Nuclide({Particle->Z, Particle->A});
          if (Each == nullptr) continue;  // a photon
          Tolerance += Particle->Count *
                       LastDigitUnit(Each->Masses->Uncertainty[MassExcess].value_or(0) * 1000) / 2;
        }
        EXPECT_NEAR(Table.KeV, std::get<QValue>(FromMasses).KeV, Tolerance)
            << Table.Source << " for " << ReactionText(Written);
        ++Compared;
      }
    }
  EXPECT_GT(Compared, 20000);  // every energy of the tables, not a few
}

}  // namespace
}  // namespace velkora
