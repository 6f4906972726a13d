// SPDX-License-Identifier: MIT
#include "numeric/TableNumber.h"

#include <algorithm>
#include <cstdint>

#include "numeric/Characters.h"
#include "numeric/NumericText.h"

namespace velkora {
namespace {

// A well-formed number as read in one pass: where its full stop (or "#") stands, npos if it
// has none, and what its value needs.
struct NumberShape {
  std::size_t Point = std::string_view::npos;
  bool Negative = false;
  std::uint64_t Mantissa = 0;  // the first MantissaDigits significant digits
  long long Significant = 0;   // digits from the first non-zero one on
  long long Fraction = 0;      // digits after the full stop
  long long Exponent = 0;      // capped far beyond any double
};

// The digits at At, taken into the shape; how many there were.
std::size_t ReadDigits(std::string_view Text, std::size_t At, NumberShape& Shape) {
  const std::size_t Start = At;
  if (Shape.Significant == 0)
    while (At < Text.size() && Text[At] == '0') ++At;
  for (; At < Text.size() && IsDigit(Text[At]); ++At)
    if (++Shape.Significant <= MantissaDigits)
      Shape.Mantissa = Shape.Mantissa * 10 + static_cast<unsigned>(Text[At] - '0');
  return At - Start;
}

// The shape of a well-formed number; nothing if the text is not one. A trailing "#" is not
// part of it.
std::optional<NumberShape> ShapeOfWellFormed(std::string_view Text) {
  NumberShape Shape;
  std::size_t At = 0;
  if (At < Text.size() && (Text[At] == '+' || Text[At] == '-')) Shape.Negative = Text[At++] == '-';
  const std::size_t Whole = ReadDigits(Text, At, Shape);
  At += Whole;
  std::size_t Fraction = 0;
  if (At < Text.size() && (Text[At] == '.' || Text[At] == '#')) {
    Shape.Point = At++;
    Fraction = ReadDigits(Text, At, Shape);
    At += Fraction;
    Shape.Fraction = static_cast<long long>(Fraction);
  }
  if (Whole + Fraction == 0) return std::nullopt;
  if (At < Text.size() && (Text[At] == 'E' || Text[At] == 'e')) {
    ++At;
    bool Negative = false;
    if (At < Text.size() && (Text[At] == '+' || Text[At] == '-')) Negative = Text[At++] == '-';
    const std::size_t First = At;
    for (; At < Text.size() && IsDigit(Text[At]); ++At)
      Shape.Exponent = std::min(ExponentCap, Shape.Exponent * 10 + (Text[At] - '0'));
    if (At == First) return std::nullopt;
    if (Negative) Shape.Exponent = -Shape.Exponent;
  }
  if (At != Text.size()) return std::nullopt;
  return Shape;
}

// The length of the valid UTF-8 sequence at the start of Text that encodes a character at or
// above U+00A0 (no C1 control), or 0.
std::size_t PrintableSequence(std::string_view Text) {
  const auto Byte = [&Text](std::size_t I) { return static_cast<unsigned char>(Text[I]); };
  const unsigned char Lead = Byte(0);
  std::size_t Length = 0;
  std::uint32_t Code = 0;
  if (Lead >= 0xC2 && Lead <= 0xDF) {
    Length = 2, Code = Lead & 0x1F;
  } else if (Lead >= 0xE0 && Lead <= 0xEF) {
    Length = 3, Code = Lead & 0x0F;
  } else if (Lead >= 0xF0 && Lead <= 0xF4) {
    Length = 4, Code = Lead & 0x07;
  } else {
    return 0;
  }
  if (Text.size() < Length) return 0;
  for (std::size_t I = 1; I < Length; ++I) {
    if ((Byte(I) & 0xC0) != 0x80) return 0;
    Code = (Code << 6) | (Byte(I) & 0x3F);
  }
  const std::uint32_t Least[] = {0, 0, 0xA0, 0x800, 0x10000};
  if (Code < Least[Length] || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF)) return 0;
  return Length;
}

}  // namespace

std::optional<TableNumber> ReadTableNumber(std::string_view Field) {
  std::string_view Text = TrimBlanks(Field);
  // NUBASE marks an estimate after the digits ("8.3#", "3.310e-5#") where the mass tables put
  // "#" in place of the full stop; one mark only.
  const bool Marked = Text.ends_with('#') && Text.find('#') == Text.size() - 1;
  if (Marked) Text.remove_suffix(1);
  const auto Shape = ShapeOfWellFormed(Text);
  if (!Shape) return std::nullopt;
  const std::size_t Point = Shape->Point;
  const bool Estimated = Marked || (Point != std::string_view::npos && Text[Point] == '#');
  if (const auto Value = ExactDecimalValue(Shape->Negative, Shape->Mantissa, Shape->Significant,
                                           Shape->Exponent - Shape->Fraction))
    return TableNumber{*Value, Estimated};
  if (Point == std::string_view::npos) return TableNumber{NumericPrefixValue(Text), Estimated};
  const bool DigitAfter = Point + 1 < Text.size() && IsDigit(Text[Point + 1]);
  if (Text[Point] == '.' && DigitAfter) return TableNumber{NumericPrefixValue(Text), Estimated};
  // NumericPrefixValue ends a number at a full stop with no digit after it, so "1.E5" would be
  // 1: such a stop is dropped instead.
  std::string Plain(Text);
  if (DigitAfter)
    Plain[Point] = '.';
  else
    Plain.erase(Point, 1);
  return TableNumber{NumericPrefixValue(Plain), Estimated};
}

std::string PrintableText(std::string_view Text) {
  constexpr char Hex[] = "0123456789abcdef";
  std::string Printable;
  for (std::size_t At = 0; At < Text.size();) {
    const auto Byte = static_cast<unsigned char>(Text[At]);
    if (Byte >= 0x20 && Byte < 0x7F) {
      Printable += Text[At++];
    } else if (const std::size_t Length = PrintableSequence(Text.substr(At))) {
      Printable += Text.substr(At, Length);
      At += Length;
    } else {
      Printable += "\\x";
      Printable += Hex[Byte >> 4];
      Printable += Hex[Byte & 0xF];
      ++At;
    }
  }
  return Printable;
}

}  // namespace velkora
