// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "masstable/MassTable.h"

namespace velkora {

// A nuclide, or one of its states, as found.
struct FoundEntry {
  NuclideKey Key;
  std::string State;  // NUBASE's letter; empty: the ground state
  std::string Typed;  // the state as it was named: "m2" for NUBASE's "n"; else State
  bool operator==(const FoundEntry& Other) const {
    return Key.Z == Other.Key.Z && Key.A == Other.Key.A && State == Other.State;
  }
};

// The nuclides found, in order, with the place of the one shown: back and forward walk it as a
// browser walks the pages seen.
class FindHistory {
 public:
  // An entry found. One found again where the history stands (the Find that going back or
  // forward runs) leaves it as it is; any other drops what lay forward of the place.
  void Found(const FoundEntry& Entry);
  // The entry before the one shown, the place moved to it; none at the start.
  std::optional<FoundEntry> Back();
  // The entry after the one shown, the place moved to it; none at the end.
  std::optional<FoundEntry> Forward();

 private:
  std::vector<FoundEntry> Entries_;
  std::size_t Place_ = 0;  // of the entry shown; meaningless while Entries_ is empty
};

}  // namespace velkora
