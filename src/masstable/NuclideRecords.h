// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "masstable/MassTable.h"
#include "masstable/TableKinds.h"
#include "masstable/TableReader.h"
#include "numeric/FailureReport.h"
#include "platform/FileInput.h"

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
  // The first record out of A order ("line 9: A = 4 after A = 56: ..."); the records after it
  // are read too. None when the table keeps the order.
  std::optional<FailureReport> OutOfOrder;
  std::vector<DamagedKeyLine> DamagedKeys;  // records whose key cannot be read
  // A read that stopped before the table's end, at a line that cannot be read or a Z or A
  // beyond 16 bits; the records before it are kept. CutLine is 0 where the report names it.
  std::optional<FailureReport> CutShort;
  std::size_t CutLine = 0;

  // "line 12: Overflow": why the read stopped short, with its line.
  std::string CutShortText() const;

  // Why the table cannot tell the record of Key, Found (none: no record has it): the window's
  // search, which stops at the first larger A, would reach a record out of order or find
  // another record than Found; or no record has it and one whose key cannot be read may be it,
  // or the read stopped before a record of a larger A.
  std::optional<std::string> Unsure(NuclideKey Key, const NuclideRecord* Found) const;
};

// A table of the evaluation's kind whose header heads its columns but that has no record.

// Each record of a key a record before it has: "line 57: Z = 26, A = 56 again, as on line 55;
// the first is the one read". Records of a key stand together in a table sorted by A.
std::vector<std::string> RepeatedRecords(const std::vector<NuclideRecord>& Records);

// Every record of the table at Path, of the kind, read in one pass by the one reader, past a
// record out of A order, up to a line that cannot be read or a Z or A beyond 16 bits (CutShort).
// A file that cannot be opened, of another kind or of none, and a table without records fail.
OrFailure<TableRecords> ReadTableRecords(FileInput& Files, const std::string& Path, TableKind Kind);

}  // namespace velkora
