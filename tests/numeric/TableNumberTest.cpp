// SPDX-License-Identifier: MIT
#include "numeric/TableNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "numeric/NumericText.h"

namespace velkora {
namespace {

// One field, the reading expected from it, and a name for the test.
struct NumberCase {
  const char* Name;
  std::string Field;
  std::optional<TableNumber> Number;  // none: the field holds no number
  friend void PrintTo(const NumberCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class ReadTableNumberOf : public testing::TestWithParam<NumberCase> {};

TEST_P(ReadTableNumberOf, Field) {
  const NumberCase& Case = GetParam();
  const auto Read = ReadTableNumber(Case.Field);
  // Presence must match first. Value and Estimated are compared only when both sides hold a
  // number.
  ASSERT_EQ(Read.has_value(), Case.Number.has_value());
  if (!Read) return;
  EXPECT_EQ(Read->Value, Case.Number->Value);
  EXPECT_EQ(Read->Estimated, Case.Number->Estimated);
}

// Helpers for the expected column: a measured number, an estimate marked with '#', and no number.
constexpr TableNumber Measured(double Value) {
  return {Value, false};
}
constexpr TableNumber Estimate(double Value) {
  return {Value, true};
}
// Stands for a field that must be rejected. In the cases below, the whole field must be one number
// with only blanks around it: a tab, an inner blank, a second stop, a bare exponent or a NUL
// inside rejects it. A '#' may stand where the full stop would, as "123#4" gives 123.4 and "-#5"
// gives -0.5. "1E999" reads as HUGE_VAL rather than failing.
constexpr std::nullopt_t NoNumber = std::nullopt;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadTableNumberOf,
    testing::Values(
        NumberCase{"Decimal",                "-60607.163",    Measured(-60607.163)},
        NumberCase{"Whole",                  "55",            Measured(55)},
        NumberCase{"BlanksAround",           "   0.268   ",   Measured(0.268)},
        NumberCase{"PlusSign",               "+1.5",          Measured(1.5)},
        NumberCase{"StopLast",               "12.",           Measured(12)},
        NumberCase{"StopFirst",              ".25",           Measured(0.25)},
        NumberCase{"Exponent",               "1.5e-2",        Measured(0.015)},
        NumberCase{"StopBeforeTheExponent",  "1.E5",          Measured(100000)},
        NumberCase{"EstimateWhole",          "373#",          Estimate(373)},
        NumberCase{"EstimateWithFraction",   "123#4",         Estimate(123.4)},
        NumberCase{"EstimateNegative",       "-13736#",       Estimate(-13736)},
        NumberCase{"EstimateBeforeFraction", "-#5",           Estimate(-0.5)},
        NumberCase{"EstimateWithExponent",   "1#E5",          Estimate(100000)},
        NumberCase{"BeyondTheDoubles",       "1E999",         Measured(HUGE_VAL)},
        NumberCase{"Empty",                  "",              NoNumber},
        NumberCase{"OnlyBlanks",             "     ",         NoNumber},
        NumberCase{"LoneMarker",             "#",             NoNumber},
        NumberCase{"LoneStop",               ".",             NoNumber},
        NumberCase{"LoneSign",               "-",             NoNumber},
        NumberCase{"Asterisk",               "*",             NoNumber},
        NumberCase{"TwoAsterisks",           "**",            NoNumber},
        NumberCase{"Word",                   "abc",           NoNumber},
        NumberCase{"LetterForADigit",        "-6O607.163",    NoNumber},
        NumberCase{"NulInside",              std::string("606\0.1", 6), NoNumber},
        NumberCase{"MarkerAfterTheFraction", "8790.3#",       Estimate(8790.3)},
        NumberCase{"StopAndMarker",          "1.2#",          Estimate(1.2)},
        NumberCase{"TwoStops",               "1.2.3",         NoNumber},
        NumberCase{"BlankInside",            "45 66",         NoNumber},
        NumberCase{"TabAround",              "\t5",           NoNumber},
        NumberCase{"ExponentWithoutDigits",  "1E",            NoNumber},
        NumberCase{"ExponentOnly",           "E5",            NoNumber},
        NumberCase{"TwoSigns",               "+-1",           NoNumber},
        NumberCase{"Hexadecimal",            "0x1A",          NoNumber},
        NumberCase{"Infinity",               "inf",           NoNumber}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

// The table reader takes the usual fields in one pass and leaves the rest to the general
// reader: the two give the same double, bit for bit, on either side of the exact range (15
// significant digits, powers of ten up to 22), for zeros with a sign and for leading zeros.
class TableNumberAgreesWithTheGeneralReader : public testing::TestWithParam<const char*> {};

TEST_P(TableNumberAgreesWithTheGeneralReader, Field) {
  const auto Read = ReadTableNumber(GetParam());
  ASSERT_TRUE(Read.has_value());
  const double General = NumericPrefixValue(GetParam());
  // The signs are compared apart because -0 and 0 are equal under ==, so "-0" would pass the value
  // check with either sign.
  EXPECT_EQ(std::signbit(Read->Value), std::signbit(General));
  EXPECT_EQ(Read->Value, General);
}

// Each pair such as "1e22" and "1e23", or "1.5e-22" and "1.5e-23", straddles the exact range. The
// subnormal "4.9e-324" and the largest double close the list.
INSTANTIATE_TEST_SUITE_P(Cases, TableNumberAgreesWithTheGeneralReader,
                         testing::Values("-0", "-0.000", "0000.0", "007.50",
                                         "0.000000000000000000000001234", "123456789012345",
                                         "1234567890123456", "0.1234567890123456789012",
                                         "9007199254740993", "-25.9883450", "1e22", "1e23",
                                         "1.5e-22", "1.5e-23", "12345678901234567890123",
                                         "4.9e-324", "1.7976931348623157e308",
                                         "0.30000000000000004", "8.6e-23", "7.1e31"));

// One byte string and the text PrintableText must make of it for display.
struct PrintableCase {
  const char* Name;
  std::string Text;
  std::string Printable;
  friend void PrintTo(const PrintableCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

// NUBASE marks an estimate after digits that have a full stop or an exponent.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    MarkAfterTheDigits, ReadTableNumberOf,
    testing::Values(
        NumberCase{"MarkAfterFraction",         "8.3#",      Estimate(8.3)},
        NumberCase{"MarkAfterSmallFraction",    "0.032#",    Estimate(0.032)},
        NumberCase{"MarkAfterExponent",         "3.310e-5#", Estimate(3.310e-5)},
        NumberCase{"MarkAfterNegativeFraction", "-1.8#",     Estimate(-1.8)},
        NumberCase{"TwoMarks",                  "8.3##",     NoNumber},
        NumberCase{"StopAndMark",               "12#5#",     NoNumber},
        NumberCase{"MarkFirst",                 "#8.3",      NoNumber},
        NumberCase{"BlankBeforeMark",           "8.3 #",     NoNumber},
        NumberCase{"MarkThenUnit",              "30#ms",     NoNumber},
        NumberCase{"Limit",                     ">5",        NoNumber},
        NumberCase{"Word",                      "stbl",      NoNumber}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

class PrintableTextOf : public testing::TestWithParam<PrintableCase> {};

TEST_P(PrintableTextOf, Text) {
  // Printable ASCII and well-formed UTF-8 are kept. Every other byte becomes \x and two lowercase
  // hex digits, including CR, LF, tab, DEL, a well-formed C1 control, overlong forms, surrogates,
  // sequences past the Unicode range and cut sequences, so control bytes are shown rather than
  // sent.
  EXPECT_EQ(PrintableText(GetParam().Text), GetParam().Printable);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintableTextOf,
    testing::Values(
        PrintableCase{"Ascii",              "-6O607.163 ~",        "-6O607.163 ~"},
        PrintableCase{"Nul",                std::string("a\0b", 3), "a\\x00b"},
        PrintableCase{"Escape",             "\x1b[31mX",           "\\x1b[31mX"},
        PrintableCase{"LineEndsAndTab",     "a\r\n\tb",            "a\\x0d\\x0a\\x09b"},
        PrintableCase{"Delete",             "\x7f",                "\\x7f"},
        PrintableCase{"Utf8Kept",           "\xC3\x84g \xE2\x82\xAC \xF0\x9F\x98\x80", "\xC3\x84g \xE2\x82\xAC \xF0\x9F\x98\x80"},
        PrintableCase{"C1ControlInUtf8",    "\xC2\x9B" "31m",      "\\xc2\\x9b31m"},
        PrintableCase{"Latin1Byte",         "\xFF" "Fe56",         "\\xffFe56"},
        PrintableCase{"LoneContinuation",   "\x80",                "\\x80"},
        PrintableCase{"CutSequence",        "\xE2\x82",            "\\xe2\\x82"},
        PrintableCase{"OverlongSlash",      "\xC0\xAF",            "\\xc0\\xaf"},
        PrintableCase{"Surrogate",          "\xED\xA0\x80",        "\\xed\\xa0\\x80"},
        PrintableCase{"BeyondUnicode",      "\xF4\x90\x80\x80",    "\\xf4\\x90\\x80\\x80"},
        PrintableCase{"Empty",              "",                    ""}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

}  // namespace
}  // namespace velkora
