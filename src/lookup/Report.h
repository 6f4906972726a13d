// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "lookup/NuclideTable.h"
#include "nubase/NubaseRecord.h"
#include "quantities/NuclideQuantities.h"
#include "quantities/ReactionEnergies.h"

namespace velkora {

// One query and what the tables say about it. The mass and reaction tables describe ground
// states only: of another state, only NUBASE's entry and the symbol are known.
struct LookupResult {
  std::string Query;
  Answer::Kind What = Answer::Kind::NoNuclide;
  std::int16_t Z = 0, A = 0;  // Found, NotFound
  std::string State;  // Found, NotFound: the state named (Answer's State); empty: ground state
  NuclideQuantities Quantities;  // Found: of a ground state; of another state, only the symbol
  // Found: the table's own symbol where it is not IUPAC's (2016's "Ei" for Og); else empty.
  std::string TableSymbol;
  ReactionEnergyValues Energies;                // Found: what the reaction tables give
  const NubaseState* Nubase = nullptr;          // Found: NUBASE's entry of the state, if any
  std::vector<const NubaseState*> OtherStates;  // Found ground state: NUBASE's other states
  std::string Reason;                           // NoNuclide
  // What kept the tables from answering in full ("PATH: line 41: The record of ... is damaged:
  // ..."), each message after the one before it; empty when nothing did.
  std::string Error;
};

enum class OutputFormat { Text, Csv, Json };

// RFC 4180's line end.
inline constexpr std::string_view CsvLineEnd = "\r\n";

// What stands around and between the records of one run's output: the CSV header and each
// row's line end, the JSON array and the commas between its objects, the blank line between
// text blocks.
class OutputFrame {
 public:
  OutputFrame(std::ostream& Out, OutputFormat Format) : Out_(Out), Format_(Format) {}

  void Begin(const std::string& CsvHeader);
  // Before a text block: the blank line after the one before.
  void NextBlock();
  // A CSV row or a JSON object, in its place.
  void Put(const std::string& Record);
  void End();

 private:
  std::ostream& Out_;
  OutputFormat Format_;
  std::size_t Written_ = 0;  // records (text: blocks)
};

// Writes the results of one run as they come: the CSV header or the opening of the JSON array
// first, each result as soon as it is known, and what closes the document at the end.
class ReportWriter {
 public:
  ReportWriter(std::ostream& Out, OutputFormat Format, bool Colour)
      : Out_(Out), Format_(Format), Colour_(Colour), Frame_(Out, Format) {}

  void Begin();
  void Write(const LookupResult& Result);
  void End();

 private:
  void WriteText(const LookupResult& Result);

  std::ostream& Out_;
  OutputFormat Format_;
  bool Colour_;
  OutputFrame Frame_;
  bool AnyEstimate_ = false;
  std::string OrderMarksShown_;  // text: the order marks of the lists of states
};

// For a person: one block per nuclide found, the five values and, under them, the energies the
// reaction tables give, each aligned on its decimal point, units shown, estimates marked with "#"
// (and in red with Colour); then NUBASE's properties and the nuclide's other states, in the
// window's texts; of another state, NUBASE's mass excess and properties. Under the last block,
// what the marks shown mean. Queries not found are left to the caller's report.
void WriteText(std::ostream& Out, const std::vector<LookupResult>& Results, bool Colour);

// RFC 4180, CR LF line ends, a header and one row per query.
void WriteCsv(std::ostream& Out, const std::vector<LookupResult>& Results);

// An array of one object per query; values are the display texts as JSON numbers.
void WriteJson(std::ostream& Out, const std::vector<LookupResult>& Results);

// Text as a JSON string, quotes included; a byte that is not UTF-8 becomes U+FFFD.
std::string JsonString(std::string_view Text);

// Text as one CSV field, quoted when it holds a comma, a quote, a CR or an LF.
std::string CsvField(std::string_view Text);

}  // namespace velkora
