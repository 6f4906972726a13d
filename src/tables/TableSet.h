// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "masstable/MassTable.h"
#include "masstable/ReactionTable.h"
#include "platform/FileInput.h"
#include "quantities/NuclideQuantities.h"
#include "quantities/ReactionEnergies.h"
#include "tables/NubaseTable.h"
#include "tables/RecordTable.h"
#include "tables/TableProblem.h"

namespace velkora {

// The four files of a set: the mass table, the two parts of the reaction energies, NUBASE.
struct TableSources {
  TableSource Masses;
  std::array<TableSource, 2> Reactions;  // by ReactionPart
  TableSource Nubase;                    // without a path: an edition published without NUBASE
};

// The four tables beside the program, named as the window names them; all but the mass table
// may be missing.
TableSources TablesBesideProgram(FileInput& Files);

// What one set of files holds, read whole, once, by the one reader of each kind: every view
// reads the same records, and so gives the same answer. A table that could not be read is
// absent, and Problems says why.
struct TableSet {
  TableSources Sources;
  std::optional<RecordTable> Masses;
  std::array<std::optional<RecordTable>, 2> Reactions;  // by ReactionPart
  std::optional<NubaseTable> Nubase;
  // Why a table is absent, in the order of Sources: missing, or refused.
  std::vector<TableProblem> Problems;
  // The edition a refused table's header names ("Nubase2020"), by the table's name: a heading
  // names it although the table is not read.
  std::map<std::string, std::string> RefusedEditions;

  const std::optional<RecordTable>& ReactionTable(ReactionPart Part) const {
    return Reactions[static_cast<std::size_t>(Part)];
  }
  // Why the table of Source is absent; none where it was read.
  const TableProblem* ProblemOf(const TableSource& Source) const;
};

TableSet ReadTableSet(FileInput& Files, const TableSources& Sources);

// The mass table's values of one nuclide, or why it gives none.
struct TabledMasses {
  const NuclideRecord* Record = nullptr;  // none: not in the table, or unsure
  std::optional<NuclideQuantities> Quantities;
  std::optional<TableProblem> Problem;  // the record is damaged, or the table cannot tell
};
TabledMasses MassesOf(const TableSet& Set, NuclideKey Key);
// The values of one record of the table, whichever of its key's records it is.
TabledMasses MassesOfRecord(const RecordTable& Table, const NuclideRecord& Record);

// What one part of the reaction energies gives of a nuclide.
enum class PartAnswer {
  Absent,    // the table is missing or refused (TableSet::Problems)
  Unlisted,  // the table has no record of the nuclide
  Problem,   // its record is damaged, or the table cannot tell
  Given,
};

// The nuclide's twelve energies from both parts, and what each part gave.
struct TabledEnergies {
  ReactionEnergyValues Values{};
  std::array<PartAnswer, 2> Answers{PartAnswer::Absent, PartAnswer::Absent};
  std::array<std::optional<TableProblem>, 2> Problems;  // of the parts that answered Problem
};
TabledEnergies EnergiesOf(const TableSet& Set, NuclideKey Key);

// Each table whose edition does not go with the first one's that names one: "MassTable.dat is
// AME2016, ReactionTable1.dat is AME2020".
std::vector<std::string> EditionMismatches(const TableSet& Set);

}  // namespace velkora
