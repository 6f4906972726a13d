// SPDX-License-Identifier: MIT
#include "lookup/EditionsReport.h"

#include <algorithm>
#include <array>
#include <optional>

#include "numeric/TableNumber.h"
#include "quantities/Elements.h"
#include "sheet/SheetText.h"

namespace velkora {
namespace {

// Formats one nuclide's values across every shipped edition as an aligned text table, CSV rows or
// JSON objects. EditionsReportWriter::Begin hands the CSV header to its frame, Write turns each
// EditionsResult into output for the chosen format, and End closes the frame. Each edition that is
// given carries its atomic mass in µu and in u, its mass excess and binding per nucleon with
// uncertainties and estimate flags, and its change from another edition when there is one. In text
// form, whether any shown value was an estimate is remembered across Write calls, so that End can
// write the notes once.
constexpr int MicroUPerU = 6;  // decimal places from µu to u

// The members of --editions beside the five values' names.
constexpr std::string_view MicroUKey = "atomic_mass_micro_u";
constexpr std::string_view ChangeFromKey = "change_from";
constexpr std::string_view ChangeMicroUKey = "atomic_mass_change_micro_u";
constexpr std::string_view ChangeSigmaKey = "atomic_mass_change_sigma";

// The two energies compared beside the atomic mass.
constexpr std::array<QuantitySlot, 2> EnergySlots{MassExcess, BindingPerNucleon};

bool Given(const EditionValues& Values) {
  return Values.What == EditionValues::Kind::Given;
}

// Only the decimal count moves, so the scaled integer is divided by a million. For example, Scaled
// 1007825032 with 3 decimals (1007825.032 µu) becomes 9 decimals, or 1.007825032 u.
Decimal InU(Decimal MicroU) {
  return {MicroU.Scaled, MicroU.Decimals + MicroUPerU};
}

// A value's text, none where the table marks it not calculable.
std::optional<std::string> EnergyText(const NuclideQuantities& Quantities, QuantitySlot Slot) {
  if (Quantities.Status[Slot] == QuantityStatus::NotCalculable) return std::nullopt;
  return QuantityDisplayText(Quantities, Slot);
}

bool Estimated(const NuclideQuantities& Quantities, QuantitySlot Slot) {
  return Quantities.Status[Slot] == QuantityStatus::Estimated;
}

// ---- text ----

constexpr std::array<std::string_view, 10> TextCaptions{
    "Edition",     "Atomic mass (µu)", "±",   "Mass excess (MeV)", "±", "B/A (MeV)", "±",
    "Change (µu)", "Change (σ)",       "From"};

using TextRow = std::vector<std::string>;

// The '#' is added only when the text does not already end with one, so an estimate is never
// marked twice.
std::string Marked(std::string Text, bool Estimate) {
  return Estimate && !Text.ends_with('#') ? Text + "#" : Text;
}

// An absent or unreadable edition gives a two-cell row. A given edition gives seven cells, or ten
// when a change is known, matching the ten captions.
TextRow TextRowOf(const EditionValues& Values) {
  TextRow Row{std::string(Values.Of->Evaluation)};
  if (Values.What == EditionValues::Kind::Absent) {
    Row.emplace_back("not in this edition");
    return Row;
  }
  if (!Given(Values)) {
    Row.emplace_back("cannot be read");
    return Row;
  }
  Row.push_back(Values.Mass.Text);
  Row.push_back(Values.Mass.UncertaintyText);
  for (const QuantitySlot Slot : EnergySlots) {
    const auto Text = EnergyText(Values.Quantities, Slot);
    Row.push_back(Text ? Marked(*Text, Estimated(Values.Quantities, Slot))
                       : std::string(NotCalculableText));
    Row.push_back(UncertaintyDisplayText(Values.Quantities, Slot).value_or(""));
  }
  if (const auto& Change = Values.Change) {
    // Positive changes get an explicit '+'; zero gets no sign.
    Row.push_back((Change->MicroU.Scaled > 0 ? "+" : "") + DecimalText(Change->MicroU));
    Row.push_back(Change->Sigmas
                      ? (Change->Sigmas->Scaled > 0 ? "+" : "") + DecimalText(*Change->Sigmas)
                      : "");
    Row.emplace_back(Change->From->Evaluation);
  }
  return Row;
}

void WriteTextRows(std::ostream& Out, const std::vector<TextRow>& Rows) {
  // Widths are sized to the ten captions and take every row into account, including the caption
  // row and the short rows, so "not in this edition" can widen the mass column.
  std::vector<std::size_t> Widths(TextCaptions.size(), 0);
  for (const TextRow& Row : Rows)
    for (std::size_t I = 0; I < Row.size(); ++I)
      Widths[I] = std::max(Widths[I], CharacterCount(Row[I]));
  for (const TextRow& Row : Rows) {
    std::string Line;
    for (std::size_t I = 0; I < Row.size(); ++I) {
      if (I > 0) Line += "  ";
      Line += Row[I];
      // Only a whole row's cells are padded: "not in this edition" stands alone.
      if (Row.size() > 2) Line.append(Widths[I] - CharacterCount(Row[I]), ' ');
    }
    // Trailing padding is cut. An all-space line gives npos, and npos + 1 wraps to 0, which leaves
    // an empty line.
    Out << Line.substr(0, Line.find_last_not_of(' ') + 1) << '\n';
  }
}

void WriteTextBlock(std::ostream& Out, const EditionsResult& Result) {
  // The heading line comes before the table: plain name, Z and A.
  Out << PlainName(Result.A, Result.Symbol) << " (Z = " << Result.Z << ", A = " << Result.A
      << ") in every shipped edition\n";
  std::vector<TextRow> Rows{TextRow(TextCaptions.begin(), TextCaptions.end())};
  for (const EditionValues& Values : Result.Editions) Rows.push_back(TextRowOf(Values));
  WriteTextRows(Out, Rows);
}

// ---- csv ----

std::string CsvHeader() {
  // Every key passed to Add becomes three columns: the value, then _unc, then _est.
  std::string Header = "query,found,Z,A,symbol,edition,year,in_edition";
  const auto Add = [&Header](std::string_view Key) {
    for (const std::string_view Suffix : {"", "_unc", "_est"})
      Header.append(",").append(Key).append(Suffix);
  };
  Add(MicroUKey);
  Header += ",atomic_mass_text";
  Add(QuantityNames[AtomicMass]);
  for (const QuantitySlot Slot : EnergySlots) Add(QuantityNames[Slot]);
  Header.append(",").append(ChangeFromKey);
  Header.append(",").append(ChangeMicroUKey);
  Header.append(",").append(ChangeSigmaKey);
  return Header + ",error";
}

std::size_t CsvColumnCount() {
  const std::string Header = CsvHeader();
  // Counting commas is enough because no header name contains a comma; with the two energy slots
  // the header has 25 columns.
  return static_cast<std::size_t>(std::count(Header.begin(), Header.end(), ',')) + 1;
}

// These are the columns between in_edition and error: 3 for the µu triple, 1 for the mass text, 3
// for the triple in u, 3 for each energy slot, and 3 for the change, which gives 16.
constexpr std::size_t CsvColumnsAfterKey = 3 + 1 + 3 + 3 * EnergySlots.size() + 3;

std::string CsvTriple(const std::string& Value, const std::string& Uncertainty, bool Estimate) {
  return "," + Value + "," + Uncertainty + (Estimate ? ",1" : ",0");
}

std::string CsvRowOf(const EditionsResult& Result, const EditionValues& Values,
                     const std::string& Error) {
  std::string Row = CsvField(PrintableText(Result.Query)) +
                    (Result.What == Answer::Kind::Found ? ",1," : ",0,") +
                    std::to_string(Result.Z) + "," + std::to_string(Result.A) + "," +
                    CsvField(Result.Symbol) + "," + std::string(Values.Of->Evaluation) + "," +
                    std::string(Values.Of->Year) + (Given(Values) ? ",1" : ",0");
  if (!Given(Values))
    return Row + std::string(CsvColumnsAfterKey, ',') + "," + CsvField(PrintableText(Error));
  const MicroMass& Mass = Values.Mass;
  Row += CsvTriple(DecimalText(Mass.Value), DecimalText(Mass.Uncertainty), Mass.Estimated);
  Row += "," + CsvField(Mass.Text);
  Row +=
      CsvTriple(DecimalText(InU(Mass.Value)), DecimalText(InU(Mass.Uncertainty)), Mass.Estimated);
  for (const QuantitySlot Slot : EnergySlots)
    Row += CsvTriple(EnergyText(Values.Quantities, Slot).value_or(""),
                     UncertaintyDisplayText(Values.Quantities, Slot).value_or(""),
                     Estimated(Values.Quantities, Slot));
  if (const auto& Change = Values.Change) {
    // The order here follows the header's: change_from, then the µu change, then the sigma change.
    // An absent sigma leaves its cell empty.
    Row += "," + std::string(Change->From->Evaluation) + "," + DecimalText(Change->MicroU) + "," +
           (Change->Sigmas ? DecimalText(*Change->Sigmas) : "");
  } else {
    Row += ",,,";
  }
  // The trailing comma leaves the error column empty for a given edition.
  return Row + ",";
}

// An edition's error: the part of the result's that names it.
std::string ErrorOf(const EditionValues& Values) {
  // An edition with no problem gives an empty error, which CsvRowOf writes as an empty final
  // field.
  return Values.Problem ? ProblemText(*Values.Problem) : "";
}

// ---- json ----

std::string JsonValue(const std::optional<std::string>& Value,
                      const std::optional<std::string>& Uncertainty, bool Estimate) {
  // Values are written unquoted as JSON numbers, and none becomes null.
  return "{\"value\": " + Value.value_or("null") +
         ", \"uncertainty\": " + Uncertainty.value_or("null") +
         ", \"estimated\": " + (Estimate ? "true" : "false") + "}";
}

std::string Member(std::string_view Key, const std::string& Value) {
  return ", \"" + std::string(Key) + "\": " + Value;
}

std::string JsonEdition(const EditionValues& Values) {
  std::string Object = "{\"edition\": " + JsonString(Values.Of->Evaluation) +
                       ", \"year\": " + std::string(Values.Of->Year) +
                       ", \"found\": " + (Given(Values) ? "true" : "false");
  if (!Given(Values)) {
    // An unread edition gets an error member only when it has a problem; an absent edition just
    // reports found false.
    if (Values.Problem) Object += Member("error", JsonString(ErrorOf(Values)));
    return Object + "}";
  }
  const MicroMass& Mass = Values.Mass;
  std::string InUnits =
      JsonValue(DecimalText(InU(Mass.Value)), DecimalText(InU(Mass.Uncertainty)), Mass.Estimated);
  // The text members go in just before the object's closing brace, so they become part of the
  // atomic mass object and not siblings of it.
  InUnits.insert(InUnits.size() - 1,
                 Member("text", JsonString(Mass.Text)) +
                     Member("uncertainty_text", JsonString(Mass.UncertaintyText)));
  Object += Member(QuantityNames[AtomicMass], InUnits);
  Object += Member(
      MicroUKey, JsonValue(DecimalText(Mass.Value), DecimalText(Mass.Uncertainty), Mass.Estimated));
  for (const QuantitySlot Slot : EnergySlots)
    Object += Member(QuantityNames[Slot], JsonValue(EnergyText(Values.Quantities, Slot),
                                                    UncertaintyDisplayText(Values.Quantities, Slot),
                                                    Estimated(Values.Quantities, Slot)));
  const auto& Change = Values.Change;
  // The three change members are always present; each is null when there is no change, and the
  // sigma is null when the change has no sigma.
  Object += Member(ChangeFromKey, Change ? JsonString(Change->From->Evaluation) : "null");
  Object += Member(ChangeMicroUKey, Change ? DecimalText(Change->MicroU) : "null");
  Object +=
      Member(ChangeSigmaKey, Change && Change->Sigmas ? DecimalText(*Change->Sigmas) : "null");
  return Object + "}";
}

std::string JsonObject(const EditionsResult& Result) {
  std::string Object = "{\"query\": " + JsonString(Result.Query) +
                       Member("found", Result.What == Answer::Kind::Found ? "true" : "false");
  // A query that names no nuclide has no Z, A or editions, only the reason.
  if (Result.What == Answer::Kind::NoNuclide)
    return Object + Member("error", JsonString(Result.Reason)) + "}";
  Object += Member("Z", std::to_string(Result.Z)) + Member("A", std::to_string(Result.A)) +
            Member("symbol", JsonString(Result.Symbol)) + ", \"editions\": [";
  for (std::size_t I = 0; I < Result.Editions.size(); ++I)
    Object += (I > 0 ? ", " : "") + JsonEdition(Result.Editions[I]);
  Object += "]";
  // The result-level error is added only when it is non-empty, after the editions array.
  if (!Result.Error.empty()) Object += Member("error", JsonString(Result.Error));
  return Object + "}";
}

}  // namespace

void EditionsReportWriter::Begin() {
  Frame_.Begin(CsvHeader());
}

void EditionsReportWriter::Write(const EditionsResult& Result) {
  switch (Format_) {
    case OutputFormat::Json:
      return Frame_.Put(JsonObject(Result));
    case OutputFormat::Csv:
      if (Result.What == Answer::Kind::NoNuclide) {
        // The query and found; every column after them empty but the error.
        return Frame_.Put(CsvField(PrintableText(Result.Query)) + ",0" +
                          std::string(CsvColumnCount() - 2, ',') +
                          CsvField(PrintableText(Result.Reason)));
      }
      for (const EditionValues& Values : Result.Editions)
        Frame_.Put(CsvRowOf(Result, Values, ErrorOf(Values)));
      return;
    case OutputFormat::Text:
      if (Result.What != Answer::Kind::Found) return;  // the caller's report says why
      // The frame is told that a new block begins, and then the table is written straight to Out_.
      Frame_.NextBlock();
      WriteTextBlock(Out_, Result);
      // The flag only ever turns on, so one estimated mass, mass excess or B/A in any edition of
      // any result is enough for the notes at End.
      for (const EditionValues& Values : Result.Editions)
        AnyEstimate_ =
            AnyEstimate_ ||
            (Given(Values) && (Values.Mass.Estimated || Estimated(Values.Quantities, MassExcess) ||
                               Estimated(Values.Quantities, BindingPerNucleon)));
  }
}

void EditionsReportWriter::End() {
  // Notes are written only in text form, and before the frame closes.
  if (Format_ == OutputFormat::Text) WriteSheetNotes(Out_, "", AnyEstimate_);
  Frame_.End();
}

}  // namespace velkora
