// SPDX-License-Identifier: MIT
#include "lookup/ReactionTables.h"

#include "masstable/ReactionTable.h"
#include "quantities/Elements.h"

namespace velkora {
namespace {

std::string RecordPlace(const ReactionTable& Table, const NuclideRecord& Record) {
  // Prefixes a problem with "PATH: line N: " so each message points at the record it comes from.
  return Table.Path() + ": line " + std::to_string(Record.LineNumber) + ": ";
}

}  // namespace

ReactionTable::ReactionTable(std::string Path, ReactionPart Part, TableRecords Read)
    : Path_(std::move(Path)), Part_(Part), Read_(std::move(Read)) {
  // try_emplace keeps the first index for a repeated (Z, A), which gives Find its
  // first-in-table-order rule. The map stores indices rather than pointers, so they stay valid
  // when the table is moved, as ReadReactionTable's return does.
  for (std::size_t I = 0; I < Read_.Records.size(); ++I)
    ByKey_.try_emplace({Read_.Records[I].Z, Read_.Records[I].A}, I);
}

const NuclideRecord* ReactionTable::Find(NuclideKey Key) const {
  const auto Found = ByKey_.find({Key.Z, Key.A});
  return Found == ByKey_.end() ? nullptr : &Read_.Records[Found->second];
}

OrFailure<ReactionTable> ReadReactionTable(FileInput& Files, const std::string& Path,
                                           ReactionPart Part) {
  auto Read = ReadTableRecords(Files, Path, KindOf(Part));
  // A read that fails passes its report straight through, and no table is built.
  if (auto* Failure = std::get_if<FailureReport>(&Read)) return std::move(*Failure);
  return ReactionTable(Path, Part, std::get<TableRecords>(std::move(Read)));
}

NuclideEnergies EnergiesOf(const std::vector<ReactionTable>& Tables, NuclideKey Key) {
  NuclideEnergies Energies;
  for (const ReactionTable& Table : Tables) {
    const NuclideRecord* Record = Table.Find(Key);
    // If the table reports a doubt about the key, it is skipped even when a record was found, and
    // the doubt becomes a problem.
    if (const auto Problem = Table.Records().Unsure(Key, Record)) {
      Energies.Problems.push_back(Table.Path() + ": " + *Problem);
      continue;
    }
    // A table without the nuclide adds no values and no problem.
    if (Record == nullptr) continue;
    auto Decoded =
        DecodeReactionRecord(Record->Line, Table.Part(), *Table.Records().Format.Reactions);
    if (const auto* Damaged = std::get_if<DamagedField>(&Decoded)) {
      Energies.Problems.push_back(RecordPlace(Table, *Record) +
                                  DamagedRecordMessage(Key, *Damaged));
      continue;
    }
    if (const auto* Failure = std::get_if<FailureReport>(&Decoded)) {
      Energies.Problems.push_back(RecordPlace(Table, *Record) + PlainName(Key.A, Record->Symbol) +
                                  ": " + Failure->Description);
      continue;
    }
    const auto& Six = std::get<ReactionValues>(Decoded);
    const auto Slots = SlotsOf(Table.Part());
    // Each column lands in the slot SlotsOf gives for this table's part; a later table writing the
    // same slot overwrites an earlier one.
    for (std::size_t Column = 0; Column < ReactionColumnCount; ++Column)
      Energies.Values[Slots[Column]] = Six[Column];
  }
  return Energies;
}

}  // namespace velkora
