// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "reaction/ReactionQ.h"
#include "tables/TableSet.h"

namespace velkora {

// A set's tables as a reaction's energies are worked out from: every nuclide's masses and
// reaction energies, NUBASE's excitation energies, and the editions that name them. A nuclide is
// decoded when a reaction first needs it; what spoils it is handed to Spoiled, once.
class SetReactionTables {
 public:
  using Spoiled = std::function<void(const TableProblem&)>;

  explicit SetReactionTables(std::shared_ptr<const TableSet> Set, Spoiled Said = {});
  SetReactionTables(const SetReactionTables&) = delete;
  SetReactionTables& operator=(const SetReactionTables&) = delete;

  // Views of this object: it must outlive them.
  ReactionTables Tables();
  const TableSet& Set() const { return *Set_; }

 private:
  const TabledNuclide* Tabled(NuclideKey Key);

  std::shared_ptr<const TableSet> Set_;
  Spoiled Said_;
  std::map<std::pair<int, int>, std::optional<TabledNuclide>> Tabled_;
};

}  // namespace velkora
