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

OrFailure<std::int16_t> ColumnInteger(std::string_view Line, Columns Place) {
  return ToInt16Rounded(NumericPrefixValue(ColumnText(Line, Place)));
}

bool IsWholeNumber(std::string_view Text) {
  Text = TrimBlanks(Text);
  return !Text.empty() && Text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool IsSymbol(std::string_view Text) {
  const auto IsLetter = [](char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z'); };
  return !Text.empty() && Text.size() <= 3 && std::all_of(Text.begin(), Text.end(), IsLetter);
}

SearchOutcome Outcome(SearchKind Kind) {
  SearchOutcome Result;
  Result.Kind = Kind;
  return Result;
}

SearchOutcome WithFailure(SearchKind Kind, FailureReport Failure, std::size_t LineNumber = 0) {
  SearchOutcome Result = Outcome(Kind);
  Result.Failure = std::move(Failure);
  Result.LineNumber = LineNumber;
  return Result;
}

}  // namespace

const RecordLayout& LayoutOf(std::string_view Line) {
  constexpr std::string_view Tag = "B-";
  const bool Tagged2020 =
      ColumnText(Line, DecayTag2020Columns) == Tag && ColumnText(Line, DecayTagColumns) != Tag;
  return Tagged2020 ? Layout2020 : EarlierLayout;
}

std::optional<FailureReport> ReadLine(TextFile& File, std::string_view& Lstr, bool& FileEnd) {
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
    if (!Lstr.empty() && Lstr.front() != '*') return std::nullopt;
  }
}

OrFailure<std::optional<RecordKey>> RecordKeyOf(std::string_view Line, const KeyColumns& Place) {
  const auto Z = ColumnInteger(Line, Place.Z);
  if (const auto* Failure = std::get_if<FailureReport>(&Z)) return *Failure;
  const auto A = ColumnInteger(Line, Place.A);
  if (const auto* Failure = std::get_if<FailureReport>(&A)) return *Failure;
  const std::string_view Symbol = TrimBlanks(ColumnText(Line, Place.Symbol));
  if (!IsWholeNumber(ColumnText(Line, Place.Z)) || !IsWholeNumber(ColumnText(Line, Place.A)) ||
      std::get<std::int16_t>(A) < 1 || !IsSymbol(Symbol))
    return std::nullopt;
  return RecordKey{{std::get<std::int16_t>(Z), std::get<std::int16_t>(A)}, Symbol};
}

std::string DamagedRecordMessage(NuclideKey Key, const DamagedField& Field) {
  return "The record of Z = " + std::to_string(Key.Z) + ", A = " + std::to_string(Key.A) +
         " is damaged: " + std::string(Field.Quantity) + " \"" + PrintableText(Field.Text) + "\"";
}

std::string MassTablePath(FileInput& Files) {
  std::string Path = Files.ProgramDirectory();
  if (!Path.ends_with('/')) Path += '/';
  Path += MassTableName;
  return Path;
}

SearchOutcome FindRecord(NuclideKey Key, TextFile& File, const KeyColumns& Place) {
  std::string_view Line;
  bool FileEnd = false;
  for (;;) {
    // A read failure ends the scan: going on could examine a stale line, or report forever.
    if (auto Failure = ReadLine(File, Line, FileEnd))
      return WithFailure(SearchKind::Aborted, *std::move(Failure), File.LineNumber() + 1);
    if (FileEnd) return Outcome(SearchKind::NotFound);
    const auto Record = RecordKeyOf(Line, Place);
    if (const auto* Failure = std::get_if<FailureReport>(&Record))
      return WithFailure(SearchKind::Failed, *Failure, File.LineNumber());
    const auto& Named = std::get<std::optional<RecordKey>>(Record);
    if (!Named) continue;
    if (Named->Key.A > Key.A) return Outcome(SearchKind::NotFound);
    if (Named->Key.A == Key.A && Named->Key.Z == Key.Z) {
      SearchOutcome Found = Outcome(SearchKind::Found);
      Found.Line = Line;
      Found.RecordA = Named->Key.A;
      Found.LineNumber = File.LineNumber();
      return Found;
    }
  }
}

SearchOutcome FindNuclide(NuclideKey Key, FileInput& Files) {
  auto Opened = Files.OpenForInput(MassTablePath(Files));
  if (auto* Failure = std::get_if<FailureReport>(&Opened))
    return WithFailure(SearchKind::Failed, std::move(*Failure));
  return FindRecord(Key, *std::get<std::unique_ptr<TextFile>>(Opened), MassTableKey);
}

}  // namespace velkora
