// SPDX-License-Identifier: MIT
#include "nubase/NubaseFile.h"

#include <algorithm>

namespace velkora {
namespace {

constexpr std::string_view EvaluationNames[] = {"Nubase", "NUBASE"};
constexpr std::size_t YearDigits = 4;

bool IsDigit(char C) {
  return C >= '0' && C <= '9';
}

// Whether the name at At is followed by a year and nothing more of a number.
bool YearFollows(std::string_view Line, std::size_t At) {
  const std::string_view Year = Line.substr(At, YearDigits);
  const bool MoreDigits = Line.size() > At + YearDigits && IsDigit(Line[At + YearDigits]);
  return Year.size() == YearDigits && std::all_of(Year.begin(), Year.end(), IsDigit) && !MoreDigits;
}

enum class Step { GoOn, Stop };

// Reads File record by record: lines before the first record may name the evaluation, and
// TakeRecord sees every record with the line's number.
template <typename Take>
NubaseOutcome ScanRecords(TextFile& File, Take TakeRecord) {
  NubaseOutcome Outcome;
  bool AnyRecord = false;
  std::string_view Line;
  bool FileEnd = false;
  for (;;) {
    // A read failure ends the scan: going on could examine a stale line.
    if (auto Failure = ReadLine(File, Line, FileEnd)) {
      Outcome.Kind = NubaseReadKind::Aborted;
      Outcome.Failure = *std::move(Failure);
      return Outcome;
    }
    if (FileEnd) break;
    if (!IsNubaseRecord(Line)) {
      if (!AnyRecord && Outcome.Evaluation.empty())
        Outcome.Evaluation = NubaseEvaluationIn(Line).value_or("");
      continue;
    }
    AnyRecord = true;
    if (TakeRecord(Line, File.LineNumber(), Outcome) == Step::Stop) break;
  }
  if (Outcome.Kind == NubaseReadKind::Damaged) return Outcome;
  if (!AnyRecord) {
    Outcome.Kind = NubaseReadKind::Failed;
    Outcome.Failure = NoNubaseRecords();
    return Outcome;
  }
  Outcome.Kind = Outcome.States.empty() ? NubaseReadKind::NotFound : NubaseReadKind::Found;
  return Outcome;
}

// Decodes the record into Outcome; a damaged one ends the scan.
Step Take(std::string_view Line, std::size_t LineNumber, NubaseOutcome& Outcome) {
  auto Decoded = DecodeNubaseRecord(Line);
  if (auto* Field = std::get_if<DamagedField>(&Decoded)) {
    Outcome.Kind = NubaseReadKind::Damaged;
    Outcome.Damaged = DamagedRecord{NubaseKeyOf(Line), LineNumber, std::move(*Field)};
    return Step::Stop;
  }
  Outcome.States.push_back(std::get<NubaseState>(std::move(Decoded)));
  return Step::GoOn;
}

}  // namespace

std::optional<std::string> NubaseEvaluationIn(std::string_view Line) {
  for (std::size_t At = 0; At < Line.size(); ++At)
    for (const std::string_view Name : EvaluationNames)
      if (Line.substr(At).starts_with(Name) && YearFollows(Line, At + Name.size()))
        return std::string(Line.substr(At, Name.size() + YearDigits));
  return std::nullopt;
}

OrFailure<std::string> ReadNubaseEvaluation(TextFile& File) {
  std::string_view Line;
  bool FileEnd = false;
  for (;;) {
    if (auto Failure = ReadLine(File, Line, FileEnd)) return *std::move(Failure);
    if (FileEnd || IsNubaseRecord(Line)) return std::string();
    if (auto Name = NubaseEvaluationIn(Line)) return *std::move(Name);
  }
}

NubaseOutcome FindNubaseStates(NuclideKey Key, TextFile& File) {
  return ScanRecords(File,
                     [Key](std::string_view Line, std::size_t LineNumber, NubaseOutcome& Outcome) {
                       const NuclideKey Record = NubaseKeyOf(Line);
                       if (Record.A > Key.A) return Step::Stop;
                       if (Record.A != Key.A || Record.Z != Key.Z) return Step::GoOn;
                       return Take(Line, LineNumber, Outcome);
                     });
}

NubaseOutcome ReadNubaseRecords(TextFile& File) {
  return ScanRecords(File, Take);
}

NubaseOutcome ReadNubaseGroundStates(TextFile& File) {
  return ScanRecords(File,
                     [](std::string_view Line, std::size_t LineNumber, NubaseOutcome& Outcome) {
                       if (ColumnText(Line, NubaseStateIndexColumns) != "0") return Step::GoOn;
                       return Take(Line, LineNumber, Outcome);
                     });
}

}  // namespace velkora
