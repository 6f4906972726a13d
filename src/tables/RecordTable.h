// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "masstable/MassTable.h"
#include "masstable/NuclideRecords.h"
#include "tables/KeyPositions.h"
#include "tables/TableProblem.h"

namespace velkora {

// Where a table of the set is read from, and how its problems name it.
struct TableSource {
  std::string Path;
  std::string Name;  // the path given, or the table's name beside the program
  // A table beside the program that may be missing: the set is read without it, and says so.
  bool Optional = false;
};

// A mass table, or one part of the reaction energies, read whole, with its records by key.
class RecordTable {
 public:
  RecordTable(TableSource Source, TableRecords Read);

  const TableSource& Source() const { return Source_; }
  const TableRecords& Read() const { return Read_; }
  const std::string& Evaluation() const { return Read_.Format.Evaluation; }

  // The first record of Key in table order, as the window's search finds it; none if no record
  // has it.
  const NuclideRecord* Find(NuclideKey Key) const;

  // Why the table cannot tell Key's record Found (none: no record has it): see
  // TableRecords::Unsure.
  std::optional<TableProblem> Unsure(NuclideKey Key, const NuclideRecord* Found) const;

  // The line that could not be read, or the Z or A beyond 16 bits, that ended the reading.
  std::optional<TableProblem> CutShort() const;

  // Where a record stands, and what is wrong with it.
  TableProblem RecordProblem(const NuclideRecord& Record, std::string What) const;

 private:
  TableSource Source_;
  TableRecords Read_;
  KeyPositions ByKey_;
};

}  // namespace velkora
