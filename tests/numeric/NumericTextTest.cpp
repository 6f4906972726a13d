// SPDX-License-Identifier: MIT
#include "numeric/NumericText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velkora {
namespace {

// One input text and the double expected from its leading number.
struct PrefixCase {
  const char* Text;
  double Expected;
  // Lets gtest show this case in failure messages as its text alone.
  friend void PrintTo(const PrefixCase& Case, std::ostream* Out) {
    *Out << testing::PrintToString(std::string(Case.Text));  // escaped: tabs, CRs, line feeds
  }
};

class NumericPrefixValueTest : public testing::TestWithParam<PrefixCase> {};

TEST_P(NumericPrefixValueTest, ReadsTheLeadingNumber) {
  const PrefixCase& Case = GetParam();
  // Exact equality on purpose: each expected double is the nearest one to its text, not an
  // approximation.
  EXPECT_EQ(NumericPrefixValue(Case.Text), Case.Expected) << '"' << Case.Text << '"';
}

// Text without a leading number gives 0 rather than a failure, and library-only forms such as
// "inf", "nan" and "0x1A" count as no number. "1D5" stops at the D, so only E starts an exponent.
// A CR is not skipped like a blank: "\r5" gives 0. After a stop with no digits, no exponent is
// taken, so "12.E5" reads as 12 while ReadTableNumber reads "1.E5" as 100000. "9007199254740993"
// is 2^53 + 1, which has no double, and it goes to its even neighbour 2^53.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumericPrefixValueTest,
    testing::Values(
        // No number at all.
        PrefixCase{"", 0}, PrefixCase{"*", 0}, PrefixCase{"     ", 0}, PrefixCase{"-", 0},
        PrefixCase{"+", 0}, PrefixCase{".", 0}, PrefixCase{"-.", 0}, PrefixCase{"E5", 0},
        PrefixCase{".E5", 0}, PrefixCase{"in files", 0}, PrefixCase{"#", 0},
        // Words and forms a library parser would take.
        PrefixCase{"inf", 0}, PrefixCase{"infinity", 0}, PrefixCase{"nan", 0},
        PrefixCase{"0x1A", 0}, PrefixCase{"&H1A", 0}, PrefixCase{"1D5", 1},
        // Plain numbers and right-aligned fields.
        PrefixCase{"42", 42}, PrefixCase{"   -8.5", -8.5}, PrefixCase{"+7", 7},
        PrefixCase{".5", 0.5}, PrefixCase{"-.25", -0.25}, PrefixCase{"007", 7},
        PrefixCase{"8071.31713", 8071.31713}, PrefixCase{"1 008664.91582", 1008664.91582},
        // Blanks, tabs and line feeds vanish wherever they stand.
        PrefixCase{"1 2", 12}, PrefixCase{"\t- 1\n2 . 5", -12.5}, PrefixCase{"1 e 3", 1000},
        // The first character that cannot continue the number ends it.
        PrefixCase{"42#", 42}, PrefixCase{"12,5", 12}, PrefixCase{"123#4", 123},
        PrefixCase{"3.5.1", 3.5}, PrefixCase{"12.E5", 12}, PrefixCase{"--5", 0},
        PrefixCase{"5-3", 5}, PrefixCase{"\r5", 0}, PrefixCase{"5\r", 5},
        // Exponents: E in either case, optional sign, and digits or nothing.
        PrefixCase{"1E5", 1e5}, PrefixCase{"1e5", 1e5}, PrefixCase{"2.5E-3", 2.5e-3},
        PrefixCase{"2e+2", 200}, PrefixCase{"12E", 12}, PrefixCase{"12E+", 12},
        PrefixCase{"12e-x", 12},
        // Nearest double, underflow to zero or a subnormal.
        PrefixCase{"0.1", 0.1}, PrefixCase{"1e-400", 0}, PrefixCase{"4e-320", 4e-320},
        PrefixCase{"0.000000000000000000000000000001e-300", 0},
        PrefixCase{"00000000000000000000000000000000000000000000000001", 1},
        // Whole numbers in right-aligned columns, and ones too long to be exact in 15 digits.
        PrefixCase{"   26", 26}, PrefixCase{"  208", 208},
        PrefixCase{"999999999999999", 999999999999999.0},
        PrefixCase{"12345678901234567", 12345678901234567.0},
        PrefixCase{"123456789012345678901234567890", 123456789012345678901234567890.0},
        PrefixCase{"9007199254740993", 9007199254740992.0}));

