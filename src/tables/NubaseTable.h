// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "masstable/MassTable.h"
#include "nubase/NubaseFile.h"
#include "nubase/NubaseRecord.h"
#include "numeric/FailureReport.h"
#include "tables/KeyPositions.h"
#include "tables/RecordTable.h"
#include "tables/TableProblem.h"

namespace velkora {

// What NUBASE tells of one nuclide: its states, decoded when asked for, or why it cannot tell.
struct NuclideStates {
  std::vector<NubaseState> States;  // in file order; none where a damaged record may be one
  // A damaged record that may be one of the states, or the record out of order or the line that
  // cannot be read that the window's search would reach before deciding; none when the file
  // tells them (or tells that it has none).
  std::optional<TableProblem> Problem;

  // The state with Letter (empty: the ground state), the first in file order; none if unlisted.
  const NubaseState* Find(std::string_view Letter) const;
  // The states other than the ground state, in file order.
  std::vector<const NubaseState*> Others() const;
};

// Every state of the file, decoded, as a reading of every record gives them.
struct DecodedStates {
  std::deque<NubaseState> States;      // but those a damaged record spoils
  std::vector<DamagedRecord> Damaged;  // in file order
};

// Every record of a NUBASE file, read whole and kept as its line, by nuclide: a record is
// decoded when its nuclide is asked for, so the whole file costs its text and no more.
class NubaseTable {
 public:
  // Outcome: a reading that kept every record's line (ReadNubaseLines); the lines whose key does
  // not read, the record out of order and the line that could not be read that ended it stay to
  // be named for the nuclides they spoil.
  NubaseTable(TableSource Source, NubaseOutcome Outcome);

  const TableSource& Source() const { return Source_; }
  const std::string& Evaluation() const { return Evaluation_; }
  // The record out of order, or the line that could not be read, that ended the reading.
  const std::optional<TableProblem>& CutShort() const { return CutShort_; }

  // Key's states, each record of the nuclide decoded; a damaged one spoils them all (its problem:
  // "line 41: The record of Z = 26, A = 56 is damaged: half-life "1x"").
  NuclideStates StatesOf(NuclideKey Key) const;

  // Every record decoded, in file order.
  DecodedStates AllStates() const;

 private:
  TableProblem DamageProblem(const DamagedRecord& Damaged) const;

  TableSource Source_;
  std::string Evaluation_;
  const NubaseLayout* Layout_ = nullptr;
  std::vector<NubaseLine> Lines_;
  std::vector<DamagedRecord> KeyUnread_;  // lines between two records whose key does not read
  std::optional<TableProblem> CutShort_;
  std::int16_t LastA_ = 0;  // of the records read before the reading ended
  KeyPositions LinesByKey_;
};

// The NUBASE file of Source, read in one pass. A file with no record, of another kind or none
// fails; a damaged record, one out of order and a line that cannot be read spoil only the
// nuclides they must (NubaseTable::StatesOf).
OrFailure<NubaseTable> ReadNubaseTable(FileInput& Files, const TableSource& Source);

}  // namespace velkora
