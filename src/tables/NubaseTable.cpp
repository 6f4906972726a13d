// SPDX-License-Identifier: MIT
#include "tables/NubaseTable.h"

#include <algorithm>

#include "nubase/NubaseFile.h"
#include "nubase/NubaseRecord.h"

namespace velkora {

// The ground state is found by StateIndex 0 rather than by its letter, so an empty Letter matches
// it. If a letter repeats, the first state in file order wins.
const NubaseState* NuclideStates::Find(std::string_view Letter) const {
  for (const NubaseState& State : States) {
    // The ground state by its index, as the window tells it from the others.
    const bool Ground = State.StateIndex == 0;
    if (Ground ? Letter.empty() : State.Letter == Letter) return &State;
  }
  return nullptr;
}

std::vector<const NubaseState*> NuclideStates::Others() const {
  std::vector<const NubaseState*> Others;
  for (const NubaseState& State : States)
    if (State.StateIndex != 0) Others.push_back(&State);
  return Others;
}

NubaseTable::NubaseTable(TableSource Source, NubaseOutcome Outcome)
    : Source_(std::move(Source)),
      Evaluation_(std::move(Outcome.Evaluation)),
      Layout_(Outcome.Layout),
      Lines_(std::move(Outcome.Lines)),
      KeyUnread_(std::move(Outcome.Damaged)) {
  // For an unread line between two records, the later record's A counts. So LastA_ covers every A
  // the reading passed.
  for (const DamagedRecord& Unread : KeyUnread_)
    LastA_ = std::max(LastA_, Unread.Between ? Unread.Between->second.A : Unread.Key.A);
  if (Outcome.End == ReadEnd::OutOfOrder)
    CutShort_ = TableProblem{ProblemKind::OutOfOrder, Source_.Name, 0, Outcome.Failure.Description};
  if (Outcome.End == ReadEnd::Unreadable)
    CutShort_ = TableProblem{ProblemKind::CutShort, Source_.Name, Outcome.FailureLine,
                             Outcome.Failure.Description};
  // The index is built from the member Lines_, after the move, so its positions refer to the
  // vector that is kept.
  LinesByKey_ = KeyPositions(Lines_);
  for (const NubaseLine& Line : Lines_) LastA_ = std::max(LastA_, Line.Key.A);
}

TableProblem NubaseTable::DamageProblem(const DamagedRecord& Damaged) const {
  return {ProblemKind::Damaged, Source_.Name, Damaged.LineNumber, DamagedRecordText(Damaged)};
}

// The nuclide's records are decoded now, and the first damaged one clears every state found. Next,
// any unread line that may belong to Key spoils the answer too. Otherwise, an empty answer at or
// past the point where the reading stopped is reported as cut short: if the reading ended after A
// = 120, a query for A = 130 gets the problem, but one for A = 100 does not.
NuclideStates NubaseTable::StatesOf(NuclideKey Key) const {
  NuclideStates Found;
  for (const KeyPositions::Entry& Entry : LinesByKey_.Of(Key)) {
    const NubaseLine& Line = Lines_[Entry.At];
    auto Decoded = DecodeNubaseRecord(Line.Text, *Layout_);
    if (auto* Damaged = std::get_if<DamagedField>(&Decoded)) {
      Found.States.clear();
      Found.Problem = DamageProblem({Key, Line.LineNumber, std::move(*Damaged), std::nullopt});
      return Found;
    }
    Found.States.push_back(std::get<NubaseState>(std::move(Decoded)));
  }
  for (const DamagedRecord& Unread : KeyUnread_) {
    if (!MayBeOf(Unread, Key)) continue;
    Found.States.clear();
    Found.Problem = DamageProblem(Unread);
    return Found;
  }
  // The search stops at the first record past the nuclide's A, or where the reading ended.
  if (CutShort_ && Found.States.empty() && LastA_ <= Key.A) Found.Problem = CutShort_;
  return Found;
}

DecodedStates NubaseTable::AllStates() const {
  DecodedStates All;
  All.Damaged = KeyUnread_;
  for (const NubaseLine& Line : Lines_) {
    // Decoded where it is kept: a state is large.
    if (auto Damaged = DecodeNubaseRecordInto(Line.Text, *Layout_, All.States.emplace_back())) {
      All.States.pop_back();
      All.Damaged.push_back({Line.Key, Line.LineNumber, *std::move(Damaged), std::nullopt});
    }
  }
  // The damaged lines from construction are merged with those found here by sorting on line
  // number. The sort is stable, so equal lines keep their order.
  std::stable_sort(All.Damaged.begin(), All.Damaged.end(),
                   [](const DamagedRecord& One, const DamagedRecord& Other) {
                     return One.LineNumber < Other.LineNumber;
                   });
  DropSpoiledStates(All.States, All.Damaged);
  return All;
}

// A file that cannot be opened, or that the reading refuses, fails as a whole. Anything read
// before a fault is kept in the table.
OrFailure<NubaseTable> ReadNubaseTable(FileInput& Files, const TableSource& Source) {
  auto Opened = Files.OpenForInput(Source.Path);
  if (auto* Failure = std::get_if<FailureReport>(&Opened)) return std::move(*Failure);
  NubaseOutcome Read = ReadNubaseLines(*std::get<std::unique_ptr<TextFile>>(Opened));
  if (Refused(Read.End)) return Read.Failure;
  // A file that could not be read before its first record has nothing to tell.
  if (Read.End == ReadEnd::Unreadable && Read.Lines.empty() && Read.Damaged.empty())
    return Read.Failure;
  return NubaseTable(Source, std::move(Read));
}

}  // namespace velkora
