// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "lookup/Report.h"
#include "reaction/ReactionResults.h"

namespace velkora {

// One reaction asked for and what the tables give of it.
struct ReactionResult {
  std::string Query;
  std::string Reason;   // why it was refused; empty when answered
  std::string Written;  // "¹²C(d,p)¹³C"
  std::optional<double> BeamMeV;
  std::vector<ReactionEnergyText> Energies;  // Q first
  std::vector<ReactionParticle> Nuclei;
};

// Writes reactions' results as they come, as ReportWriter writes nuclides': for a person a
// block each (its energies aligned, their sources beside them, estimates marked "#" and red with
// Colour, then its nuclei with Z and A); a CSV row or a JSON object each for a script.
class ReactionReportWriter {
 public:
  ReactionReportWriter(std::ostream& Out, OutputFormat Format, bool Colour)
      : Out_(Out), Format_(Format), Colour_(Colour), Frame_(Out, Format) {}

  void Begin();
  void Write(const ReactionResult& Result);
  void End();

 private:
  void WriteText(const ReactionResult& Result);

  std::ostream& Out_;
  OutputFormat Format_;
  bool Colour_;
  OutputFrame Frame_;
  bool AnyEstimate_ = false;
};

// The name velkora-lookup takes for a nucleus: "12C", "60mCo", "1n".
std::string PlainNucleusName(const ReactionParticle& Nucleus);

}  // namespace velkora
