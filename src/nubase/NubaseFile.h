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
#include "masstable/ReadEnd.h"
#include "nubase/NubaseLayout.h"
#include "nubase/NubaseRecord.h"
#include "numeric/FailureReport.h"
#include "platform/FileInput.h"

namespace velkora {

// The NUBASE file beside the program.
inline constexpr std::string_view NubaseTableName = "NubaseTable.dat";

// A file whose header is NUBASE's (it names the evaluation, or documents 2020's columns) but
// that holds no record, a failure numbered as any table's without one. A file with neither is
// NotATable(), both ending the read at NoRecord, and one of another kind's captions WrongKind().
inline FailureReport NoNubaseRecords() {
  return FailureOf(NoNuclideRecordsNumber);
}

struct DamagedRecord {
  NuclideKey Key;  // as far as its columns read; zeros for a key that does not read
  std::size_t LineNumber = 0;
  DamagedField Field;
  // A line between two records whose key columns hold no key: the keys of the records before
  // and after it, the nuclides it may belong to and those between them. None where the key read.
  std::optional<std::pair<NuclideKey, NuclideKey>> Between;
};

// Whether the damaged record may be one of Key's states: its own key, or a key between the
// records around a key that does not read (by A, then Z, as NUBASE orders them).
bool MayBeOf(const DamagedRecord& Damaged, NuclideKey Key);

// "The record of Z = 26, A = 56 is damaged: half-life "1x"", or for a key that does not read,
// "A record between Z = 67, A = 150 and Z = 67, A = 150 is damaged: atomic number and state
// "06x2"".
std::string DamagedRecordText(const DamagedRecord& Damaged);

// What a reading takes of the records.
enum class NubaseTake {
  UpToKey,       // the states of one nuclide; the reading stops at the first record past its A
  Every,         // every record
  Lines,         // every record, kept as its line to be decoded when its nuclide is asked for
  GroundStates,  // the ground states (state index 0); the others are passed over undecoded
  Nothing,       // no record: the file's edition only
};

struct NubasePolicy {
  NubaseTake Take = NubaseTake::Every;
  NuclideKey Key;  // UpToKey
};

// A record kept as read (NubaseTake::Lines).
struct NubaseLine {
  NuclideKey Key;
  std::size_t LineNumber = 0;
  std::string Text;
};

// What a reading found is in its lists: the states taken, and the records taken that were
// damaged (the rest were read on). How it ended is End: End at the end of the file; Stopped where
// a file with a header can hold no more that the policy takes; OutOfOrder where a record's A
// broke the order of A (Failure names it); Unreadable where ReadLine could not read the file;
// WrongKind or NoRecord where the file is refused.
struct NubaseOutcome {
  ReadEnd End = ReadEnd::End;
  // The edition: "Nubase2020" as the header names it; for a file without a header (its first
  // line is a record) the earliest edition of its layout published in or after the latest year
  // its records cite, "NUBASE2016" (NUBASE2020, published in 2021, cites 2021); empty if
  // neither tells one, or the reading did not get to the end of a file without a header.
  std::string Evaluation;
  const NubaseLayout* Layout = nullptr;  // the records' layout, once one was read
  // The states taken, in file order, but for every state of a nuclide with a damaged record;
  // after OutOfOrder or Unreadable, those taken before the reading stopped. A deque, so that none
  // is moved as a whole file's are read.
  std::deque<NubaseState> States;
  std::vector<DamagedRecord> Damaged;  // every damaged record taken, in file order
  // Lines: every record undecoded, in file order; Damaged then holds only the lines whose key
  // does not read.
  std::vector<NubaseLine> Lines;
  FailureReport Failure;  // every end but End and Stopped
  // Unreadable: the line that could not be read; 0 where the report names it (a line too long).
  std::size_t FailureLine = 0;
};

// The first "Nubase" or "NUBASE" that a year follows, with the year: "Nubase2020".
std::optional<std::string> NubaseEvaluationIn(std::string_view Line);

// Reads a NUBASE file of any published layout in one pass, taking of its records what Policy
// says. After the first record, a line that is not one but stands before another record is a
// record whose key columns are damaged, taken where the policy could want it. The lines before the
// first record are its header: one that holds another kind's column captions refuses the file, and
// one that names Nubase2020 or documents its columns decides the layout; without that, the first
// records' shape does. A damaged record spoils its own nuclide only, and the first record out of A
// order ends the reading. Only the records taken are decoded; a file without a header is read to
// its end for its latest year.
NubaseOutcome ReadNubase(TextFile& File, NubasePolicy Policy);

// The edition (see NubaseOutcome::Evaluation); the failure of a file that cannot be read.
OrFailure<std::string> ReadNubaseEvaluation(TextFile& File);

// Every state of (Z, A), in file order: ReadNubase's UpToKey.
NubaseOutcome FindNubaseStates(NuclideKey Key, TextFile& File);

// Every record of the file: ReadNubase's Every.
NubaseOutcome ReadNubaseRecords(TextFile& File);

// Every record of the file kept as its line: ReadNubase's Lines.
NubaseOutcome ReadNubaseLines(TextFile& File);

// Drops every state of a nuclide that a damaged record may belong to, those before it too.
void DropSpoiledStates(std::deque<NubaseState>& States, const std::vector<DamagedRecord>& Damaged);

// Every ground state of the file: ReadNubase's GroundStates.
NubaseOutcome ReadNubaseGroundStates(TextFile& File);

}  // namespace velkora
