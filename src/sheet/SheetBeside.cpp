// SPDX-License-Identifier: MIT
#include "sheet/SheetBeside.h"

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
  std::string Evaluation;
  StatusLine Status;
};

std::string NotInText(NuclideKey Key, std::string_view Name) {
  return RaisedNameOfZ(Key.Z, Key.A).value_or("The nuclide") + " is not in " + std::string(Name);
}

StatusLine ErrorLine(std::string_view Name, std::size_t Line, const std::string& Reason) {
  return {TablePlace(Name, Line) + Reason, true};
}

// Opens the table beside the program; a missing one is said on its line, not as an error.
std::unique_ptr<TextFile> OpenBeside(FileInput& Files, std::string_view Name, StatusLine& Status) {
  auto Opened = Files.OpenForInput(TableBesideProgram(Files, Name));
  if (const auto* Failure = std::get_if<FailureReport>(&Opened)) {
    Status = Failure->Number == FileMissing ? StatusLine{NotBesideText(Name), false}
                                            : ErrorLine(Name, 0, Failure->Description);
    return nullptr;
  }
  return std::move(std::get<std::unique_ptr<TextFile>>(Opened));
}

// One reaction table's six energies of Key into Energies. A key no record has stops the scan at
// the first record, past the header that names the evaluation.
ReactionRead ReadReactions(FileInput& Files, ReactionPart Part, std::optional<NuclideKey> Key,
                           ReactionEnergyValues& Energies) {
  const std::string_view Name =
      Part == ReactionPart::First ? ReactionTable1Name : ReactionTable2Name;
  ReactionRead Result;
  const auto File = OpenBeside(Files, Name, Result.Status);
  if (!File) return Result;
  const NuclideKey Sought = Key.value_or(NuclideKey{0, 0});
  const SearchOutcome Found = FindRecord(Sought, *File, KindOf(Part));
  Result.Evaluation = Found.Evaluation;
  switch (Found.End) {
    case ReadEnd::Unreadable:  // a line too long names itself
      Result.Status =
          ErrorLine(Name, Found.Failure.Number == LineTooLongNumber ? 0 : Found.LineNumber,
                    Found.Failure.Description);
      return Result;
    case ReadEnd::Unopened:
    case ReadEnd::Overflow:
    case ReadEnd::WrongKind:
    case ReadEnd::NotText:
      Result.Status = ErrorLine(Name, Found.LineNumber, Found.Failure.Description);
      return Result;
    case ReadEnd::OutOfOrder:
      Result.Status = ErrorLine(Name, 0, Found.Failure.Description);
      return Result;
    case ReadEnd::End:
    case ReadEnd::Stopped:
    case ReadEnd::NoRecord:  // searched in vain, as an empty table is
      break;
  }
  if (!Found.Found) {
    if (Key) Result.Status = {NotInText(Sought, Name), false};
    return Result;
  }
  auto Decoded = DecodeReactionRecord(Found.Line, Part, *Found.Format.Reactions);
  if (const auto* Damaged = std::get_if<DamagedField>(&Decoded)) {
    Result.Status = ErrorLine(Name, Found.LineNumber, DamagedRecordMessage(Sought, *Damaged));
  } else if (const auto* Failure = std::get_if<FailureReport>(&Decoded)) {
    Result.Status = ErrorLine(Name, Found.LineNumber, Failure->Description);
  } else {
    const auto& Values = std::get<ReactionValues>(Decoded);
    const auto Slots = SlotsOf(Part);
    for (std::size_t Column = 0; Column < Slots.size(); ++Column)
      Energies[Slots[Column]] = Values[Column];
  }
  return Result;
}

StatusLine Joined(const StatusLine& One, const StatusLine& Two) {
  if (One.Text.empty()) return Two;
  if (Two.Text.empty()) return One;
  return {One.Text + "\r\n" + Two.Text, One.Error || Two.Error};
}

std::string Upper(std::string Text) {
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
  std::string Heading = Evaluation.empty() ? "NUBASE" : Upper(std::string(Evaluation));
  if (EvaluationsAgree(Evaluation, MassEvaluation)) return {Heading, false};
  return {Heading + ", masses " + std::string(MassEvaluation), true};
}

NuclideSheet ReadSheetBeside(FileInput& Files, std::optional<NuclideKey> Key,
                             const NuclideQuantities* Masses, std::string_view MassEvaluation) {
  SheetSources Sources;
  Sources.Key = Key.value_or(NuclideKey{0, 0});
  Sources.Masses = Masses;
  const ReactionRead One = ReadReactions(Files, ReactionPart::First, Key, Sources.Energies);
  const ReactionRead Two = ReadReactions(Files, ReactionPart::Second, Key, Sources.Energies);

  StatusLine NubaseStatus;
  std::string NubaseEvaluation;
  NubaseOutcome Nubase;
  if (const auto File = OpenBeside(Files, NubaseTableName, NubaseStatus)) {
    if (!Key) {
      const auto Evaluation = ReadNubaseEvaluation(*File);
      if (const auto* Failure = std::get_if<FailureReport>(&Evaluation))
        NubaseStatus = ErrorLine(NubaseTableName, 0, Failure->Description);
      else
        NubaseEvaluation = std::get<std::string>(Evaluation);
    } else {
      Nubase = FindNubaseStates(*Key, *File);
      NubaseEvaluation = Nubase.Evaluation;
      if (Nubase.End != ReadEnd::End && Nubase.End != ReadEnd::Stopped) {
        NubaseStatus = ErrorLine(NubaseTableName, 0, Nubase.Failure.Description);
      } else if (!Nubase.Damaged.empty()) {
        const DamagedRecord& First = Nubase.Damaged.front();
        NubaseStatus = ErrorLine(NubaseTableName, First.LineNumber, DamagedRecordText(First));
      } else if (Nubase.States.empty()) {
        NubaseStatus = {NotInText(*Key, NubaseTableName), false};
      } else {
        for (const NubaseState& State : Nubase.States) {
          if (State.StateIndex == 0)
            Sources.Nubase = &State;
          else
            Sources.OtherStates.push_back(&State);
        }
      }
    }
  }
  NuclideSheet Sheet = MakeSheet(Sources);
  Sheet.EnergyHeading = EnergyHeading(One.Evaluation, Two.Evaluation, MassEvaluation);
  Sheet.EnergyStatus = Joined(One.Status, Two.Status);
  Sheet.NubaseHeading = NubaseHeading(NubaseEvaluation, MassEvaluation);
  Sheet.NubaseStatus = NubaseStatus;
  return Sheet;
}

}  // namespace velkora
