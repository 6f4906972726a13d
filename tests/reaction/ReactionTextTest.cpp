// SPDX-License-Identifier: MIT
#include "reaction/ReactionText.h"

#include <gtest/gtest.h>

#include <string>

namespace velkora {
namespace {

// One case of the table: the text as typed, and the single string Outcome must give for it.
struct WrittenCase {
  std::string Typed;
  std::string Written;  // the reaction written back, or the reason it is refused
};

// ParseReaction gives a variant of either a Reaction or a string reason. A reason is prefixed with
// "refused: ", and a Reaction is written back through ReactionText, so one expected string covers
// both kinds of outcome. For example, "7Li+p→7Be+n" comes back as "⁷Li(p,n)⁷Be".
std::string Outcome(const std::string& Typed) {
  const auto Read = ParseReaction(Typed);
  if (const auto* Reason = std::get_if<std::string>(&Read)) return "refused: " + *Reason;
  return ReactionText(std::get<Reaction>(Read));
}

// Each entry of Read runs as its own parameterized test, named by its index in the table.
class ParseReactionTest : public testing::TestWithParam<WrittenCase> {};

// The whole parse and write-back is checked at once, so a case fails if either the reading or the
// writing changes.
TEST_P(ParseReactionTest, ReadsAsPhysicistsWriteIt) {
  EXPECT_EQ(Outcome(GetParam().Typed), GetParam().Written);
}

// Where no product is typed, the expected text shows the product worked out from the balance. In
// "208Pb(48Ca,2n)", Z is 82 + 20 = 102 and A is 208 + 48 − 2 = 254, giving ²⁵⁴No. The refusals
// trace the same sums. In "14N(a,p)17F", Z is 7 + 2 = 9 before and 1 + 9 = 10 after. In
// "1H(n,4n)", 1 + 1 − 4 leaves A −2. In "12C(999n,g)", 12 + 999 gives a side of 1011 nucleons.
// Bounds are kept at both ends: counts from 1 to 999, and excitations from 0 to 1000000 keV with
// 1000000 itself taken.
const WrittenCase Read[] = {
    {"12C(d,p)13C", "¹²C(d,p)¹³C"},
    {"  12C(d,p)  ", "¹²C(d,p)¹³C"},
    {"12C(\td\r,p\t)\r", "¹²C(d,p)¹³C"},  // tabs and CRs, as pasted, around any term
    {"208Pb(48Ca,2n)254No", "²⁰⁸Pb(⁴⁸Ca,2n)²⁵⁴No"},
    {"208Pb(48Ca,2n)", "²⁰⁸Pb(⁴⁸Ca,2n)²⁵⁴No"},
    {"7Li + p -> 7Be + n", "⁷Li(p,n)⁷Be"},
    {"7Li+p→7Be+n", "⁷Li(p,n)⁷Be"},
    {"3H + d -> 4He + n", "³H(d,n)⁴He"},
    {"3H(d,α)n", "³H(d,α)n"},
    {"59Co(n,γ)60mCo", "⁵⁹Co(n,γ)⁶⁰ᵐCo"},
    {"59Co(n,g)Co-60m", "⁵⁹Co(n,γ)⁶⁰ᵐCo"},
    {"12C(d,p)13C[3089]", "¹²C(d,p)¹³C[3089 keV]"},
    {"12C(d,p)13C[3089.44]", "¹²C(d,p)¹³C[3089.44 keV]"},
    {"n[100](p,p)", "¹n[100 keV](p,p)n"},  // excited, the neutron keeps its mass number
    {"9Be(a,n)", "⁹Be(α,n)¹²C"},
    {"27Al(p,2p)", "²⁷Al(p,2p)²⁶Mg"},  // two protons, not phosphorus-2
    {"63Cu(p,pn)", "⁶³Cu(p,pn)⁶²Cu"},
    {"12C(α,αn)", "¹²C(α,αn)¹¹C"},
    {"U-235(n,γ)", "²³⁵U(n,γ)²³⁶U"},
    {"uranium-238(n,3n)", "²³⁸U(n,3n)²³⁶U"},
    {"7Li(3He,d)", "⁷Li(³He,d)⁸Be"},
    {"6Li(h,p)", "⁶Li(³He,p)⁸Be"},
    {"2H(γ,n)", "²H(γ,n)¹H"},
    {"4He(t,γ)", "⁴He(t,γ)⁷Li"},
    {"14N(a,p)17F", "refused: Z does not balance: 9 before, 10 after"},
    {"14N(a,p)18O", "refused: A does not balance: 18 before, 19 after"},
    {"7Li + p -> 7Li + n", "refused: Z does not balance: 4 before, 3 after"},
    {"Xx12(d,p)", "refused: \"Xx12\": unknown element symbol \"Xx\""},
    {"12C(d,x)",
     "refused: \"x\" in \"(x)\" is no particle: n, p, d, t, h, a, g, or a nucleus "
     "such as 48Ca"},
    {"12C(d,2)",
     "refused: \"2\" in \"(2)\" is no particle: n, p, d, t, h, a, g, or a nucleus "
     "such as 48Ca"},
    {"12C(d,)", "refused: a side of the parentheses is empty"},
    {"12C(d p)13C", "refused: write a reaction as 12C(d,p)13C or 7Li + p -> 7Be + n"},
    {"12C(d,p)13C[abc]",
     "refused: \"abc\" is not an excitation energy in keV; give one from 0 to 1000000 keV"},
    // Bounded: no excitation that is no finite number, or beyond any level's.
    {"12C(d,p)13C[nan]",
     "refused: \"nan\" is not an excitation energy in keV; give one from 0 to 1000000 keV"},
    {"12C(d,p)13C[inf]",
     "refused: \"inf\" is not an excitation energy in keV; give one from 0 to 1000000 keV"},
    {"12C(d,p)13C[1e80]",
     "refused: \"1e80\" is not an excitation energy in keV; give one from 0 to 1000000 keV"},
    {"12C(d,p)13C[-1]",
     "refused: \"-1\" is not an excitation energy in keV; give one from 0 to 1000000 keV"},
    {"12C(p,p)12C[1000000]", "¹²C(p,p)¹²C[1000000 keV]"},
    // Counts from 1, sides of as many nucleons as a nucleus of the tables may have.
    {"12C(0n,g)12C", "refused: \"0n\": a count of particles is a whole number from 1 to 999"},
    {"12C(40000n,g)", "refused: \"40000n\": a count of particles is a whole number from 1 to 999"},
    {"12C(99999999999999999999n,g)",
     "refused: \"99999999999999999999n\": a count of particles is a whole number from 1 to 999"},
    {"12C + 0n -> 13C", "refused: \"0n\": a count of particles is a whole number from 1 to 999"},
    {"12C(999n,g)",
     "refused: a side of 1011 nucleons: at most 999 are taken, as a nucleus of the tables may "
     "have"},
    {"500U(500U,g)",
     "refused: a side of 1000 nucleons: at most 999 are taken, as a nucleus of the tables may "
     "have"},
    {"12C(g,999n)12C",
     "refused: a side of 1011 nucleons: at most 999 are taken, as a nucleus of the tables may "
     "have"},
    {"g(n,g)n", "refused: the target γ is no nucleus: its mass number is 0"},
    {"208Pb(8Ca,2n)", "refused: ⁸Ca is no nucleus: 20 protons in 8 nucleons"},
    {"12C(d,p)2Ca", "refused: ²Ca is no nucleus: 20 protons in 2 nucleons"},
    {"p + p + p -> 3p", "refused: one final nucleus is made"},
    {"3p + p -> 2p + 2p", "refused: one target nucleus reacts"},
    {"n(p,n)p", "n(p,n)¹H"},
    // What is missing or not worked out, said as such.
    {"235U(n,f)",
     "refused: fission is not a reaction worked out here: it makes no one final nucleus but many "
     "fragments"},
    {"(p,n)", "refused: the target is missing before \"(\": write it first, as in 7Li(p,n)"},
    {" (p,n)7Be", "refused: the target is missing before \"(\": write it first, as in 7Li(p,n)7Be"},
    {"7Li + -> 7Be + n", "refused: a nucleus is missing"},
    {"1H(n,4n)", "refused: no nucleus is left after the ejectiles: Z 1, A -2"},
    {"7Li -> 7Be",
     "refused: a reaction is a target and a projectile before \"->\", and what is "
     "made after it"},
};

// ValuesIn takes a copy of each WrittenCase from the array.
INSTANTIATE_TEST_SUITE_P(Reactions, ParseReactionTest, testing::ValuesIn(Read));

// Checks the parsed fields themselves rather than the written text. Target and product are given
// as Z and A: 82 and 208 for ²⁰⁸Pb, 102 and 254 for ²⁵⁴No. The ejectile "2n" stays one entry of Z
// 0 and A 1, with 2 as its third value, rather than two neutrons.
TEST(ParseReaction, KeepsWhatTheQValueNeeds) {
  const auto Read = std::get<Reaction>(ParseReaction("208Pb(48Ca,2n)"));
  EXPECT_EQ(Read.Target, (ReactionParticle{82, 208, 1, "", std::nullopt}));
  ASSERT_EQ(Read.Projectiles.size(), 1U);
  EXPECT_EQ(Read.Projectiles[0], (ReactionParticle{20, 48, 1, "", std::nullopt}));
  ASSERT_EQ(Read.Ejectiles.size(), 1U);
  EXPECT_EQ(Read.Ejectiles[0], (ReactionParticle{0, 1, 2, "", std::nullopt}));
  EXPECT_EQ(Read.Product, (ReactionParticle{102, 254, 1, "", std::nullopt}));
  // The product was not typed here, so it is flagged as worked out from the balance.
  EXPECT_TRUE(Read.ProductWorkedOut);
  // When the product is typed, as ¹³C with an excitation in brackets, the flag is false and the
  // bracketed number is kept in keV.
  const auto Excited = std::get<Reaction>(ParseReaction("12C(d,p)13C[3089]"));
  EXPECT_EQ(Excited.Product.ExcitationKeV, 3089.0);
  EXPECT_FALSE(Excited.ProductWorkedOut);
}

}  // namespace
}  // namespace velkora
