// SPDX-License-Identifier: MIT
#include "tables/RecordTable.h"

namespace velkora {

RecordTable::RecordTable(TableSource Source, TableRecords Read)
    : Source_(std::move(Source)), Read_(std::move(Read)) {
  // The first record of a key in table order wins, as in the window's search.
  for (std::size_t I = 0; I < Read_.Records.size(); ++I)
    ByKey_.try_emplace({Read_.Records[I].Z, Read_.Records[I].A}, I);
}

const NuclideRecord* RecordTable::Find(NuclideKey Key) const {
  const auto Found = ByKey_.find({Key.Z, Key.A});
  return Found == ByKey_.end() ? nullptr : &Read_.Records[Found->second];
}

std::optional<TableProblem> RecordTable::Unsure(NuclideKey Key, const NuclideRecord* Found) const {
  auto Problem = Read_.Unsure(Key, Found);
  if (!Problem) return std::nullopt;
  ProblemKind Kind = ProblemKind::Damaged;
  if (Read_.OutOfOrder && *Problem == Read_.OutOfOrder->Description) Kind = ProblemKind::OutOfOrder;
  if (Read_.CutShort && *Problem == Read_.CutShortText()) Kind = ProblemKind::CutShort;
  return TableProblem{Kind, Source_.Name, 0, *std::move(Problem)};
}

std::optional<TableProblem> RecordTable::CutShort() const {
  if (!Read_.CutShort) return std::nullopt;
  return TableProblem{ProblemKind::CutShort, Source_.Name, 0, Read_.CutShortText()};
}

TableProblem RecordTable::RecordProblem(const NuclideRecord& Record, std::string What) const {
  return {ProblemKind::Damaged, Source_.Name, Record.LineNumber, std::move(What)};
}

}  // namespace velkora
