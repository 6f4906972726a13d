// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "masstable/MassTable.h"
#include "masstable/ReactionTable.h"
#include "masstable/ReadEnd.h"
#include "masstable/TableKinds.h"
#include "masstable/TableReader.h"
#include "platform/FileInput.h"

namespace velkora {

// What a mass or reaction table is, as its header and first record tell it.
struct TableFormat {
  TableKind Kind = TableKind::MassTable;
  // "AME2020", "AME1983": named by the header, told in its words or by its date; empty when
  // nothing tells it.
  std::string Evaluation;
  // The header heads the columns: the evaluation's own file, not the demonstration table.
  bool Captioned = false;
  const RecordLayout* Masses = &EarlierLayout;
  // The first record carries the beta-decay tag, as every ground state of a published mass
  // table does: a line without it (1983's lines of isomers, which give the excitation energy
  // where the binding energy stands) is no record there, unless it ends before the tag's place.
  bool Tagged = false;
  const ReactionLayout* Reactions = &EarlierReactionLayout;
};

// The key columns of a kind of table.
const KeyColumns& KeyColumnsOf(TableKind Kind);

// A record as the reader hands it on: the line lasts until the next read from the file.
struct TableRecord {
  const TableFormat& Format;
  NuclideKey Key;
  std::string_view Symbol;
  std::string_view Line;
  std::size_t LineNumber = 0;
};

// A line between two records that has a record's values but no key that can be read: a record
// whose Z, A or symbol is damaged. Its nuclide is one of A from AfterA to BeforeA.
struct DamagedKeyLine {
  std::size_t LineNumber = 0;
  std::string Key;  // the key columns as the line holds them, blanks at both ends removed
  std::int16_t AfterA = 0;
  std::int16_t BeforeA = INT16_MAX;  // the next record's A; the largest while none follows

  // Whether the damaged record may be the nuclide of mass number A.
  bool MayBe(std::int16_t A) const { return AfterA <= A && A <= BeforeA; }
  // "the record's Z, A or symbol cannot be read: "109x 271 Mt""
  std::string What() const;
  // "line 12: " and What.
  std::string Message() const;
};

struct TableRead {
  TableFormat Format;
  ReadEnd End = ReadEnd::End;
  FailureReport Failure;        // every end but End and Stopped
  std::size_t FailureLine = 0;  // the line the failure stopped at; 0 when not known
  // A read past disorder: the first record out of A order; the read went on after it.
  std::optional<FailureReport> Disorder;
  std::vector<DamagedKeyLine> DamagedKeys;  // in table order
};

// Whether a record of the format may leave A blank for the one above it: 1983's tables write A
// on the first line of a mass chain only, and the layouts they share with later editions are the
// only ones a headless copy of them can have.
bool MayCarryA(const TableFormat& Format);

// Whether the read goes on after a record.
enum class TakeStep { GoOn, Stop };
using RecordTaker = std::function<TakeStep(const TableRecord&)>;

// How much of a table a read covers: every record, or only the records of the mass number
// StopPastA, the read stopping at the first record whose A is larger (the table is sorted by A,
// so no later record has it). The records before them are still read for the order of A.
struct ReadPolicy {
  std::optional<std::int16_t> StopPastA;
  // A read of every record goes on past a record out of A order, noting the first in Disorder.
  bool PastDisorder = false;
};

// The one reader of mass and reaction tables. Reads File as a table of the kind Wanted, one
// record at a time, and hands each record the policy covers to Take. The lines before the first
// record tell the edition and the kind; an evaluation's own file carries A from the first line
// of a mass chain to the lines below it that leave A blank (1983). A record out of A order ends
// the read when it is reached.
TableRead ReadTable(TextFile& File, TableKind Wanted, ReadPolicy Policy, const RecordTaker& Take);

struct SearchOutcome {
  bool Found = false;
  std::string Line;            // Found: the record, without its terminator
  std::int16_t RecordA = 0;    // Found
  std::size_t LineNumber = 0;  // the record found, or the line the read's failure stopped at
  // How the read ended; a record found is Stopped. Ended at End, Stopped or NoRecord without
  // the record, the table was searched in vain.
  ReadEnd End = ReadEnd::End;
  FailureReport Failure;  // every end but End and Stopped
  // The evaluation the table's header tells ("AME2020"), empty if none; in every outcome but a
  // table that could not be opened.
  std::string Evaluation;
  TableFormat Format;  // Found: how to read the record
};

// Scans an open table of the kind for Key with the one reader, stopping at the first record with
// a larger A. Every failure is in the outcome.
SearchOutcome FindRecord(NuclideKey Key, TextFile& File, TableKind Kind);

// Opens the mass table beside the program and finds Key in it. Shows nothing. A failure that
// tells what the file is (another kind, no text) names it.
SearchOutcome FindNuclide(NuclideKey Key, FileInput& Files);

// "ReactionTable1.dat: line 40: " or "MassTable.dat: " where the line is not known: how every
// problem of a table is placed.
std::string TablePlace(std::string_view Name, std::size_t Line);

}  // namespace velkora
