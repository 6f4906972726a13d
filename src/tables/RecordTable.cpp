// SPDX-License-Identifier: MIT
#include "tables/RecordTable.h"

namespace velkora {

// ByKey_ is declared after Read_, so it is built from the records already moved into place.
RecordTable::RecordTable(TableSource Source, TableRecords Read)
    : Source_(std::move(Source)), Read_(std::move(Read)), ByKey_(Read_.Records) {}

const NuclideRecord* RecordTable::Find(NuclideKey Key) const {
  // The first record of a key in table order wins, as in the window's search.
  const auto Found = ByKey_.Of(Key);
  // front() is the first record in table order, because KeyPositions sorts stably.
  return Found.empty() ? nullptr : &Read_.Records[Found.front().At];
}

// The kind is told by matching the problem's text: the out-of-order description, then the
// cut-short text, which wins if both match. Any other text counts as damage. The line is 0, since
// the text names the place.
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
