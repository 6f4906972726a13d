// SPDX-License-Identifier: MIT
#include "quantities/NuclideQuantities.h"

#include <gtest/gtest.h>

#include <optional>

#include "masstable/MassTable.h"
#include "masstable/TableReader.h"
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
  if (auto* Damaged = std::get_if<DamagedField>(&Result))
    ADD_FAILURE() << "damaged: " << Damaged->Quantity << " \"" << Damaged->Text << "\"";
  if (auto* Q = std::get_if<NuclideQuantities>(&Result)) return std::move(*Q);
  return {};
}

// The field that makes the record damaged, if it is.
std::optional<DamagedField> DamagedFieldOf(const std::string& Line, std::int16_t A) {
  auto Result = DecodeQuantities(Line, A);
  if (auto* Damaged = std::get_if<DamagedField>(&Result)) return std::move(*Damaged);
  return std::nullopt;
}

// Line with Text right-aligned in the columns at Place; the line is widened with blanks.
std::string WithField(std::string Line, Columns Place, std::string_view Text) {
  if (Line.size() < Place.Last) Line.resize(Place.Last, ' ');
  Line.replace(Place.First - 1, Place.Last - Place.First + 1,
               std::string(Place.Last - Place.First + 1 - Text.size(), ' ') + std::string(Text));
  return Line;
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
  const auto Q =
      Decoded(RecordLine("2", "4", "He", Case.Field, Case.Field, Case.Field, "4", "2603.254"), 4);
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
                    FieldCase{"Whole", "373", 373 * 0.001, Experimental},
                    FieldCase{"Estimate", "373#", 373 * 0.001, Estimated},
                    FieldCase{"MarkerInside", "123#4", 123.4 * 0.001, Estimated},
                    FieldCase{"MarkerFirst", "-#5", -0.5 * 0.001, Estimated},
                    FieldCase{"SignedWithExponent", "+1.5E2", 150 * 0.001, Experimental},
                    FieldCase{"FractionOnly", ".25", 0.25 * 0.001, Experimental},
                    FieldCase{"EstimateMarkAfterTheFraction", "8790.3#", 8790.3 * 0.001,
                              Estimated}),
    [](const auto& Info) { return std::string(Info.param.Name); });

