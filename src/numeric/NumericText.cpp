#include "numeric/NumericText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace velkora {
namespace {

bool IsDigit(char C) {
  return C >= '0' && C <= '9';
}

// Walks the text, passing over blanks, tabs and line feeds wherever they stand.
class Cursor {
 public:
  explicit Cursor(std::string_view Text) : Text_(Text) { SkipIgnored(); }

  char Peek() const { return Pos_ < Text_.size() ? Text_[Pos_] : '\0'; }
  void Advance() {
    ++Pos_;
    SkipIgnored();
  }

 private:
  void SkipIgnored() {
    while (Pos_ < Text_.size() &&
           (Text_[Pos_] == ' ' || Text_[Pos_] == '\t' || Text_[Pos_] == '\n'))
      ++Pos_;
  }

  std::string_view Text_;
  std::size_t Pos_ = 0;
};

// The number's characters in the form std::from_chars reads, and its decimal order of
// magnitude (without the exponent), which tells an overflow from an underflow.
struct ScannedNumber {
  std::string Chars;  // short enough for the small-string buffer in every table field
  bool HasDigit = false;
  bool HasNonZeroDigit = false;
  long long Order = 0;
  long long Exponent = 0;
};

void ScanDigits(Cursor& In, ScannedNumber& Number, bool Fraction) {
  for (char C = In.Peek(); IsDigit(C); C = In.Peek()) {
    Number.Chars += C;
    Number.HasDigit = true;
    if (C != '0') Number.HasNonZeroDigit = true;
    if (!Fraction && Number.HasNonZeroDigit) ++Number.Order;
    if (Fraction && !Number.HasNonZeroDigit) --Number.Order;
    In.Advance();
  }
}

void ScanExponent(Cursor& In, ScannedNumber& Number) {
  constexpr long long Cap = 1'000'000'000;  // far beyond any double; keeps the sum exact
  const std::size_t Start = Number.Chars.size();
  Number.Chars += 'e';
  In.Advance();
  bool Negative = false;
  if (In.Peek() == '+' || In.Peek() == '-') {
    Negative = In.Peek() == '-';
    Number.Chars += In.Peek();
    In.Advance();
  }
  bool HasDigit = false;
  for (char C = In.Peek(); IsDigit(C); C = In.Peek()) {
    Number.Chars += C;
    Number.Exponent = std::min(Cap, Number.Exponent * 10 + (C - '0'));
    HasDigit = true;
    In.Advance();
  }
  if (!HasDigit) {
    Number.Chars.resize(Start);  // "12E" and "12E+" end before the letter
    Number.Exponent = 0;
  }
  if (Negative) Number.Exponent = -Number.Exponent;
}

ScannedNumber Scan(std::string_view Text) {
  Cursor In(Text);
  ScannedNumber Number;
  if (In.Peek() == '+' || In.Peek() == '-') {
    if (In.Peek() == '-') Number.Chars += '-';
    In.Advance();
  }
  ScanDigits(In, Number, false);
  if (In.Peek() == '.') {
    Cursor AfterPoint = In;
    AfterPoint.Advance();
    if (IsDigit(AfterPoint.Peek())) {  // a full stop needs digits after it: "12.E5" reads 12
      Number.Chars += '.';
      In = AfterPoint;
      ScanDigits(In, Number, true);
    } else {
      return Number;
    }
  }
  if (Number.HasDigit && (In.Peek() == 'E' || In.Peek() == 'e')) ScanExponent(In, Number);
  return Number;
}

// Blanks at both ends go; a leading full stop gets its zero back.
std::string Repaired(std::string_view Base) {
  std::string Text(TrimBlanks(Base));
  if (Text.starts_with('.')) return "0" + Text;
  if (Text.starts_with("-.")) return "-0" + Text.substr(1);
  return Text;
}

}  // namespace

std::string_view TrimBlanks(std::string_view Text) {
  const auto First = Text.find_first_not_of(' ');
  if (First == std::string_view::npos) return {};
  return Text.substr(First, Text.find_last_not_of(' ') - First + 1);
}

double NumericPrefixValue(std::string_view Text) {
  const ScannedNumber Number = Scan(Text);
  if (!Number.HasDigit) return 0.0;
  double Value = 0.0;
  const char* First = Number.Chars.data();
  const auto Result = std::from_chars(First, First + Number.Chars.size(), Value);
  if (Result.ec == std::errc::result_out_of_range) {
    const bool Negative = Number.Chars.starts_with('-');
    const bool Overflow = Number.Order + Number.Exponent > 0;
    Value = Overflow ? std::numeric_limits<double>::infinity() : 0.0;
    if (Negative) Value = -Value;
  }
  return Value;
}

OrFailure<std::int16_t> ToInt16Rounded(double X) {
  const double Rounded = std::nearbyint(X);  // the default rounding mode: half to even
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

}  // namespace velkora
