// SPDX-License-Identifier: MIT
#include "window/ReactionBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reaction/ShippedTables.h"
#include "window/Form1.h"
#include "window/Recorder.h"
#include "window/ShippedTables.h"

namespace velkora {
namespace {

using testing_support::Shipped;

}  // namespace

void PrintTo(const ReactionLine& Line, std::ostream* Out) {
  *Out << Line.Caption << ": " << Line.Value.Text << " [" << Line.Copied << "] (" << Line.Note
       << ")";
}

void PrintTo(const ReactionNucleus& Nucleus, std::ostream* Out) {
  *Out << Nucleus.Name << " as " << Nucleus.Typed;
}

namespace {

struct BoxCase {
  std::string Reaction, Beam;
  std::string Written;
  std::vector<ReactionLine> Lines;
  std::vector<ReactionNucleus> Nuclei;
  PanelText Problem;
};

class ReactionBoxTest : public testing::TestWithParam<BoxCase> {};

TEST_P(ReactionBoxTest, ShowsEachEnergyWithWhereItComesFrom) {
  const BoxCase& Case = GetParam();
  const ReactionBoxView View = ReactionBoxViewOf(Case.Reaction, Case.Beam, Shipped().Tables());
  EXPECT_EQ(View.Written, Case.Written);
  EXPECT_EQ(View.Lines, Case.Lines);
  EXPECT_EQ(View.Nuclei, Case.Nuclei);
  EXPECT_EQ(View.Problem, Case.Problem);
}

const std::string BetaOfLithium = "AME2020, mass table, beta-decay energy of ⁷Li";
const std::string Threshold =
    "the projectile's kinetic energy in the laboratory, the target at rest";
const std::string SnOfCobalt = "AME2020, reaction table part 2, S(n) of ⁶⁰Co";
const std::string LessTheIsomer = ", less the 58.59 keV of ⁶⁰ᵐCo";

// Figures from the tables' printed values: a tabled Q to the decimals the table's figures carry
// (Q of ⁷Li(p,n)⁷Be is −861.8930 ± 0.0707 − 782.3470 keV), the others to two digits of their
// uncertainty (its threshold 1880.563 keV, the same uncertainty scaled by threshold / |Q|).
const BoxCase BoxCases[] = {
    {"7Li(p,n)",
     "",
     "⁷Li(p,n)⁷Be",
     {{"Q",
       {"-1.6442400 ± 0.0000707 MeV", Black, BetaOfLithium},
       "-1.6442400 ± 0.0000707 MeV",
       BetaOfLithium},
      {"Threshold",
       {"1.880563 ± 0.000081 MeV", Black, Threshold},
       "1.880563 ± 0.000081 MeV",
       Threshold}},
     {{"⁷Li", "3,7"}, {"¹H", "1,1"}, {"n", "0,1"}, {"⁷Be", "4,7"}},
     {}},
    // Capture at 0.5 MeV: E(cm) = √s − m_A − m_n = 491.582 keV from the printed masses, 2 eV
    // below 500 m_A / (m_A + m_n); E* = S(n) + E(cm).
    {"59Co(n,γ)60mCo",
     " 0.5 ",
     "⁵⁹Co(n,γ)⁶⁰ᵐCo",
     // S(n) 7491.9176 ± 0.0706 less NUBASE's 58.59 ± 0.01 keV: two decimals in keV, the state's
     // excitation named with the source. An estimate is said in words as well as red.
     {{"Q",
       {"7.43333 ± 0.00007 MeV", Black, SnOfCobalt + LessTheIsomer},
       "7.43333 ± 0.00007 MeV",
       SnOfCobalt + LessTheIsomer},
      {"E(cm)",
       {"0.491582 MeV", Black, "in the centre of mass, at the beam energy given"},
       "0.491582 MeV",
       "in the centre of mass, at the beam energy given"},
      {"E* of ⁶⁰Co",
       {"7.983500 ± 0.000071 MeV", Black, "E* of the compound nucleus: E(cm) plus the Q of its formation from beam and target: " + SnOfCobalt},
       "7.983500 ± 0.000071 MeV",
       "E* of the compound nucleus: E(cm) plus the Q of its formation from beam and target: " + SnOfCobalt}},
     {{"⁵⁹Co", "27,59"}, {"n", "0,1"}, {"⁶⁰ᵐCo", "60mCo"}},
     {}},
    {"75Fe(γ,n)",
     "",
     "⁷⁵Fe(γ,n)⁷⁴Fe",
     {{"Q",
       {"-2.112 ± 0.781 MeV (estimated)", Red, "AME2020, reaction table part 2, S(n) of ⁷⁵Fe"},
       "-2.112 ± 0.781 MeV (estimated)",
       "AME2020, reaction table part 2, S(n) of ⁷⁵Fe"},
      {"Threshold",
       {"2.112 ± 0.781 MeV (estimated)", Red, Threshold},
       "2.112 ± 0.781 MeV (estimated)",
       Threshold}},
     {{"⁷⁵Fe", "26,75"}, {"n", "0,1"}, {"⁷⁴Fe", "26,74"}},
     {}},
    {"14N(a,p)17F", "", "", {}, {}, {"Z does not balance: 9 before, 10 after", Red}},
    {"7Li(p,n)",
     "fast",
     "",
     {},
     {},
     {"\"fast\" is not a beam energy in MeV; give one from 0 to 1000000 MeV", Red}},
    {"7Li(p,n)",
     "-1",
     "",
     {},
     {},
     {"\"-1\" is not a beam energy in MeV; give one from 0 to 1000000 MeV", Red}},
    {"U-300(n,γ)", "", "", {}, {}, {"the mass table has no mass excess of ³⁰⁰U", Red}},
    {"   ", "1", "", {}, {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Shipped, ReactionBoxTest, testing::ValuesIn(BoxCases));

// The box reads the tables beside the program when a reaction is first entered, and again only
// once one of them has changed.
class ReactionBoxTablesTest : public testing_support::WindowOnShippedTables {};

TEST_F(ReactionBoxTablesTest, ATableChangedBetweenTwoReactionsIsReadAgain) {
  const std::filesystem::path Second = Dir() / "ReactionTable2.dat";
  const std::filesystem::path Kept = Dir() / "kept.dat";
  std::filesystem::rename(Second, Kept);
  const ReactionBoxView Without = Form.ReactionEntered("7Li(p,n)", "");
  EXPECT_NE(Without.TablesStatus.find("ReactionTable2.dat is not beside the program"),
            std::string::npos)
      << Without.TablesStatus;
  EXPECT_EQ(Form.ReactionEntered("7Li(p,n)", "").TablesStatus, Without.TablesStatus);

  std::filesystem::copy_file(Kept, Second);
  const ReactionBoxView With = Form.ReactionEntered("7Li(p,n)", "");
  EXPECT_EQ(With.TablesStatus.find("ReactionTable2.dat"), std::string::npos) << With.TablesStatus;
  ASSERT_FALSE(With.Lines.empty());
  EXPECT_EQ(With.Lines[0].Value.Text, "-1.6442400 ± 0.0000707 MeV");
}

}  // namespace
}  // namespace velkora
