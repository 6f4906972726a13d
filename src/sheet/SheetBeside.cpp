// SPDX-License-Identifier: MIT
#include "sheet/SheetBeside.h"

#include <array>
#include <vector>

#include "masstable/Evaluations.h"
#include "masstable/ReactionTable.h"
#include "masstable/TableReader.h"
#include "nubase/NubaseFile.h"
#include "quantities/Elements.h"
#include "quantities/ReactionEnergies.h"

namespace velkora {
namespace {

// What one table gave: its evaluation, the line the panel shows of it, and what was read.
struct ReactionRead {
  // Stays empty when the table cannot be opened.
  std::string Evaluation;
  StatusLine Status;
};

std::string NotInText(NuclideKey Key, std::string_view Name) {
  // Falls back to "The nuclide" when no name can be made from Z and A.
  return RaisedNameOfZ(Key.Z, Key.A).value_or("The nuclide") + " is not in " + std::string(Name);
}

StatusLine ErrorLine(std::string_view Name, std::size_t Line, const std::string& Reason) {
  // An error line, drawn in red, begins with the table's place; callers pass 0 when no line
  // applies.
  return {TablePlace(Name, Line) + Reason, true};
}

// Opens the table beside the program; a missing one is said on its line, not as an error.
std::unique_ptr<TextFile> OpenBeside(FileInput& Files, std::string_view Name, StatusLine& Status) {
  // When the open fails, it sets Status and returns null, which callers must check. A missing file
  // gets the plain "not beside" line; any other failure gets its description as an error.
  auto Opened = Files.OpenForInput(TableBesideProgram(Files, Name));
  if (const auto* Failure = std::get_if<FailureReport>(&Opened)) {
    Status = Failure->Number == FileMissing ? StatusLine{NotBesideText(Name), false}
                                            : ErrorLine(Name, 0, Failure->Description);
    return nullptr;
  }
  return std::move(std::get<std::unique_ptr<TextFile>>(Opened));
}

// The evaluation one reaction table names in its header. A key no record has stops the scan at
// the first record.
ReactionRead ReadReactionHeading(FileInput& Files, ReactionPart Part) {
  const std::string_view Name =
      Part == ReactionPart::First ? ReactionTable1Name : ReactionTable2Name;
  ReactionRead Result;
  const auto File = OpenBeside(Files, Name, Result.Status);
  if (!File) return Result;
  // Key {0, 0} is in no record, so the scan stops at the first record after the header; the
  // evaluation is kept however the read ended.
  const SearchOutcome Found = FindRecord(NuclideKey{0, 0}, *File, KindOf(Part));
  Result.Evaluation = Found.Evaluation;
  switch (Found.End) {
    case ReadEnd::Unreadable:  // a line too long names itself
      // A line that is too long names itself in its description, so no line number is added.
      Result.Status =
          ErrorLine(Name, Found.Failure.Number == LineTooLongNumber ? 0 : Found.LineNumber,
                    Found.Failure.Description);
      break;
    case ReadEnd::Overflow:
      Result.Status = ErrorLine(Name, Found.LineNumber, Found.Failure.Description);
      break;
    case ReadEnd::Unopened:
    case ReadEnd::WrongKind:
    case ReadEnd::NotText:
    case ReadEnd::OutOfOrder:
      Result.Status = ErrorLine(Name, 0, Found.Failure.Description);
      break;
    // Normal ends leave the status empty.
    case ReadEnd::End:
    case ReadEnd::Stopped:
    case ReadEnd::NoRecord:
      break;
  }
  return Result;
}

StatusLine ProblemLine(const TableProblem& Problem) {
  // A missing table is reported, but not in red.
  if (Problem.Kind == ProblemKind::Missing) return {NotBesideText(Problem.File), false};
  return {ProblemText(Problem), true};
}

// What a table says of itself, or of Key: why it is absent or cannot tell, or that it does not
// list the nuclide.
StatusLine PartLine(const TableSet& Set, const TableSource& Source, PartAnswer Answer,
                    const std::optional<TableProblem>& Problem, std::optional<NuclideKey> Key) {
  // Absent reports the set's recorded problem for the source, if there is one. Problem requires
  // the caller to pass a problem. Unlisted says something only when there is a key. Given says
  // nothing.
  switch (Answer) {
    case PartAnswer::Absent:
      if (const TableProblem* Absent = Set.ProblemOf(Source)) return ProblemLine(*Absent);
      return {};
    case PartAnswer::Problem:
      return ProblemLine(*Problem);
    case PartAnswer::Unlisted:
      if (Key) return {NotInText(*Key, Source.Name), false};
      return {};
    case PartAnswer::Given:
      return {};
  }
  return {};
}

// The edition a table names, read or refused.
std::string EvaluationOf(const TableSet& Set, const TableSource& Source, const std::string* Read) {
  // An edition that was read wins; otherwise the edition refused for that file name is used, or
  // empty when there is none.
  if (Read != nullptr) return *Read;
  const auto Refused = Set.RefusedEditions.find(Source.Name);
  return Refused != Set.RefusedEditions.end() ? Refused->second : "";
}

std::string ReactionEvaluation(const TableSet& Set, std::size_t Part) {
  const auto& Table = Set.Reactions[Part];
  return EvaluationOf(Set, Set.Sources.Reactions[Part], Table ? &Table->Evaluation() : nullptr);
}

StatusLine Joined(const StatusLine& One, const StatusLine& Two) {
  // Empty lines drop out; two lines are joined by CR LF and are red if either one is.
  if (One.Text.empty()) return Two;
  if (Two.Text.empty()) return One;
  return {One.Text + "\r\n" + Two.Text, One.Error || Two.Error};
}

std::string Upper(std::string Text) {
  // Only ASCII a to z are raised.
  for (char& C : Text)
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
  return Text;
}

}  // namespace

std::string NotBesideText(std::string_view Name) {
  return std::string(Name) + " is not beside the program";
}

StatusLine EnergyHeading(std::string_view One, std::string_view Two,
                         std::string_view MassEvaluation) {
  // The first table's evaluation is used, or the second's when the first is empty. Tables that
  // disagree are named each with its own evaluation, in red. Otherwise a disagreement with the
  // masses adds ", masses" and the mass evaluation, also in red.
  const std::string Evaluation(One.empty() ? Two : One);
  if (!EvaluationsAgree(One, Two))
    return {std::string(ReactionTable1Name) + ": " + std::string(One) + ", " +
                std::string(ReactionTable2Name) + ": " + std::string(Two) + " (MeV)",
            true};
  const std::string Heading = Evaluation.empty() ? "(MeV)" : Evaluation + " (MeV)";
  if (!EvaluationsAgree(Evaluation, MassEvaluation))
    return {Heading + ", masses " + std::string(MassEvaluation), true};
  return {Heading, false};
}

StatusLine NubaseHeading(std::string_view Evaluation, std::string_view MassEvaluation) {
  // An empty evaluation shows "NUBASE", otherwise the evaluation in upper case; a mass evaluation
  // that does not agree is appended in red.
  std::string Heading = Evaluation.empty() ? "NUBASE" : Upper(std::string(Evaluation));
  if (EvaluationsAgree(Evaluation, MassEvaluation)) return {Heading, false};
  return {Heading + ", masses " + std::string(MassEvaluation), true};
}

// Reads only the headers of the three tables beside the program, for no nuclide, and fills the
// headings and status lines of an otherwise empty sheet.
NuclideSheet HeadingsBeside(FileInput& Files, std::string_view MassEvaluation) {
  const ReactionRead One = ReadReactionHeading(Files, ReactionPart::First);
  const ReactionRead Two = ReadReactionHeading(Files, ReactionPart::Second);
  StatusLine NubaseStatus;
  std::string NubaseEvaluation;
  if (const auto File = OpenBeside(Files, NubaseTableName, NubaseStatus)) {
    // NubaseTake::Nothing reads the evaluation and the outcome without keeping any record.
    const NubaseOutcome Read = ReadNubase(*File, {NubaseTake::Nothing, {}});
    NubaseEvaluation = Read.Evaluation;
    // Refused as the whole set refuses it: of another kind, or without a record.
    if (Read.End == ReadEnd::Unreadable || Refused(Read.End))
      NubaseStatus = ErrorLine(NubaseTableName, 0, Read.Failure.Description);
  }
  NuclideSheet Sheet = MakeSheet(SheetSources{});
  Sheet.EnergyHeading = EnergyHeading(One.Evaluation, Two.Evaluation, MassEvaluation);
  Sheet.EnergyStatus = Joined(One.Status, Two.Status);
  Sheet.NubaseHeading = NubaseHeading(NubaseEvaluation, MassEvaluation);
  Sheet.NubaseStatus = NubaseStatus;
  return Sheet;
}

NuclideSheet SheetOfSet(const TableSet& Set, std::optional<NuclideKey> Key,
                        const NuclideQuantities* Masses, std::string_view MassEvaluation) {
  SheetSources Sources;
  // Without a key, the sheet stands for no nuclide: key {0, 0}, no masses and no energies, and
  // each reaction part says only whether its table is loaded.
  Sources.Key = Key.value_or(NuclideKey{0, 0});
  Sources.Masses = Key ? Masses : nullptr;
  const TabledEnergies Energies = EnergiesOf(Set, Sources.Key);
  if (Key) Sources.Energies = Energies.Values;
  std::array<StatusLine, 2> Parts;
  for (std::size_t Part = 0; Part < Parts.size(); ++Part) {
    const PartAnswer Answer = Key ? Energies.Answers[Part]
                                  : (Set.Reactions[Part] ? PartAnswer::Given : PartAnswer::Absent);
    Parts[Part] = PartLine(Set, Set.Sources.Reactions[Part], Answer, Energies.Problems[Part], Key);
  }

  StatusLine NubaseStatus;
  // Declared here so the state pointers in Sources stay valid through MakeSheet.
  NuclideStates States;  // what Sources points at
  // Without NUBASE, the status says why the table is absent; with NUBASE but no key, the status
  // stays empty.
  if (!Set.Nubase) {
    NubaseStatus = PartLine(Set, Set.Sources.Nubase, PartAnswer::Absent, {}, Key);
  } else if (Key) {
    States = Set.Nubase->StatesOf(*Key);
    // The empty letter finds the ground state, which is null when NUBASE does not list it.
    Sources.Nubase = States.Find("");
    Sources.OtherStates = States.Others();
    // A problem outranks an empty list, and only an empty list counts as unlisted.
    const PartAnswer Answer = States.Problem          ? PartAnswer::Problem
                              : States.States.empty() ? PartAnswer::Unlisted
                                                      : PartAnswer::Given;
    NubaseStatus = PartLine(Set, Set.Sources.Nubase, Answer, States.Problem, Key);
  }

  NuclideSheet Sheet = MakeSheet(Sources);
  // The headings come from the set's editions, read or refused, not from this nuclide.
  Sheet.EnergyHeading =
      EnergyHeading(ReactionEvaluation(Set, 0), ReactionEvaluation(Set, 1), MassEvaluation);
  Sheet.EnergyStatus = Joined(Parts[0], Parts[1]);
  Sheet.NubaseHeading = NubaseHeading(
      EvaluationOf(Set, Set.Sources.Nubase, Set.Nubase ? &Set.Nubase->Evaluation() : nullptr),
      MassEvaluation);
  Sheet.NubaseStatus = NubaseStatus;
  return Sheet;
}

}  // namespace velkora
