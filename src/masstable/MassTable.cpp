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

bool IsDigit(char C) {
  return C >= '0' && C <= '9';
}

bool IsLetter(char C) {
  return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z');
}

bool IsSymbol(std::string_view Text) {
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

// The evaluation named in a table's header, looked for until its first record.
class HeaderEvaluation {
 public:
  void Note(std::string_view Line) {
    if (!InHeader_ || !Name_.empty()) return;
    if (auto Named = EvaluationNamed(Line)) Name_ = *std::move(Named);
  }
  void EndHeader() { InHeader_ = false; }
  SearchOutcome Into(SearchOutcome Outcome) {
    Outcome.Evaluation = std::move(Name_);
    return Outcome;
  }

 private:
  bool InHeader_ = true;
  std::string Name_;
};

}  // namespace

const RecordLayout& LayoutOf(std::string_view Line) {
  constexpr std::string_view Tag = "B-";
  const bool Tagged2020 =
      ColumnText(Line, DecayTag2020Columns) == Tag && ColumnText(Line, DecayTagColumns) != Tag;
  return Tagged2020 ? Layout2020 : EarlierLayout;
}

std::optional<FailureReport> ReadLine(TextFile& File, std::string_view& Lstr, bool& FileEnd) {
  return NextLine(File, Lstr, FileEnd, [](std::string_view) {});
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

std::optional<std::string> EvaluationNamed(std::string_view Line) {
  constexpr std::size_t NameLength = 3, YearDigits = 4;
  for (std::size_t At = 0; At + NameLength + YearDigits <= Line.size(); ++At) {
    const std::string_view Name = Line.substr(At, NameLength);
    if ((Name != "Ame" && Name != "AME") || (At > 0 && IsLetter(Line[At - 1]))) continue;
    const std::string_view Year = Line.substr(At + NameLength, YearDigits);
    const std::size_t After = At + NameLength + YearDigits;
    if (std::all_of(Year.begin(), Year.end(), IsDigit) &&
        (After == Line.size() || !IsDigit(Line[After])))
      return "AME" + std::string(Year);
  }
  return std::nullopt;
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

SearchOutcome FindRecord(NuclideKey Key, TextFile& File, const KeyColumns& Place) {
  HeaderEvaluation Header;
  const auto Note = [&Header](std::string_view Comment) { Header.Note(Comment); };
  std::string_view Line;
  bool FileEnd = false;
  for (;;) {
    // A read failure ends the scan: going on could examine a stale line, or report forever.
    if (auto Failure = NextLine(File, Line, FileEnd, Note))
      return Header.Into(
          WithFailure(SearchKind::Aborted, *std::move(Failure), File.LineNumber() + 1));
    if (FileEnd) return Header.Into(Outcome(SearchKind::NotFound));
    const auto Record = RecordKeyOf(Line, Place);
    if (const auto* Failure = std::get_if<FailureReport>(&Record))
      return Header.Into(WithFailure(SearchKind::Failed, *Failure, File.LineNumber()));
    const auto& Named = std::get<std::optional<RecordKey>>(Record);
    if (!Named) {
      Header.Note(Line);
      continue;
    }
    Header.EndHeader();
    if (Named->Key.A > Key.A) return Header.Into(Outcome(SearchKind::NotFound));
    if (Named->Key.A == Key.A && Named->Key.Z == Key.Z) {
      SearchOutcome Found = Outcome(SearchKind::Found);
      Found.Line = Line;
      Found.RecordA = Named->Key.A;
      Found.LineNumber = File.LineNumber();
      return Header.Into(std::move(Found));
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
