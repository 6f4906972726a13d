// SPDX-License-Identifier: MIT
// A nuclide compared across the shipped editions: each edition's atomic mass as its file prints
// it, and its change from the last edition before that has the nuclide, in µu and in standard
// deviations, in exact decimals.
#include "editions/EditionCompare.h"

#include <gtest/gtest.h>

#include "platform/SystemFileInput.h"

namespace velkora {
namespace {

// ---- decimals ----

struct DecimalCase {
  std::string_view Text;
  std::optional<std::string> Read;  // DecimalText of what is read; none: no decimal
};

class ReadDecimalTest : public testing::TestWithParam<DecimalCase> {};

TEST_P(ReadDecimalTest, KeepsEveryDigitAndNoMore) {
  const auto Read = ReadDecimal(GetParam().Text);
  ASSERT_EQ(Read.has_value(), GetParam().Read.has_value()) << GetParam().Text;
  if (Read) {
    EXPECT_EQ(DecimalText(*Read), *GetParam().Read);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadDecimalTest,
    testing::Values(DecimalCase{"934935.537", "934935.537"}, DecimalCase{" 0.287 ", "0.287"},
                    DecimalCase{"213979#", "213979"},  // an estimate without decimals
                    DecimalCase{"12#5", "12.5"}, DecimalCase{"8.3#", "8.3"},
                    DecimalCase{"000000.000", "0.000"}, DecimalCase{"-0.080", "-0.080"},
                    DecimalCase{".5", "0.5"}, DecimalCase{"55", "55"},
                    DecimalCase{"", std::nullopt}, DecimalCase{"#", std::nullopt},
                    DecimalCase{"8.3#5", std::nullopt}, DecimalCase{"1e5", std::nullopt},
                    DecimalCase{"*", std::nullopt},
                    DecimalCase{"1234567890123456789", std::nullopt}));

struct DifferenceCase {
  std::string_view Later, Earlier, Expected;
};

class DifferenceTest : public testing::TestWithParam<DifferenceCase> {};

TEST_P(DifferenceTest, IsExactToTheFinerOfTheTwo) {
  const DifferenceCase& Case = GetParam();
  EXPECT_EQ(DecimalText(Difference(*ReadDecimal(Case.Later), *ReadDecimal(Case.Earlier))),
            Case.Expected);
}

INSTANTIATE_TEST_SUITE_P(Pairs, DifferenceTest,
                         testing::Values(DifferenceCase{"55934935.537", "55934935.617", "-0.080"},
                                         DifferenceCase{"55934941.770", "55934939.347", "2.423"},
                                         DifferenceCase{"294213979", "294214132", "-153"},
                                         DifferenceCase{"1.5", "0.25", "1.25"},
                                         DifferenceCase{"0.1", "0.1", "0.0"}));

// ---- the shipped editions ----

// Read once for every test below.
class ShippedComparisonTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    SystemFileInput Files(VELKORA_PROGRAM_DIR);
    Sets_ = new ShippedSets(ReadShippedEditions(Files));
  }
  static void TearDownTestSuite() {
    delete Sets_;
    Sets_ = nullptr;
  }
  static const ShippedSets& Sets() { return *Sets_; }

