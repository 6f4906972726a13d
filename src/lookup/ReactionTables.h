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

// One file of reaction and separation energies, read whole.
class ReactionTable {
 public:
  ReactionTable(std::string Path, ReactionPart Part, TableRecords Read);

  const std::string& Path() const { return Path_; }
  ReactionPart Part() const { return Part_; }
  const std::string& Evaluation() const { return Read_.Format.Evaluation; }
  const TableRecords& Records() const { return Read_; }

  // The first record of Key in table order, as the window's search finds it; none if no record
  // has it.
  const NuclideRecord* Find(NuclideKey Key) const;

 private:
  std::string Path_;
  ReactionPart Part_;
  TableRecords Read_;
  std::map<std::pair<std::int16_t, std::int16_t>, std::size_t> ByKey_;
};

// The reaction table at Path, read in one pass by the one reader.
OrFailure<ReactionTable> ReadReactionTable(FileInput& Files, const std::string& Path,
                                           ReactionPart Part);

// The nuclide's energies from each table read, and why a table gave none where it cannot: its
// record of the nuclide cannot be read ("PATH: line 548: The record of Z = 26, A = 56 is
// damaged: S(n) "1x2""), the table is out of order where the window's search would look, or a
// record whose key cannot be read may be the nuclide's.
struct NuclideEnergies {
  ReactionEnergyValues Values;
  std::vector<std::string> Problems;
};
NuclideEnergies EnergiesOf(const std::vector<ReactionTable>& Tables, NuclideKey Key);

}  // namespace velkora
