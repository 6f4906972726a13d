// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "numeric/FailureReport.h"

namespace velkora {

// The kinds of file the evaluations publish, each told by its column captions or, for NUBASE,
// by the shape of its records.
enum class TableKind {
  MassTable,
  ReactionPart1,
  ReactionPart2,
  Nubase,
  // The 1993 edition's third file of reaction energies: S(n), S(p), Q(B-), Dnn, Dpp, Dnp.
  ThirdReactions,
};

// The kind whose column captions the line holds, all of them: a line of any other captions, or
// of none, names no kind.
std::optional<TableKind> KindOfCaptions(std::string_view Line);

// Whether the line has the shape of a NUBASE record: digits in 1-3, a blank, digits in 5-8.
bool HasNubaseShape(std::string_view Line);

// A file of another kind than the one asked for: "this is part 2 of the reaction energies (S(n),
// S(p), …), given as part 1"
FailureReport WrongKind(TableKind Found, TableKind Wanted);

// A file that is no table of the evaluation at all.
FailureReport NotATable();

// The order of A that every table keeps: a record whose A is smaller than the one before it is
// out of order, and the window's search, which stops at the first larger A, would miss it.
class AOrder {
 public:
  // Whether a record of A keeps the order; it is the last one from then on.
  bool Holds(std::int16_t A) {
    if (A < Last_) return false;
    Last_ = A;
    return true;
  }
  // The failure of the record at LineNumber whose A did not hold.
  FailureReport Broken(std::int16_t A, std::size_t LineNumber) const;

 private:
  std::int16_t Last_ = 0;  // no record has an A below 1
};

}  // namespace velkora
