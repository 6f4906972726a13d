// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "masstable/FileInput.h"
#include "masstable/MassTable.h"
#include "masstable/TableKinds.h"
#include "masstable/TableReader.h"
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
  TableFormat Format;
  // The record out of A order that ended the read ("line 9: A = 4 after A = 56: ..."); the
  // records before it are kept. None when the whole table was read.
  std::optional<FailureReport> OutOfOrder;

  // Whether the window's search for Key would reach the record out of order before deciding:
  // none of the records before it has Key or a larger A.
  bool SearchReachesOutOfOrder(NuclideKey Key) const;
};

// A table of the evaluation's kind whose header heads its columns but that has no record.

// Every record of the table at Path, of the kind, read in one pass by the one reader. A file that
// cannot be opened or read, of another kind or of none, a Z or A beyond 16 bits ("line 12:
// Overflow") and a table without records fail.
OrFailure<TableRecords> ReadTableRecords(FileInput& Files, const std::string& Path, TableKind Kind);

}  // namespace velkora
