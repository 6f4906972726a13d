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

  // Cells are addressed by neutron number first: for Fe-56, CellAt(56 - 26, 26) is CellAt(30, 26).
  // A missing cell records a failure and gives nullopt, the same value an outlined cell gives.
  static std::optional<Rgb> FillOf(const ChartView& View, int Z, int A) {
    const ChartCell* Cell = View.CellAt(A - Z, Z);
    if (Cell == nullptr) ADD_FAILURE() << "no cell Z = " << Z << ", A = " << A;
    return Cell == nullptr ? std::nullopt : Cell->Fill;
  }
};
ChartData* ChartViewTest::Data = nullptr;

TEST_F(ChartViewTest, MeasuredValuesPercentilesAreTheEndsOfTheScale) {
  const ChartView View = BuildChartView(*Data, {SchemeKind::MassQuantity, BindingPerNucleon});
  ASSERT_TRUE(View.Legend.Scale);
  // The 16 measured values from 0 (n, ¹H) to 8.7903563 (Fe-56): P2 at rank 0.3 is 0, P98 at
  // rank 14.7 is 8.6427811 + 0.7 × (8.7903563 - 8.6427811). Li-3's estimate -2.267 counts not.
  EXPECT_DOUBLE_EQ(View.Legend.Scale->Low, 0);
  EXPECT_NEAR(View.Legend.Scale->High, 8.74608374, 1e-9);
  EXPECT_FALSE(View.Legend.Scale->Diverging);
  // Values outside the ends are clamped to the end colours rather than left unfilled.
  EXPECT_EQ(FillOf(View, 3, 3), ScaleColour(0));    // below the low end
  EXPECT_EQ(FillOf(View, 26, 56), ScaleColour(1));  // beyond the high end
  EXPECT_EQ(FillOf(View, 0, 1), ScaleColour(0));
  EXPECT_EQ(ScaleColour(0), (Rgb{68, 1, 84}));
  EXPECT_EQ(ScaleColour(1), (Rgb{253, 231, 37}));
  EXPECT_EQ(View.Filled, 20u);
  EXPECT_EQ(View.Legend.Title, "B/A (MeV)");
  // The one swatch is the outlined cell with no fill.
  ASSERT_EQ(View.Legend.Swatches.size(), 1u);
  EXPECT_EQ(View.Legend.Swatches[0].Fill, std::nullopt);
}

TEST_F(ChartViewTest, EnergiesThatChangeSignAreWhiteAtZero) {
  const ChartView View = BuildChartView(*Data, {SchemeKind::MassQuantity, MassExcess});
  ASSERT_TRUE(View.Legend.Scale);
  EXPECT_TRUE(View.Legend.Scale->Diverging);
  // Each side its own reach: the fixture's mass excesses run further below zero than above.
  EXPECT_LT(View.Legend.Scale->Low, 0);
  EXPECT_GT(View.Legend.Scale->High, 0);
  // The ends are not mirrored about zero, so the scale is not stretched to the larger side.
  EXPECT_NE(View.Legend.Scale->Low, -View.Legend.Scale->High);
  EXPECT_EQ(View.Legend.Scale->At(View.Legend.Scale->Low), DivergingColour(0));
  EXPECT_EQ(View.Legend.Scale->At(View.Legend.Scale->High), DivergingColour(1));
  // Zero takes white wherever it lies between the two ends.
  EXPECT_EQ(View.Legend.Scale->At(0), (Rgb{255, 255, 255}));
  EXPECT_EQ(View.Legend.Title, "Mass excess (MeV)");
}

