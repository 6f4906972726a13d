// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "masstable/FileInput.h"
#include "reaction/ReactionQ.h"

namespace velkora {

// The tables beside the program as a reaction's energies are worked out from: every nuclide's
// masses and reaction energies, NUBASE's excitation energies, and the editions that name them.
// Read whole, once, by the one reader of each kind.
class ReactionTablesBeside {
 public:
  explicit ReactionTablesBeside(FileInput& Files);

  // Views of this object: it must outlive them.
  ReactionTables Tables() const;
  // What could not be read: "ReactionTable2.dat is not beside the program: …", a line each.
  const std::vector<std::string>& Problems() const { return Problems_; }

 private:
  std::map<std::pair<int, int>, TabledNuclide> Nuclides_;
  std::map<std::tuple<int, int, std::string>, StateExcitation> Excitations_;
  std::string MassEvaluation_;
  std::array<std::string, 2> ReactionEvaluations_;
  std::vector<std::string> Problems_;
};

}  // namespace velkora
