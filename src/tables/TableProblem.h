// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>

namespace velkora {

enum class ProblemKind {
  Missing,     // the file is not there
  Refused,     // it cannot be opened, is of another kind, or holds no table
  CutShort,    // a line could not be read; the records before it are kept
  Damaged,     // a record whose values, or whose key, cannot be read
  OutOfOrder,  // a record's A is smaller than the one before it
  Repeated,    // a key a record before it has
};

// What is wrong with one table of a set, or with its part of one nuclide.
struct TableProblem {
  ProblemKind Kind = ProblemKind::Refused;
  std::string File;      // as messages name it: the path given, or the table's name beside the
                         // program
  std::size_t Line = 0;  // 0 where not known, or where What names it
  std::string What;
  friend bool operator==(const TableProblem&, const TableProblem&) = default;
};

// "ReactionTable1.dat: line 40: What", or "MassTable.dat: What" without a line: the one wording
// of every table problem.
std::string ProblemText(const TableProblem& Problem);

}  // namespace velkora
