// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "masstable/FileInput.h"
#include "masstable/MassTable.h"
#include "masstable/NuclideRecords.h"
#include "names/Query.h"
#include "names/SymbolIndex.h"
#include "numeric/FailureReport.h"

namespace velkora {

// What a query names, looked up in a table's records.
struct Answer {
  enum class Kind { Found, NotFound, NoNuclide };
  Kind What = Kind::NoNuclide;
  std::int16_t Z = 0, A = 0;              // Found, NotFound
  const NuclideRecord* Record = nullptr;  // Found: the ground state's record
  // The state named: NUBASE's letter, or an isomer's number beyond them ("m3"); empty: the
  // ground state.
  std::string State{};
  std::string Reason;  // NoNuclide
};

// The records by (Z, A), and Z by symbol, as the table has them.
class NuclideIndex {
 public:
  explicit NuclideIndex(const std::vector<NuclideRecord>& Records);

  // A name is read as the symbol typed, then as a state letter and the symbol typed ("16mN"),
  // then as either regardless of case: "1n" stays the neutron; "178m2Hf" names NUBASE's "n".
  // Found and NotFound say whether the table has the ground state; whether a state named exists
  // is NUBASE's to say.
  Answer Resolve(const ParsedQuery& Query) const;

 private:
  Answer ByNumbers(std::int16_t Z, std::int16_t A) const;

  std::map<std::pair<std::int16_t, std::int16_t>, const NuclideRecord*> ByKey_;
  SymbolIndex Symbols_;
};

}  // namespace velkora
