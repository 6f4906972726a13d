// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "masstable/FileInput.h"
#include "masstable/MassTable.h"
#include "nubase/NubaseRecord.h"
#include "numeric/FailureReport.h"

namespace velkora {

// The name the window reads NUBASE's file by, beside the program.
inline constexpr std::string_view NubaseFileName = "NubaseTable.dat";

// A record that cannot be read makes the whole file unreadable: the reader stops there.
inline constexpr std::int32_t DamagedNubaseRecordNumber = 1005;

// Every state of a NUBASE file, read whole, by nuclide.
class NubaseTable {
 public:
  NubaseTable(std::string Path, std::string Evaluation, std::vector<NubaseState> States);

  const std::string& Path() const { return Path_; }
  const std::string& Evaluation() const { return Evaluation_; }

  // The state of Key with Letter (empty: the ground state); none if the file does not list it.
  const NubaseState* Find(NuclideKey Key, std::string_view Letter) const;

  // The states of Key other than the ground state, in file order.
  std::vector<const NubaseState*> OtherStates(NuclideKey Key) const;

 private:
  std::string Path_;
  std::string Evaluation_;
  std::vector<NubaseState> States_;
  // (Z, A, letter), the ground state's letter empty; the first state of a key in file order.
  std::map<std::tuple<std::int16_t, std::int16_t, std::string>, std::size_t> ByState_;
  std::map<std::pair<std::int16_t, std::int16_t>, std::vector<std::size_t>> OthersByKey_;
};

// The NUBASE file at Path, read in one pass. A file with no record, one that cannot be read to
// its end, or one with a damaged record fails: "line 41: The record of Z = 26, A = 56 is
// damaged: half-life "1x"".
OrFailure<NubaseTable> ReadNubaseTable(FileInput& Files, const std::string& Path);

}  // namespace velkora
