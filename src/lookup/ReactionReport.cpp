// SPDX-License-Identifier: MIT
#include "lookup/ReactionReport.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "nubase/NubaseText.h"
#include "numeric/NumericText.h"
#include "numeric/TableNumber.h"
#include "quantities/Elements.h"
#include "sheet/SheetText.h"

namespace velkora {
namespace {

// The energies a reaction may have, by their JSON and CSV names, in the order written.
constexpr std::array<std::string_view, 4> EnergyKeys = {"q_value", "threshold", "cm_energy",
                                                        "excitation_energy"};

const ReactionEnergyText* EnergyNamed(const ReactionResult& Result, std::string_view Key) {
  // The first energy whose key matches; null when the result has no energy of that name.
  const auto Found = std::ranges::find(Result.Energies, Key, &ReactionEnergyText::Key);
  return Found == Result.Energies.end() ? nullptr : &*Found;
}

// A result is answered exactly when no reason for refusing it was set.
bool Answered(const ReactionResult& Result) {
  return Result.Reason.empty();
}

std::string BeamText(const ReactionResult& Result) {
  // An empty text when there is no beam energy, which leaves the CSV column blank.
  return Result.BeamMeV ? QuantityText(*Result.BeamMeV) : "";
}

// ---- csv ----

std::string CsvHeader() {
  // Four leading columns, six for each of the four energies, then two trailing ones: thirty
  // columns in all.
  std::string Header = "query,found,reaction,beam_energy";
  for (const std::string_view Key : EnergyKeys)
    for (const std::string_view Suffix : {"", "_unc", "_est", "_source", "_relation", "_note"})
      Header.append(",").append(Key).append(Suffix);
  return Header + ",nuclides,error";
}

std::string CsvRow(const ReactionResult& Result) {
  // The reaction's text goes through CsvField because a written reaction such as "¹²C(d,p)¹³C"
  // holds a comma.
  std::string Row = CsvField(PrintableText(Result.Query)) + (Answered(Result) ? ",1," : ",0,") +
                    CsvField(Result.Written) + "," + BeamText(Result);
  for (const std::string_view Key : EnergyKeys) {
    const ReactionEnergyText* Energy = EnergyNamed(Result, Key);
    // A missing energy still fills its six columns (value, uncertainty, estimate flag 0, source,
    // relation, note), so every row keeps the header's thirty, refused ones included.
    if (Energy == nullptr) {
      Row += ",,,0,,,";
      continue;
    }
    // The fields follow the header's suffix order; only the source and the note are quoted through
    // CsvField.
    Row += "," + Energy->Value + "," + Energy->Uncertainty + (Energy->Estimated ? ",1," : ",0,") +
           CsvField(Energy->Source) + "," + Energy->Relation + "," + CsvField(Energy->Note);
  }
  std::string Nuclei;
  // Nuclei are joined with spaces, so the whole list fits in one CSV field.
  for (const ReactionParticle& Nucleus : Result.Nuclei)
    Nuclei += (Nuclei.empty() ? "" : " ") + PlainNucleusName(Nucleus);
  return Row + "," + CsvField(Nuclei) + "," + CsvField(Result.Reason);
}

// ---- json ----

// A number or null; a limit or an approximation says so in "relation", and what stands instead
// of a value is said in "note".
std::string JsonEnergy(const ReactionEnergyText* Energy) {
  // An energy the result lacks is written as null; its key is still written.
  if (Energy == nullptr) return "null";
  // Value and uncertainty are written bare, as JSON numbers, and become null when their text is
  // empty.
  std::string Object =
      "{\"value\": " + (Energy->Value.empty() ? "null" : Energy->Value) +
      ", \"uncertainty\": " + (Energy->Uncertainty.empty() ? "null" : Energy->Uncertainty) +
      ", \"estimated\": " + (Energy->Estimated ? "true" : "false") +
      ", \"source\": " + JsonString(Energy->Source);
  if (!Energy->Relation.empty()) Object += ", \"relation\": " + JsonString(Energy->Relation);
  if (!Energy->Note.empty()) Object += ", \"note\": " + JsonString(Energy->Note);
  return Object + "}";
}

std::string JsonNucleus(const ReactionParticle& Nucleus) {
  std::string Object = "{\"name\": " + JsonString(PlainNucleusName(Nucleus)) +
                       ", \"Z\": " + std::to_string(Nucleus.Z) +
                       ", \"A\": " + std::to_string(Nucleus.A);
  // The state member appears only for a state other than the ground state.
  if (!Nucleus.State.empty()) Object += ", \"state\": " + JsonString(Nucleus.State);
  return Object + "}";
}

std::string JsonObject(const ReactionResult& Result) {
  std::string Object = "{\"query\": " + JsonString(Result.Query) +
                       ", \"found\": " + (Answered(Result) ? "true" : "false");
  // A refused query carries only its query, found and error members.
  if (!Answered(Result)) return Object + ", \"error\": " + JsonString(Result.Reason) + "}";
  Object += ", \"reaction\": " + JsonString(Result.Written);
  Object += ", \"beam_energy\": " + (Result.BeamMeV ? BeamText(Result) : "null");
  // Each of the four energy keys is always present, with null where the result has no such energy.
  for (const std::string_view Key : EnergyKeys)
    Object.append(", \"").append(Key).append("\": ").append(JsonEnergy(EnergyNamed(Result, Key)));
  Object += ", \"nuclides\": [";
  for (std::size_t I = 0; I < Result.Nuclei.size(); ++I)
    Object += (I == 0 ? "" : ", ") + JsonNucleus(Result.Nuclei[I]);
  return Object + "]}";
}

// ---- text ----

std::string Padded(std::string Text, std::size_t Width) {
  // Pads to Width characters and never shortens; the min keeps the subtraction from wrapping when
  // Text is already longer than Width.
  Text.append(Width - std::min(Width, CharacterCount(Text)), ' ');
  return Text;
}

// Also the smallest caption width, so the nuclei line lines up with the energy lines even when
// every energy caption is shorter.
constexpr std::string_view NucleiCaption = "Nuclei";

// "< ", "≈ " before a limit or an approximation, as NUBASE's texts write them.
std::string ShownRelation(const ReactionEnergyText& Energy) {
  // The relation's first character is taken as a NubaseRelation and written with RelationText; no
  // relation adds nothing.
  return Energy.Relation.empty()
             ? ""
             : RelationText(static_cast<NubaseRelation>(Energy.Relation.front()));
}

// "2.721743# ± 0.000021 MeV", "< 6.669# ± 0.200 MeV": an estimate marked, and red with Colour;
// the note where there is no value.
std::string ShownEnergy(const ReactionEnergyText& Energy, bool Colour) {
  // An energy with no value shows its note alone, with no relation, uncertainty or unit.
  if (Energy.Value.empty()) return Energy.Note;
  const std::string Relation = ShownRelation(Energy);
  std::string Text =
      Relation + ShownCell({Energy.Value, "", "", Energy.Estimated, false, ""}, Colour);
  if (!Energy.Uncertainty.empty()) Text += " ± " + Energy.Uncertainty;
  return Text + " MeV";
}

// Where the value's full stop stands in what is shown; none for a note.
std::size_t FullStop(const ReactionEnergyText& Energy) {
  // Notes return 0, and Indent gives them no padding at all.
  if (Energy.Value.empty()) return 0;
  const std::size_t Point = Energy.Value.find('.');
  const std::size_t Whole = Point == std::string::npos ? Energy.Value.size() : Point;
  // Characters before the full stop: the whole value's length when it has none, plus the
  // relation's width. For example, "< " with "6.669" gives 2 + 1 = 3.
  return Whole + CharacterCount(ShownRelation(Energy));
}

}  // namespace

std::string PlainNucleusName(const ReactionParticle& Nucleus) {
  return PlainStateName(Nucleus.A, Nucleus.State, ElementSymbol(Nucleus.Z).value_or(UnknownSymbol));
}

void ReactionReportWriter::WriteText(const ReactionResult& Result) {
  // The values line up on their full stops, the sources after the longest.
  std::size_t Captions = CharacterCount(NucleiCaption), Whole = 0, Values = 0;
  for (const ReactionEnergyText& Energy : Result.Energies) {
    Captions = std::max(Captions, CharacterCount(Energy.Caption));
    Whole = std::max(Whole, FullStop(Energy));
  }
  // Whole is the largest FullStop, so the difference never wraps. With Whole = 3, the value "2.7"
  // with no relation gets 2 spaces and its point lines up with "< 6.669"'s.
  const auto Indent = [Whole](const ReactionEnergyText& Energy) {
    return Energy.Value.empty() ? std::string() : std::string(Whole - FullStop(Energy), ' ');
  };
  for (const ReactionEnergyText& Energy : Result.Energies)
    Values = std::max(Values, CharacterCount(Indent(Energy) + ShownEnergy(Energy, false)));
  Out_ << Result.Written;
  if (Result.BeamMeV) Out_ << " at " << BeamText(Result) << " MeV";
  Out_ << '\n';
  for (const ReactionEnergyText& Energy : Result.Energies) {
    // Measured the same uncoloured way as Values, which keeps Values - Width from going negative
    // and puts every "(source)" in one column.
    const std::size_t Width = CharacterCount(Indent(Energy) + ShownEnergy(Energy, false));
    Out_ << "  " << Padded(Energy.Caption, Captions) << "  " << Indent(Energy)
         << ShownEnergy(Energy, Colour_) << std::string(Values - Width, ' ') << "  ("
         << Energy.Source << ")\n";
    // Collected over the whole run, so End can explain the "#" mark once if any block showed an
    // estimate.
    AnyEstimate_ = AnyEstimate_ || Energy.Estimated;
  }
  std::string Nuclei;
  for (const ReactionParticle& Nucleus : Result.Nuclei)
    Nuclei += (Nuclei.empty() ? "" : ", ") + NucleusText(Nucleus) +
              " (Z = " + std::to_string(Nucleus.Z) + ", A = " + std::to_string(Nucleus.A) + ")";
  Out_ << "  " << Padded(std::string(NucleiCaption), Captions) << "  " << Nuclei << '\n';
}

void ReactionReportWriter::Begin() {
  // The reaction columns' header; the frame writes it only for CSV output and opens the array for
  // JSON.
  Frame_.Begin(CsvHeader());
}

void ReactionReportWriter::Write(const ReactionResult& Result) {
  // CSV and JSON write refused results too, so each query has one row or object.
  if (Format_ != OutputFormat::Text)
    return Frame_.Put(Format_ == OutputFormat::Csv ? CsvRow(Result) : JsonObject(Result));
  // Text output writes no block for a refused result.
  if (!Answered(Result)) return;  // the caller's report says why
  Frame_.NextBlock();
  WriteText(Result);
}

void ReactionReportWriter::End() {
  // Reaction blocks show no order marks, so the notes get an empty string and only the estimate
  // flag.
  if (Format_ == OutputFormat::Text) WriteSheetNotes(Out_, "", AnyEstimate_);
  Frame_.End();
}

}  // namespace velkora
