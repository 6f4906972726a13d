// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "lookup/Query.h"
#include "masstable/FileInput.h"
#include "masstable/MassTable.h"
#include "masstable/NuclideRecords.h"
#include "numeric/FailureReport.h"

namespace velkora {

// What a query names, looked up in a table's records.
struct Answer {
  enum class Kind { Found, NotFound, NoNuclide };
  Kind What = Kind::NoNuclide;
  std::int16_t Z = 0, A = 0;              // Found, NotFound
  const NuclideRecord* Record = nullptr;  // Found
  std::string Reason;                     // NoNuclide
};

// The records by (Z, A), and Z by symbol, as the table has them.
class NuclideIndex {
 public:
  explicit NuclideIndex(const std::vector<NuclideRecord>& Records);

  Answer Resolve(const ParsedQuery& Query) const;

 private:
  Answer ByNumbers(std::int16_t Z, std::int16_t A) const;
  // Z of the symbol as typed, else of the one symbol that matches regardless of case.
  std::variant<std::int16_t, std::string> ZOfSymbol(const std::string& Symbol) const;

  std::map<std::pair<std::int16_t, std::int16_t>, const NuclideRecord*> ByKey_;
  std::map<std::string, std::int16_t> ZBySymbol_;
};

}  // namespace velkora
