// SPDX-License-Identifier: MIT
#include "quantities/NuclideQuantities.h"

#include <gtest/gtest.h>

#include "masstable/MassTable.h"
#include "masstable/TestDoubles.h"
#include "platform/SystemFileInput.h"

namespace velkora {
namespace {

using testing_support::RecordLine;

constexpr auto Experimental = QuantityStatus::Experimental;
constexpr auto Estimated = QuantityStatus::Estimated;
constexpr auto NotCalculable = QuantityStatus::NotCalculable;

NuclideQuantities Decoded(const std::string& Line, std::int16_t A) {
  auto Result = DecodeQuantities(Line, A);
  if (auto* Failure = std::get_if<FailureReport>(&Result))
    ADD_FAILURE() << "failed: " << Failure->Description;
  return std::get<NuclideQuantities>(std::move(Result));
}

std::array<std::string, 5> Texts(const NuclideQuantities& Q) {
  std::array<std::string, 5> Result;
  for (int Slot = 0; Slot < QuantitySlotCount; ++Slot)
    Result[Slot] = QuantityDisplayText(Q, static_cast<QuantitySlot>(Slot));
  return Result;
}

TEST(DecodeQuantitiesTest, WorkedExample) {
  const auto Q = Decoded(RecordLine("1", "1", " X ", "8.5", "0", "*", "1", "25"), 1);
  EXPECT_EQ(Q.Symbol, "X");
  EXPECT_EQ(Q.Value, (std::array<double, 5>{0.0085, 0, 0, 0, 1.000025}));
  EXPECT_EQ(Q.Status,
            (std::array{Experimental, Experimental, Experimental, NotCalculable, Experimental}));
  EXPECT_EQ(Texts(Q),
            (std::array<std::string, 5>{"0.0085", "0", "0", "Not Calculable", "1.000025"}));
}

struct FieldCase {
  const char* Name;
  const char* Field;
  double Value;  // in MeV
  QuantityStatus Status;
  friend void PrintTo(const FieldCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class MarkedField : public testing::TestWithParam<FieldCase> {};

TEST_P(MarkedField, ReadsInEveryValueColumn) {
  const FieldCase& Case = GetParam();
  const auto Q = Decoded(RecordLine("2", "4", "He", Case.Field, Case.Field, Case.Field), 4);
  EXPECT_EQ(Q.Value[MassExcess], Case.Value);
  EXPECT_EQ(Q.Status[MassExcess], Case.Status);
  EXPECT_EQ(Q.Value[BindingPerNucleon], Case.Value);
  EXPECT_EQ(Q.Status[BindingPerNucleon], Case.Status);
  EXPECT_EQ(Q.Value[BindingTotal], 4 * Case.Value);
  EXPECT_EQ(Q.Status[BindingTotal], Case.Status);
  EXPECT_EQ(Q.Value[BetaDecay], Case.Value);
  EXPECT_EQ(Q.Status[BetaDecay], Case.Status);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MarkedField,
    testing::Values(FieldCase{"Plain", "-22898.273", -22898.273 * 0.001, Experimental},
                    FieldCase{"Estimate", "373#", 373 * 0.001, Estimated},
                    FieldCase{"OnlyTheMarker", "#", 0, Estimated},
                    FieldCase{"MarkerInside", "123#4", 123 * 0.001, Experimental},
                    FieldCase{"TwoAsterisks", "**", 0, Experimental},
                    FieldCase{"Empty", "", 0, Experimental},
                    FieldCase{"Unreadable", "abc", 0, Experimental}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(DecodeQuantitiesTest, OnlyALoneAsteriskIsNotCalculable) {
  const auto Q = Decoded(RecordLine("1", "1", "H", "*", "*", "*", "1", "*"), 1);
  EXPECT_EQ(Q.Status,
            (std::array{Experimental, Experimental, Experimental, NotCalculable, Experimental}));
  EXPECT_EQ(Q.Value[BetaDecay], 0);
}

TEST(DecodeQuantitiesTest, AtomicMassFromItsColumns) {
  const std::string Line = RecordLine("26", "56", "Fe", "", "", "", "55", "934935.617#");
  const auto Full = Decoded(Line, 56);
  EXPECT_EQ(Full.Value[AtomicMass], 934935.617 * 0.000001 + 55);
  EXPECT_EQ(Full.Status[AtomicMass], Estimated);
  EXPECT_EQ(Decoded(Line.substr(0, 100), 56).Value[AtomicMass], 55);
  EXPECT_EQ(Decoded(Line.substr(0, 98), 56).Value[AtomicMass], 5);
  EXPECT_EQ(Decoded(Line.substr(0, 96), 56).Value[AtomicMass], 0);
  EXPECT_EQ(Decoded("", 0).Value, (std::array<double, 5>{}));
  EXPECT_EQ(Decoded("", 0).Symbol, "");
}

TEST(DecodeQuantitiesTest, SymbolIsTrimmedAndDecodedFromLatin1) {
  EXPECT_EQ(Decoded(RecordLine("1", "1", "\xC4g"), 1).Symbol, "\xC3\x84g");
  EXPECT_EQ(Decoded(RecordLine("1", "1", "  n"), 1).Symbol, "n");
}

TEST(DecodeQuantitiesTest, AbsurdFieldsFailWithAnOverflow) {
  const std::vector<std::pair<std::string, std::int16_t>> Cases = {
      {RecordLine("1", "1", "H", "", "", "", "1E5", "1"), 1},
      {RecordLine("1", "1", "H", "", "", "", "-4E4", "1"), 1},
      {RecordLine("1", "1", "H", "1E400", "", "", "1", "1"), 1},
      {RecordLine("1", "1", "H", "", "", "-1E999#", "1", "1"), 1},
      {RecordLine("1", "1", "H", "", "", "", "1", "1E400"), 1},
      {RecordLine("1", "32767", "H", "", "1E308", "", "1", "1"), 32767},
      {RecordLine("1", "1", "H", "1", "", "", "1", "1").replace(41, 11, "      1E400"), 1},
      {RecordLine("1", "32767", "H", "", "1", "", "1", "1").replace(63, 9, "   1E308#"), 32767},
  };
  for (const auto& [Line, A] : Cases) {
    const auto Result = DecodeQuantities(Line, A);
    ASSERT_TRUE(std::holds_alternative<FailureReport>(Result)) << Line;
    EXPECT_EQ(std::get<FailureReport>(Result), OverflowFailure());
  }
}

struct DemoCase {
  std::int16_t Z, A;
  const char* Symbol;
  std::array<std::string, 5> Texts;
  std::array<QuantityStatus, 5> Status;
  friend void PrintTo(const DemoCase& Case, std::ostream* Out) { *Out << Case.Symbol << Case.A; }
};

class DemonstrationTable : public testing::TestWithParam<DemoCase> {};

TEST_P(DemonstrationTable, ShowsThePublishedValues) {
  const DemoCase& Case = GetParam();
  SystemFileInput Files(VELKORA_DEMO_TABLE_DIR);
  const SearchOutcome Outcome = FindNuclide({Case.Z, Case.A}, Files);
  ASSERT_EQ(Outcome.Kind, SearchKind::Found);
  const auto Q = Decoded(Outcome.Line, Outcome.RecordA);
  EXPECT_EQ(Q.Symbol, Case.Symbol);
  EXPECT_EQ(Texts(Q), Case.Texts);
  EXPECT_EQ(Q.Status, Case.Status);
}

constexpr std::array<QuantityStatus, 5> AllMeasured{Experimental, Experimental, Experimental,
                                                    Experimental, Experimental};
constexpr std::array<QuantityStatus, 5> BetaNotCalculable{Experimental, Experimental, Experimental,
                                                          NotCalculable, Experimental};
constexpr std::array<QuantityStatus, 5> BetaEstimated{Experimental, Experimental, Experimental,
                                                      Estimated, Experimental};
constexpr std::array<QuantityStatus, 5> EstimatesButBetaNotCalculable{
    Estimated, Estimated, Estimated, NotCalculable, Estimated};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, DemonstrationTable,
    testing::Values(
        DemoCase{0, 1, "n",     {"8.07131713",  "0",        "0",           "0.782347",       "1.00866491582"}, AllMeasured},
        DemoCase{1, 1, "H",     {"7.28897061",  "0",        "0",           "Not Calculable", "1.00782503224"}, BetaNotCalculable},
        DemoCase{1, 2, "H",     {"13.13572176", "1.112283", "2.224566",    "Not Calculable", "2.01410177811"}, BetaNotCalculable},
        DemoCase{1, 3, "H",     {"14.94980993", "2.827265", "8.481795",    "0.018592",       "3.01604928199"}, AllMeasured},
        DemoCase{2, 3, "He",    {"14.93121793", "2.57268",  "7.71804",     "-13.736",        "3.01602932265"}, BetaEstimated},
        DemoCase{3, 3, "Li",    {"28.667",      "-2.267",   "-6.801",      "Not Calculable", "3.030775"}, EstimatesButBetaNotCalculable},
        DemoCase{2, 4, "He",    {"2.42491561",  "7.073915", "28.29566",    "-22.898273",     "4.00260325413"}, AllMeasured},
        DemoCase{6, 12, "C",    {"0",           "7.680144", "92.161728",   "-17.338068",     "12"}, AllMeasured},
        DemoCase{8, 16, "O",    {"-4.73700135", "7.976206", "127.619296",  "-15.417254",     "15.9949146196"}, AllMeasured},
        DemoCase{26, 56, "Fe",  {"-60.607082",  "8.790354", "492.259824",  "-4.56668",       "55.934935617"}, AllMeasured},
        DemoCase{82, 208, "Pb", {"-21.748598",  "7.867453", "1636.430224", "-2.878375",      "207.976651918"}, AllMeasured},
        DemoCase{92, 238, "U",  {"47.307783",   "7.570125", "1801.68975",  "-0.146874",      "238.050786996"}, AllMeasured}),
    [](const auto& Info) { return std::string(Info.param.Symbol) + std::to_string(Info.param.A); });
// clang-format on

}  // namespace
}  // namespace velkora
