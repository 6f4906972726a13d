// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editions/Editions.h"
#include "masstable/MassTable.h"
#include "platform/FileInput.h"
#include "quantities/NuclideQuantities.h"
#include "tables/TableSet.h"

namespace velkora {

// A problem of one edition's set.
struct EditionProblem {
  const Edition* Of = nullptr;
  TableProblem Problem;
};

// Every shipped edition's set, oldest first, each read once.
struct ShippedSet {
  const Edition* Of = nullptr;
  TableSet Set;
};

struct ShippedSets {
  std::vector<ShippedSet> Editions;      // as ShippedEditions
  std::vector<EditionProblem> Problems;  // every set's, with its edition
};

ShippedSets ReadShippedEditions(FileInput& Files);

// A number exactly as a table prints it in decimals: Scaled × 10^-Decimals.
struct Decimal {
  std::int64_t Scaled = 0;
  int Decimals = 0;
};

// The decimal digits of Text, a full stop or an estimate's "#" as the decimal mark, or a "#"
// after them; none for any other text, or one beyond 18 digits.
std::optional<Decimal> ReadDecimal(std::string_view Text);

// "-0.080": every digit the two operands give, none more.
std::string DecimalText(Decimal Number);

Decimal Difference(Decimal Later, Decimal Earlier);

// A nuclide's atomic mass as an edition's file prints it, in µu.
struct MicroMass {
  Decimal Value;
  Decimal Uncertainty;
  bool Estimated = false;  // "#" in the value
  std::string Text;        // the units and µu fields as the file writes them: "55 934935.537"
  std::string UncertaintyText;
};

// The atomic mass of a record that MassesOf decodes; none where its fields are no decimals.
std::optional<MicroMass> MicroMassOf(std::string_view Line);

// How one edition's atomic mass moved from an earlier edition's.
struct MassChange {
  const Edition* From = nullptr;  // the last edition before that has the nuclide
  Decimal MicroU;                 // the later minus the earlier atomic mass, in µu
  // The change in standard deviations of the later edition, to tenths; none where the later
  // uncertainty is zero (carbon 12).
  std::optional<Decimal> Sigmas;
};

// What one edition says of a nuclide.
struct EditionValues {
  const Edition* Of = nullptr;
  enum class Kind {
    Given,
    Absent,   // the edition's mass table has no record of it
    Problem,  // the table is missing, refused, or its record cannot be read
  };
  Kind What = Kind::Absent;
  std::optional<TableProblem> Problem;    // Problem
  const NuclideRecord* Record = nullptr;  // Given
  NuclideQuantities Quantities;           // Given: mass excess and binding energy per nucleon
  MicroMass Mass;                         // Given
  std::optional<MassChange> Change;       // Given, after an edition that has it
};

// The nuclide in every shipped edition, oldest first, each change from the last edition before
// it that gives the nuclide.
std::vector<EditionValues> CompareEditions(const ShippedSets& Sets, NuclideKey Key);

}  // namespace velkora
