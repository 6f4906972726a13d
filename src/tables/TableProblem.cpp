// SPDX-License-Identifier: MIT
#include "tables/TableProblem.h"

#include "masstable/TableReader.h"

namespace velkora {

std::string ProblemText(const TableProblem& Problem) {
  // TablePlace gives the file and, where known, the line; What therefore names neither.
  return TablePlace(Problem.File, Problem.Line) + Problem.What;
}

}  // namespace velkora
