// SPDX-License-Identifier: MIT
// The names scripts give the chart's colours: the three of the chart's own and velkora-lookup's
// JSON names of the values, each naming one scheme and given back by it.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "chart/ChartScheme.h"

namespace velkora {
namespace {

struct KeyCase {
  std::string Key;
  std::optional<ChartScheme> Scheme;
};

class SchemeKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(SchemeKeyTest, NameGivesItsSchemeOrNone) {
  EXPECT_EQ(SchemeOfKey(GetParam().Key), GetParam().Scheme);
}

const KeyCase KeyCases[] = {
    {"decay", ChartScheme{SchemeKind::DecayMode}},
    {"half-life", ChartScheme{SchemeKind::HalfLife}},
    {"measured", ChartScheme{SchemeKind::MassOrigin}},
    {"mass_excess", ChartScheme{SchemeKind::MassQuantity, MassExcess}},
    {"binding_energy_per_nucleon", ChartScheme{SchemeKind::MassQuantity, BindingPerNucleon}},
    {"atomic_mass", ChartScheme{SchemeKind::MassQuantity, AtomicMass}},
    {"neutron_separation_energy", ChartScheme{SchemeKind::ReactionEnergy, NeutronSeparation}},
    {"two_neutron_separation_energy",
     ChartScheme{SchemeKind::ReactionEnergy, TwoNeutronSeparation}},
    {"n_alpha_reaction_energy", ChartScheme{SchemeKind::ReactionEnergy, NeutronAlphaReaction}},
    // Names of nothing, and near misses: the match is exact.
    {"", std::nullopt},
    {"rainbow", std::nullopt},
    {"Decay", std::nullopt},
    {"mass-excess", std::nullopt},
    {"mass_excess ", std::nullopt},
    {"mass_excess_unc", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Names, SchemeKeyTest, testing::ValuesIn(KeyCases));

TEST(SchemeKeyTest, EverySchemeHasItsOwnNameThatLeadsBackToIt) {
  std::set<std::string_view> Seen;
  for (const ChartScheme Scheme : ChartSchemes()) {
    const std::string_view Key = SchemeKey(Scheme);
    EXPECT_TRUE(Seen.insert(Key).second) << Key;
    EXPECT_EQ(SchemeOfKey(Key), Scheme) << Key;
  }
  EXPECT_EQ(Seen.size(), ChartSchemes().size());
}

}  // namespace
}  // namespace velkora
