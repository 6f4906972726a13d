// SPDX-License-Identifier: MIT
// What the chart draws for a scheme: the fills and the ends of the colour scale, the legend, the
// magic lines, the axis labels, the way from cell to cell and the tooltips.
#include "chart/ChartView.h"

#include <gtest/gtest.h>

#include <cmath>

#include "chart/ChartTables.h"
#include "numeric/NumericText.h"

namespace velkora {
namespace {

using testing_support::ChartTables;
using testing_support::Nuclide;

class ChartViewTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { Data = new ChartData(ChartTables().Read()); }
  static void TearDownTestSuite() { delete Data; }
  static ChartData* Data;

  static std::optional<Rgb> FillOf(const ChartView& View, int Z, int A) {
    const ChartCell* Cell = View.CellAt(A - Z, Z);
    if (Cell == nullptr) ADD_FAILURE() << "no cell Z = " << Z << ", A = " << A;
    return Cell == nullptr ? std::nullopt : Cell->Fill;
  }
  static std::vector<std::string> TickTexts(const ChartLegend& Legend) {
    std::vector<std::string> Texts;
    for (const ScaleTick& Tick : Legend.Ticks) Texts.push_back(Tick.Text);
    return Texts;
  }
};
ChartData* ChartViewTest::Data = nullptr;

TEST_F(ChartViewTest, LowestAndHighestValuesAreTheEndsOfTheScale) {
  const ChartView View = BuildChartView(*Data, {SchemeKind::MassQuantity, BindingPerNucleon});
  ASSERT_TRUE(View.Legend.Scale);
  EXPECT_EQ(QuantityText(View.Legend.Scale->Low), "-2.267");      // Li-3, an estimate
  EXPECT_EQ(QuantityText(View.Legend.Scale->High), "8.7903563");  // Fe-56
  EXPECT_EQ(FillOf(View, 3, 3), ScaleColour(0));
  EXPECT_EQ(FillOf(View, 26, 56), ScaleColour(1));
  EXPECT_EQ(ScaleColour(0), (Rgb{68, 1, 84}));
  EXPECT_EQ(ScaleColour(1), (Rgb{253, 231, 37}));
  EXPECT_EQ(View.Filled, 20u);
  EXPECT_EQ(View.Legend.Title, "B/A (MeV)");
  EXPECT_EQ(TickTexts(View.Legend), (std::vector<std::string>{"-2.267", "0", "5", "8.7903563"}));
  EXPECT_EQ(View.Legend.Ticks.front().Fraction, 0);
  EXPECT_EQ(View.Legend.Ticks.back().Fraction, 1);
  ASSERT_EQ(View.Legend.Swatches.size(), 1u);
  EXPECT_EQ(View.Legend.Swatches[0].Fill, std::nullopt);
}

TEST_F(ChartViewTest, HalfLivesOnALogarithmicScaleWithStableBlackAndTheRestOutlined) {
  const ChartView View = BuildChartView(*Data, {SchemeKind::HalfLife});
  ASSERT_TRUE(View.Legend.Scale);
  // Li-4, 91 ys, and K-40, 1.248 Gy of 365.2422 days.
  EXPECT_NEAR(View.Legend.Scale->Low, std::log10(91e-24), 1e-12);
  EXPECT_NEAR(View.Legend.Scale->High, std::log10(1.248e9 * 365.2422 * 86400), 1e-12);
  EXPECT_EQ(FillOf(View, 3, 4), ScaleColour(0));
  EXPECT_EQ(FillOf(View, 19, 40), ScaleColour(1));
  EXPECT_EQ(FillOf(View, 26, 56), DecayColour(DecayClass::Stable));
  EXPECT_EQ(FillOf(View, 3, 3), std::nullopt);      // particle unstable
  EXPECT_EQ(FillOf(View, 102, 248), std::nullopt);  // only a limit
  EXPECT_EQ(FillOf(View, 28, 56), std::nullopt);    // not in NUBASE
  EXPECT_EQ(TickTexts(View.Legend), (std::vector<std::string>{"10⁻²⁰", "10⁻¹⁰", "1", "10¹⁰"}));
}

TEST_F(ChartViewTest, NotCalculableValuesAreOutlined) {
  const ChartView View = BuildChartView(*Data, {SchemeKind::MassQuantity, BetaDecay});
  EXPECT_EQ(FillOf(View, 1, 1), std::nullopt);  // "*" in the table
  EXPECT_NE(FillOf(View, 1, 3), std::nullopt);
  const ChartView Reactions = BuildChartView(*Data, {SchemeKind::ReactionEnergy, AlphaDecay});
  EXPECT_EQ(FillOf(Reactions, 0, 1), std::nullopt);
  EXPECT_NE(FillOf(Reactions, 26, 56), std::nullopt);
}

TEST_F(ChartViewTest, MeasuredAndEstimatedMassesHaveTheirColours) {
  const ChartView View = BuildChartView(*Data, {SchemeKind::MassOrigin});
  EXPECT_EQ(FillOf(View, 26, 56), MeasuredColour);
  EXPECT_EQ(FillOf(View, 3, 3), EstimatedColour);
  EXPECT_EQ(FillOf(View, 102, 248), EstimatedColour);
  EXPECT_EQ(View.Legend.Scale, std::nullopt);
  ASSERT_EQ(View.Legend.Swatches.size(), 3u);
  EXPECT_EQ(View.Legend.Swatches[1].Text, "estimated");
}

TEST_F(ChartViewTest, DecayLegendListsEveryClassInItsColourAndTheOutlined) {
  const ChartView View = BuildChartView(*Data, {SchemeKind::DecayMode});
  ASSERT_EQ(View.Legend.Swatches.size(), static_cast<std::size_t>(DecayClassCount) + 1);
  for (int Class = 0; Class < DecayClassCount; ++Class)
    EXPECT_EQ(View.Legend.Swatches[Class].Fill, DecayColour(static_cast<DecayClass>(Class)));
  EXPECT_EQ(View.Legend.Swatches.back().Fill, std::nullopt);
  EXPECT_EQ(View.Legend.Swatches.back().Text, "not in NUBASE");
  EXPECT_EQ(View.Legend.Scale, std::nullopt);
}

TEST_F(ChartViewTest, MagicLinesSpanTheNuclidesOfTheirColumnOrRow) {
  const ChartView View = BuildChartView(*Data, {SchemeKind::DecayMode});
  EXPECT_EQ(View.MagicLines, (std::vector<MagicLine>{{ChartAxis::N, 2, 1, 6},  // H-3 to C-8
                                                     {ChartAxis::N, 28, 28, 28},
                                                     {ChartAxis::Z, 2, 1, 2},
                                                     {ChartAxis::Z, 28, 28, 28}}));
}

TEST_F(ChartViewTest, AxesAreLabelledWithProtonNumbersAndSymbolsAndNeutronNumbers) {
  const ChartView View = BuildChartView(*Data, {SchemeKind::DecayMode});
  EXPECT_EQ(View.MaxN, 165);  // Sg-271
  EXPECT_EQ(View.MaxZ, 106);
  std::string Symbols;
  for (const AxisLabel& Label : View.ZLabels)
    Symbols += std::to_string(Label.At) + ":" + Label.Text + ", ";
  EXPECT_EQ(Symbols,
            "0:0 n, 1:1 H, 2:2 He, 3:3 Li, 4:4 Be, 6:6 C, 19:19 K, 26:26 Fe, 28:28 Ni, 79:79 Au, "
            "102:102 No, 106:106 Sg, ");
  ASSERT_EQ(View.NLabels.size(), 166u);
  EXPECT_EQ(View.NLabels[30].At, 30);
  EXPECT_EQ(View.NLabels[30].Text, "30");
}

TEST_F(ChartViewTest, NextCellPassesOverGapsAndStopsAtTheEdge) {
  const ChartView View = BuildChartView(*Data, {SchemeKind::DecayMode});
  const ChartCell* Beryllium7 = View.NextCell(1, 4, 1, 0);  // from Be-5 past the missing Be-6
  ASSERT_NE(Beryllium7, nullptr);
  EXPECT_EQ(Data->Nuclides[Beryllium7->Nuclide].Name, "⁷Be");
  EXPECT_EQ(View.NextCell(4, 4, 1, 0), nullptr);  // Be-8, the last of its row
  EXPECT_EQ(View.NextCell(30, 26, 0, 1), nullptr);
  const ChartCell* Down = View.NextCell(2, 2, 0, -1);  // He-4 down to H-3
  ASSERT_NE(Down, nullptr);
  EXPECT_EQ(Data->Nuclides[Down->Nuclide].Name, "³H");
  EXPECT_EQ(View.NextCell(2, 2, 0, 0), nullptr);
  EXPECT_EQ(View.CellAt(-1, 0), nullptr);
  EXPECT_EQ(View.CellAt(0, 107), nullptr);
}

struct TipCase {
  const char* Name;
  int Z, A;
  ChartScheme Scheme;
  const char* Tip;
  int RedLine = -1;  // the line an estimate draws red; -1: none
};

// clang-format off
const TipCase TipCases[] = {
    {"DecayOfTritium",           1,   3, {SchemeKind::DecayMode},
     "³H   Z = 1, N = 2\nHalf-life: 12.32 ± 0.02 y\nDecay: β⁻ (B-)"},
    {"DecayOfGold177",          79, 177, {SchemeKind::DecayMode},
     "¹⁷⁷Au   Z = 79, N = 98\nHalf-life: 1.501 ± 0.020 s\nDecay: β⁺ / EC (B+)\n"
     "¹⁷⁷ᵐAu  190 ± 7 keV  1.193 ± 0.013 s"},
    {"NoDecayListed",            4,   5, {SchemeKind::DecayMode},
     "⁵Be   Z = 4, N = 1\nHalf-life: particle unstable\nDecay: unknown"},
    {"StableIronOnceOnly",      26,  56, {SchemeKind::HalfLife},
     "⁵⁶Fe   Z = 26, N = 30\nHalf-life: stable\n⁵⁶ⁱFe  11503.7 ± 0.3 keV"},
    {"HalfLifeOnlyALimit",     102, 248, {SchemeKind::MassOrigin},
     "²⁴⁸No   Z = 102, N = 146\nHalf-life: < 2 µs\nMass: estimated"},
    {"EstimatedValue",           3,   3, {SchemeKind::MassQuantity, BindingPerNucleon},
     "³Li   Z = 3, N = 0\nHalf-life: particle unstable\nB/A: -2.267 ± 0.667 MeV", 2},
    {"NotCalculable",            1,   1, {SchemeKind::MassQuantity, BetaDecay},
     "¹H   Z = 1, N = 0\nHalf-life: stable\nβ⁻-decay energy: Not Calculable"},
    {"NotInNubase",             28,  56, {SchemeKind::ReactionEnergy, NeutronSeparation},
     "⁵⁶Ni   Z = 28, N = 28\nHalf-life: not in NUBASE\nS(n): 16.6430057 ± 0.0006718 MeV"},
    {"TheNeutron",               0,   1, {SchemeKind::MassQuantity, MassExcess},
     "n   Z = 0, N = 1\nHalf-life: 609.8 ± 0.6 s\nMass excess: 8.07131806 ± 0.00000044 MeV"},
};
// clang-format on

class ToolTipTest : public ChartViewTest, public testing::WithParamInterface<TipCase> {};

TEST_P(ToolTipTest, NameHalfLifeAndTheSchemesValue) {
  const ChartNuclide* Found = Nuclide(*Data, GetParam().Z, GetParam().A);
  ASSERT_NE(Found, nullptr);
  const std::vector<ToolTipLine> Lines = CellToolTip(*Found, GetParam().Scheme);
  EXPECT_EQ(ToolTipText(Lines), GetParam().Tip);
  for (int Line = 0; Line < static_cast<int>(Lines.size()); ++Line)
    EXPECT_EQ(Lines[static_cast<std::size_t>(Line)].Estimated, Line == GetParam().RedLine) << Line;
}

INSTANTIATE_TEST_SUITE_P(Fixture, ToolTipTest, testing::ValuesIn(TipCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(ColourScaleTest, ValuesBeyondTheEndsTakeTheEndsAndOneValueTheMiddle) {
  const ColourScale Scale{-2, 8};
  EXPECT_EQ(Scale.Fraction(-2), 0);
  EXPECT_EQ(Scale.Fraction(3), 0.5);
  EXPECT_EQ(Scale.Fraction(-100), 0);
  EXPECT_EQ(Scale.Fraction(100), 1);
  EXPECT_EQ(ColourScale({5, 5}).Fraction(5), 0.5);
  EXPECT_EQ(ScaleOver({}), std::nullopt);
  const auto Over = ScaleOver({3, -1, 7, 2});
  ASSERT_TRUE(Over);
  EXPECT_EQ(Over->Low, -1);
  EXPECT_EQ(Over->High, 7);
  // Between two points of the scale, halfway in each channel.
  const Rgb Low = ScaleColour(0), Next = ScaleColour(1.0 / 8);
  const Rgb Half = ScaleColour(1.0 / 16);
  EXPECT_NEAR(Half.R, (Low.R + Next.R) / 2.0, 0.5);
  EXPECT_NEAR(Half.G, (Low.G + Next.G) / 2.0, 0.5);
  EXPECT_NEAR(Half.B, (Low.B + Next.B) / 2.0, 0.5);
}

TEST(ScaleTicksTest, RoundValuesClearOfTheEnds) {
  std::vector<std::string> Texts;
  for (const ScaleTick& Tick : LinearTicks({0, 0.8})) Texts.push_back(Tick.Text);
  EXPECT_EQ(Texts, (std::vector<std::string>{"0", "0.2", "0.4", "0.6", "0.8"}));
  EXPECT_EQ(LinearTicks({4, 4}).size(), 1u);
  const auto Decades = DecadeTicks({-0.5, 2.5});
  ASSERT_EQ(Decades.size(), 3u);
  EXPECT_EQ(Decades[0].Text, "1");
  EXPECT_EQ(Decades[2].Text, "10²");
  EXPECT_NEAR(Decades[1].Fraction, 0.5, 1e-12);
}

TEST(LabelStrideTest, EnoughCellsForALabel) {
  EXPECT_EQ(LabelStride(30, 12), 1);
  EXPECT_EQ(LabelStride(6.7, 12), 2);
  EXPECT_EQ(LabelStride(0.5, 12), 50);
  EXPECT_EQ(LabelStride(0.01, 12), 100);
}

}  // namespace
}  // namespace velkora