TEST_F(ChartViewTest, HalfLivesInBandsWithStableBlackAndLimitsMarked) {
  const ChartView View = BuildChartView(*Data, {SchemeKind::HalfLife});
  EXPECT_EQ(View.Legend.Scale, std::nullopt);
  EXPECT_EQ(FillOf(View, 3, 4), HalfLifeBandColour(0));                     // Li-4, 91 ys
  // K-40's 1.248 Gy falls in the longest timed band.
  EXPECT_EQ(FillOf(View, 19, 40), HalfLifeBandColour(TimedBandCount - 1));  // K-40, 1.248 Gy
  EXPECT_EQ(FillOf(View, 1, 3), HalfLifeBandColour(7));                     // H-3, 12.32 y
  EXPECT_EQ(FillOf(View, 26, 56), DecayColour(DecayClass::Stable));
  EXPECT_EQ(FillOf(View, 3, 3), HalfLifeBandColour(0));      // particle unstable: the shortest
  EXPECT_EQ(FillOf(View, 102, 248), HalfLifeBandColour(1));  // "< 2 µs": the band of its number
  EXPECT_EQ(FillOf(View, 28, 56), std::nullopt);             // not in NUBASE
  // CellAt(146, 102) is No-248, whose half-life is only a limit, and CellAt(2, 1) is H-3. The
  // decay scheme never sets the limit flag, even for No-248.
  EXPECT_TRUE(View.CellAt(146, 102)->Limit);
  EXPECT_FALSE(View.CellAt(2, 1)->Limit);
  EXPECT_FALSE(BuildChartView(*Data, {SchemeKind::DecayMode}).CellAt(146, 102)->Limit);
  // The bands shortest first, stable, and the outlined cell; then the marks: the limit's ring and
  // the long-lived state's triangle.
  const auto& Swatches = View.Legend.Swatches;
  // One swatch for each band and one more for the outlined cell.
  ASSERT_EQ(Swatches.size(), static_cast<std::size_t>(HalfLifeBandCount) + 1);
  for (int Band = 0; Band < HalfLifeBandCount; ++Band) {
    EXPECT_EQ(Swatches[static_cast<std::size_t>(Band)].Fill, HalfLifeBandColour(Band));
    EXPECT_EQ(Swatches[static_cast<std::size_t>(Band)].Text, HalfLifeBandName(Band));
  }
  EXPECT_EQ(Swatches.front().Text, "< 1 µs");
  EXPECT_EQ(Swatches.back().Fill, std::nullopt);
  EXPECT_EQ(Swatches.back().Text, "no value");
  const auto& Marks = View.Legend.Marks;
  ASSERT_EQ(Marks.size(), 2u);
  EXPECT_EQ(Marks[0].Mark, CellMark::Limit);
  EXPECT_EQ(Marks[0].Text, "only a limit (< or >) known");
  EXPECT_EQ(Marks[1].Mark, CellMark::LongLived);
  // The title names the units of the bands, not seconds alone.
  EXPECT_EQ(View.Legend.Title, "Half-life of the ground state (µs to Gy; y = 365.2422 d)");
}

// Every scheme's legend explains the long-lived state's triangle, which any scheme's cells carry,
// and only the half-life's the limit's ring; no two marks are alike.
TEST_F(ChartViewTest, EveryMarkHasALegendEntry) {
  for (const ChartScheme Scheme : ChartSchemes()) {
    // Lighter estimates are asked for here, so the test also covers the legend entries that this
    // option adds.
    const ChartLegend Legend = BuildChartView(*Data, Scheme, true).Legend;
    std::vector<CellMark> Marks;
    for (const LegendSwatch& Swatch : Legend.Marks) Marks.push_back(Swatch.Mark);
    std::vector<CellMark> Expected{CellMark::LongLived};
    if (Scheme.Kind == SchemeKind::HalfLife) Expected.insert(Expected.begin(), CellMark::Limit);
    EXPECT_EQ(Marks, Expected) << SchemeName(Scheme);
    EXPECT_EQ(Legend.Marks.back().Text, "isomer living ≥ 1 s");
    // Marks belong only in Legend.Marks and never on a fill swatch.
    for (const LegendSwatch& Swatch : Legend.Swatches)
      EXPECT_EQ(Swatch.Mark, CellMark::None) << SchemeName(Scheme) << " " << Swatch.Text;
  }
}

struct LighterCase {
  const char* Name;
  ChartScheme Scheme;
  NuclideKey Estimated, Measured;  // a nuclide whose value the table estimates, and one it does not
};

const LighterCase LighterCases[] = {
    {"BindingPerNucleon", {SchemeKind::MassQuantity, BindingPerNucleon}, {3, 3}, {26, 56}},
    {"MassExcess", {SchemeKind::MassQuantity, MassExcess}, {102, 248}, {26, 56}},
    {"BetaDecay", {SchemeKind::MassQuantity, BetaDecay}, {2, 3}, {1, 3}},
};

class LighterEstimatesTest : public ChartViewTest,
                             public testing::WithParamInterface<LighterCase> {};