 private:
  static inline ShippedSets* Sets_ = nullptr;
};

TEST_F(ShippedComparisonTest, ReadsEverySevenEditionsWithoutProblem) {
  ASSERT_EQ(Sets().Editions.size(), ShippedEditions.size());
  for (std::size_t I = 0; I < ShippedEditions.size(); ++I) {
    EXPECT_EQ(Sets().Editions[I].Of, &ShippedEditions[I]);
    EXPECT_TRUE(Sets().Editions[I].Set.Masses);
  }
  for (const EditionProblem& Problem : Sets().Problems)
    ADD_FAILURE() << Problem.Of->Year << ": " << ProblemText(Problem.Problem);
}

// Fe-56's atomic mass as each file prints it, copied from the files: mass.mas83 line 387,
// mass_rmd.mas93 line 472, mass_rmd.mas95 line 499, mass.mas03 line 525, mass.mas12 line 533,
// mass16.txt line 535, mass.mas20.txt line 546.
struct PrintedMass {
  std::string_view Year, Text, Uncertainty;
  std::size_t Line;
};

constexpr PrintedMass Fe56[] = {
    {"1983", "55 934939.347", "1.635", 387}, {"1993", "55 934941.770", "1.474", 472},
    {"1995", "55 934942.133", "1.454", 499}, {"2003", "55 934937.475", "0.735", 525},
    {"2012", "55 934936.326", "0.489", 533}, {"2016", "55 934935.617", "0.324", 535},
    {"2020", "55 934935.537", "0.287", 546}};

TEST_F(ShippedComparisonTest, GivesFe56AsEachFilePrintsIt) {
  const std::vector<EditionValues> Compared = CompareEditions(Sets(), {26, 56});
  ASSERT_EQ(Compared.size(), std::size(Fe56));
  for (std::size_t I = 0; I < Compared.size(); ++I) {
    const EditionValues& Values = Compared[I];
    SCOPED_TRACE(Fe56[I].Year);
    EXPECT_EQ(Values.Of->Year, Fe56[I].Year);
    ASSERT_EQ(Values.What, EditionValues::Kind::Given);
    EXPECT_EQ(Values.Mass.Text, Fe56[I].Text);
    EXPECT_EQ(Values.Mass.UncertaintyText, Fe56[I].Uncertainty);
    EXPECT_FALSE(Values.Mass.Estimated);
    EXPECT_EQ(Values.Record->LineNumber, Fe56[I].Line);
    EXPECT_EQ(Values.Change.has_value(), I > 0);
    if (I > 0) {
      EXPECT_EQ(Values.Change->From, Compared[I - 1].Of);
    }
  }
  // By hand: 2.423 µu / 1.474 µu = 1.64; -4.658 / 0.735 = -6.34; -0.080 / 0.287 = -0.28.
  EXPECT_EQ(DecimalText(Compared[1].Change->MicroU), "2.423");
  EXPECT_EQ(DecimalText(*Compared[1].Change->Sigmas), "1.6");
  EXPECT_EQ(DecimalText(Compared[3].Change->MicroU), "-4.658");
  EXPECT_EQ(DecimalText(*Compared[3].Change->Sigmas), "-6.3");
  EXPECT_EQ(DecimalText(Compared[6].Change->MicroU), "-0.080");
  EXPECT_EQ(DecimalText(*Compared[6].Change->Sigmas), "-0.3");
  EXPECT_DOUBLE_EQ(Compared[6].Quantities.Value[MassExcess], -60.607163);
  EXPECT_DOUBLE_EQ(Compared[6].Quantities.Value[BindingPerNucleon], 8.7903563);
}

// Og-294 (mass.mas12 line 3391, mass16.txt line 3474, mass.mas20.txt line 3592): absent before
// 2012, estimated since; 2012's is its first, with no change.
TEST_F(ShippedComparisonTest, SaysWhichEditionsLackASuperheavy) {
  const std::vector<EditionValues> Compared = CompareEditions(Sets(), {118, 294});
  ASSERT_EQ(Compared.size(), ShippedEditions.size());
  for (std::size_t I = 0; I < 4; ++I)
    EXPECT_EQ(Compared[I].What, EditionValues::Kind::Absent) << Compared[I].Of->Year;
  ASSERT_EQ(Compared[4].What, EditionValues::Kind::Given);
  EXPECT_EQ(Compared[4].Mass.Text, "294 213921#");
  EXPECT_TRUE(Compared[4].Mass.Estimated);
  EXPECT_FALSE(Compared[4].Change);
  ASSERT_EQ(Compared[6].What, EditionValues::Kind::Given);
  EXPECT_EQ(Compared[6].Mass.Text, "294 213979#");
  EXPECT_EQ(Compared[6].Mass.UncertaintyText, "594#");
  ASSERT_TRUE(Compared[6].Change);
  EXPECT_EQ(Compared[6].Change->From->Year, "2016");
  // 294 213979 - 294 214132 = -153 µu; / 594 = -0.26.
  EXPECT_EQ(DecimalText(Compared[6].Change->MicroU), "-153");
  EXPECT_EQ(DecimalText(*Compared[6].Change->Sigmas), "-0.3");
}

// Carbon 12 is the unit itself: no change, and none in standard deviations of a zero
// uncertainty.
TEST_F(ShippedComparisonTest, GivesCarbon12NoChangeInSigmas) {
  const std::vector<EditionValues> Compared = CompareEditions(Sets(), {6, 12});
  for (const EditionValues& Values : Compared) {
    SCOPED_TRACE(Values.Of->Year);
    ASSERT_EQ(Values.What, EditionValues::Kind::Given);
    if (!Values.Change) continue;
    EXPECT_EQ(Values.Change->MicroU.Scaled, 0);
    EXPECT_FALSE(Values.Change->Sigmas);
  }
}

}  // namespace
}  // namespace velkora