// Overflow gives a signed infinity, judged on the whole value. "0.0000001E316" is 1e309 and
// overflows although its exponent alone would fit, while a zero with any exponent stays 0.
TEST(NumericPrefixValueTest, BeyondTheDoubleRangeIsInfinite) {
  const double Infinity = std::numeric_limits<double>::infinity();
  EXPECT_EQ(NumericPrefixValue("1E400"), Infinity);
  EXPECT_EQ(NumericPrefixValue("-1E400"), -Infinity);
  EXPECT_EQ(NumericPrefixValue("1E99999999999999999999999"), Infinity);
  EXPECT_EQ(NumericPrefixValue("0.0000001E316"), Infinity);
  EXPECT_EQ(NumericPrefixValue(std::string(400, '9')), Infinity);
  EXPECT_EQ(NumericPrefixValue("0E99999999999"), 0);
}

// The check goes through signbit because -0 equals 0 under ==. A negative value that underflows
// must also end as -0.
TEST(NumericPrefixValueTest, NegativeZeroKeepsItsSign) {
  EXPECT_TRUE(std::signbit(NumericPrefixValue("-0")));
  EXPECT_TRUE(std::signbit(NumericPrefixValue("-1e-400")));
}

struct RoundCase {
  double X;
  int Expected;
  friend void PrintTo(const RoundCase& Case, std::ostream* Out) { *Out << Case.X; }
};

class ToInt16RoundedTest : public testing::TestWithParam<RoundCase> {};

// A result holds either an int16 or a FailureReport, so the alternative is asserted before it is
// read.
TEST_P(ToInt16RoundedTest, RoundsHalfToEven) {
  const auto Result = ToInt16Rounded(GetParam().X);
  ASSERT_TRUE(std::holds_alternative<std::int16_t>(Result)) << GetParam().X;
  EXPECT_EQ(std::get<std::int16_t>(Result), GetParam().Expected) << GetParam().X;
}

// Halves go to the even neighbour: 2.5 to 2, 3.5 to 4, 26.5 to 26. 0.49999999999999994, the
// largest double below 0.5, must give 0. -32768.5 rounds to the even -32768 and so stays in range.
INSTANTIATE_TEST_SUITE_P(Cases, ToInt16RoundedTest,
                         testing::Values(RoundCase{2.5, 2}, RoundCase{3.5, 4}, RoundCase{-2.5, -2},
                                         RoundCase{26.5, 26}, RoundCase{27.5, 28},
                                         RoundCase{0.49999999999999994, 0}, RoundCase{-0.4, 0},
                                         RoundCase{32767.4, 32767}, RoundCase{-32768.5, -32768},
                                         RoundCase{32766.5, 32766}, RoundCase{0, 0}));

// The range is checked after rounding. 32767.5 rounds to 32768 and -32768.6 to -32769, both
// outside it, and NaN and the infinities fail in the same way with OverflowFailure().
TEST(ToInt16RoundedTest, FailsWithAnOverflowOutsideSixteenBits) {
  for (double X :
       {32767.5, 40000.0, -32768.6, -32769.0, 1e300, std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    const auto Result = ToInt16Rounded(X);
    ASSERT_TRUE(std::holds_alternative<FailureReport>(Result)) << X;
    EXPECT_EQ(std::get<FailureReport>(Result), OverflowFailure());
  }
}

struct TextCase {
  double X;
  const char* Expected;
  friend void PrintTo(const TextCase& Case, std::ostream* Out) { *Out << Case.Expected; }
};

class QuantityTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(QuantityTextTest, WritesTheDisplayText) {
  EXPECT_EQ(QuantityText(GetParam().X), GetParam().Expected);
}

// QuantityText writes at most 15 significant digits and drops trailing zeros, so 0.1 + 0.2 reads
// "0.3". It switches to a power of ten from 1E+15 up and below 1E-15 after rounding:
// 999999999999999.9 rounds up into that form, while 9.9999999999999999e-16 rounds to a plain
// "0.000000000000001". -0.0 is written "0".
INSTANTIATE_TEST_SUITE_P(
    Cases, QuantityTextTest,
    testing::Values(
        TextCase{0.5, "0.5"}, TextCase{-0.25, "-0.25"}, TextCase{-12.5, "-12.5"}, TextCase{0, "0"},
        TextCase{-0.0, "0"}, TextCase{37.3, "37.3"}, TextCase{12.5, "12.5"},
        TextCase{0.1 + 0.2, "0.3"}, TextCase{36 * 0.001, "0.036"},
        TextCase{8071.31713 * 0.001, "8.07131713"}, TextCase{1.000025, "1.000025"},
        TextCase{1008664.91582 * 0.000001 + 1, "2.00866491582"},
        TextCase{-22898.273 * 0.001, "-22.898273"}, TextCase{100, "100"},
        TextCase{123456789012345.0, "123456789012345"},
        TextCase{1234567890123456.0, "1.23456789012346E+15"}, TextCase{999999999999999.9, "1E+15"},
        TextCase{1e15, "1E+15"}, TextCase{1.5e20, "1.5E+20"}, TextCase{-2.5e300, "-2.5E+300"},
        TextCase{0.0005, "0.0005"}, TextCase{-0.0005, "-0.0005"},
        TextCase{1e-15, "0.000000000000001"}, TextCase{-1.5e-15, "-0.0000000000000015"},
        TextCase{9.9999999999999999e-16, "0.000000000000001"}, TextCase{1e-16, "1E-16"},
        TextCase{-4.9406564584124654e-324, "-4.94065645841247E-324"},
        TextCase{0.1234567890123456, "0.123456789012346"}, TextCase{2.0000000000000004, "2"}));

struct ScientificCase {
  double X;
  int Significant;
  const char* Expected;
  friend void PrintTo(const ScientificCase& Case, std::ostream* Out) { *Out << Case.Expected; }
};

class ScientificTextTest : public testing::TestWithParam<ScientificCase> {};

TEST_P(ScientificTextTest, PlainNearOneAndAPowerOfTenBeyond) {
  EXPECT_EQ(ScientificText(GetParam().X, GetParam().Significant), GetParam().Expected);
}

// The four-digit cases 0.01 and 1234.56 stay plain, while 0.009996 and 6661667095488 take "× 10"
// with superscript digits. 9999.6 rounds at four digits to 10000, and the carry moves it into
// power form as 1 × 10⁴.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScientificTextTest,
    testing::Values(ScientificCase{6661667095488.0, 4, "6.662 × 10¹²"},
                    ScientificCase{37868311296.0, 2, "3.8 × 10¹⁰"},
                    ScientificCase{6.02e-22, 4, "6.02 × 10⁻²²"},  // trailing zeros dropped
                    ScientificCase{0.03, 4, "0.03"}, ScientificCase{0.01, 4, "0.01"},
                    ScientificCase{0.009996, 4, "9.996 × 10⁻³"}, ScientificCase{609.8, 4, "609.8"},
                    ScientificCase{9999.6, 4, "1 × 10⁴"},  // rounding carries into the power
                    ScientificCase{1234.56, 4, "1235"}, ScientificCase{-2.5e-9, 2, "-2.5 × 10⁻⁹"},
                    ScientificCase{0, 4, "0"}));

