// SPDX-License-Identifier: MIT
#include "lookup/NubaseTable.h"

#include "nubase/NubaseFile.h"

namespace velkora {

NubaseTable::NubaseTable(std::string Path, std::string Evaluation, std::vector<NubaseState> States)
    : Path_(std::move(Path)), Evaluation_(std::move(Evaluation)), States_(std::move(States)) {
  for (std::size_t I = 0; I < States_.size(); ++I) {
    const NubaseState& State = States_[I];
    // The ground state by its index, as the window tells it from the others.
    const bool Ground = State.StateIndex == 0;
    ByState_.try_emplace({State.Key.Z, State.Key.A, Ground ? std::string() : State.Letter}, I);
    if (!Ground) OthersByKey_[{State.Key.Z, State.Key.A}].push_back(I);
  }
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
  if (auto* Failure = std::get_if<FailureReport>(&Opened)) return std::move(*Failure);
  NubaseOutcome Read = ReadNubaseRecords(*std::get<std::unique_ptr<TextFile>>(Opened));
  switch (Read.Kind) {
    case NubaseReadKind::Damaged: {
      const DamagedRecord& First = Read.Damaged.front();
      return FailureReport{DamagedNubaseRecordNumber,
                           "line " + std::to_string(First.LineNumber) + ": " +
                               DamagedRecordMessage(First.Key, First.Field)};
    }
    case NubaseReadKind::OutOfOrder:
    case NubaseReadKind::Failed:
    case NubaseReadKind::Aborted:
      return Read.Failure;
    case NubaseReadKind::Found:
    case NubaseReadKind::NotFound:
      break;
  }
  return NubaseTable(Path, std::move(Read.Evaluation), std::move(Read.States));
}

}  // namespace velkora
