// SPDX-License-Identifier: MIT
#include "lookup/Report.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "lookup/NubaseReport.h"
#include "lookup/Query.h"
#include "numeric/NumericText.h"
#include "numeric/TableNumber.h"
#include "sheet/NuclideSheet.h"
#include "sheet/SheetText.h"

namespace velkora {
namespace {

struct QuantityName {
  QuantitySlot Slot;
  std::string_view Key;  // JSON and CSV
};

constexpr std::array<QuantityName, QuantitySlotCount> Quantities{{
    {MassExcess, QuantityNames[MassExcess]},
    {BindingPerNucleon, QuantityNames[BindingPerNucleon]},
    {BindingTotal, QuantityNames[BindingTotal]},
    {BetaDecay, QuantityNames[BetaDecay]},
    {AtomicMass, QuantityNames[AtomicMass]},
}};

// One of the five quantities or the twelve energies, by its JSON and CSV name, as the sheet
// shows it; none: a value the state has not (JSON null).
struct ValueMember {
  std::string_view Key;
  const SheetValue* Value;
};

// The value's text, none where the table gives none or marks it not calculable.
std::optional<std::string> ValueText(const SheetValue& Value) {
  if (Value.Text.empty() || Value.NotCalculable) return std::nullopt;
  return Value.Text;
}

std::optional<std::string> UncertaintyText(const SheetValue& Value) {
  if (Value.Uncertainty.empty()) return std::nullopt;
  return Value.Uncertainty;
}

bool Found(const LookupResult& Result) {
  return Result.What == Answer::Kind::Found;
}

// The mass and reaction tables describe ground states only.
bool GroundState(const LookupResult& Result) {
  return Result.State.empty();
}

NuclideSheet SheetOf(const LookupResult& Result) {
  SheetSources Sources;
  Sources.Key = {Result.Z, Result.A};
  Sources.Letter = Result.State;
  if (GroundState(Result)) Sources.Masses = &Result.Quantities;
  Sources.Energies = Result.Energies;
  Sources.Nubase = Result.Nubase;
  Sources.OtherStates = Result.OtherStates;
  NuclideSheet Sheet = MakeSheet(Sources);
  Sheet.Symbol = Result.Quantities.Symbol;
  return Sheet;
}

// Of a ground state, what the mass and reaction tables give; of another state, NUBASE's mass
// excess alone.
std::vector<ValueMember> ValueMembers(const NuclideSheet& Sheet) {
  const bool Ground = Sheet.Letter.empty();
  std::vector<ValueMember> Members;
  Members.reserve(std::size(Quantities) + ReactionSlotCount);
  for (const QuantityName& Name : Quantities)
    Members.push_back(
        {Name.Key, Ground || Name.Slot == MassExcess ? &Sheet.Values[Name.Slot] : nullptr});
  for (int Slot = 0; Slot < ReactionSlotCount; ++Slot)
    Members.push_back({ReactionEnergies[Slot].Name, Ground ? &Sheet.Energies[Slot] : nullptr});
  return Members;
}

// ---- csv ----

// What every row begins with; a query not found leaves the columns after them empty.
constexpr std::array<std::string_view, 4> CsvKeyColumns = {"query", "found", "Z", "A"};
constexpr std::string_view NotCalculableColumn = "not_calculable";
// Last, so that the columns before it stand where they always stood.
constexpr std::string_view MainDecayModeColumn = "main_decay_mode";
// The table's own symbol where it is not IUPAC's; empty where it is.
constexpr std::string_view TableSymbolColumn = "table_symbol";
// Why a query has no answer, or only a part of one: a script reading the rows sees it there.
constexpr std::string_view ErrorColumn = "error";

std::vector<std::string> CsvColumnNames() {
  std::vector<std::string> Names(CsvKeyColumns.begin(), CsvKeyColumns.end());
  Names.emplace_back("symbol");
  const auto AddValue = [&Names](std::string_view Key) {
    for (const std::string_view Suffix : {"", "_unc", "_est"})
      Names.push_back(std::string(Key) + std::string(Suffix));
  };
  for (const QuantityName& Name : Quantities) AddValue(Name.Key);
  for (const ReactionEnergy& Energy : ReactionEnergies) AddValue(Energy.Name);
  for (const CsvColumn& Column : NubaseCsvColumns) Names.emplace_back(Column.Name);
  Names.emplace_back(NotCalculableColumn);
  Names.emplace_back(MainDecayModeColumn);
  for (const CsvColumn& Column : NubaseLastCsvColumns) Names.emplace_back(Column.Name);
  Names.emplace_back(TableSymbolColumn);
  Names.emplace_back(ErrorColumn);
  return Names;
}

std::string CsvHeader() {
  std::string Header;
  for (const std::string& Name : CsvColumnNames()) Header += (Header.empty() ? "" : ",") + Name;
  return Header;
}

// The names of the values the tables mark not calculable, blank between them.
std::string NotCalculableNames(const std::vector<ValueMember>& Members) {
  std::string Names;
  for (const ValueMember& Member : Members)
    if (Member.Value != nullptr && Member.Value->NotCalculable)
      Names += (Names.empty() ? "" : " ") + std::string(Member.Key);
  return Names;
}

std::string CsvFields(const SheetValue* Value) {
  if (Value == nullptr) return ",,,0";
  return "," + ValueText(*Value).value_or("") + "," + UncertaintyText(*Value).value_or("") +
         (Value->Estimated ? ",1" : ",0");
}

// The error of a query named no nuclide is its reason.
std::string_view ErrorOf(const LookupResult& Result) {
  return Result.What == Answer::Kind::NoNuclide ? Result.Reason : Result.Error;
}

std::string CsvRow(const LookupResult& Result) {
  std::string Row = CsvField(PrintableText(Result.Query)) + (Found(Result) ? ",1" : ",0");
  if (Result.What == Answer::Kind::NoNuclide) {
    Row += ",,";
  } else {
    Row += "," + std::to_string(Result.Z) + "," + std::to_string(Result.A);
  }
  const std::string Error = "," + CsvField(PrintableText(ErrorOf(Result)));
  if (!Found(Result))
    return Row + std::string(CsvColumnNames().size() - CsvKeyColumns.size() - 1, ',') + Error;
  Row += "," + CsvField(Result.Quantities.Symbol);
  const NuclideSheet Sheet = SheetOf(Result);
  const std::vector<ValueMember> Members = ValueMembers(Sheet);
  for (const ValueMember& Member : Members) Row += CsvFields(Member.Value);
  return Row + NubaseCsvFields(Result.Nubase, Result.State) + "," + NotCalculableNames(Members) +
         "," + CsvField(MainDecayMode(Result.Nubase)) + NubaseLastCsvFields(Result.Nubase) + "," +
         CsvField(Result.TableSymbol) + Error;
}

// ---- json ----

// A value the table marks not calculable says so; one no table gives does not. Appended in
// place: --all writes some fifty thousand of them.
void AppendJsonMember(std::string& Object, const ValueMember& Member) {
  Object.append(", \"").append(Member.Key).append("\": ");
  if (Member.Value == nullptr) {
    Object += "null";
    return;
  }
  const SheetValue& Value = *Member.Value;
  Object.append("{\"value\": ").append(ValueText(Value).value_or("null"));
  Object.append(", \"uncertainty\": ").append(UncertaintyText(Value).value_or("null"));
  Object.append(", \"estimated\": ").append(Value.Estimated ? "true" : "false");
  Object.append(Value.NotCalculable ? ", \"not_calculable\": true}" : "}");
}

std::string JsonObject(const LookupResult& Result) {
  std::string Object = "{\"query\": " + JsonString(Result.Query) +
                       ", \"found\": " + (Found(Result) ? "true" : "false");
  if (Result.What == Answer::Kind::NoNuclide)
    return Object + ", \"error\": " + JsonString(Result.Reason) + "}";
  Object += ", \"Z\": " + std::to_string(Result.Z) + ", \"A\": " + std::to_string(Result.A);
  const std::string Error = Result.Error.empty() ? "" : ", \"error\": " + JsonString(Result.Error);
  if (!Found(Result)) {
    if (!GroundState(Result)) Object += ", \"state\": " + JsonString(Result.State);
    return Object + Error + "}";
  }
  Object += ", \"symbol\": " + JsonString(Result.Quantities.Symbol);
  if (!Result.TableSymbol.empty())
    Object += ", \"table_symbol\": " + JsonString(Result.TableSymbol);
  // The members point into the sheet: it must outlive them.
  const NuclideSheet Sheet = SheetOf(Result);
  for (const ValueMember& Member : ValueMembers(Sheet)) AppendJsonMember(Object, Member);
  Object += NubaseJsonMembers(Result.Nubase, Result.State);
  if (GroundState(Result)) Object += StatesJsonMember(Result.OtherStates);
  return Object + Error + "}";
}

void WriteAll(std::ostream& Out, OutputFormat Format, const std::vector<LookupResult>& Results,
              bool Colour = false) {
  ReportWriter Writer(Out, Format, Colour);
  Writer.Begin();
  for (const LookupResult& Result : Results) Writer.Write(Result);
  Writer.End();
}

// The sheet's block, its heading noting the table's own symbol where it is not IUPAC's:
// "294Og (Z = 118, A = 294; the table writes Ei)".
void WriteSheetBlock(std::ostream& Out, const NuclideSheet& Sheet, std::string_view TableSymbol,
                     bool Colour) {
  if (TableSymbol.empty()) return WriteSheetText(Out, Sheet, Colour);
  std::ostringstream Block;
  WriteSheetText(Block, Sheet, Colour);
  std::string Text = std::move(Block).str();
  const std::size_t HeadingEnd = Text.find(")\n");
  if (HeadingEnd != std::string::npos)
    Text.insert(HeadingEnd, "; the table writes " + std::string(TableSymbol));
  Out << Text;
}

}  // namespace

void ReportWriter::WriteText(const LookupResult& Result) {
  const NuclideSheet Sheet = SheetOf(Result);
  WriteSheetBlock(Out_, Sheet, Result.TableSymbol, Colour_);
  AnyEstimate_ = AnyEstimate_ || Sheet.AnyEstimate();
  AddOrderMarks(Sheet, OrderMarksShown_);
}

void OutputFrame::Begin(const std::string& CsvHeader) {
  if (Format_ == OutputFormat::Csv) Out_ << CsvHeader << CsvLineEnd;
  if (Format_ == OutputFormat::Json) Out_ << '[';
}

void OutputFrame::NextBlock() {
  if (Written_++ > 0) Out_ << '\n';
}

void OutputFrame::Put(const std::string& Record) {
  if (Format_ == OutputFormat::Json) Out_ << (Written_ == 0 ? "\n  " : ",\n  ");
  Out_ << Record;
  if (Format_ == OutputFormat::Csv) Out_ << CsvLineEnd;
  ++Written_;
}

void OutputFrame::End() {
  if (Format_ == OutputFormat::Json) Out_ << (Written_ == 0 ? "]\n" : "\n]\n");
}

void ReportWriter::Begin() {
  Frame_.Begin(CsvHeader());
}

void ReportWriter::Write(const LookupResult& Result) {
  if (Format_ != OutputFormat::Text)
    return Frame_.Put(Format_ == OutputFormat::Csv ? CsvRow(Result) : JsonObject(Result));
  if (!Found(Result)) return;  // the caller's report says why
  Frame_.NextBlock();
  WriteText(Result);
}

void ReportWriter::End() {
  if (Format_ == OutputFormat::Text) WriteSheetNotes(Out_, OrderMarksShown_, AnyEstimate_);
  Frame_.End();
}

void WriteText(std::ostream& Out, const std::vector<LookupResult>& Results, bool Colour) {
  WriteAll(Out, OutputFormat::Text, Results, Colour);
}

void WriteCsv(std::ostream& Out, const std::vector<LookupResult>& Results) {
  WriteAll(Out, OutputFormat::Csv, Results);
}

void WriteJson(std::ostream& Out, const std::vector<LookupResult>& Results) {
  WriteAll(Out, OutputFormat::Json, Results);
}

std::string JsonString(std::string_view Text) {
  return nlohmann::json(std::string(Text))
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string CsvField(std::string_view Text) {
  if (Text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(Text);
  std::string Field = "\"";
  for (const char C : Text) {
    if (C == '"') Field += '"';
    Field += C;
  }
  return Field + '"';
}

}  // namespace velkora
