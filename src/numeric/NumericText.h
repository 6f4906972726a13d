// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FailureReport.h"

namespace velkora {

// The number at the start of Text, after every blank, tab and line feed is removed:
// [+|-] digits [. digits] [(E|e) [+|-] digits]. Anything else ends the number; no digit
// gives 0. Beyond the double range the result is an infinity.
double NumericPrefixValue(std::string_view Text);

// The significant digits a mantissa of a scanned number keeps, and where its exponent is held,
// far beyond any double so that sums stay exact.
inline constexpr long long MantissaDigits = 19;
inline constexpr long long ExponentCap = 1'000'000'000;

// ±Mantissa × 10^Scale, for a number of SignificantDigits digits from its first non-zero one,
// where that is one correctly rounded operation on exact doubles (at most 15 digits, a scale
// within ±22): every field of the published tables. Nothing otherwise.
std::optional<double> ExactDecimalValue(bool Negative, std::uint64_t Mantissa,
                                        long long SignificantDigits, long long Scale);

// Rounds half to even; fails with an overflow outside -32768..32767.
OrFailure<std::int16_t> ToInt16Rounded(double X);

// Text without the blanks at both ends: the padding of the tables' columns and of the texts
// shown, where a tab or a CR is no padding but damage to be reported.
std::string_view TrimBlanks(std::string_view Text);

// Text without blanks, tabs and a line's CR at both ends: what names, reactions and command
// lines carry around them as they are typed or pasted.
std::string_view TrimTyped(std::string_view Text);

// The display text of X: 15 significant digits, full stop as separator, plain decimal
// from 1E-15 up to 1E15 and exponent form outside.
std::string QuantityText(double X);

// X to Significant digits, trailing zeros dropped, as a person reads it: plain from 0.01 up to
// 10⁴ ("0.03", "211.1"), with a power of ten outside ("6.662 × 10¹²", "4.6 × 10⁻²¹").
std::string ScientificText(double X, int Significant);

}  // namespace velkora
