// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "editions/EditionCompare.h"
#include "lookup/NuclideTable.h"
#include "lookup/Report.h"

namespace velkora {

// One query of --editions: the nuclide in every shipped edition, oldest first.
struct EditionsResult {
  std::string Query;
  Answer::Kind What = Answer::Kind::NoNuclide;  // Found: some edition gives it
  std::int16_t Z = 0, A = 0;                    // Found, NotFound
  std::string Symbol;                           // IUPAC's
  std::string Reason;                           // NoNuclide
  std::vector<EditionValues> Editions;          // Found, NotFound
  // Why an edition gives no values though it may have the nuclide, by edition, "; " between.
  std::string Error;
};

// Writes each result as it comes, in the frame of the command's other outputs: for a person a
// block per nuclide with a line per edition; in CSV a row per edition; in JSON an object per
// query with an array of its editions.
class EditionsReportWriter {
 public:
  EditionsReportWriter(std::ostream& Out, OutputFormat Format)
      : Out_(Out), Format_(Format), Frame_(Out, Format) {}

  void Begin();
  void Write(const EditionsResult& Result);
  void End();

 private:
  std::ostream& Out_;
  OutputFormat Format_;
  OutputFrame Frame_;
  bool AnyEstimate_ = false;
};

}  // namespace velkora
