// SPDX-License-Identifier: MIT
#include "masstable/MassTable.h"

#include <algorithm>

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

bool IsDigit(char C) {
  return C >= '0' && C <= '9';
}

// What a key column holds: whether it is a whole number with blanks around it, and its value
// as the search has always read it; none when that value overflows 16 bits.
struct KeyColumn {
  bool Whole = false;
  std::optional<std::int16_t> Value;
};

KeyColumn ReadKeyColumn(std::string_view Text) {
  const char* At = Text.data();
  const char* const End = At + Text.size();
  while (At != End && *At == ' ') ++At;
  const char* const First = At;
  int Value = 0;
  for (; At != End && IsDigit(*At); ++At)
    if (At - First < 5) Value = Value * 10 + (*At - '0');
  const char* const DigitsEnd = At;
  while (At != End && *At == ' ') ++At;
  const bool Whole = DigitsEnd != First && At == End;
  // Every key of a real table takes this way, which reads each character once.
  if (Whole && DigitsEnd - First <= 5 && Value <= 32767)
    return {true, static_cast<std::int16_t>(Value)};
  const auto Read = ToInt16Rounded(NumericPrefixValue(Text));
  if (const auto* Number = std::get_if<std::int16_t>(&Read)) return {Whole, *Number};
  return {Whole, std::nullopt};
}

bool IsLetter(char C) {
  return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z');
}

bool IsSymbol(std::string_view Text) {
  if (Text.empty() || Text.size() > 3) return false;
  for (const char C : Text)
    if (!IsLetter(C)) return false;
  return true;
}

// The key of a line whose Z and A columns hold whole numbers, A at least 1: a record if its
// symbol column holds a symbol too. The overflow failure comes first, whatever the line is.
OrFailure<std::optional<NuclideKey>> WholeKeyOf(std::string_view Line, const KeyColumns& Place,
                                                std::int16_t CarriedA) {
  const KeyColumn Z = ReadKeyColumn(ColumnText(Line, Place.Z));
  KeyColumn A = ReadKeyColumn(ColumnText(Line, Place.A));
  if (!Z.Value || !A.Value) return OverflowFailure();
  if (CarriedA > 0 && !A.Whole && TrimBlanks(ColumnText(Line, Place.A)).empty())
    A = {true, CarriedA};
  if (!Z.Whole || !A.Whole || *A.Value < 1) return std::nullopt;
  return NuclideKey{*Z.Value, *A.Value};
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

bool HasDecayTag(std::string_view Line) {
  for (const Columns Place : {DecayTagColumns, DecayTag2020Columns, DecayTag1995Columns})
    if (ColumnText(Line, Place) == DecayTag) return true;
  return false;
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
  const auto Key = WholeKeyOf(Line, Place, CarriedA);
  if (const auto* Failure = std::get_if<FailureReport>(&Key)) return *Failure;
  const auto& Whole = std::get<std::optional<NuclideKey>>(Key);
  if (!Whole) return std::nullopt;
  const std::string_view Symbol = TrimBlanks(ColumnText(Line, Place.Symbol));
  if (!IsSymbol(Symbol)) return std::nullopt;
  return RecordKey{*Whole, Symbol};
}

std::string DamagedRecordMessage(NuclideKey Key, const DamagedField& Field) {
  return "The record of Z = " + std::to_string(Key.Z) + ", A = " + std::to_string(Key.A) +
         " is damaged: " + std::string(Field.Quantity) + " \"" + PrintableText(Field.Text) + "\"";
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
