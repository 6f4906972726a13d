// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "masstable/FileInput.h"
#include "masstable/MassTable.h"
#include "masstable/TableKinds.h"
#include "numeric/FailureReport.h"

namespace velkora {

// A nuclide record of a table, copied.
struct NuclideRecord {
  std::int16_t Z = 0;
  std::int16_t A = 0;
  std::string Symbol;  // as the table spells it, blanks at both ends removed
  std::string Line;
  std::size_t LineNumber = 0;
};

struct TableRecords {
  std::vector<NuclideRecord> Records;  // in table order
  std::string Evaluation;              // named by the header ("AME2020"); empty if none
};

// Failures of a table that can be read but not answered from.
inline constexpr std::int32_t NoNuclideRecordsNumber = 1003;

// Every nuclide record of the table at Path, its key where Place says, read in one pass, and the
// evaluation named by the lines before the first record. A table whose mass numbers go down, or
// that has no record at all, fails.
OrFailure<TableRecords> ReadTableRecords(FileInput& Files, const std::string& Path,
                                         const KeyColumns& Place);

// The records of the mass table at Path, as ReadTableRecords reads them.
OrFailure<std::vector<NuclideRecord>> ReadNuclideRecords(FileInput& Files, const std::string& Path);

}  // namespace velkora
