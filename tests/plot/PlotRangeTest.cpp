// SPDX-License-Identifier: MIT
// The names of quantities and axes, and the ranges of chains, as a script writes them.
#include <gtest/gtest.h>

#include "plot/PlotQuantity.h"

namespace velkora {
namespace {

// Good says whether ReadChainRange must accept Text; Expected is compared only for good texts, so
// bad cases leave it default.
struct RangeCase {
  std::string_view Text;
  bool Good;
  ChainRange Expected;
};

class ChainRangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(ChainRangeTest, ReadsOrNamesTheText) {
  const RangeCase& Case = GetParam();
  const auto Read = ReadChainRange(Case.Text);
  if (!Case.Good) {
    ASSERT_TRUE(std::holds_alternative<BadRange>(Read)) << Case.Text;
    // A refused text must be quoted in the message: "Z=5x" must appear as 'Z=5x'.
    EXPECT_NE(std::get<BadRange>(Read).Message.find("'" + std::string(Case.Text) + "'"),
              std::string::npos)
        << std::get<BadRange>(Read).Message;
    return;
  }
  // The streamed message is evaluated only when the assertion fails, when Read holds a BadRange,
  // so std::get cannot throw here.
  ASSERT_TRUE(std::holds_alternative<ChainRange>(Read)) << std::get<BadRange>(Read).Message;
  EXPECT_EQ(std::get<ChainRange>(Read), Case.Expected);
  // Written back as read.
  EXPECT_EQ(RangeText(std::get<ChainRange>(Read)), Case.Text);
}

// A bare letter means every chain, from 0 to ChainRange::LargestChain. Refused: reversed bounds,
// an unknown letter, a missing number, three dots, a sign, 1000, and the empty text.
INSTANTIATE_TEST_SUITE_P(
    Texts, ChainRangeTest,
    testing::Values(RangeCase{"Z=50..56", true, {ChainKind::Isotopes, 50, 56}},
                    RangeCase{"N=82", true, {ChainKind::Isotones, 82, 82}},
                    RangeCase{"A=100..110", true, {ChainKind::Isobars, 100, 110}},
                    RangeCase{"Z", true, {ChainKind::Isotopes, 0, ChainRange::LargestChain}},
                    RangeCase{"Z=0", true, {ChainKind::Isotopes, 0, 0}},
                    RangeCase{"Z=56..50", false, {}}, RangeCase{"Q=50", false, {}},
                    RangeCase{"Z=", false, {}}, RangeCase{"Z=50..", false, {}},
                    RangeCase{"Z=-1", false, {}}, RangeCase{"Z=1000", false, {}},
                    RangeCase{"Z50", false, {}}, RangeCase{"Z=5x", false, {}},
                    RangeCase{"", false, {}}, RangeCase{"Z=50...56", false, {}}));

TEST(PlotQuantityTest, EveryNameIsFoundAndTheUnknownIsNot) {
  for (const PlotQuantity& Each : PlotQuantities()) {
    ASSERT_NE(PlotQuantityNamed(Each.Name), nullptr) << Each.Name;
    EXPECT_EQ(PlotQuantityNamed(Each.Name)->Name, Each.Name);
  }
  for (const std::string_view Name : {"two_neutron_separation_energy", "mass_excess", "delta_2n",
                                      "delta_2p", "half_life_seconds", "edition_shift"})
    EXPECT_NE(PlotQuantityNamed(Name), nullptr) << Name;
  // Lookup is by exact name: the short form and the empty name find nothing.
  EXPECT_EQ(PlotQuantityNamed("S2n"), nullptr);
  EXPECT_EQ(PlotQuantityNamed(""), nullptr);
  // Five values, twelve energies, two differences, the half-life and the edition shift.
  EXPECT_EQ(PlotQuantities().size(), 21u);
  EXPECT_TRUE(PlotQuantityNamed("half_life_seconds")->Logarithmic);
  EXPECT_FALSE(PlotQuantityNamed("delta_2n")->Logarithmic);
}

TEST(PlotAxisTest, NamesAndValues) {
  const NuclideKey Tin132{50, 132};
  // Tin-132 has Z = 50 and A = 132, so N = A - Z = 82.
  EXPECT_EQ(AxisValue(*AxisNamed("N"), Tin132), 82);
  EXPECT_EQ(AxisValue(*AxisNamed("Z"), Tin132), 50);
  EXPECT_EQ(AxisValue(*AxisNamed("A"), Tin132), 132);
  // Axis names are single capital letters; the lowercase and two-letter forms are refused.
  EXPECT_FALSE(AxisNamed("n"));
  EXPECT_FALSE(AxisNamed("NZ"));
  EXPECT_EQ(ChainOf(ChainKind::Isotones, Tin132), 82);
  EXPECT_TRUE(InRange({ChainKind::Isotones, 82, 82}, Tin132));
  // A = 132 is one past the upper bound of 100..131.
  EXPECT_FALSE(InRange({ChainKind::Isobars, 100, 131}, Tin132));
}

TEST(MagicNumberTest, TheShellClosures) {
  for (const int Number : {2, 8, 20, 28, 50, 82, 126}) EXPECT_TRUE(IsMagic(Number)) << Number;
  for (const int Number : {0, 1, 40, 64, 114, 184}) EXPECT_FALSE(IsMagic(Number)) << Number;
}

}  // namespace
}  // namespace velkora
