// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "masstable/FileInput.h"
#include "masstable/MassTable.h"
#include "nubase/NubaseRecord.h"
#include "numeric/FailureReport.h"

namespace velkora {

// The NUBASE file beside the program.
inline constexpr std::string_view NubaseTableName = "NubaseTable.dat";

// A file in which no line reads as a NUBASE record; its number is one that no platform failure
// has.
inline constexpr std::int32_t NoNubaseRecordsNumber = 1004;
inline FailureReport NoNubaseRecords() {
  return {NoNubaseRecordsNumber, "no nuclide records"};
}

enum class NubaseReadKind {
  Found,     // at least one state
  NotFound,  // the file has records, none of the nuclide
  Damaged,   // a record that was wanted holds a damaged field
  Failed,    // no line of the file is a record
  Aborted,   // ReadLine could not read the file; the scan stopped there
};

struct DamagedRecord {
  NuclideKey Key;
  std::size_t LineNumber = 0;
  DamagedField Field;
};

struct NubaseOutcome {
  NubaseReadKind Kind = NubaseReadKind::NotFound;
  std::string Evaluation;           // "Nubase2020", as the header names it; empty if it does not
  std::vector<NubaseState> States;  // in file order; after a failure, those read before it
  std::optional<DamagedRecord> Damaged;  // Damaged
  FailureReport Failure;                 // Failed, Aborted
};

// The first "Nubase" or "NUBASE" that a year follows, with the year: "Nubase2020".
std::optional<std::string> NubaseEvaluationIn(std::string_view Line);

// The evaluation that the header names before the first record; empty if it names none.
OrFailure<std::string> ReadNubaseEvaluation(TextFile& File);

// Every state of (Z, A), in file order, read in one pass; the file is sorted by A, so the scan
// stops at the first record with a larger A. Only the nuclide's own records are decoded.
NubaseOutcome FindNubaseStates(NuclideKey Key, TextFile& File);

// Every record of the file, in one pass; the first damaged record ends it.
NubaseOutcome ReadNubaseRecords(TextFile& File);

// Every ground state of the file (state index 0), in one pass, as ReadNubaseRecords reads them;
// the other states are passed over undecoded.
NubaseOutcome ReadNubaseGroundStates(TextFile& File);

}  // namespace velkora
