// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "lookup/NuclideTable.h"
#include "masstable/Evaluations.h"
#include "masstable/FileInput.h"
#include "quantities/ReactionEnergies.h"

namespace velkora {

// A nuclide's twelve energies in slot order; none where no table read has its record.
using ReactionEnergyValues = std::array<std::optional<MeasuredValue>, ReactionSlotCount>;

// One file of reaction and separation energies, read whole.
class ReactionTable {
 public:
  ReactionTable(std::string Path, ReactionPart Part, TableRecords Read);

  const std::string& Path() const { return Path_; }
  ReactionPart Part() const { return Part_; }
  const std::string& Evaluation() const { return Read_.Evaluation; }

  // The first record of Key in table order, as the window's search finds it; none if no record
  // has it.
  const NuclideRecord* Find(NuclideKey Key) const;

 private:
  std::string Path_;
  ReactionPart Part_;
  TableRecords Read_;
  std::map<std::pair<std::int16_t, std::int16_t>, std::size_t> ByKey_;
};

// The reaction table at Path, read in one pass by the record rule of both layouts.
OrFailure<ReactionTable> ReadReactionTable(FileInput& Files, const std::string& Path,
                                           ReactionPart Part);

// A record of the nuclide that cannot be read: "PATH: line 548: The record of Z = 26, A = 56 is
// damaged: S(n) "1x2"".
struct UnreadableRecord {
  std::string Message;
};

// The nuclide's energies from each table read, or the first of its records that cannot be read.
std::variant<ReactionEnergyValues, UnreadableRecord> EnergiesOf(
    const std::vector<ReactionTable>& Tables, NuclideKey Key);

}  // namespace velkora
