// SPDX-License-Identifier: MIT
#include "masstable/MassTable.h"

#include "numeric/NumericText.h"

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

SearchOutcome Outcome(SearchKind Kind) {
  SearchOutcome Result;
  Result.Kind = Kind;
  return Result;
}

SearchOutcome WithFailure(SearchKind Kind, FailureReport Failure) {
  SearchOutcome Result = Outcome(Kind);
  Result.Failure = std::move(Failure);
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

std::string MassTablePath(FileInput& Files) {
  std::string Path = Files.ProgramDirectory();
  if (!Path.ends_with('/')) Path += '/';
  Path += MassTableName;
  return Path;
}

SearchOutcome FindNuclide(NuclideKey Key, FileInput& Files) {
  auto Opened = Files.OpenForInput(MassTablePath(Files));
  if (auto* Failure = std::get_if<FailureReport>(&Opened))
    return WithFailure(SearchKind::Failed, std::move(*Failure));
  TextFile& File = *std::get<std::unique_ptr<TextFile>>(Opened);

  std::string_view Line;
  bool FileEnd = false;
  for (;;) {
    // A read failure ends the scan: going on could examine a stale line, or report forever.
    if (auto Failure = ReadLine(File, Line, FileEnd))
      return WithFailure(SearchKind::Aborted, *std::move(Failure));
    if (FileEnd) return Outcome(SearchKind::NotFound);
    const auto RecordZ = ColumnInteger(Line, ZColumns);
    const auto RecordA = ColumnInteger(Line, AColumns);
    for (const auto* Converted : {&RecordZ, &RecordA})
      if (const auto* Failure = std::get_if<FailureReport>(Converted))
        return WithFailure(SearchKind::Failed, *Failure);
    const std::int16_t A = std::get<std::int16_t>(RecordA);
    if (A > Key.A) return Outcome(SearchKind::NotFound);
    if (A == Key.A && std::get<std::int16_t>(RecordZ) == Key.Z) {
      SearchOutcome Found = Outcome(SearchKind::Found);
      Found.Line = Line;
      Found.RecordA = A;
      return Found;
    }
  }
}

}  // namespace velkora
