// SPDX-License-Identifier: MIT
// The kinds of table told by their captions, and NUBASE's record shape: every line of a header
// is asked, so the captions are looked for by jumping between "(" and "D".
#include "masstable/TableKinds.h"

#include <gtest/gtest.h>

namespace velkora {
namespace {

struct CaptionCase {
  const char* Name;
  std::string Line;
  std::optional<TableKind> Kind;
  friend void PrintTo(const CaptionCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class KindOfCaptionsTest : public testing::TestWithParam<CaptionCase> {};

TEST_P(KindOfCaptionsTest, NamesTheKindOfEveryCaption) {
  EXPECT_EQ(KindOfCaptions(GetParam().Line), GetParam().Kind);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, KindOfCaptionsTest,
    testing::Values(
        // As the published files head their columns.
        CaptionCase{"MassTable2020", "N-Z    N    Z   A  EL    O     MASS EXCESS           BINDING ENERGY/A        BETA-DECAY ENERGY               ATOMIC MASS", TableKind::MassTable},
        CaptionCase{"Part1Of2020", "1 A  elt  Z        S(2n)                 S(2p)                  Q(a)                 Q(2B-)                Q(ep)                 Q(B- n)", TableKind::ReactionPart1},
        CaptionCase{"Part1Of1983", "  A  EL   Z        S(2n)             S(2p)             Q(4He)            Q(2B-)            Q(ep)             Q(B- n)", TableKind::ReactionPart1},
        CaptionCase{"Part2Of2020", "1 A  elt  Z        S(n)                  S(p)                  Q(4B-)                 Q(d,a)                Q(p,a)                Q(n,a)", TableKind::ReactionPart2},
        CaptionCase{"Part2Of1983", "  A  EL   Z        S(n)              S(p)              Q(4B-)            Q(d,4He)          Q(p,4He)          Q(n,4He)", TableKind::ReactionPart2},
        CaptionCase{"ThirdOf1993", "  A  EL   Z    S(n)      S(p)      Q(B-)      Dnn      Dpp      Dnp", TableKind::ThirdReactions},
        CaptionCase{"ThirdEndingInAWord", "S(n) S(p) Q(B-) Dnn Dpp Dnp", TableKind::ThirdReactions},
        // Captions joined to other words, or some of a kind's only, name none.
        CaptionCase{"JoinedWord", "  A  EL   Z    S(n)      S(p)      Q(B-)      Dnnx     Dpp      Dnp", std::nullopt},
        CaptionCase{"JoinedEnergy", "xS(2n) S(2p) Q(a) Q(2B-) Q(ep) Q(B- n)", std::nullopt},
        CaptionCase{"SomeOnly", "        S(n)                  S(p)", std::nullopt},
        CaptionCase{"Unclosed", "S(n) S(p) Q(4B- Q(d,a) Q(p,a) Q(n,a)", std::nullopt},
        CaptionCase{"NubaseHeader", "#     70: 78   T #         f9.4       Half-life (# from systematics); stbl=stable; p-unst=particle unstable", std::nullopt},
        CaptionCase{"NubaseDecayColumns", "#    120:209   BR            a90      Decay Modes and their Intensities and Uncertanties in %; IS = Isotopic Abundance in %", std::nullopt},
        // A last word shorter than "Dnn" is read within the line.
        CaptionCase{"ShortLastWord", "ends in D", std::nullopt},
        CaptionCase{"ShortLastWords", "Dn D", std::nullopt},
        CaptionCase{"Empty", "", std::nullopt}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(HasNubaseShapeTest, DigitsABlankDigits) {
  EXPECT_TRUE(HasNubaseShape("001 0000"));
  EXPECT_TRUE(HasNubaseShape("099 0431W  99Tcm  -87185.2"));
  EXPECT_FALSE(HasNubaseShape("001 000"));
  EXPECT_FALSE(HasNubaseShape("0010000 "));
  EXPECT_FALSE(HasNubaseShape("0 1 0000"));
  EXPECT_FALSE(HasNubaseShape("001 00 0"));
  EXPECT_FALSE(HasNubaseShape("# Nubase2020"));
  EXPECT_FALSE(HasNubaseShape(""));
}

}  // namespace
}  // namespace velkora
