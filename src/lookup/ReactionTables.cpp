// SPDX-License-Identifier: MIT
#include "lookup/ReactionTables.h"

#include "masstable/ReactionTable.h"

namespace velkora {
namespace {

std::string RecordPlace(const ReactionTable& Table, const NuclideRecord& Record) {
  return Table.Path() + ": line " + std::to_string(Record.LineNumber) + ": ";
}

}  // namespace

ReactionTable::ReactionTable(std::string Path, ReactionPart Part, TableRecords Read)
    : Path_(std::move(Path)), Part_(Part), Read_(std::move(Read)) {
  for (std::size_t I = 0; I < Read_.Records.size(); ++I)
    ByKey_.try_emplace({Read_.Records[I].Z, Read_.Records[I].A}, I);
}

const NuclideRecord* ReactionTable::Find(NuclideKey Key) const {
  const auto Found = ByKey_.find({Key.Z, Key.A});
  return Found == ByKey_.end() ? nullptr : &Read_.Records[Found->second];
}

OrFailure<ReactionTable> ReadReactionTable(FileInput& Files, const std::string& Path,
                                           ReactionPart Part) {
  auto Read = ReadTableRecords(Files, Path, ReactionTableKey);
  if (auto* Failure = std::get_if<FailureReport>(&Read)) return std::move(*Failure);
  return ReactionTable(Path, Part, std::get<TableRecords>(std::move(Read)));
}

std::variant<ReactionEnergyValues, UnreadableRecord> EnergiesOf(
    const std::vector<ReactionTable>& Tables, NuclideKey Key) {
  ReactionEnergyValues Values;
  for (const ReactionTable& Table : Tables) {
    const NuclideRecord* Record = Table.Find(Key);
    if (Record == nullptr) continue;
    auto Decoded = DecodeReactionRecord(Record->Line, Table.Part());
    if (const auto* Damaged = std::get_if<DamagedField>(&Decoded))
      return UnreadableRecord{RecordPlace(Table, *Record) + DamagedRecordMessage(Key, *Damaged)};
    if (const auto* Failure = std::get_if<FailureReport>(&Decoded))
      return UnreadableRecord{RecordPlace(Table, *Record) + NuclideName(Key.A, Record->Symbol) +
                              ": " + Failure->Description};
    const auto& Six = std::get<ReactionValues>(Decoded);
    const auto Slots = SlotsOf(Table.Part());
    for (std::size_t Column = 0; Column < ReactionColumnCount; ++Column)
      Values[Slots[Column]] = Six[Column];
  }
  return Values;
}

}  // namespace velkora