struct DamagedCase {
  const char* Name;
  std::string Line;
  const char* Quantity;
  std::string Text;
  friend void PrintTo(const DamagedCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class DamagedRecord : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedRecord, NamesTheFieldThatHoldsNoNumber) {
  const DamagedCase& Case = GetParam();
  const auto Damaged = DamagedFieldOf(Case.Line, 56);
  ASSERT_TRUE(Damaged.has_value());
  EXPECT_EQ(Damaged->Quantity, Case.Quantity);
  EXPECT_EQ(Damaged->Text, Case.Text);
}

// A record of the earlier layout with every value and uncertainty field read.
const std::string Sound =
    WithField(WithField(WithField(WithField(RecordLine("26", "56", "Fe", "-60605.4", "8790.323",
                                                       "-4566.68", "55", "934937.475"),
                                            {42, 52}, "0.302"),
                                  {64, 72}, "0.005"),
                        {87, 95}, "0.411"),
              {113, 123}, "0.324");

std::string SoundWith(Columns Place, std::string_view Text) {
  return WithField(Sound, Place, Text);
}

const std::string NulInside("-60605\0.4", 9);

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedRecord,
    testing::Values(
        DamagedCase{"LetterForADigit",            SoundWith({29, 41}, "-6O605.4"),   "mass excess", "-6O605.4"},
        DamagedCase{"NulByte",                    SoundWith({29, 41}, NulInside),    "mass excess", NulInside},
        DamagedCase{"EmptyMassExcess",            SoundWith({29, 41}, ""),           "mass excess", ""},
        DamagedCase{"AsteriskForTheMassExcess",   SoundWith({29, 41}, "*"),          "mass excess", "*"},
        DamagedCase{"LoneMarker",                 SoundWith({53, 63}, "#"),          "binding energy per nucleon", "#"},
        DamagedCase{"TwoAsterisks",               SoundWith({76, 86}, "**"),         "beta-decay energy", "**"},
        DamagedCase{"Word",                       SoundWith({76, 86}, "abc"),        "beta-decay energy", "abc"},
        DamagedCase{"ExponentWithoutDigits",      SoundWith({76, 86}, "1E"),         "beta-decay energy", "1E"},
        DamagedCase{"SignOnly",                   SoundWith({76, 86}, "-"),          "beta-decay energy", "-"},
        DamagedCase{"TwoFullStops",               SoundWith({76, 86}, "1.2.3"),      "beta-decay energy", "1.2.3"},
        DamagedCase{"BlankInside",                SoundWith({76, 86}, "45 66.68"),   "beta-decay energy", "45 66.68"},
        DamagedCase{"AtomicMassUnits",            SoundWith({97, 99}, "5x"),         "atomic mass", "5x"},
        DamagedCase{"EmptyAtomicMassUnits",       SoundWith({97, 99}, ""),           "atomic mass", ""},
        DamagedCase{"AsteriskForTheAtomicMass",   SoundWith({101, 112}, "*"),        "atomic mass", "*"},
        DamagedCase{"MassExcessUncertainty",      SoundWith({42, 52}, "abc"),        "mass excess uncertainty", "abc"},
        DamagedCase{"PerNucleonUncertainty",      SoundWith({64, 72}, "#"),          "binding energy per nucleon uncertainty", "#"},
        DamagedCase{"AsteriskForTheBetaUncertainty", SoundWith({87, 95}, "*"),       "beta-decay energy uncertainty", "*"},
        DamagedCase{"AtomicMassUncertainty",      SoundWith({113, 123}, "0.3x"),     "atomic mass uncertainty", "0.3x"},
        DamagedCase{"EndsBeforeThePerNucleon",    Sound.substr(0, 52),               "binding energy per nucleon", ""},
        DamagedCase{"EndsInsideTheBetaDecay",     Sound.substr(0, 80),               "atomic mass", ""},
        DamagedCase{"EndsBeforeTheAtomicMass",    Sound.substr(0, 96),               "atomic mass", ""},
        DamagedCase{"FirstDamagedFieldIsNamed",   WithField(SoundWith({76, 86}, "**"), {53, 63}, "x"), "binding energy per nucleon", "x"},
        DamagedCase{"DamagedEvenWhereAnotherOverflows", WithField(SoundWith({76, 86}, "**"), {29, 41}, "1E400"), "beta-decay energy", "**"}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(DecodeQuantitiesTest, AnUncertaintyFieldMayBeBlank) {
  const auto Q = Decoded(SoundWith({64, 72}, ""), 56);
  EXPECT_FALSE(Q.Uncertainty[BindingPerNucleon].has_value());
  EXPECT_EQ(Q.Uncertainty[MassExcess], 0.302 * 0.001);
}

TEST(DecodeQuantitiesTest, OnlyTheBetaDecayFieldMayBeNotCalculable) {
  const auto Q = Decoded(SoundWith({76, 86}, "*"), 56);
  EXPECT_EQ(Q.Status,
            (std::array{Experimental, Experimental, Experimental, NotCalculable, Experimental}));
  EXPECT_EQ(Q.Value[BetaDecay], 0);
  EXPECT_EQ(QuantityDisplayText(Q, BetaDecay), "Not Calculable");
  EXPECT_EQ(DamagedFieldOf(RecordLine("1", "1", "H", "*", "*", "*", "1", "*"), 1)->Quantity,
            "mass excess");
  EXPECT_EQ(DamagedFieldOf(RecordLine("1", "1", "H", "1", "*", "*", "1", "*"), 1)->Quantity,
            "binding energy per nucleon");
  EXPECT_EQ(DamagedFieldOf(RecordLine("1", "1", "H", "1", "1", "*", "1", "*"), 1)->Quantity,
            "atomic mass");
}

TEST(DecodeQuantitiesTest, AtomicMassFromItsColumns) {
  const std::string Line = RecordLine("26", "56", "Fe", "1", "1", "1", "55", "934935.617");
  const auto Full = Decoded(Line, 56);
  EXPECT_EQ(Full.Value[AtomicMass], 934935.617 * 0.000001 + 55);
  EXPECT_EQ(Full.Status[AtomicMass], Experimental);
  const auto Estimate =
      Decoded(RecordLine("26", "56", "Fe", "1", "1", "1", "55", "934935#617"), 56);
  EXPECT_EQ(Estimate.Value[AtomicMass], 934935.617 * 0.000001 + 55);
  EXPECT_EQ(Estimate.Status[AtomicMass], Estimated);
  // A record cut inside its atomic mass is damaged, never read as a smaller mass.
  for (const std::size_t Length : {100, 98, 96}) {
    const auto Damaged = DamagedFieldOf(Line.substr(0, Length), 56);
    ASSERT_TRUE(Damaged.has_value()) << Length;
    EXPECT_EQ(Damaged->Quantity, "atomic mass") << Length;
    EXPECT_EQ(Damaged->Text, "") << Length;
  }
  EXPECT_EQ(DamagedFieldOf("", 0)->Quantity, "mass excess");
}

TEST(DecodeQuantitiesTest, SymbolIsTrimmedAndDecodedFromLatin1) {
  EXPECT_EQ(Decoded(RecordLine("1", "1", "\xC4g", "1", "1", "1", "1", "1"), 1).Symbol, "\xC3\x84g");
  EXPECT_EQ(Decoded(RecordLine("1", "1", "  n", "1", "1", "1", "1", "1"), 1).Symbol, "n");
}

TEST(DecodeQuantitiesTest, AbsurdFieldsFailWithAnOverflow) {
  const std::vector<std::pair<std::string, std::int16_t>> Cases = {
      {RecordLine("1", "1", "H", "1", "1", "1", "1E5", "1"), 1},
      {RecordLine("1", "1", "H", "1", "1", "1", "-4E4", "1"), 1},
      {RecordLine("1", "1", "H", "1E400", "1", "1", "1", "1"), 1},
      {RecordLine("1", "1", "H", "1", "1", "-1#E999", "1", "1"), 1},
      {RecordLine("1", "1", "H", "1", "1", "1", "1", "1E400"), 1},
      {RecordLine("1", "32767", "H", "1", "1E308", "1", "1", "1"), 32767},
      {RecordLine("1", "1", "H", "1", "1", "1", "1", "1").replace(41, 11, "      1E400"), 1},
      {RecordLine("1", "32767", "H", "1", "1", "1", "1", "1").replace(63, 9, "  1#0E308"), 32767},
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
  ASSERT_TRUE(Outcome.Found);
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
