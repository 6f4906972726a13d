// SPDX-License-Identifier: MIT
#include "masstable/MassTable.h"

#include <algorithm>

#include "numeric/Characters.h"
#include "numeric/NumericText.h"
#include "numeric/TableNumber.h"

namespace velkora {
namespace {

char AsciiLower(char C) {
  return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

bool IsEndMarker(std::string_view Line) {
  constexpr std::string_view Marker = "/end/";
  if (Line.size() < Marker.size()) return false;
  for (std::size_t I = 0; I < Marker.size(); ++I)
    if (AsciiLower(Line[I]) != Marker[I]) return false;
  return true;
}

// What a key column holds: whether it is a whole number with blanks around it, and its value
// as the search has always read it; none when that value overflows 16 bits.
struct KeyColumn {
  bool Whole = false;
  std::optional<std::int16_t> Value;
};

// The most digits of a 16-bit key; a longer number is read the slow way.
constexpr std::ptrdiff_t MaxKeyDigits = 5;

KeyColumn ReadKeyColumn(std::string_view Text) {
  const char* At = Text.data();
  const char* const End = At + Text.size();
  while (At != End && *At == ' ') ++At;
  const char* const First = At;
  const char* const DigitsLimit = First + std::min(End - First, MaxKeyDigits);
  int Value = 0;
  for (; At != DigitsLimit && IsDigit(*At); ++At) Value = Value * 10 + (*At - '0');
  const char* const DigitsEnd = At;
  while (At != End && *At == ' ') ++At;
  // Every key of a real table takes this way, which reads each character once.
  if (DigitsEnd != First && At == End && Value <= INT16_MAX)
    return {true, static_cast<std::int16_t>(Value)};
  At = DigitsEnd;
  while (At != End && IsDigit(*At)) ++At;
  while (At != End && *At == ' ') ++At;
  const bool Whole = DigitsEnd != First && At == End;
  const auto Read = ToInt16Rounded(NumericPrefixValue(Text));
  if (const auto* Number = std::get_if<std::int16_t>(&Read)) return {Whole, *Number};
  return {Whole, std::nullopt};
}

constexpr std::size_t MaxSymbolLength = 3;

// The symbol a symbol column holds: one to three letters with only blanks around them; none
// otherwise. Every line that keys a record is asked this, so it looks at each character once.
std::optional<std::string_view> SymbolIn(std::string_view Column) {
  const char* At = Column.data();
  const char* const End = At + Column.size();
  while (At != End && *At == ' ') ++At;
  const char* const First = At;
  while (At != End && IsLetter(*At)) ++At;
  const auto Length = static_cast<std::size_t>(At - First);
  if (Length == 0 || Length > MaxSymbolLength) return std::nullopt;
  while (At != End && *At == ' ') ++At;
  if (At != End) return std::nullopt;
  return std::string_view(First, Length);
}

// ReadLine's scan; Skipped sees each comment it passes over.
template <typename CommentSeen>
std::optional<FailureReport> NextLine(TextFile& File, std::string_view& Lstr, bool& FileEnd,
                                      CommentSeen&& Skipped) {
  FileEnd = false;
  for (;;) {
    const OrFailure<bool> AtEnd = File.AtEnd();
    if (const auto* Failure = std::get_if<FailureReport>(&AtEnd)) return *Failure;
    if (std::get<bool>(AtEnd)) {
      FileEnd = true;
      return std::nullopt;
    }
    if (auto Failure = File.ReadNextLine(Lstr)) return Failure;
    if (IsEndMarker(Lstr)) {
      FileEnd = true;
      return std::nullopt;
    }
    if (Lstr.empty()) continue;
    if (Lstr.front() != '*') return std::nullopt;
    Skipped(Lstr);
  }
}

}  // namespace

constexpr std::string_view DecayTag = "B-";

// Every line of a mass table is asked this: the tag's two characters are compared in place.
bool HasDecayTag(std::string_view Line) {
  const auto TagAt = [Line](Columns Place) {
    return Line.size() >= Place.Last && Line[Place.First - 1] == DecayTag[0] &&
           Line[Place.Last - 1] == DecayTag[1];
  };
  return TagAt(DecayTag2020Columns) || TagAt(DecayTagColumns) || TagAt(DecayTag1995Columns);
}

const RecordLayout& LayoutOf(std::string_view Line) {
  constexpr std::string_view Tag = DecayTag;
  if (ColumnText(Line, DecayTagColumns) == Tag) return EarlierLayout;
  if (ColumnText(Line, DecayTag2020Columns) == Tag) return Layout2020;
  if (ColumnText(Line, DecayTag1995Columns) == Tag) return Layout1995;
  return EarlierLayout;
}

std::optional<FailureReport> ReadLine(TextFile& File, std::string_view& Lstr, bool& FileEnd) {
  return NextLine(File, Lstr, FileEnd, [](std::string_view) {});
}

std::optional<FailureReport> ReadLine(TextFile& File, std::string_view& Lstr, bool& FileEnd,
                                      const std::function<void(std::string_view)>& Skipped) {
  return NextLine(File, Lstr, FileEnd, Skipped);
}

OrFailure<std::optional<RecordKey>> RecordKeyOf(std::string_view Line, const KeyColumns& Place,
                                                std::int16_t CarriedA) {
  const KeyColumn Z = ReadKeyColumn(ColumnText(Line, Place.Z));
  KeyColumn A = ReadKeyColumn(ColumnText(Line, Place.A));
  // The overflow failure comes first, whatever the line is.
  if (!Z.Value || !A.Value) return OverflowFailure();
  if (CarriedA > 0 && !A.Whole && TrimBlanks(ColumnText(Line, Place.A)).empty())
    A = {true, CarriedA};
  if (!Z.Whole || !A.Whole || *A.Value < 1) return std::nullopt;
  const auto Symbol = SymbolIn(ColumnText(Line, Place.Symbol));
  if (!Symbol) return std::nullopt;
  return RecordKey{{*Z.Value, *A.Value}, *Symbol};
}

std::optional<DamagedField> CutAtomicMass(std::string_view Line, const RecordLayout& Layout) {
  constexpr std::string_view Marks = ".#";
  const MeasuredColumns& Mass = Layout.AtomicMassMicro;
  // A line that ends with the value's field gives no uncertainty, as a table may.
  if (Line.size() >= Mass.Uncertainty.Last || Line.size() == Mass.Value.Last) return std::nullopt;
  const std::string_view Value = ColumnText(Line, Mass.Value);
  const std::string_view Uncertainty = ColumnText(Line, Mass.Uncertainty);
  if (Line.size() < Mass.Value.Last)
    return DamagedField{"atomic mass", std::string(TrimBlanks(Value)), true};
  const DamagedField Cut{"atomic mass uncertainty", std::string(TrimBlanks(Uncertainty)), true};
  const std::size_t ValueMark = Value.find_first_of(Marks);
  if (ValueMark == std::string_view::npos) return std::nullopt;  // damaged, not cut: said so
  const std::size_t MarkColumn =
      Mass.Value.First + ValueMark + (Mass.Uncertainty.Last - Mass.Value.Last);
  if (MarkColumn < Mass.Uncertainty.First) return std::nullopt;  // no layout's
  const std::size_t Mark = MarkColumn - Mass.Uncertainty.First;
  if (Mark >= Uncertainty.size() || Marks.find(Uncertainty[Mark]) == std::string_view::npos)
    return Cut;
  const auto Decimals = [](std::string_view After) {
    return std::min(After.find_first_not_of("0123456789"), After.size());
  };
  // The unit's own nuclide is exact: "000000.000" with "0.0" (1983).
  const bool Exact = TrimBlanks(Value).find_first_not_of("0.") == std::string_view::npos;
  if (!Exact && Decimals(Uncertainty.substr(Mark + 1)) < Decimals(Value.substr(ValueMark + 1)))
    return Cut;
  return std::nullopt;
}

std::string DamagedRecordMessage(NuclideKey Key, const DamagedField& Field) {
  return "The record of Z = " + std::to_string(Key.Z) + ", A = " + std::to_string(Key.A) +
         " is damaged: " + std::string(Field.Quantity) + " \"" + PrintableText(Field.Text) + "\"" +
         (Field.Cut ? ", cut short" : "");
}

std::string TableBesideProgram(FileInput& Files, std::string_view Name) {
  std::string Path = Files.ProgramDirectory();
  if (!Path.ends_with('/')) Path += '/';
  Path += Name;
  return Path;
}

std::string MassTablePath(FileInput& Files) {
  return TableBesideProgram(Files, MassTableName);
}

}  // namespace velkora
