// SPDX-License-Identifier: MIT
#include "numeric/NumericText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>

#include "numeric/Characters.h"

namespace velkora {
namespace {

// Walks the text, passing over blanks, tabs and line feeds wherever they stand.
class Cursor {
 public:
  explicit Cursor(std::string_view Text) : At_(Text.data()), End_(Text.data() + Text.size()) {
    SkipIgnored();
  }

  char Peek() const { return At_ != End_ ? *At_ : '\0'; }
  void Advance() {
    ++At_;
    SkipIgnored();
  }

 private:
  void SkipIgnored() {
    // Blank, tab and line feed all lie at or below the blank: one test passes over the rest.
    while (At_ != End_ && static_cast<unsigned char>(*At_) <= ' ' &&
           (*At_ == ' ' || *At_ == '\t' || *At_ == '\n'))
      ++At_;
  }

  const char* At_;
  const char* End_;
};

// What the scan found: the sign, the first significant digits as an integer, and where the
// decimal point and the exponent put them.
struct ScannedNumber {
  bool Negative = false;
  bool HasDigit = false;
  std::uint64_t Mantissa = 0;       // the first MantissaDigits significant digits
  long long SignificantDigits = 0;  // from the first non-zero digit on
  long long FractionDigits = 0;
  long long Exponent = 0;
};

// Reads the number at the start of the text. With KeepChars, Chars receives it in the form
// std::from_chars reads (without the sign).
template <bool KeepChars>
class Scanner {
 public:
  explicit Scanner(std::string_view Text, std::string* Chars = nullptr)
      : In_(Text), Chars_(Chars) {}

  ScannedNumber Scan() {
    if (In_.Peek() == '+' || In_.Peek() == '-') {
      Number_.Negative = In_.Peek() == '-';
      In_.Advance();
    }
    ScanDigits(false);
    if (In_.Peek() == '.') {
      Cursor AfterPoint = In_;
      AfterPoint.Advance();
      if (!IsDigit(AfterPoint.Peek())) return Number_;  // a full stop needs digits: "12.E5" is 12
      Keep('.');
      In_ = AfterPoint;
      ScanDigits(true);
    }
    if (Number_.HasDigit && (In_.Peek() == 'E' || In_.Peek() == 'e')) ScanExponent();
    return Number_;
  }

 private:
  void Keep(char C) {
    if constexpr (KeepChars) *Chars_ += C;
  }

  void ScanDigits(bool Fraction) {
    for (char C = In_.Peek(); IsDigit(C); C = In_.Peek()) {
      Keep(C);
      Number_.HasDigit = true;
      if (C != '0' || Number_.SignificantDigits > 0) {
        if (Number_.SignificantDigits < MantissaDigits)
          Number_.Mantissa = Number_.Mantissa * 10 + static_cast<unsigned>(C - '0');
        ++Number_.SignificantDigits;
      }
      if (Fraction) ++Number_.FractionDigits;
      In_.Advance();
    }
  }

  void ScanExponent() {
    Cursor Letter = In_;
    In_.Advance();
    bool Negative = false;
    if (In_.Peek() == '+' || In_.Peek() == '-') {
      Negative = In_.Peek() == '-';
      In_.Advance();
    }
    if (!IsDigit(In_.Peek())) {  // "12E" and "12E+" end before the letter
      In_ = Letter;
      return;
    }
    Keep('e');
    Keep(Negative ? '-' : '+');
    long long Exponent = 0;
    for (char C = In_.Peek(); IsDigit(C); C = In_.Peek()) {
      Keep(C);
      Exponent = std::min(ExponentCap, Exponent * 10 + (C - '0'));
      In_.Advance();
    }
    Number_.Exponent = Negative ? -Exponent : Exponent;
  }

