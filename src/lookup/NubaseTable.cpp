// SPDX-License-Identifier: MIT
#include "lookup/NubaseTable.h"

#include <algorithm>

#include "nubase/NubaseFile.h"

namespace velkora {

// Moves the evaluation and states out of Outcome, then sorts the damaged records into two indexes
// and maps each state to its index in States_ by (Z, A, letter) and by (Z, A).
NubaseTable::NubaseTable(std::string Path, NubaseOutcome Outcome)
    : Path_(std::move(Path)),
      Evaluation_(std::move(Outcome.Evaluation)),
      States_(std::move(Outcome.States)) {
  for (DamagedRecord& Damaged : Outcome.Damaged) {
    // LastA_ becomes the largest A among damaged records and states; a record damaged between two
    // others counts with the A of Between's second record.
    LastA_ = std::max(LastA_, Damaged.Between ? Damaged.Between->second.A : Damaged.Key.A);
    if (Damaged.Between) {
      // Its key cannot be read, so it cannot be indexed by (Z, A); ProblemOf tests each such
      // record against the asked key with MayBeOf instead.
      KeyUnread_.push_back(std::move(Damaged));
      continue;
    }
    // try_emplace keeps the first damaged record of a (Z, A); later ones of the same nuclide are
    // dropped.
    DamageByKey_.try_emplace(
        {Damaged.Key.Z, Damaged.Key.A},
        Path_ + ": line " + std::to_string(Damaged.LineNumber) + ": " + DamagedRecordText(Damaged));
  }
  if (Outcome.Kind == NubaseReadKind::OutOfOrder) OutOfOrder_ = Outcome.Failure;
  for (std::size_t I = 0; I < States_.size(); ++I) {
    const NubaseState& State = States_[I];
    // The ground state by its index, as the window tells it from the others.
    const bool Ground = State.StateIndex == 0;
    // try_emplace keeps the first state of each (Z, A, letter); the ground state goes under the
    // empty letter, which is what Find(Key, "") asks for.
    ByState_.try_emplace({State.Key.Z, State.Key.A, Ground ? std::string() : State.Letter}, I);
    if (!Ground) OthersByKey_[{State.Key.Z, State.Key.A}].push_back(I);
    LastA_ = std::max(LastA_, State.Key.A);
  }
}

// Checks run in order: a damaged record of exactly Key, then any record with an unread key that
// may be Key's, then the out-of-order failure.
std::optional<std::string> NubaseTable::ProblemOf(NuclideKey Key) const {
  const auto Damaged = DamageByKey_.find({Key.Z, Key.A});
  if (Damaged != DamageByKey_.end()) return Damaged->second;
  for (const DamagedRecord& Unread : KeyUnread_)
    if (MayBeOf(Unread, Key))
      return Path_ + ": line " + std::to_string(Unread.LineNumber) + ": " +
             DamagedRecordText(Unread);
  // The search stops at the first record past the nuclide's A, or at the record out of order.
  const bool Listed = Find(Key, "") != nullptr || !OtherStates(Key).empty();
  // E.g. with LastA_ = 120, an unlisted nuclide of A = 60 gets no problem, while one of A = 121
  // gets the out-of-order description.
  if (OutOfOrder_ && !Listed && LastA_ <= Key.A) return Path_ + ": " + OutOfOrder_->Description;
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

OrFailure<NubaseTable> ReadNubaseTable(FileInput& Files, const std::string& Path) {
  auto Opened = Files.OpenForInput(Path);
  // A file that cannot be opened returns its FailureReport without being read.
  if (auto* Failure = std::get_if<FailureReport>(&Opened)) return std::move(*Failure);
  NubaseOutcome Read = ReadNubaseRecords(*std::get<std::unique_ptr<TextFile>>(Opened));
  // Failed and Aborted readings give no table; every other kind builds one, keeping its damage for
  // ProblemOf.
  switch (Read.Kind) {
    case NubaseReadKind::Failed:
    case NubaseReadKind::Aborted:
      return Read.Failure;
    case NubaseReadKind::Damaged:
    case NubaseReadKind::OutOfOrder:
    case NubaseReadKind::Found:
    case NubaseReadKind::NotFound:
      break;
  }
  return NubaseTable(Path, std::move(Read));
}

}  // namespace velkora
