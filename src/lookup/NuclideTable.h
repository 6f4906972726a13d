// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "masstable/MassTable.h"
#include "masstable/NuclideRecords.h"
#include "names/SymbolIndex.h"
#include "numeric/FailureReport.h"
#include "platform/FileInput.h"
#include "tables/RecordTable.h"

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

// A mass table's records by name. Names are read with IUPAC's symbols, never the table's: a
// table of the past spells some elements otherwise (2016's "Ei" for oganesson, 1983's "Nh" for
// Z = 106).
class NuclideIndex {
 public:
  explicit NuclideIndex(const RecordTable& Masses) : Masses_(Masses) {}

  // A name as ReadNuclideName reads it ("U-238", "uranium 235", "99mTc", "26,56"). Found and
  // NotFound say whether the table has the ground state; whether a state named exists is
  // NUBASE's to say.
  Answer Resolve(std::string_view Text) const;
  Answer Resolve(const NamedKey& Key) const;

  // The ground state's record of (Z, A), if the table has one.
  Answer ByNumbers(std::int16_t Z, std::int16_t A) const;

 private:
  const RecordTable& Masses_;
};

// The element symbol of Z as IUPAC writes it; the record's own beyond the elements named.
std::string IupacSymbol(const NuclideRecord& Record);

}  // namespace velkora
