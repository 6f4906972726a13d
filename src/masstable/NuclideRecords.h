// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "masstable/FileInput.h"
#include "numeric/FailureReport.h"

namespace velkora {

// A nuclide record of the mass table, copied.
struct NuclideRecord {
  std::int16_t Z = 0;
  std::int16_t A = 0;
  std::string Symbol;  // as the table spells it, blanks at both ends removed
  std::string Line;
};

// Failures of a table that can be read but not answered from.
inline constexpr std::int32_t OutOfOrderNumber = 1002;
inline constexpr std::int32_t NoNuclideRecordsNumber = 1003;

// Every nuclide record of the table at Path, in table order, read in one pass. A table whose
// mass numbers go down, or that has no record at all, fails.
OrFailure<std::vector<NuclideRecord>> ReadNuclideRecords(FileInput& Files, const std::string& Path);

}  // namespace velkora
