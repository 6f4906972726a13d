// SPDX-License-Identifier: MIT
// The half-life bands told apart by eye: every pair of bands, neighbours above all, and stable
// beside ≥ 1 Gy, apart by a CIEDE2000 colour difference, and each band apart from a light and
// a dark ground.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "chart/ChartScheme.h"

namespace velkora {
namespace {

struct Lab {
  double L = 0, A = 0, B = 0;
};

// sRGB (D65) to CIELAB.
Lab LabOf(Rgb Colour) {
  const auto Linear = [](std::uint8_t Channel) {
    const double C = Channel / 255.0;
    return C <= 0.04045 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4);
  };
  const double R = Linear(Colour.R), G = Linear(Colour.G), B = Linear(Colour.B);
  const double X = (0.4124564 * R + 0.3575761 * G + 0.1804375 * B) / 0.95047;
  const double Y = 0.2126729 * R + 0.7151522 * G + 0.0721750 * B;
  const double Z = (0.0193339 * R + 0.1191920 * G + 0.9503041 * B) / 1.08883;
  const auto F = [](double T) {
    return T > 216.0 / 24389 ? std::cbrt(T) : (24389.0 / 27 * T + 16) / 116;
  };
  return {116 * F(Y) - 16, 500 * (F(X) - F(Y)), 200 * (F(Y) - F(Z))};
}

double Degrees(double Radians) {
  return Radians * 180 / std::numbers::pi;
}
double Radians(double Degrees) {
  return Degrees * std::numbers::pi / 180;
}

// CIEDE2000 (Sharma, Wu and Dalal, Color Res. Appl. 30, 21 (2005)), with kL = kC = kH = 1.
double DeltaE2000(const Lab& One, const Lab& Two) {
  const double Seventh = std::pow(25.0, 7);
  const double MeanC = (std::hypot(One.A, One.B) + std::hypot(Two.A, Two.B)) / 2;
  const double G = 0.5 * (1 - std::sqrt(std::pow(MeanC, 7) / (std::pow(MeanC, 7) + Seventh)));
  const double A1 = (1 + G) * One.A, A2 = (1 + G) * Two.A;
  const double C1 = std::hypot(A1, One.B), C2 = std::hypot(A2, Two.B);
  const auto Hue = [](double B, double A) {
    return A == 0 && B == 0 ? 0 : std::fmod(Degrees(std::atan2(B, A)) + 360, 360);
  };
  const double H1 = Hue(One.B, A1), H2 = Hue(Two.B, A2);
  double DeltaHue = 0;
  if (C1 * C2 != 0) {
    DeltaHue = H2 - H1;
    if (DeltaHue > 180) DeltaHue -= 360;
    if (DeltaHue < -180) DeltaHue += 360;
  }
  const double DeltaL = Two.L - One.L, DeltaC = C2 - C1;
  const double DeltaH = 2 * std::sqrt(C1 * C2) * std::sin(Radians(DeltaHue / 2));
  const double MeanL = (One.L + Two.L) / 2, MeanCPrime = (C1 + C2) / 2;
  double MeanH = H1 + H2;
  if (C1 * C2 != 0) {
    if (std::abs(H1 - H2) <= 180)
      MeanH = (H1 + H2) / 2;
    else
      MeanH = H1 + H2 < 360 ? (H1 + H2 + 360) / 2 : (H1 + H2 - 360) / 2;
  }
  const double T = 1 - 0.17 * std::cos(Radians(MeanH - 30)) + 0.24 * std::cos(Radians(2 * MeanH)) +
                   0.32 * std::cos(Radians(3 * MeanH + 6)) -
                   0.20 * std::cos(Radians(4 * MeanH - 63));
  const double Theta = 30 * std::exp(-std::pow((MeanH - 275) / 25, 2));
  const double RC = 2 * std::sqrt(std::pow(MeanCPrime, 7) / (std::pow(MeanCPrime, 7) + Seventh));
  const double SL = 1 + 0.015 * std::pow(MeanL - 50, 2) / std::sqrt(20 + std::pow(MeanL - 50, 2));
  const double SC = 1 + 0.045 * MeanCPrime, SH = 1 + 0.015 * MeanCPrime * T;
  const double RT = -std::sin(Radians(2 * Theta)) * RC;
  return std::sqrt(std::pow(DeltaL / SL, 2) + std::pow(DeltaC / SC, 2) + std::pow(DeltaH / SH, 2) +
                   RT * (DeltaC / SC) * (DeltaH / SH));
}

double DeltaE(Rgb One, Rgb Two) {
  return DeltaE2000(LabOf(One), LabOf(Two));
}

// About 1 is the least difference seen between large patches side by side; a chart's cells are
// a few pixels wide at Fit, where small fields need several times that, and colours meant to be
// named apart at a glance (categorical palettes) keep at least 10 or so. 12 leaves room beyond.
constexpr double Distinct = 12;
// The grounds a cell stands on: the chart's white, and a dark theme's window.
constexpr std::array<Rgb, 2> Grounds{{{255, 255, 255}, {53, 53, 53}}};

struct ReferencePair {
  Lab One, Two;
  double DeltaE;
};

// Pairs 1, 2, 7 and 17 of Sharma, Wu and Dalal's table of test data.
const ReferencePair ReferencePairs[] = {
    {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
    {{50, 3.1571, -77.2803}, {50, 0, -82.7485}, 2.8615},
    {{50, 0, 0}, {50, -1, 2}, 2.3669},
    {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
};

TEST(ColourDifferenceTest, AgreesWithThePublishedTestData) {
  for (const ReferencePair& Pair : ReferencePairs)
    EXPECT_NEAR(DeltaE2000(Pair.One, Pair.Two), Pair.DeltaE, 1e-4);
  EXPECT_NEAR(DeltaE({255, 255, 255}, {255, 255, 255}), 0, 1e-12);
  EXPECT_NEAR(LabOf({255, 255, 255}).L, 100, 1e-3);
}

std::string BandPair(int One, int Two) {
  return HalfLifeBandName(One) + " / " + HalfLifeBandName(Two);
}

TEST(HalfLifeColourTest, NeighbouringBandsClearlyApart) {
  for (int Band = 1; Band < HalfLifeBandCount; ++Band)
    EXPECT_GE(DeltaE(HalfLifeBandColour(Band - 1), HalfLifeBandColour(Band)), Distinct)
        << BandPair(Band - 1, Band);
}

TEST(HalfLifeColourTest, EveryTwoBandsApart) {
  for (int Band = 0; Band < HalfLifeBandCount; ++Band)
    for (int Other = Band + 1; Other < HalfLifeBandCount; ++Other)
      EXPECT_GE(DeltaE(HalfLifeBandColour(Band), HalfLifeBandColour(Other)), Distinct)
          << BandPair(Band, Other);
}

// Stable and ≥ 1 Gy meet wherever the valley runs: at Fit their cells are a few pixels each.
TEST(HalfLifeColourTest, StableApartFromTheLongestBand) {
  const int Longest = TimedBandCount - 1;
  EXPECT_GE(DeltaE(HalfLifeBandColour(StableBand), HalfLifeBandColour(Longest)), 2 * Distinct);
}

// Drawn lighter as estimates, the bands stay apart from each other's lighter colours too.
TEST(HalfLifeColourTest, LighterEstimatesOfNeighboursApart) {
  for (int Band = 1; Band < HalfLifeBandCount; ++Band)
    EXPECT_GE(DeltaE(LighterColour(HalfLifeBandColour(Band - 1)),
                     LighterColour(HalfLifeBandColour(Band))),
              Distinct / 2)
        << BandPair(Band - 1, Band);
}

class GroundTest : public testing::TestWithParam<Rgb> {};

TEST_P(GroundTest, EveryBandStandsOutFromTheGround) {
  for (int Band = 0; Band < HalfLifeBandCount; ++Band)
    EXPECT_GE(DeltaE(HalfLifeBandColour(Band), GetParam()), Distinct) << HalfLifeBandName(Band);
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, GroundTest, testing::ValuesIn(Grounds),
                         [](const auto& Info) { return Info.index == 0 ? "Light" : "Dark"; });

}  // namespace
}  // namespace velkora
