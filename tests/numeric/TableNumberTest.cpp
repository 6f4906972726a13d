// SPDX-License-Identifier: MIT
#include "numeric/TableNumber.h"

#include <gtest/gtest.h>

namespace velkora {
namespace {

struct NumberCase {
  const char* Name;
  const char* Field;
  std::optional<double> Value;  // none: no number
  bool Estimated;
};

class ReadTableNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(ReadTableNumberTest, ReadsTheFieldOrNothing) {
  const NumberCase& Case = GetParam();
  const auto Read = ReadTableNumber(Case.Field);
  ASSERT_EQ(Read.has_value(), Case.Value.has_value()) << '"' << Case.Field << '"';
  if (!Read) return;
  EXPECT_EQ(Read->Value, *Case.Value) << '"' << Case.Field << '"';
  EXPECT_EQ(Read->Estimated, Case.Estimated) << '"' << Case.Field << '"';
}

constexpr std::optional<double> None;

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadTableNumberTest,
    testing::Values(
        // The mass tables: "#" in place of the full stop.
        NumberCase{"Plain", "  -60607.163 ", -60607.163, false},
        NumberCase{"MarkInPlaceOfStop", "-24580#", -24580, true},
        NumberCase{"MarkWithFraction", "3019#44", 3019.44, true},
        // NUBASE: "#" after digits that have a full stop or an exponent.
        NumberCase{"MarkAfterFraction", "8.3#", 8.3, true},
        NumberCase{"MarkAfterSmallFraction", "0.032#", 0.032, true},
        NumberCase{"MarkAfterExponent", "3.310e-5#", 3.310e-5, true},
        NumberCase{"MarkAfterNegativeFraction", "-1.8#", -1.8, true},
        NumberCase{"Exponent", "1.1e-9", 1.1e-9, false},
        // One mark, at one of those places, and nothing after it.
        NumberCase{"TwoMarks", "8.3##", None, false},
        NumberCase{"StopAndMark", "12#5#", None, false},
        NumberCase{"OnlyTheMark", "#", None, false}, NumberCase{"MarkFirst", "#8.3", None, false},
        NumberCase{"BlankBeforeMark", "8.3 #", None, false},
        NumberCase{"MarkThenUnit", "30#ms", None, false}, NumberCase{"Empty", "   ", None, false},
        NumberCase{"Limit", ">5", None, false}, NumberCase{"Word", "stbl", None, false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace velkora
