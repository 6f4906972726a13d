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

SearchOutcome Failed(FailureReport Failure) {
  SearchOutcome Result = Outcome(SearchKind::Failed);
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

bool ReadLine(TextFile& File, std::string& Lstr, bool& FileEnd, MessageBox& Messages) {
  FileEnd = false;
  const auto Report = [&Messages](const FailureReport& Failure) {
    Messages.ShowMessage(FailureMessageText(Failure), "Error in ReadLine",
                         MessageIcon::IconExclamation);
    return false;
  };
  for (;;) {
    const OrFailure<bool> AtEnd = File.AtEnd();
    if (const auto* Failure = std::get_if<FailureReport>(&AtEnd)) return Report(*Failure);
    if (std::get<bool>(AtEnd)) {
      FileEnd = true;
      return true;
    }
    if (const auto Failure = File.ReadNextLine(Lstr)) return Report(*Failure);
    if (IsEndMarker(Lstr)) {
      FileEnd = true;
      return true;
    }
    if (!Lstr.empty() && Lstr.front() != '*') return true;
  }
}

std::string MassTablePath(FileInput& Files) {
  std::string Path = Files.ProgramDirectory();
  if (!Path.ends_with('/')) Path += '/';
  Path += MassTableName;
  return Path;
}

SearchOutcome FindNuclide(NuclideKey Key, FileInput& Files, MessageBox& Messages) {
  auto Opened = Files.OpenForInput(MassTablePath(Files));
  if (auto* Failure = std::get_if<FailureReport>(&Opened)) return Failed(std::move(*Failure));
  TextFile& File = *std::get<std::unique_ptr<TextFile>>(Opened);

  std::string Line;
  bool FileEnd = false;
  for (;;) {
    if (!ReadLine(File, Line, FileEnd, Messages)) return Outcome(SearchKind::Aborted);
    if (FileEnd) return Outcome(SearchKind::NotFound);
    const auto RecordZ = ColumnInteger(Line, ZColumns);
    const auto RecordA = ColumnInteger(Line, AColumns);
    for (const auto* Converted : {&RecordZ, &RecordA})
      if (const auto* Failure = std::get_if<FailureReport>(Converted)) return Failed(*Failure);
    const std::int16_t A = std::get<std::int16_t>(RecordA);
    if (A > Key.A) return Outcome(SearchKind::NotFound);
    if (A == Key.A && std::get<std::int16_t>(RecordZ) == Key.Z) {
      SearchOutcome Found = Outcome(SearchKind::Found);
      Found.Line = std::move(Line);
      Found.RecordA = A;
      return Found;
    }
  }
}

}  // namespace velkora
