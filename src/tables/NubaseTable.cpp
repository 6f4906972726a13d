// SPDX-License-Identifier: MIT
#include "tables/NubaseTable.h"

#include <algorithm>

#include "nubase/NubaseFile.h"

namespace velkora {

NubaseTable::NubaseTable(TableSource Source, NubaseOutcome Outcome)
    : Source_(std::move(Source)),
      Evaluation_(std::move(Outcome.Evaluation)),
      States_(std::move(Outcome.States)),
      Damaged_(std::move(Outcome.Damaged)) {
  for (std::size_t I = 0; I < Damaged_.size(); ++I) {
    const DamagedRecord& Damaged = Damaged_[I];
    LastA_ = std::max(LastA_, Damaged.Between ? Damaged.Between->second.A : Damaged.Key.A);
    if (Damaged.Between)
      KeyUnread_.push_back(I);
    else
      DamageByKey_.try_emplace({Damaged.Key.Z, Damaged.Key.A}, I);
  }
  if (Outcome.End == ReadEnd::OutOfOrder)
    CutShort_ = TableProblem{ProblemKind::OutOfOrder, Source_.Name, 0, Outcome.Failure.Description};
  if (Outcome.End == ReadEnd::Unreadable)
    CutShort_ = TableProblem{ProblemKind::CutShort, Source_.Name, Outcome.FailureLine,
                             Outcome.Failure.Description};
  for (std::size_t I = 0; I < States_.size(); ++I) {
    const NubaseState& State = States_[I];
    // The ground state by its index, as the window tells it from the others.
    const bool Ground = State.StateIndex == 0;
    ByState_.try_emplace({State.Key.Z, State.Key.A, Ground ? std::string() : State.Letter}, I);
    if (!Ground) OthersByKey_[{State.Key.Z, State.Key.A}].push_back(I);
    LastA_ = std::max(LastA_, State.Key.A);
  }
}

TableProblem NubaseTable::DamageProblem(const DamagedRecord& Damaged) const {
  return {ProblemKind::Damaged, Source_.Name, Damaged.LineNumber, DamagedRecordText(Damaged)};
}

std::optional<TableProblem> NubaseTable::ProblemOf(NuclideKey Key) const {
  const auto Damaged = DamageByKey_.find({Key.Z, Key.A});
  if (Damaged != DamageByKey_.end()) return DamageProblem(Damaged_[Damaged->second]);
  for (const std::size_t Unread : KeyUnread_)
    if (MayBeOf(Damaged_[Unread], Key)) return DamageProblem(Damaged_[Unread]);
  // The search stops at the first record past the nuclide's A, or where the reading ended.
  const bool Listed = Find(Key, "") != nullptr || OthersByKey_.contains({Key.Z, Key.A});
  if (CutShort_ && !Listed && LastA_ <= Key.A) return CutShort_;
  return std::nullopt;
}

const NubaseState* NubaseTable::Find(NuclideKey Key, std::string_view Letter) const {
  const auto Found = ByState_.find({Key.Z, Key.A, std::string(Letter)});
  return Found == ByState_.end() ? nullptr : &States_[Found->second];
}

std::vector<const NubaseState*> NubaseTable::OtherStates(NuclideKey Key) const {
  std::vector<const NubaseState*> Others;
  const auto Found = OthersByKey_.find({Key.Z, Key.A});
  if (Found == OthersByKey_.end()) return Others;
  for (const std::size_t I : Found->second) Others.push_back(&States_[I]);
  return Others;
}

OrFailure<NubaseTable> ReadNubaseTable(FileInput& Files, const TableSource& Source) {
  auto Opened = Files.OpenForInput(Source.Path);
  if (auto* Failure = std::get_if<FailureReport>(&Opened)) return std::move(*Failure);
  NubaseOutcome Read = ReadNubaseRecords(*std::get<std::unique_ptr<TextFile>>(Opened));
  if (Refused(Read.End)) return Read.Failure;
  // A file that could not be read before its first record has nothing to tell.
  if (Read.End == ReadEnd::Unreadable && Read.States.empty() && Read.Damaged.empty())
    return Read.Failure;
  return NubaseTable(Source, std::move(Read));
}

}  // namespace velkora