  Cursor In_;
  std::string* Chars_;
  ScannedNumber Number_;
};

// Significant digits that a double holds exactly, and the powers of ten it holds exactly.
constexpr long long ExactDigits = 15;
constexpr long long ExactPowers = 22;
constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The magnitude of the number, by the library's correctly rounded conversion.
double LibraryMagnitude(std::string_view Text, const ScannedNumber& Number) {
  std::string Chars;
  Scanner<true>(Text, &Chars).Scan();
  double Value = 0.0;
  const auto Result = std::from_chars(Chars.data(), Chars.data() + Chars.size(), Value);
  if (Result.ec == std::errc::result_out_of_range) {
    const long long Order = Number.SignificantDigits - Number.FractionDigits + Number.Exponent;
    Value = Order > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return Value;
}

// Blanks at both ends go; a leading full stop gets its zero back.
std::string Repaired(std::string_view Base) {
  std::string Text(TrimBlanks(Base));
  if (Text.starts_with('.')) return "0" + Text;
  if (Text.starts_with("-.")) return "-0" + Text.substr(1);
  return Text;
}

// A whole number of up to 15 digits that ends the text, after blanks only: the shape of the
// Z and A columns, which the table scan reads on every line. Empty for any other shape.
std::optional<double> PlainWholeNumber(std::string_view Text) {
  std::size_t At = 0;
  while (At < Text.size() && Text[At] == ' ') ++At;
  if (At == Text.size() || Text.size() - At > 15) return std::nullopt;
  std::uint64_t Value = 0;
  for (; At < Text.size(); ++At) {
    if (!IsDigit(Text[At])) return std::nullopt;
    Value = Value * 10 + static_cast<unsigned>(Text[At] - '0');
  }
  return static_cast<double>(Value);  // exact: below 2^53
}

}  // namespace

std::string_view TrimBlanks(std::string_view Text) {
  while (!Text.empty() && Text.front() == ' ') Text.remove_prefix(1);
  while (!Text.empty() && Text.back() == ' ') Text.remove_suffix(1);
  return Text;
}

std::string_view TrimTyped(std::string_view Text) {
  constexpr std::string_view TypedBlanks = " \t\r";
  const auto First = Text.find_first_not_of(TypedBlanks);
  if (First == std::string_view::npos) return {};
  return Text.substr(First, Text.find_last_not_of(TypedBlanks) - First + 1);
}

double NumericPrefixValue(std::string_view Text) {
  if (const auto Whole = PlainWholeNumber(Text)) return *Whole;
  const ScannedNumber Number = Scanner<false>(Text).Scan();
  if (!Number.HasDigit) return 0.0;
  if (const auto Exact =
          ExactDecimalValue(Number.Negative, Number.Mantissa, Number.SignificantDigits,
                            Number.Exponent - Number.FractionDigits))
    return *Exact;
  const double Magnitude = LibraryMagnitude(Text, Number);
  return Number.Negative ? -Magnitude : Magnitude;
}

std::optional<double> ExactDecimalValue(bool Negative, std::uint64_t Mantissa,
                                        long long SignificantDigits, long long Scale) {
  if (SignificantDigits > ExactDigits || Scale < -ExactPowers || Scale > ExactPowers)
    return std::nullopt;
  double Magnitude = 0.0;  // without a significant digit the number is zero
  if (SignificantDigits > 0) {
    Magnitude = static_cast<double>(Mantissa);
    if (Scale < 0) Magnitude /= PowersOfTen[-Scale];
    if (Scale > 0) Magnitude *= PowersOfTen[Scale];
  }
  return Negative ? -Magnitude : Magnitude;
}

OrFailure<std::int16_t> ToInt16Rounded(double X) {
  const double Rounded = std::rint(X);  // the default rounding mode: half to even
  if (!(Rounded >= -32768.0 && Rounded <= 32767.0)) return OverflowFailure();
  return static_cast<std::int16_t>(Rounded);
}

std::string QuantityText(double X) {
  char Buffer[40];
  if (!std::isfinite(X)) {
    const auto End = std::to_chars(Buffer, Buffer + sizeof Buffer, X).ptr;
    return std::string(Buffer, End);
  }
  // d.dddddddddddddde±dd: the value rounded to 15 significant digits.
  const auto End =
      std::to_chars(Buffer, Buffer + sizeof Buffer, X, std::chars_format::scientific, 14).ptr;
  const std::string_view Scientific(Buffer, End);
  const bool Negative = Scientific.starts_with('-');
  const std::string_view Mantissa = Scientific.substr(Negative, 16);
  int Exponent = 0;
  const std::string_view ExponentText = Scientific.substr(Scientific.find('e') + 1);
  std::from_chars(ExponentText.data() + (ExponentText[0] == '+'),
                  ExponentText.data() + ExponentText.size(), Exponent);

  std::string Digits;
  Digits += Mantissa[0];
  Digits += Mantissa.substr(2);
  Digits.erase(Digits.find_last_not_of('0') + 1);
  if (Digits.empty()) return "0";  // zero, and negative zero too

  std::string Base = Negative ? "-" : " ";
  if (Exponent >= -15 && Exponent < 15) {
    if (Exponent >= 0) {
      const std::size_t IntegerDigits = static_cast<std::size_t>(Exponent) + 1;
      if (Digits.size() < IntegerDigits) Digits.append(IntegerDigits - Digits.size(), '0');
      Base += Digits.substr(0, IntegerDigits);
      if (Digits.size() > IntegerDigits) Base += "." + Digits.substr(IntegerDigits);
    } else {
      Base += "." + std::string(static_cast<std::size_t>(-Exponent - 1), '0') + Digits;
    }
  } else {
    Base += Digits[0];
    if (Digits.size() > 1) Base += "." + Digits.substr(1);
    char ExponentDigits[8];
    const auto ExponentEnd =
        std::to_chars(ExponentDigits, ExponentDigits + sizeof ExponentDigits, std::abs(Exponent))
            .ptr;
    Base += Exponent < 0 ? "E-" : "E+";
    if (ExponentEnd - ExponentDigits < 2) Base += '0';
    Base.append(ExponentDigits, ExponentEnd);
  }
  return Repaired(Base);
}

namespace {

// Where a power of ten takes over from plain digits.
constexpr int LowestPlainExponent = -2, HighestPlainExponent = 3;

std::string WithoutTrailingZeros(std::string Digits) {
  if (Digits.find('.') == std::string::npos) return Digits;
  Digits.erase(Digits.find_last_not_of('0') + 1);
  if (Digits.ends_with('.')) Digits.pop_back();
  return Digits;
}

}  // namespace

std::string ScientificText(double X, int Significant) {
  if (X == 0 || !std::isfinite(X)) return QuantityText(X);
  char Buffer[64];
  const auto Written = std::to_chars(Buffer, Buffer + sizeof Buffer, X,
                                     std::chars_format::scientific, Significant - 1);
  const std::string_view Text(Buffer, static_cast<std::size_t>(Written.ptr - Buffer));
  const std::size_t E = Text.find('e');
  int Exponent = 0;
  std::from_chars(Text.data() + E + (Text[E + 1] == '+' ? 2 : 1), Text.data() + Text.size(),
                  Exponent);
  if (Exponent >= LowestPlainExponent && Exponent <= HighestPlainExponent) {
    const auto Plain = std::to_chars(Buffer, Buffer + sizeof Buffer, X, std::chars_format::fixed,
                                     std::max(0, Significant - 1 - Exponent));
    return WithoutTrailingZeros(std::string(Buffer, Plain.ptr));
  }
  return WithoutTrailingZeros(std::string(Text.substr(0, E))) + " × 10" +
         SuperscriptNumber(Exponent);
}

}  // namespace velkora
