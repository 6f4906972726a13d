// SPDX-License-Identifier: MIT
#include "plot/EditionSets.h"

namespace velkora {

// Sets are keyed by the edition's Year: the first call reads the whole set, later calls return the
// same object, so the reference lasts as long as this EditionSets.
const TableSet& EditionSets::Of(const Edition& Shipped) {
  std::unique_ptr<const TableSet>& Set = Sets_[Shipped.Year];
  if (!Set)
    Set = std::make_unique<const TableSet>(ReadTableSet(Files_, EditionSources(Files_, Shipped)));
  return *Set;
}

// An edition asked for twice shares one set but gives two entries.
std::vector<PlotTables> EditionSets::Tables(const std::vector<const Edition*>& Editions) {
  std::vector<PlotTables> Tables;
  for (const Edition* Shipped : Editions)
    Tables.push_back({std::string(Shipped->Evaluation), &Of(*Shipped)});
  return Tables;
}

}  // namespace velkora
