// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "masstable/MassTable.h"
#include "masstable/TableReader.h"
#include "masstable/TestDoubles.h"
#include "platform/SystemFileInput.h"
#include "quantities/NuclideQuantities.h"

namespace velkora {
namespace {

constexpr auto Experimental = QuantityStatus::Experimental;
constexpr auto Estimated = QuantityStatus::Estimated;
constexpr auto NotCalculable = QuantityStatus::NotCalculable;

using Statuses = std::array<QuantityStatus, 5>;
constexpr Statuses AllMeasured{Experimental, Experimental, Experimental, Experimental,
                               Experimental};
constexpr Statuses BetaNotCalculable{Experimental, Experimental, Experimental, NotCalculable,
                                     Experimental};
constexpr Statuses BetaEstimated{Experimental, Experimental, Experimental, Estimated, Experimental};
constexpr Statuses EstimatesButBeta{Estimated, Estimated, Estimated, NotCalculable, Estimated};

struct RecordCase {
  const char* Name;
  std::int16_t Z, A;
  const char* Symbol;
  std::array<std::string, 5> Texts;
  Statuses Status;
  friend void PrintTo(const RecordCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

// What the record of Z and A in the fixture table of that name decodes to, if it is found.
std::optional<DecodedQuantities> Decoded(const std::string& Fixture, std::int16_t Z,
                                         std::int16_t A) {
  SystemFileInput Files(VELKORA_QUANTITIES_FIXTURES "/" + Fixture);
  const SearchOutcome Outcome = FindNuclide({Z, A}, Files);
  if (!Outcome.Found) return std::nullopt;
  return DecodeQuantities(Outcome.Line, Outcome.RecordA);
}

std::optional<NuclideQuantities> Found(const std::string& Fixture, std::int16_t Z, std::int16_t A) {
  auto Result = Decoded(Fixture, Z, A);
  if (!Result || !std::holds_alternative<NuclideQuantities>(*Result)) return std::nullopt;
  return std::get<NuclideQuantities>(std::move(*Result));
}

class Layout2020Fixture : public testing::TestWithParam<RecordCase> {};

TEST_P(Layout2020Fixture, ShowsEveryDigitOfTheRecord) {
  const RecordCase& Case = GetParam();
  const auto Q = Found("ame2020", Case.Z, Case.A);
  ASSERT_TRUE(Q);
  EXPECT_EQ(Q->Symbol, Case.Symbol);
  for (int Slot = 0; Slot < QuantitySlotCount; ++Slot)
    EXPECT_EQ(QuantityDisplayText(*Q, static_cast<QuantitySlot>(Slot)), Case.Texts[Slot])
        << "slot " << Slot;
  EXPECT_EQ(Q->Status, Case.Status);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Records, Layout2020Fixture,
    testing::Values(
        RecordCase{"Neutron",            0,  1, "n",  {"8.07131806",  "0",          "0",           "0.782347",       "1.0086649159"},   AllMeasured},
        RecordCase{"Hydrogen1",          1,  1, "H",  {"7.288971064", "0",          "0",           "Not Calculable", "1.007825031898"}, BetaNotCalculable},
        RecordCase{"Tritium",            1,  3, "H",  {"14.9498109",  "2.8272654",  "8.4817962",   "0.01859202",     "3.01604928132"},  AllMeasured},
        RecordCase{"BetaEstimateOnly",   2,  3, "He", {"14.93121888", "2.57268044", "7.71804132",  "-13.736",        "3.01602932197"},  BetaEstimated},
        RecordCase{"EveryValueEstimate", 3,  3, "Li", {"28.667",      "-2.267",     "-6.801",      "Not Calculable", "3.030775"},       EstimatesButBeta},
        RecordCase{"Carbon12",           6, 12, "C",  {"0",           "7.6801446",  "92.1617352",  "-17.3380681",    "12"},             AllMeasured},
        RecordCase{"EarlierLayoutAmong", 8, 16, "O",  {"-4.73700135", "7.976206",   "127.619296",  "-15.417254",     "15.9949146196"},  AllMeasured},
        RecordCase{"NegativeBetaEnergy", 26, 56, "Fe", {"-60.607163", "8.7903563",  "492.2599528", "-4.5666455",     "55.934935537"},   AllMeasured}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

using Uncertainties = std::array<std::optional<std::string>, 5>;

struct UncertaintyCase {
  const char* Name;
  const char* Fixture;
  std::int16_t Z, A;
  Uncertainties Texts;
  friend void PrintTo(const UncertaintyCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class UncertaintyColumns : public testing::TestWithParam<UncertaintyCase> {};

TEST_P(UncertaintyColumns, ReadLikeTheirValues) {
  const UncertaintyCase& Case = GetParam();
  const auto Q = Found(Case.Fixture, Case.Z, Case.A);
  ASSERT_TRUE(Q);
  for (int Slot = 0; Slot < QuantitySlotCount; ++Slot)
    EXPECT_EQ(UncertaintyDisplayText(*Q, static_cast<QuantitySlot>(Slot)), Case.Texts[Slot])
        << "slot " << Slot;
}

constexpr std::nullopt_t None = std::nullopt;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Records, UncertaintyColumns,
    testing::Values(
        UncertaintyCase{"Iron56In2020",          "ame2020", 26, 56, {"0.000268", "0.0000048", "0.0002688", "0.0004104", "0.000000287"}},
        UncertaintyCase{"Iron56In2016",          "ame2016", 26, 56, {"0.000302", "0.000005", "0.00028", "0.000411", "0.000000324"}},
        UncertaintyCase{"EstimatesIn2020",       "ame2020", 3, 3,   {"2", "0.667", "2.001", None, "0.002147"}},
        UncertaintyCase{"EstimatesIn2016",       "ame2016", 3, 3,   {"2", "0.667", "2.001", None, "0.002147"}},
        UncertaintyCase{"ExactZeroAndNoBeta",    "ame2020", 1, 1,   {"0.000000013", "0", "0", None, "0.000000000014"}},
        UncertaintyCase{"EarlierLayoutWithNone", "ame2020", 8, 16,  {None, None, None, None, None}}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(Layout2020DamagedTest, ARecordCutBeforeItsAtomicMassIsDamaged) {
  // H-4 ends after its beta-decay uncertainty: its missing atomic mass may never read as 0.
  const auto Result = Decoded("ame2020", 1, 4);
  ASSERT_TRUE(Result.has_value());
  ASSERT_TRUE(std::holds_alternative<DamagedField>(*Result));
  EXPECT_EQ(std::get<DamagedField>(*Result).Quantity, "atomic mass");
  EXPECT_EQ(std::get<DamagedField>(*Result).Text, "");
}

TEST(LayoutOfTest, TheDecayTagTellsTheLayout) {
  const auto Tagged = [](std::size_t Column) {
    std::string Line(130, ' ');
    Line.replace(Column - 1, 2, "B-");
    return Line;
  };
  std::string BothTagged = Tagged(74);
  BothTagged.replace(79, 2, "B-");
  const struct {
    std::string Line;
    const RecordLayout* Expected;
  } Cases[] = {
      {Tagged(80), &Layout2020},
      {Tagged(80).substr(0, 81), &Layout2020},  // ends right after the tag
      {Tagged(74), &EarlierLayout},
      {BothTagged, &EarlierLayout},
      {Tagged(80).substr(0, 80), &EarlierLayout},  // half a tag
      {std::string(130, ' '), &EarlierLayout},
      {"", &EarlierLayout},
  };
  for (const auto& Case : Cases) EXPECT_EQ(&LayoutOf(Case.Line), Case.Expected) << Case.Line;
}

}  // namespace
}  // namespace velkora
