// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "masstable/MassTable.h"
#include "nubase/NubaseFile.h"
#include "nubase/NubaseRecord.h"
#include "numeric/FailureReport.h"
#include "tables/RecordTable.h"
#include "tables/TableProblem.h"

namespace velkora {

// Every state of a NUBASE file, read whole, by nuclide.
class NubaseTable {
 public:
  // Outcome: a reading of every record; its damaged records, the record out of order and the
  // line that could not be read that ended it, if any, stay to be named for the nuclides they
  // spoil.
  NubaseTable(TableSource Source, NubaseOutcome Outcome);

  const TableSource& Source() const { return Source_; }
  const std::string& Evaluation() const { return Evaluation_; }
  const std::deque<NubaseState>& States() const { return States_; }
  // Every damaged record, in file order.
  const std::vector<DamagedRecord>& Damaged() const { return Damaged_; }
  // The record out of order, or the line that could not be read, that ended the reading.
  const std::optional<TableProblem>& CutShort() const { return CutShort_; }

  // The state of Key with Letter (empty: the ground state); none if the file does not list it.
  const NubaseState* Find(NuclideKey Key, std::string_view Letter) const;

  // The states of Key other than the ground state, in file order.
  std::vector<const NubaseState*> OtherStates(NuclideKey Key) const;

  // Why the file cannot tell the states of Key, as the window's search would find: a damaged
  // record of the nuclide ("line 41: The record of Z = 26, A = 56 is damaged: half-life "1x""),
  // or the record out of order or the line that cannot be read that the search would reach
  // before deciding. None when the file tells them (or tells that it has none).
  std::optional<TableProblem> ProblemOf(NuclideKey Key) const;

 private:
  TableProblem DamageProblem(const DamagedRecord& Damaged) const;

  TableSource Source_;
  std::string Evaluation_;
  std::deque<NubaseState> States_;
  std::vector<DamagedRecord> Damaged_;
  std::map<std::pair<std::int16_t, std::int16_t>, std::size_t> DamageByKey_;  // the first
  std::vector<std::size_t> KeyUnread_;  // damaged in the key columns, between two records
  std::optional<TableProblem> CutShort_;
  std::int16_t LastA_ = 0;  // of the records read before the reading ended
  // (Z, A, letter), the ground state's letter empty; the first state of a key in file order.
  std::map<std::tuple<std::int16_t, std::int16_t, std::string>, std::size_t> ByState_;
  std::map<std::pair<std::int16_t, std::int16_t>, std::vector<std::size_t>> OthersByKey_;
};

// The NUBASE file of Source, read in one pass. A file with no record, of another kind or none
// fails; a damaged record, one out of order and a line that cannot be read spoil only the
// nuclides they must (ProblemOf).
OrFailure<NubaseTable> ReadNubaseTable(FileInput& Files, const TableSource& Source);

}  // namespace velkora
