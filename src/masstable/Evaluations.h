// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkora {

// What a line of an evaluation's header says of the edition, in capitals: "AME2020" for
// "The Ame2020 atomic mass evaluation", "AME1995" for "The 1995 update to the atomic mass
// evaluation". A name outranks a year told in words, which outranks the date of the adjustment
// ("DATE 831222": the 1983 files name no evaluation).
class HeaderEdition {
 public:
  void Note(std::string_view Line);
  // "AME2020"; empty while no line has told it.
  const std::string& Evaluation() const { return Evaluation_; }

 private:
  std::string Evaluation_;
  int Rank_ = 0;
};

// The first evaluation the line names: "Ame" or "AME" and a four-digit year, standing as a word
// ("The Ame2020 atomic mass evaluation", "used in AME2016;"), in capitals: "AME2020".
std::optional<std::string> EvaluationNamed(std::string_view Line);

// The year of an evaluation's name, "2020" of "AME2020" or "Nubase2020"; 0 for none.
int EvaluationYear(std::string_view Evaluation);

// Whether the two evaluations go together: mass and reaction tables of the same year, and NUBASE
// with the mass evaluation it was made with (NUBASE1997 with AME1995, the others with their own
// year). A table that names no evaluation goes with any.
bool EvaluationsAgree(std::string_view One, std::string_view Other);

// A table and the evaluation it is of (empty: not known).
struct NamedEvaluation {
  std::string Path;
  std::string Evaluation;
};

// "MassTable.dat is AME2016, ReactionTable1.dat is AME2020": for each table, in order, whose
// evaluation does not go with that of the first table that names one. Files are named without
// their directories.
std::vector<std::string> EvaluationMismatches(const std::vector<NamedEvaluation>& Tables);

}  // namespace velkora
