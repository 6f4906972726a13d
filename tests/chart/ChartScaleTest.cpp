// SPDX-License-Identifier: MIT
// The chart's colour scales: half-lives in the bands physicists read, the diverging scale of
// energies that change sign, percentile limits over measured values, and the legend's round
// ticks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chart/ChartScheme.h"
#include "chart/ChartView.h"

namespace velkora {
namespace {

// Bands by their index, shortest first.
enum Band : int { Ns, Us, Ms, S, Min, H, D, Y, Ky, My, Gy, Stable };

// The colour a diverging scale gives at zero: the tests below expect both At(0) and
// DivergingColour(0.5) to be this.
constexpr Rgb White{255, 255, 255};

// Turns a value and unit into seconds through HalfLifeSeconds. An unknown unit records a failure
// but returns 0, so the case goes on and reports its own mismatch instead of stopping the suite.
double Seconds(double Value, std::string_view Unit) {
  const auto Converted = HalfLifeSeconds(Value, Unit);
  if (!Converted) ADD_FAILURE() << "no unit " << Unit;
  return Converted.value_or(0);
}

// Band is the band expected at exactly Value in Unit, and BandJustBelow the band one representable
// double lower. Units beyond the named bands clamp: 4.6 zs stays in Ns at and below the value, and
// 1 Yy stays in Gy.
struct EdgeCase {
  const char* Name;
  double Value;
  const char* Unit;
  int Band;
  int BandJustBelow;
};

// clang-format off
const EdgeCase EdgeCases[] = {
    {"ExactlyOneMicrosecond",    1, "us", Us,  Ns},  {"ExactlyOneMillisecond",   1, "ms", Ms, Us},
    {"ExactlyOneSecond",         1, "s",  S,   Ms},  {"ExactlySixtySeconds",    60, "s",  Min, S},
    {"ExactlyOneHour",        3600, "s",  H,   Min}, {"ExactlyOneDay",       86400, "s",  D,  H},
    {"ExactlyOneYear",           1, "y",  Y,   D},   {"ExactlyOneKiloyear",      1, "ky", Ky, Y},
    {"ExactlyOneMegayear",       1, "My", My,  Ky},  {"ExactlyOneGigayear",      1, "Gy", Gy, My},
    {"AThousandMicroseconds", 1000, "us", Ms,  Us},  {"TwentyFourHours",        24, "h",  D,  H},
    {"DaysOfNubasesYear", 365.2422, "d",  Y,   D},   {"AThousandYears",       1000, "y",  Ky, Y},
    {"ZeptosecondsAreShort",   4.6, "zs", Ns,  Ns},  {"YottayearsAreLong",       1, "Yy", Gy, Gy},
};
// clang-format on

class HalfLifeEdgeTest : public testing::TestWithParam<EdgeCase> {};

// nextafter toward 0.0 gives the largest double below a positive At. Each edge is therefore
// checked to one ulp: 1 ms lands in Ms, one ulp less in Us, so every band includes its lower edge.
TEST_P(HalfLifeEdgeTest, EachBandHoldsItsLowerEdgeAndNotWhatIsJustBelow) {
  const double At = Seconds(GetParam().Value, GetParam().Unit);
  EXPECT_EQ(HalfLifeBand(At), GetParam().Band);
  EXPECT_EQ(HalfLifeBand(std::nextafter(At, 0.0)), GetParam().BandJustBelow);
}

INSTANTIATE_TEST_SUITE_P(Edges, HalfLifeEdgeTest, testing::ValuesIn(EdgeCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Relies on the Band enumerators being consecutive, so Band - 1 is the band before. Both the ulp
// below 1 of each unit and 0.999 of it, well inside the previous band, must fall there. Here "m"
// is read as minutes, the lower edge of Min.
TEST(HalfLifeBandTest, JustBelowEachEdgeIsTheBandBefore) {
  const std::vector<std::pair<const char*, int>> Edges{{"us", Us}, {"ms", Ms}, {"s", S}, {"m", Min},
                                                       {"h", H},   {"d", D},   {"y", Y}, {"ky", Ky},
                                                       {"My", My}, {"Gy", Gy}};
  for (const auto& [Unit, Band] : Edges) {
    EXPECT_EQ(HalfLifeBand(std::nextafter(Seconds(1, Unit), 0.0)), Band - 1) << Unit;
    EXPECT_EQ(HalfLifeBand(Seconds(0.999, Unit)), Band - 1) << Unit;
  }
}

// A ground state whose half-life columns read as NUBASE prints them.
NubaseState WithHalfLife(std::string_view Value, std::string_view Unit,
                         std::string_view Uncertainty) {
  // ReadHalfLife yields a variant; any alternative other than NubaseHalfLife is reported as
  // damaged, and std::get then throws, which fails the test rather than filling State with
  // nothing.
  NubaseState State;
  const auto Read = ReadHalfLife(Value, Unit, Uncertainty);
  if (!std::holds_alternative<NubaseHalfLife>(Read)) ADD_FAILURE() << "damaged: " << Value;
  State.HalfLife = std::get<NubaseHalfLife>(Read);
  return State;
}

// Limit is true when the half-life is known only as a bound, as with ">" in the value or "<" alone
// in the uncertainty column. "~" is no limit, and a value with a bound beside it is placed by the
// value. "stbl" stays Stable even with a bound, and "p-unst" goes to the shortest band.
struct PlaceCase {
  const char* Name;
  const char* Value;
  const char* Unit;
  const char* Uncertainty;
  int Band;  // -1: none
  bool Limit;
};

// clang-format off
const PlaceCase PlaceCases[] = {
    {"Timed",                  "12.32",  "y",  "0.02",   Y,      false},
    {"ParticleUnstable",       "p-unst", "",   "",       Ns,     false},
    {"ParticleUnstableGuessed","p-unst#","",   "",       Ns,     false},
    {"LowerLimit",             ">4.6",   "zs", "",       Ns,     true},
    {"LowerLimitOfSeconds",    ">5",     "s",  "",       S,      true},
    {"UpperLimitAlone",        "",       "",   "<26 ns", Ns,     true},
    {"UpperLimitAloneOfMicros","",       "",   "<2us",   Us,     true},
    {"AboutIsNoLimit",         "~200",   "ms", "",       Ms,     false},
    {"ValueBesideALimit",      "30#",    "ms", ">260ns", Ms,     false},
    {"Stable",                 "stbl",   "",   "",       Stable, false},
    {"StableWithALimit",       "stbl",   "",   ">9.9Zy", Stable, false},
    {"NoValue",                "",       "",   "",       -1,     false},
};
// clang-format on

class HalfLifePlaceTest : public testing::TestWithParam<PlaceCase> {};

// Nuclide holds a pointer to the local State, which outlives every use here. With no band the cell
// gets no fill at all. CellLimit must match the case under the half-life scheme and is always
// false under the decay-mode scheme.
TEST_P(HalfLifePlaceTest, BandAndLimitOfTheGroundState) {
  const NubaseState State = WithHalfLife(GetParam().Value, GetParam().Unit, GetParam().Uncertainty);
  ChartNuclide Nuclide;
  Nuclide.Nubase = &State;
  const auto Place = HalfLifePlaceOf(Nuclide);
  const ChartScheme Scheme{SchemeKind::HalfLife};
  if (GetParam().Band < 0) {
    EXPECT_EQ(Place.has_value(), false);
    EXPECT_EQ(CellFill(Nuclide, Scheme, std::nullopt), std::nullopt);  // outlined
  } else {
    ASSERT_TRUE(Place);
    EXPECT_EQ(Place->Band, GetParam().Band);
    EXPECT_EQ(Place->Limit, GetParam().Limit);
    EXPECT_EQ(CellFill(Nuclide, Scheme, std::nullopt), HalfLifeBandColour(GetParam().Band));
  }
  EXPECT_EQ(CellLimit(Nuclide, Scheme), GetParam().Limit);
  EXPECT_FALSE(CellLimit(Nuclide, {SchemeKind::DecayMode}));
}

// A half-life NUBASE marks "#" is an estimate, which the half-life scheme may draw lighter.
TEST(HalfLifeEstimateTest, TheMarkMakesTheCellAnEstimate) {
  // The same 9 ms with and without NUBASE's "#" mark: only the marked one is an estimate, and only
  // under the half-life scheme.
  for (const bool Marked : {true, false}) {
    const NubaseState State = WithHalfLife(Marked ? "9#" : "9", "ms", "");
    ChartNuclide Nuclide;
    Nuclide.Nubase = &State;
    EXPECT_EQ(CellEstimated(Nuclide, {SchemeKind::HalfLife}), Marked);
    EXPECT_FALSE(CellEstimated(Nuclide, {SchemeKind::DecayMode}));
  }
  // A nuclide with no NUBASE state has nothing to estimate.
  EXPECT_FALSE(CellEstimated(ChartNuclide{}, {SchemeKind::HalfLife}));
}

INSTANTIATE_TEST_SUITE_P(Nubase, HalfLifePlaceTest, testing::ValuesIn(PlaceCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A default ChartNuclide carries no NUBASE state, so it gets no band.
TEST(HalfLifeBandTest, NotInNubaseHasNoBand) {
  EXPECT_EQ(HalfLifePlaceOf(ChartNuclide{}).has_value(), false);
}

// Compares every pair of bands below HalfLifeBandCount, so no two bands share a colour. Stable is
// checked on its own as pure black.
TEST(HalfLifeBandTest, BandsOfTheirOwnColoursAndStableIsBlack) {
  EXPECT_EQ(HalfLifeBandColour(Stable), (Rgb{0, 0, 0}));
  for (int Band = 0; Band < HalfLifeBandCount; ++Band)
    for (int Other = Band + 1; Other < HalfLifeBandCount; ++Other)
      EXPECT_NE(HalfLifeBandColour(Band), HalfLifeBandColour(Other)) << Band << " " << Other;
  // Warm for the short-lived, cool for the long-lived: the shortest band has more red than blue,
  // the years' band more blue than red.
  EXPECT_GT(HalfLifeBandColour(Ns).R, HalfLifeBandColour(Ns).B);
  EXPECT_GT(HalfLifeBandColour(Y).B, HalfLifeBandColour(Y).R);
  EXPECT_EQ(HalfLifeBandName(Ns), "< 1 µs");
  EXPECT_EQ(HalfLifeBandName(Ms), "1 ms – 1 s");
  EXPECT_EQ(HalfLifeBandName(Gy), "≥ 1 Gy");
  EXPECT_EQ(HalfLifeBandName(Stable), "stable");
}

// Percentile interpolates at position p × (n − 1) between the neighbouring ranks. For 0.02 of four
// values the position is 0.06, giving 1 + 0.06 × (2 − 1) = 1.06. At 0.5 the position is 1.5,
// giving 2.5, and a single value is returned whatever the p.
TEST(PercentileTest, LinearBetweenTheClosestRanks) {
  const std::vector<double> Four{1, 2, 3, 4};
  EXPECT_DOUBLE_EQ(Percentile(Four, 0), 1);
  EXPECT_DOUBLE_EQ(Percentile(Four, 1), 4);
  EXPECT_DOUBLE_EQ(Percentile(Four, 0.5), 2.5);
  EXPECT_DOUBLE_EQ(Percentile(Four, 0.02), 1.06);  // position 0.06
  EXPECT_DOUBLE_EQ(Percentile({7}, 0.98), 7);
}

// The input is unordered, so ScaleOver ranks the values itself: -1, 2, 3, 7. An empty set gives no
// scale at all.
TEST(ColourScaleOverTest, SequentialSpansTheSecondToTheNinetyEighthPercentile) {
  EXPECT_EQ(ScaleOver({}, false), std::nullopt);
  const auto Scale = ScaleOver({3, -1, 7, 2}, false);
  ASSERT_TRUE(Scale);
  EXPECT_DOUBLE_EQ(Scale->Low, -0.82);  // -1 + 0.06 × 3
  EXPECT_DOUBLE_EQ(Scale->High, 6.76);  // 3 + 0.94 × 4
  EXPECT_FALSE(Scale->Diverging);
}

// Ranked, the values are -3, -1, 0, 2, 10. With five values P2 sits at position 0.08 and P98 at
// 3.92. At clamps past either end to the ramp's ends, and zero maps to white.
TEST(ColourScaleOverTest, DivergingSpansEachSideOfZeroOnItsOwn) {
  const auto Scale = ScaleOver({10, -3, 0, 2, -1}, true);
  ASSERT_TRUE(Scale);
  // P2 = -3 + 0.08 × 2 = -2.84, P98 = 2 + 0.92 × 8 = 9.36: each side its own reach.
  EXPECT_DOUBLE_EQ(Scale->High, 9.36);
  EXPECT_DOUBLE_EQ(Scale->Low, -2.84);
  EXPECT_TRUE(Scale->Diverging);
  EXPECT_EQ(Scale->At(0), White);
  EXPECT_EQ(DivergingColour(0.5), White);
  EXPECT_EQ(Scale->At(-2.84), DivergingColour(0));
  EXPECT_EQ(Scale->At(9.36), DivergingColour(1));
  EXPECT_EQ(Scale->At(-1e6), DivergingColour(0));
  EXPECT_EQ(Scale->At(1e6), DivergingColour(1));
  // Blue below zero, red above.
  EXPECT_GT(Scale->At(-2).B, Scale->At(-2).R);
  EXPECT_GT(Scale->At(5).R, Scale->At(5).B);
  // A large negative P2 sets the lower reach alone.
  const auto Negative = ScaleOver({-50, 1, 2, 3}, true);
  ASSERT_TRUE(Negative);
  // Ranked -50, 1, 2, 3, so P2 lies at position 0.06 and P98 at 2.94. EXPECT_NEAR absorbs the
  // rounding in these products.
  EXPECT_NEAR(Negative->Low, -46.94, 1e-12);  // -50 + 0.06 × 51
  EXPECT_NEAR(Negative->High, 2.94, 1e-12);   // 2 + 0.94 × 1
  // Values of one sign keep zero at the middle, white.
  const auto Positive = ScaleOver({4, 5, 6}, true);
  ASSERT_TRUE(Positive);
  // All positive: P2 would be 4 + 0.04 × 1 = 4.04, but the low end is pulled to 0 so zero stays
  // white at the middle.
  EXPECT_EQ(Positive->Low, 0);
  EXPECT_EQ(Positive->At(0), White);
  EXPECT_EQ(Positive->At(6), DivergingColour(1));
}

// Fraction is where Value falls on the diverging ramp, from 0 at the low end to 1 at the high end,
// with 0.5 at zero.
struct SideCase {
  const char* Name;
  double Value;
  double Fraction;
};

// A scale like S(2n)'s: a few unbound values down to -2 MeV, the bound ones up to 30 MeV.
constexpr ColourScale TwoNeutron{-2, 30, true};
// clang-format off
const SideCase SideCases[] = {
    {"LowEnd",          -2,   0},
    {"HalfwayBelow",    -1,   0.25},
    {"Zero",             0,   0.5},
    {"QuarterAbove",     7.5, 0.625},
    {"HalfwayAbove",    15,   0.75},
    {"HighEnd",         30,   1},
    {"BeyondTheHighEnd", 45,  1},
    {"BeyondTheLowEnd", -9,   0},
};
// clang-format on

class DivergingSideTest : public testing::TestWithParam<SideCase> {};

// Each side spans its own half of the ramp: 15 MeV of S(2n) is three quarters of the way up,
// as far from white as -1 MeV is below it, not a quarter of a step from white.
TEST_P(DivergingSideTest, EachSideUsesItsWholeHalfOfTheRamp) {
  // Below zero the fraction is 0.5 − 0.5 × Value / Low, so -1 on a -2 low end gives 0.25. Above
  // zero it is 0.5 + 0.5 × Value / High, so 7.5 of 30 gives 0.625. Values past either end clamp to
  // 0 or 1.
  EXPECT_DOUBLE_EQ(TwoNeutron.Fraction(GetParam().Value), GetParam().Fraction);
  EXPECT_EQ(TwoNeutron.At(GetParam().Value), DivergingColour(GetParam().Fraction));
}

INSTANTIATE_TEST_SUITE_P(TwoNeutron, DivergingSideTest, testing::ValuesIn(SideCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Each side of zero gets its own step: 1 below on a reach of 2, and 10 above on a reach of 30.
// Tick texts use the Unicode minus "−", not an ASCII hyphen. The tick at 20 stands at 0.5 + 0.5 ×
// 20/30.
TEST(DivergingSideTest, TicksOnBothSidesWhereEachFalls) {
  const std::vector<ScaleTick> Ticks = RoundTicks(TwoNeutron, 6);
  std::vector<std::string> Texts;
  for (const ScaleTick& Tick : Ticks) Texts.push_back(Tick.Text);
  EXPECT_EQ(Texts, (std::vector<std::string>{"−2", "−1", "0", "10", "20", "30"}));
  EXPECT_DOUBLE_EQ(Ticks[0].Fraction, 0);
  EXPECT_DOUBLE_EQ(Ticks[1].Fraction, 0.25);
  EXPECT_DOUBLE_EQ(Ticks[2].Fraction, 0.5);
  EXPECT_DOUBLE_EQ(Ticks[4].Fraction, 0.5 + 0.5 * 20 / 30);
}

// Mass excess, beta-decay energy and every reaction slot can change sign, so they diverge.
// Binding, atomic mass and half-life do not.
TEST(DivergingSchemeTest, EnergiesThatChangeSignDiverge) {
  EXPECT_TRUE(DivergingScheme({SchemeKind::MassQuantity, MassExcess}));
  EXPECT_TRUE(DivergingScheme({SchemeKind::MassQuantity, BetaDecay}));
  for (int Slot = 0; Slot < ReactionSlotCount; ++Slot)
    EXPECT_TRUE(DivergingScheme({SchemeKind::ReactionEnergy, Slot})) << Slot;
  EXPECT_FALSE(DivergingScheme({SchemeKind::MassQuantity, BindingPerNucleon}));
  EXPECT_FALSE(DivergingScheme({SchemeKind::MassQuantity, BindingTotal}));
  EXPECT_FALSE(DivergingScheme({SchemeKind::MassQuantity, AtomicMass}));
  EXPECT_FALSE(DivergingScheme({SchemeKind::HalfLife}));
}

// Eleven measured values and two estimates far out, each a nuclide of its own, the same number
// in every mass-table slot.
class ScaleFixtureTest : public testing::Test {
 protected:
  // SetUp gives each value a nuclide of its own, with Z counting from 1. Z 1 to 11 take the
  // measured values in order, Z 12 holds 500 and Z 13 holds -700.
  static constexpr double MeasuredValues[] = {-10, -4, -2, -1, 0, 1, 2, 3, 5, 8, 20};
  static constexpr double EstimatedValues[] = {500, -700};

  // Add advances the captured Z after each nuclide and sets N equal to Z with A = 2Z. CellAt(Z, Z)
  // therefore finds each one whichever axis comes first. Filling every slot lets any mass quantity
  // read the same value.
  void SetUp() override {
    int Z = 1;
    const auto Add = [&](double Value, QuantityStatus Status) {
      ChartNuclide Nuclide;
      Nuclide.Key = {static_cast<std::int16_t>(Z), static_cast<std::int16_t>(2 * Z)};
      Nuclide.N = Z;
      NuclideQuantities Masses;
      Masses.Value.fill(Value);
      Masses.Status.fill(Status);
      Nuclide.Masses = Masses;
      Data.Nuclides.push_back(Nuclide);
      ++Z;
    };
    for (const double Value : MeasuredValues) Add(Value, QuantityStatus::Experimental);
    for (const double Value : EstimatedValues) Add(Value, QuantityStatus::Estimated);
  }

  // Gives nullopt both when no cell stands at (Z, Z) and when the cell has no fill.
  std::optional<Rgb> FillOf(const ChartView& View, int Z) const {
    const ChartCell* Cell = View.CellAt(Z, Z);
    return Cell == nullptr ? std::nullopt : Cell->Fill;
  }

  ChartData Data;
};

// The measured values are already ranked, eleven of them. P2 sits at position 0.2 and P98 at 9.8.
// The estimates are left out of the limits but still filled, clamped, so all 13 cells count. Z 3
// holds -2, giving 0.5 − 0.5 × 2/8.8.
TEST_F(ScaleFixtureTest, DivergingLimitsFromMeasuredValuesOnlyAndTheRestClamped) {
  const ChartView View = BuildChartView(Data, {SchemeKind::MassQuantity, MassExcess});
  ASSERT_TRUE(View.Legend.Scale);
  // Measured only: P2 = -10 + 0.2 × 6 = -8.8, P98 = 8 + 0.8 × 12 = 17.6.
  EXPECT_DOUBLE_EQ(View.Legend.Scale->High, 17.6);
  EXPECT_DOUBLE_EQ(View.Legend.Scale->Low, -8.8);
  EXPECT_TRUE(View.Legend.Scale->Diverging);
  EXPECT_EQ(FillOf(View, 5), White);                                   // 0
  EXPECT_EQ(FillOf(View, 11), DivergingColour(1));                     // 20, beyond the limit
  EXPECT_EQ(FillOf(View, 12), DivergingColour(1));                     // 500, an estimate
  EXPECT_EQ(FillOf(View, 13), DivergingColour(0));                     // -700, an estimate
  EXPECT_EQ(FillOf(View, 1), DivergingColour(0));                      // -10, beyond -8.8
  EXPECT_EQ(FillOf(View, 3), DivergingColour(0.5 - 0.5 * 2 / 8.8));    // -2, within
  EXPECT_EQ(FillOf(View, 10), DivergingColour(0.5 + 0.5 * 8 / 17.6));  // 8, within
  EXPECT_EQ(View.Filled, 13u);
}

// The sequential ramp maps (value − Low) / (High − Low). Zero at Z 5 gives 8.8 / 26.4, and values
// past either limit clamp to 0 or 1.
TEST_F(ScaleFixtureTest, SequentialLimitsFromMeasuredValuesOnly) {
  const ChartView View = BuildChartView(Data, {SchemeKind::MassQuantity, BindingPerNucleon});
  ASSERT_TRUE(View.Legend.Scale);
  EXPECT_DOUBLE_EQ(View.Legend.Scale->Low, -8.8);
  EXPECT_DOUBLE_EQ(View.Legend.Scale->High, 17.6);
  EXPECT_FALSE(View.Legend.Scale->Diverging);
  EXPECT_EQ(FillOf(View, 1), ScaleColour(0));   // -10, below the limit
  EXPECT_EQ(FillOf(View, 11), ScaleColour(1));  // 20
  EXPECT_EQ(FillOf(View, 13), ScaleColour(0));  // -700, an estimate
  EXPECT_EQ(FillOf(View, 5), ScaleColour(8.8 / 26.4));
  EXPECT_EQ(View.Legend.Title, "B/A (MeV)");
}

// With every status an estimate there are no measured values, so the estimates set the limits and
// -700 pulls the low end below -10.
TEST_F(ScaleFixtureTest, EstimatesAloneStillSpanAScale) {
  for (ChartNuclide& Nuclide : Data.Nuclides)
    Nuclide.Masses->Status.fill(QuantityStatus::Estimated);
  const ChartView View = BuildChartView(Data, {SchemeKind::MassQuantity, AtomicMass});
  ASSERT_TRUE(View.Legend.Scale);
  EXPECT_LT(View.Legend.Scale->Low, -10);  // the estimate -700 counts now
  EXPECT_EQ(View.Legend.Title, "Atomic mass (u)");
}

// MostTicks is an upper bound on the tick count, and Texts the labels expected in order.
struct TickCase {
  const char* Name;
  ColourScale Scale;
  int MostTicks;
  std::vector<std::string> Texts;
};

// clang-format off
const TickCase TickCases[] = {
    {"BindingPerNucleon",  {-2.267, 8.79},    6, {"−2", "0", "2", "4", "6", "8"}},
    {"FewerTicksWider",    {-2.267, 8.79},    3, {"0", "5"}},
    {"OneTick",            {-2.267, 8.79},    1, {"0"}},
    {"TotalBinding",       {0, 1021.4138661}, 6, {"0", "200", "400", "600", "800", "1000"}},
    {"Diverging",          {-40, 56.24},      6, {"−40", "−20", "0", "20", "40"}},
    {"DivergingSymmetric", {-12.5, 12.5, true}, 6, {"−10", "−5", "0", "5", "10"}},
    {"TinyRange",          {0.001, 0.0012},   5, {"0.00100", "0.00105", "0.00110", "0.00115", "0.00120"}},
    {"TinyAboutZero",      {-1e-5, 1e-5},     3, {"−0.00001", "0", "0.00001"}},
    {"NoMultipleInAWideStep", {0.15, 0.42},   1, {"0.2"}},
    {"EqualEnds",          {4, 4},            6, {"4"}},
    {"EqualLargeEnds",     {1021.41, 1021.41}, 6, {"1021"}},
    {"EqualNegativeEnds",  {-0.0123456, -0.0123456}, 6, {"−0.0123"}},
    {"EqualZeroEnds",      {0, 0},            6, {"0"}},
};
// clang-format on

class RoundTicksTest : public testing::TestWithParam<TickCase> {};

// Every tick must lie within [0, 1] and rise strictly. The count may not exceed MostTicks, or 1
// when fewer are asked. Equal ends give a single tick, as with 1021.41 shown as "1021".
TEST_P(RoundTicksTest, RoundValuesAtMostAsManyAsAsked) {
  const std::vector<ScaleTick> Ticks = RoundTicks(GetParam().Scale, GetParam().MostTicks);
  std::vector<std::string> Texts;
  for (const ScaleTick& Tick : Ticks) Texts.push_back(Tick.Text);
  EXPECT_EQ(Texts, GetParam().Texts);
  EXPECT_LE(Ticks.size(), static_cast<std::size_t>(std::max(1, GetParam().MostTicks)));
  for (std::size_t Tick = 0; Tick < Ticks.size(); ++Tick) {
    EXPECT_GE(Ticks[Tick].Fraction, 0);
    EXPECT_LE(Ticks[Tick].Fraction, 1);
    if (Tick > 0) {
      EXPECT_GT(Ticks[Tick].Fraction, Ticks[Tick - 1].Fraction);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, RoundTicksTest, testing::ValuesIn(TickCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The scale has two fields, so it maps linearly: 0 stands at 40/96.24 of the way. Ticks step by 20
// from −40 to 40, five of them, since 60 would pass 56.24. A scale with equal ends puts its lone
// tick at the middle.
TEST(RoundTicksTest, TicksStandWhereTheirValuesFall) {
  const ColourScale Scale{-40, 56.24};
  const std::vector<ScaleTick> Ticks = RoundTicks(Scale, 6);
  ASSERT_EQ(Ticks.size(), 5u);
  EXPECT_DOUBLE_EQ(Ticks[0].Fraction, 0);
  EXPECT_DOUBLE_EQ(Ticks[2].Fraction, 40 / 96.24);
  EXPECT_EQ(RoundTicks({4, 4}, 6)[0].Fraction, 0.5);
}

}  // namespace
}  // namespace velkora