// One input with the answers of both trims, named for the test's name.
struct TrimCase {
  const char* Name;
  std::string_view Text;
  std::string_view Blanks;  // TrimBlanks's answer
  std::string_view Typed;   // TrimTyped's answer
  friend void PrintTo(const TrimCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class TrimTest : public testing::TestWithParam<TrimCase> {};

// A table's field is padded with blanks only; typed text may carry tabs and a line's CR too.
TEST_P(TrimTest, TakesOffTheEnds) {
  EXPECT_EQ(TrimBlanks(GetParam().Text), GetParam().Blanks);
  // TrimBlanks removes spaces only. TrimTyped also removes tabs and CRs at the ends. Neither
  // removes a line feed or anything inside the text.
  EXPECT_EQ(TrimTyped(GetParam().Text), GetParam().Typed);
}

// The lambda names each instance after its case, so a failure shows as Tabs, LineEndCr and so on.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrimTest,
    testing::Values(TrimCase{"Bare", "56Fe", "56Fe", "56Fe"},
                    TrimCase{"Blanks", "  56 Fe ", "56 Fe", "56 Fe"},
                    TrimCase{"Empty", "", "", ""}, TrimCase{"OnlyBlanks", "   ", "", ""},
                    TrimCase{"Tabs", "\t56Fe\t", "\t56Fe\t", "56Fe"},
                    TrimCase{"LineEndCr", "56Fe\r", "56Fe\r", "56Fe"},
                    TrimCase{"Mixed", " \t 56Fe \r", "\t 56Fe \r", "56Fe"},
                    TrimCase{"OnlyTypedBlanks", "\t\r ", "\t\r", ""},
                    TrimCase{"InnerKept", "a\t\rb", "a\t\rb", "a\t\rb"},
                    TrimCase{"NewlineIsNoBlank", "56Fe\n", "56Fe\n", "56Fe\n"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(QuantityTextTest, NonFiniteValuesStillGetAText) {
  // Infinities are not rejected but written in the lower-case form shown.
  EXPECT_EQ(QuantityText(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(QuantityText(-std::numeric_limits<double>::infinity()), "-inf");
}

// The test compares texts, so only the 15-digit text, not every bit of X, must survive being read
// back and written again.
TEST(QuantityTextTest, ReadsBackAsTheSameFifteenDigitValue) {
  for (double X : {0.036, -22.898273, 1.5e20, 7.0e-16, 123.456, -0.000123, 1e308}) {
    const std::string Text = QuantityText(X);
    EXPECT_EQ(QuantityText(NumericPrefixValue(Text)), Text);
  }
}

}  // namespace
}  // namespace velkora
