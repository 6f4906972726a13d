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

#include "masstable/FileInput.h"
#include "masstable/MassTable.h"
#include "nubase/NubaseFile.h"
#include "nubase/NubaseRecord.h"
#include "numeric/FailureReport.h"

namespace velkora {

// The name the window reads NUBASE's file by, beside the program.
inline constexpr std::string_view NubaseFileName = "NubaseTable.dat";

// Every state of a NUBASE file, read whole, by nuclide.
class NubaseTable {
 public:
  // Outcome: a reading of every record; its damaged records and the record out of order that
  // ended it, if any, stay to be named for the nuclides they spoil.
  NubaseTable(std::string Path, NubaseOutcome Outcome);

  const std::string& Path() const { return Path_; }
  const std::string& Evaluation() const { return Evaluation_; }

  // The state of Key with Letter (empty: the ground state); none if the file does not list it.
  const NubaseState* Find(NuclideKey Key, std::string_view Letter) const;

  // The states of Key other than the ground state, in file order.
  std::vector<const NubaseState*> OtherStates(NuclideKey Key) const;

  // Why the file cannot tell the states of Key, as the window's search would find: a damaged
  // record of the nuclide ("PATH: line 41: The record of Z = 26, A = 56 is damaged: half-life
  // "1x""), or the record out of order that the search would reach before deciding. None when
  // the file tells them (or tells that it has none).
  std::optional<std::string> ProblemOf(NuclideKey Key) const;

 private:
  std::string Path_;
  std::string Evaluation_;
  std::deque<NubaseState> States_;
  std::map<std::pair<std::int16_t, std::int16_t>, std::string> DamageByKey_;  // the first
  std::vector<DamagedRecord> KeyUnread_;  // damaged in the key columns, between two records
  std::optional<FailureReport> OutOfOrder_;
  std::int16_t LastA_ = 0;  // of the records before the one out of order
  // (Z, A, letter), the ground state's letter empty; the first state of a key in file order.
  std::map<std::tuple<std::int16_t, std::int16_t, std::string>, std::size_t> ByState_;
  std::map<std::pair<std::int16_t, std::int16_t>, std::vector<std::size_t>> OthersByKey_;
};

// The NUBASE file at Path, read in one pass. A file with no record, of another kind or none, or
// one that cannot be read to its end fails; a damaged record or one out of order spoils only the
// nuclides it must (ProblemOf).
OrFailure<NubaseTable> ReadNubaseTable(FileInput& Files, const std::string& Path);

}  // namespace velkora
