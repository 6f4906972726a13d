// SPDX-License-Identifier: MIT
#include "quantities/ReactionEnergies.h"

#include <gtest/gtest.h>

#include <set>

#include "quantities/ReactionTestSupport.h"

namespace velkora {
namespace {

using testing_support::Described;
using testing_support::Descriptions;

constexpr auto First = ReactionPart::First;
constexpr auto Second = ReactionPart::Second;

struct DecodeCase {
  const char* Name;
  std::string Line;
  ReactionPart Part;
  Descriptions Expected;
  friend void PrintTo(const DecodeCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class DecodedRecord : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodedRecord, GivesEachEnergyInMeV) {
  const DecodeCase& Case = GetParam();
  const auto Decoded = DecodeReactionRecord(Case.Line, Case.Part);
  ASSERT_TRUE(std::holds_alternative<ReactionValues>(Decoded));
  EXPECT_EQ(Described(std::get<ReactionValues>(Decoded)), Case.Expected);
}

// 2020 lines as published; earlier lines written in 6(f10.2,f8.2) with the values rounded.
// ....+....1....+....2....+....3....+....4....+....5....+....6....+....7....+....8....+....9....+...10....+...11....+...12....+...13....+...14....
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodedRecord,
    testing::Values(
        DecodeCase{"Iodine130First2020", " 130 I   53   15340.7940    4.7978  16884.2785   19.0416  -2967.9684   32.0018    -36.4335    8.9320  -9595.7749   21.4438  -6311.4363    3.1537", First,
                   {"15.340794 ± 0.0047978", "16.8842785 ± 0.0190416", "-2.9679684 ± 0.0320018", "-0.0364335 ± 0.008932", "-9.5957749 ± 0.0214438", "-6.3114363 ± 0.0031537"}},
        DecodeCase{"Iodine130Second2020", " 130 I   53    6500.3300    0.0400   7220.2749    3.1360  -5308.8138   26.1371  12768.4125    3.1363   6208.3640    3.4271   5408.5080    5.9770", Second,
                   {"6.50033 ± 0.00004", "7.2202749 ± 0.003136", "-5.3088138 ± 0.0261371", "12.7684125 ± 0.0031363", "6.208364 ± 0.0034271", "5.408508 ± 0.005977"}},
        DecodeCase{"TritiumEstimate2020", "0  3 H    1    8481.7963    0.0009      *                     *                -13717#     2000#          *                     *", First,
                   {"8.4817963 ± 0.0000009", "*", "*", "-13.717# ± 2", "*", "*"}},
        DecodeCase{"Helium4Zeros2020", "   4 He   2   20577.6211    0.0005  19813.8661    0.0002      *                     0.0       0.0         0.0000    0.0000     -0.0000    0.0000", Second,
                   {"20.5776211 ± 0.0000005", "19.8138661 ± 0.0000002", "*", "0 ± 0", "0 ± 0", "0 ± 0"}},
        DecodeCase{"Tellurium105Estimates2020", " 105 Te  52   11255.9961  436.9069    806#      317#          *                 14570#      424#       3152#      500#      17769.7892  316.2795", Second,
                   {"11.2559961 ± 0.4369069", "0.806# ± 0.317", "*", "14.57# ± 0.424", "3.152# ± 0.5", "17.7697892 ± 0.3162795"}},
        DecodeCase{"NeutronAllStars2020", "0  1  n   0       *                     *                     *                     *                     *                     *", First,
                   {"*", "*", "*", "*", "*", "*"}},
        DecodeCase{"ValueWithoutUncertainty2020", "   3 Li   3    1234.5678                *                     *                     *                     *                     *", First,
                   {"1.2345678", "*", "*", "*", "*", "*"}},
        DecodeCase{"Iodine130SecondEarlier", " 130 I   53    6500.33    0.04   7220.27    3.14  -5308.81   26.14  12768.41    3.14   6208.36    3.43   5408.51    5.98", Second,
                   {"6.50033 ± 0.00004", "7.22027 ± 0.00314", "-5.30881 ± 0.02614", "12.76841 ± 0.00314", "6.20836 ± 0.00343", "5.40851 ± 0.00598"}},
        DecodeCase{"TritiumEstimateEarlier", "0  3 H    1    8481.80    0.00      *                 *            -13717#   2000#        *                 *", First,
                   {"8.4818 ± 0", "*", "*", "-13.717# ± 2", "*", "*"}},
        DecodeCase{"Helium5Earlier", "   5 He   2   19842.62   20.00      *               735.00   20.00 -25907#   2003#        *            -22163.27  213.07", First,
                   {"19.84262 ± 0.02", "*", "0.735 ± 0.02", "-25.907# ± 2.003", "*", "-22.16327 ± 0.21307"}},
        DecodeCase{"ThreeStarsThenValueEarlier", "   3 Li   3       *                 *                 *              1234.56    0.78      *                 *", First,
                   {"*", "*", "*", "1.23456 ± 0.00078", "*", "*"}},
        DecodeCase{"AllStarsRightAlignedEarlier", "   3 Li   3          *                 *                 *                 *                 *                 *", Second,
                   {"*", "*", "*", "*", "*", "*"}}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

const std::string Iodine2020 =
    " 130 I   53   15340.7940    4.7978  16884.2785   19.0416  -2967.9684   32.0018    -36.4335 "
    "   8.9320  -9595.7749   21.4438  -6311.4363    3.1537";
const std::string IodineEarlier =
    " 130 I   53    6500.33    0.04   7220.27    3.14  -5308.81   26.14  12768.41    3.14   6208.36"
    "    3.43   5408.51    5.98";

// The line with Text put right-aligned into the columns First to Last.
std::string Put(std::string Line, std::size_t First, std::size_t Last, std::string_view Text) {
  const std::size_t Width = Last - First + 1;
  Line.replace(First - 1, Width, std::string(Width - Text.size(), ' ').append(Text));
  return Line;
}

struct DamageCase {
  const char* Name;
  std::string Line;
  ReactionPart Part;
  std::string Quantity;
  std::string Text;
  friend void PrintTo(const DamageCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class DamagedReactionRecord : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedReactionRecord, NamesTheFirstDamagedField) {
  const DamageCase& Case = GetParam();
  const auto Decoded = DecodeReactionRecord(Case.Line, Case.Part);
  ASSERT_TRUE(std::holds_alternative<DamagedField>(Decoded));
  EXPECT_EQ(std::get<DamagedField>(Decoded).Quantity, Case.Quantity);
  EXPECT_EQ(std::get<DamagedField>(Decoded).Text, Case.Text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedReactionRecord,
    testing::Values(
        DamageCase{"LetterInValue", Put(Iodine2020, 13, 24, "15340.79O0"), First, "S(2n)", "15340.79O0"},
        DamageCase{"LetterInUncertainty", Put(Iodine2020, 47, 56, "19.O416"), First, "S(2p) uncertainty", "19.O416"},
        DamageCase{"NulInValue", Put(Iodine2020, 57, 68, std::string("-2967\0.9684", 11)), First, "Q(α)", std::string("-2967\0.9684", 11)},
        DamageCase{"EmptyValueField", Put(Iodine2020, 101, 112, ""), First, "Q(εp)", ""},
        DamageCase{"StarForUncertainty", Put(Iodine2020, 91, 100, "*"), Second, "Q(d,α) uncertainty", "*"},
        DamageCase{"TwoStars", Put(Iodine2020, 123, 134, "**"), Second, "Q(n,α)", "**"},
        DamageCase{"SignAlone", Iodine2020.substr(0, 83), First, "Q(2β⁻)", "-"},
        DamageCase{"FirstOfTwo", Put(Put(Iodine2020, 123, 134, "x"), 35, 46, "y"), Second, "S(p)", "y"},
        DamageCase{"CutInsideTheKey", Iodine2020.substr(0, 10), Second, "S(n)", ""},
        DamageCase{"CutAfterTheKey", Iodine2020.substr(0, 11), First, "S(2n)", ""},
        DamageCase{"CutAfterTheFirstPair", Iodine2020.substr(0, 34), First, "S(2p)", ""},
        DamageCase{"CutAfterFivePairs", Iodine2020.substr(0, 122), Second, "Q(n,α)", ""},
        DamageCase{"LetterInValueEarlier", Put(IodineEarlier, 85, 94, "62O8.36"), Second, "Q(p,α)", "62O8.36"},
        DamageCase{"NulForUncertaintyEarlier", Put(IodineEarlier, 23, 30, std::string(1, '\0')), Second, "S(n) uncertainty", std::string(1, '\0')},
        DamageCase{"CutAfterTheFirstPairEarlier", IodineEarlier.substr(0, 30), First, "S(2p)", ""}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(DecodeReactionRecordTest, ValuesThatAreNotFiniteAreAnOverflow) {
  for (const std::string& Line : {
           Put(Iodine2020, 13, 24, "1E400"),
           Put(Iodine2020, 79, 90, "-1#5E999"),
           Put(Iodine2020, 135, 144, "1E309"),
           Put(IodineEarlier, 67, 76, "-1E400"),
       }) {
    for (const ReactionPart Part : {First, Second}) {
      const auto Decoded = DecodeReactionRecord(Line, Part);
      ASSERT_TRUE(std::holds_alternative<FailureReport>(Decoded)) << Line;
      EXPECT_EQ(std::get<FailureReport>(Decoded), OverflowFailure());
    }
  }
}

TEST(DecodeReactionRecordTest, ADamagedFieldOutranksAnOverflowBeforeIt) {
  const auto Decoded =
      DecodeReactionRecord(Put(Put(Iodine2020, 13, 24, "1E400"), 135, 144, "?"), First);
  ASSERT_TRUE(std::holds_alternative<DamagedField>(Decoded));
  EXPECT_EQ(std::get<DamagedField>(Decoded).Quantity, "Q(β⁻n) uncertainty");
}

TEST(ReactionEnergiesTest, EachFileColumnHoldsOneEnergy) {
  std::set<std::pair<ReactionPart, std::size_t>> Places;
  std::set<std::string_view> Names;
  for (const ReactionEnergy& Energy : ReactionEnergies) {
    EXPECT_TRUE(Places.insert({Energy.Part, Energy.Column}).second) << Energy.Label;
    EXPECT_LT(Energy.Column, ReactionColumnCount) << Energy.Label;
    EXPECT_TRUE(Names.insert(Energy.Name).second) << Energy.Name;
    EXPECT_EQ(Energy.UncertaintyLabel, std::string(Energy.Label) + " uncertainty");
  }
  for (const ReactionPart Part : {First, Second})
    for (std::size_t Column = 0; Column < ReactionColumnCount; ++Column)
      EXPECT_EQ(ReactionEnergies[SlotsOf(Part)[Column]].Column, Column);
}

}  // namespace
}  // namespace velkora
