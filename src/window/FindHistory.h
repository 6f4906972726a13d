// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "masstable/MassTable.h"

namespace velkora {

// The nuclides found, in order, with the place of the one shown: back and forward walk it as a
// browser walks the pages seen.
class FindHistory {
 public:
  // A nuclide found. One found again where the history stands (the Find that going back or
  // forward runs) leaves it as it is; any other drops what lay forward of the place.
  void Found(NuclideKey Key);
  // The nuclide before the one shown, the place moved to it; none at the start.
  std::optional<NuclideKey> Back();
  // The nuclide after the one shown, the place moved to it; none at the end.
  std::optional<NuclideKey> Forward();

 private:
  std::vector<NuclideKey> Keys_;
  std::size_t Place_ = 0;  // of the nuclide shown; meaningless while Keys_ is empty
};

}  // namespace velkora