// Asked for, an estimate's cell is lighter than its colour on the scale, which the scale keeps,
// and the legend says so; measured values are drawn as before.
TEST_P(LighterEstimatesTest, OnlyTheEstimatesCellsAndTheLegendChange) {
  // The same scheme is built twice, without and with lighter estimates, so that each difference
  // can be traced to that option alone.
  const ChartView Plain = BuildChartView(*Data, GetParam().Scheme);
  const ChartView Lighter = BuildChartView(*Data, GetParam().Scheme, true);
  const auto [EZ, EA] = GetParam().Estimated;
  const auto [MZ, MA] = GetParam().Measured;
  const auto Estimate = FillOf(Plain, EZ, EA);
  ASSERT_TRUE(Estimate.has_value());
  // An estimated cell takes the lightened form of its plain fill.
  EXPECT_EQ(FillOf(Lighter, EZ, EA), LighterColour(*Estimate));
  EXPECT_NE(LighterColour(*Estimate), *Estimate);
  EXPECT_EQ(FillOf(Lighter, MZ, MA), FillOf(Plain, MZ, MA));
  // The scale's ends and the count of filled cells stay the same, so estimates still shape the
  // scale.
  EXPECT_EQ(Lighter.Legend.Scale, Plain.Legend.Scale);
  EXPECT_EQ(Lighter.Filled, Plain.Filled);
  ASSERT_EQ(Lighter.Legend.Swatches.size(), Plain.Legend.Swatches.size() + 1);
  // The estimate's entry is inserted just before the last swatch, so "no value" stays at the end.
  const LegendSwatch& Said = Lighter.Legend.Swatches[Lighter.Legend.Swatches.size() - 2];
  EXPECT_EQ(Said.Text, "estimated: lighter");
  ASSERT_TRUE(Said.Fill.has_value());
  // The entry's fill is not white, so it stays visible against the white of a diverging scale.
  EXPECT_NE(*Said.Fill, (Rgb{255, 255, 255}));
  EXPECT_EQ(Lighter.Legend.Swatches.back().Text, "no value");
}

INSTANTIATE_TEST_SUITE_P(Fixture, LighterEstimatesTest, testing::ValuesIn(LighterCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The decay classes and the measured-or-estimated colours have no estimates to lighten.
TEST_F(ChartViewTest, LighterEstimatesLeaveSchemesWithoutEstimatesAlone) {
  // Both builds list their cells in the same order, so the cells can be compared index by index.
  for (const ChartScheme Scheme :
       {ChartScheme{SchemeKind::DecayMode}, ChartScheme{SchemeKind::MassOrigin}}) {
    const ChartView Plain = BuildChartView(*Data, Scheme);
    const ChartView Lighter = BuildChartView(*Data, Scheme, true);
    for (std::size_t Cell = 0; Cell < Plain.Cells.size(); ++Cell)
      EXPECT_EQ(Lighter.Cells[Cell].Fill, Plain.Cells[Cell].Fill) << SchemeName(Scheme);
    EXPECT_EQ(Lighter.Legend.Swatches.size(), Plain.Legend.Swatches.size());
  }
}

TEST_F(ChartViewTest, NotCalculableValuesAreOutlined) {
  const ChartView View = BuildChartView(*Data, {SchemeKind::MassQuantity, BetaDecay});
  // Cells whose value cannot be calculated get no fill and are drawn as outlines.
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
  // Measured, estimated and the outlined cell; the entry at index 1 is the estimate.
  ASSERT_EQ(View.Legend.Swatches.size(), 3u);
  EXPECT_EQ(View.Legend.Swatches[1].Text, "estimated");
}

TEST_F(ChartViewTest, DecayLegendListsEveryClassInItsColourAndTheOutlined) {
  const ChartView View = BuildChartView(*Data, {SchemeKind::DecayMode});
  // One swatch for each decay class in the enum's order, followed by the outline swatch for
  // nuclides missing from NUBASE.
  ASSERT_EQ(View.Legend.Swatches.size(), static_cast<std::size_t>(DecayClassCount) + 1);
  for (int Class = 0; Class < DecayClassCount; ++Class)
    EXPECT_EQ(View.Legend.Swatches[Class].Fill, DecayColour(static_cast<DecayClass>(Class)));
  EXPECT_EQ(View.Legend.Swatches.back().Fill, std::nullopt);
  EXPECT_EQ(View.Legend.Swatches.back().Text, "not in NUBASE");
  EXPECT_EQ(View.Legend.Scale, std::nullopt);
}

TEST_F(ChartViewTest, MagicLinesSpanTheNuclidesOfTheirColumnOrRow) {
  const ChartView View = BuildChartView(*Data, {SchemeKind::DecayMode});
  // Each line gives its axis, its magic number, and the first and last cross coordinate that holds
  // a nuclide. Ni-56 is the fixture's only nuclide with N = 28 or Z = 28, so those lines are one
  // cell long.
  EXPECT_EQ(View.MagicLines, (std::vector<MagicLine>{{ChartAxis::N, 2, 1, 6},  // H-3 to C-8
                                                     {ChartAxis::N, 28, 28, 28},
                                                     {ChartAxis::Z, 2, 1, 2},
                                                     {ChartAxis::Z, 28, 28, 28}}));
}

TEST_F(ChartViewTest, AxesAreLabelledWithProtonNumbersAndSymbolsAndNeutronNumbers) {
  const ChartView View = BuildChartView(*Data, {SchemeKind::DecayMode});
  // Sg-271 gives 271 - 106 = 165.
  EXPECT_EQ(View.MaxN, 165);  // Sg-271
  EXPECT_EQ(View.MaxZ, 106);
  std::string Symbols;
  // Only rows that hold a nuclide get a label, so Z = 5 and the other gaps are absent.
  for (const AxisLabel& Label : View.ZLabels)
    Symbols += std::to_string(Label.At) + ":" + Label.Text + ", ";
  EXPECT_EQ(Symbols,
            "0:0 n, 1:1 H, 2:2 He, 3:3 Li, 4:4 Be, 6:6 C, 19:19 K, 26:26 Fe, 28:28 Ni, 79:79 Au, "
            "102:102 No, 106:106 Sg, ");
  // Every column from 0 to MaxN gets a label: 166 in all, with label i at column i.
  ASSERT_EQ(View.NLabels.size(), 166u);
  EXPECT_EQ(View.NLabels[30].At, 30);
  EXPECT_EQ(View.NLabels[30].Text, "30");
}

TEST_F(ChartViewTest, NextCellPassesOverGapsAndStopsAtTheEdge) {
  const ChartView View = BuildChartView(*Data, {SchemeKind::DecayMode});
  // The arguments are N, Z and a step in N and Z. Be-5 sits at N = 1, and a step of +1 in N passes
  // the empty N = 2 and lands on Be-7 at N = 3.
  const ChartCell* Beryllium7 = View.NextCell(1, 4, 1, 0);  // from Be-5 past the missing Be-6
  ASSERT_NE(Beryllium7, nullptr);
  EXPECT_EQ(Data->Nuclides[Beryllium7->Nuclide].Name, "⁷Be");
  EXPECT_EQ(View.NextCell(4, 4, 1, 0), nullptr);  // Be-8, the last of its row
  // Nothing lies above Fe-56 in its column N = 30.
  EXPECT_EQ(View.NextCell(30, 26, 0, 1), nullptr);
  const ChartCell* Down = View.NextCell(2, 2, 0, -1);  // He-4 down to H-3
  ASSERT_NE(Down, nullptr);
  EXPECT_EQ(Data->Nuclides[Down->Nuclide].Name, "³H");
  // A zero step finds no cell rather than the starting one.
  EXPECT_EQ(View.NextCell(2, 2, 0, 0), nullptr);
  // Coordinates outside the chart give null, not a cell.
  EXPECT_EQ(View.CellAt(-1, 0), nullptr);
  EXPECT_EQ(View.CellAt(0, 107), nullptr);
}

struct TipCase {
  const char* Name;
  int Z, A;
  ChartScheme Scheme;
  const char* Tip;
  // Only the line with this index may be flagged Estimated; the default of -1 flags none.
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
  // Every line is checked, so a flag on a line that should not carry one also fails.
  for (int Line = 0; Line < static_cast<int>(Lines.size()); ++Line)
    EXPECT_EQ(Lines[static_cast<std::size_t>(Line)].Estimated, Line == GetParam().RedLine) << Line;
}

INSTANTIATE_TEST_SUITE_P(Fixture, ToolTipTest, testing::ValuesIn(TipCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(ColourScaleTest, ValuesBeyondTheEndsTakeTheEndsAndOneValueTheMiddle) {
  // Fraction is the value's position between the ends: 3 is (3 - -2) / (8 - -2) = 0.5 of the way,
  // and values outside the ends are clamped to 0 or 1.
  const ColourScale Scale{-2, 8};
  EXPECT_EQ(Scale.Fraction(-2), 0);
  EXPECT_EQ(Scale.Fraction(3), 0.5);
  EXPECT_EQ(Scale.Fraction(-100), 0);
  EXPECT_EQ(Scale.Fraction(100), 1);
  // A scale whose ends are equal has no width, so it places its value in the middle.
  EXPECT_EQ(ColourScale({5, 5}).Fraction(5), 0.5);
  // Between two points of the scale, halfway in each channel.
  const Rgb Low = ScaleColour(0), Next = ScaleColour(1.0 / 8);
  const Rgb Half = ScaleColour(1.0 / 16);
  // A tolerance of 0.5 allows each channel to be rounded to a whole number.
  EXPECT_NEAR(Half.R, (Low.R + Next.R) / 2.0, 0.5);
  EXPECT_NEAR(Half.G, (Low.G + Next.G) / 2.0, 0.5);
  EXPECT_NEAR(Half.B, (Low.B + Next.B) / 2.0, 0.5);
}

TEST(LabelStrideTest, EnoughCellsForALabel) {
  // For 12 / 6.7 ≈ 1.8 the stride is 2, for 12 / 0.5 = 24 it is 50, and for 12 / 0.01 = 1200 it
  // stops at 100.
  EXPECT_EQ(LabelStride(30, 12), 1);
  EXPECT_EQ(LabelStride(6.7, 12), 2);
  EXPECT_EQ(LabelStride(0.5, 12), 50);
  EXPECT_EQ(LabelStride(0.01, 12), 100);
}

}  // namespace
}  // namespace velkora
