// SPDX-License-Identifier: MIT
#include "lookup/Report.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>

#include "lookup/NubaseReport.h"
#include "lookup/Query.h"
#include "numeric/NumericText.h"
#include "numeric/TableNumber.h"
#include "sheet/NuclideSheet.h"

namespace velkora {
namespace {

struct QuantityName {
  QuantitySlot Slot;
  std::string_view Key;    // JSON and CSV
  std::string_view Label;  // text
};

constexpr std::array<QuantityName, QuantitySlotCount> Quantities{{
    {MassExcess, "mass_excess", "Mass excess"},
    {BindingPerNucleon, "binding_energy_per_nucleon", "Binding energy per nucleon"},
    {BindingTotal, "binding_energy", "Binding energy"},
    {BetaDecay, "beta_decay_energy", "Beta-decay energy"},
    {AtomicMass, "atomic_mass", "Atomic mass"},
}};

constexpr const QuantityName& MassExcessName = Quantities[MassExcess];

constexpr std::array<std::string_view, PropertySlotCount> PropertyLabels = {
    "Half-life", "Spin and parity", "Decay modes", "Abundance", "Excitation energy", "Ordering"};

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

// ---- text ----

constexpr std::string_view RedStart = "\x1b[31m";
constexpr std::string_view ColourEnd = "\x1b[0m";
constexpr std::string_view EstimateMark = "#";
constexpr std::string_view PlusMinus = "\xC2\xB1 ";  // "± "

// Numbers line up on their full stop. A text that is not a number ("Not Calculable") has no
// uncertainty or unit after it, so it starts the column and takes no part in its width.
class DecimalColumn {
 public:
  void Fit(std::string_view Text) {
    if (!IsNumber(Text)) return;
    const std::size_t Point = PointOf(Text);
    Before_ = std::max(Before_, Point);
    After_ = std::max(After_, Text.size() - Point);
  }
  std::size_t Width() const { return Before_ + After_; }

  std::string Place(std::string_view Text, bool Red) const {
    const bool Number = IsNumber(Text);
    const std::size_t Point = Number ? PointOf(Text) : 0;
    std::string Cell(Number ? Before_ - Point : 0, ' ');
    if (Red) Cell += RedStart;
    Cell += Text;
    if (Red) Cell += ColourEnd;
    if (Number) Cell.append(After_ - (Text.size() - Point), ' ');
    return Cell;
  }

 private:
  static bool IsNumber(std::string_view Text) {
    return !Text.empty() && (Text[0] == '-' || (Text[0] >= '0' && Text[0] <= '9'));
  }
  static std::size_t PointOf(std::string_view Text) {
    return std::min(Text.find_first_of(".E#"), Text.size());
  }

  std::size_t Before_ = 0, After_ = 0;
};

// Characters, not bytes: the energies' labels hold Greek letters and superscripts.
std::size_t CharacterCount(std::string_view Utf8) {
  return static_cast<std::size_t>(std::ranges::count_if(
      Utf8, [](char C) { return (static_cast<unsigned char>(C) & 0xC0) != 0x80; }));
}

std::string Marked(std::string Text, bool Estimated) {
  if (Estimated) Text += EstimateMark;
  return Text;
}

// One line of a block, its texts as shown.
struct TextRow {
  std::string_view Label;
  std::string Value;                       // marked, or "Not Calculable"
  std::optional<std::string> Uncertainty;  // marked
  std::string_view Unit;                   // none for a value not calculable
  bool Estimated = false;
};

TextRow RowOf(std::string_view Label, const SheetValue& Value) {
  TextRow Row;
  Row.Label = Label;
  Row.Value = Marked(Value.Text, Value.Estimated);
  if (const auto Uncertainty = UncertaintyText(Value))
    Row.Uncertainty = Marked(*Uncertainty, Value.Estimated);
  Row.Unit = Value.Unit;
  Row.Estimated = Value.Estimated;
  return Row;
}

void WriteRows(std::ostream& Out, const std::vector<TextRow>& Rows, bool Colour) {
  DecimalColumn Values, Uncertainties;
  std::size_t LabelWidth = 0;
  for (const TextRow& Row : Rows) {
    Values.Fit(Row.Value);
    if (Row.Uncertainty) Uncertainties.Fit(*Row.Uncertainty);
    LabelWidth = std::max(LabelWidth, CharacterCount(Row.Label));
  }
  for (const TextRow& Row : Rows) {
    const bool Red = Colour && Row.Estimated;
    std::string Line = "  " + std::string(Row.Label);
    Line.append(LabelWidth - CharacterCount(Row.Label) + 2, ' ');
    Line += Values.Place(Row.Value, Red);
    if (Row.Uncertainty)
      Line += "  " + std::string(PlusMinus) + Uncertainties.Place(*Row.Uncertainty, Red);
    else if (Uncertainties.Width() > 0)
      Line.append(4 + Uncertainties.Width(), ' ');
    if (!Row.Unit.empty()) Line += "  " + std::string(Row.Unit);
    Line.erase(Line.find_last_not_of(' ') + 1);
    Out << Line << '\n';
  }
}

// The energies the tables give, Not Calculable ones included; none for the others.
std::vector<TextRow> EnergyRows(const NuclideSheet& Sheet) {
  std::vector<TextRow> Rows;
  for (int Slot = 0; Slot < ReactionSlotCount; ++Slot)
    if (!Sheet.Energies[Slot].Text.empty())
      Rows.push_back(RowOf(ReactionEnergies[Slot].Label, Sheet.Energies[Slot]));
  return Rows;
}

// A NUBASE text as shown: "#" after an estimate, unless the text carries the mark already (a
// spin from systematics, "3/2-#").
std::string ShownCell(const SheetValue& Shown, bool Colour) {
  std::string Text = Shown.Text;
  if (Shown.Estimated && Text.find(EstimateMark) == std::string::npos) Text += EstimateMark;
  if (!Colour || !Shown.Estimated) return Text;
  return std::string(RedStart) + Text + std::string(ColourEnd);
}

std::size_t ShownWidth(const SheetValue& Shown) {
  return CharacterCount(ShownCell(Shown, false));
}

// NUBASE's properties of the state that it gives, under their labels.
void WriteProperties(std::ostream& Out, const NuclideSheet& Sheet, bool Colour) {
  std::size_t LabelWidth = 0;
  for (int Slot = 0; Slot < PropertySlotCount; ++Slot)
    if (!Sheet.Properties[Slot].Text.empty())
      LabelWidth = std::max(LabelWidth, CharacterCount(PropertyLabels[Slot]));
  for (int Slot = 0; Slot < PropertySlotCount; ++Slot) {
    if (Sheet.Properties[Slot].Text.empty()) continue;
    const std::string_view Label = PropertyLabels[Slot];
    Out << "  " << Label << std::string(LabelWidth - CharacterCount(Label) + 2, ' ')
        << ShownCell(Sheet.Properties[Slot], Colour) << '\n';
  }
}

// The other states as the window lists them: a line of captions, then one line per state, the
// columns two blanks apart; a state is named as typed ("178mTa *").
void WriteStates(std::ostream& Out, const std::vector<SheetState>& States, bool Colour) {
  std::vector<StateCells> Rows(1);
  for (std::size_t Column = 0; Column < StateColumnCount; ++Column)
    Rows[0][Column].Text = StateColumnCaptions[Column];
  for (const SheetState& State : States) {
    Rows.push_back(State.Cells);
    Rows.back()[StateNameColumn] = SheetValue{};
    Rows.back()[StateNameColumn].Text = State.PlainName;
  }
  std::array<std::size_t, StateColumnCount> Widths{};
  for (const auto& Row : Rows)
    for (std::size_t Column = 0; Column < StateColumnCount; ++Column)
      Widths[Column] = std::max(Widths[Column], ShownWidth(Row[Column]));
  for (const auto& Row : Rows) {
    std::string Line = "  " + ShownCell(Row[0], Colour);
    for (std::size_t Column = 1; Column < StateColumnCount; ++Column) {
      Line.append(2 + Widths[Column - 1] - ShownWidth(Row[Column - 1]), ' ');
      Line += ShownCell(Row[Column], Colour);
    }
    Line.erase(Line.find_last_not_of(' ') + 1);
    Out << Line << '\n';
  }
}

// The rows above NUBASE's properties: of a ground state, the five values and the energies; of
// another state, NUBASE's mass excess where it gives one. False when there are none.
bool WriteMasses(std::ostream& Out, const NuclideSheet& Sheet, bool Colour) {
  if (!Sheet.Letter.empty()) {
    const SheetValue& Mass = Sheet.Values[MassExcess];
    if (Mass.Text.empty()) return false;
    WriteRows(Out, {RowOf(MassExcessName.Label, Mass)}, Colour);
    return true;
  }
  std::vector<TextRow> Rows;
  for (const QuantityName& Name : Quantities)
    Rows.push_back(RowOf(Name.Label, Sheet.Values[Name.Slot]));
  WriteRows(Out, Rows, Colour);
  const std::vector<TextRow> Energies = EnergyRows(Sheet);
  if (!Energies.empty()) {
    Out << '\n';
    WriteRows(Out, Energies, Colour);
  }
  return true;
}

void WriteBlock(std::ostream& Out, const LookupResult& Result, const NuclideSheet& Sheet,
                bool Colour) {
  Out << Result.A << Result.State << Result.Quantities.Symbol << " (Z = " << Result.Z
      << ", A = " << Result.A << ")\n";
  const bool Masses = WriteMasses(Out, Sheet, Colour);
  const bool Properties = std::ranges::any_of(
      Sheet.Properties, [](const SheetValue& Property) { return !Property.Text.empty(); });
  if (Properties && Masses) Out << '\n';
  WriteProperties(Out, Sheet, Colour);
  if (Sheet.OtherStates.empty()) return;
  Out << '\n';
  WriteStates(Out, Sheet.OtherStates, Colour);
}

// ---- csv ----

constexpr std::string_view CsvEnd = "\r\n";
// What every row begins with; a query not found leaves the columns after them empty.
constexpr std::array<std::string_view, 4> CsvKeyColumns = {"query", "found", "Z", "A"};
constexpr std::string_view NotCalculableColumn = "not_calculable";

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

std::string CsvRow(const LookupResult& Result) {
  std::string Row = CsvField(PrintableText(Result.Query)) + (Found(Result) ? ",1" : ",0");
  if (Result.What == Answer::Kind::NoNuclide) {
    Row += ",,";
  } else {
    Row += "," + std::to_string(Result.Z) + "," + std::to_string(Result.A);
  }
  if (!Found(Result)) return Row + std::string(CsvColumnNames().size() - CsvKeyColumns.size(), ',');
  Row += "," + CsvField(Result.Quantities.Symbol);
  const NuclideSheet Sheet = SheetOf(Result);
  const std::vector<ValueMember> Members = ValueMembers(Sheet);
  for (const ValueMember& Member : Members) Row += CsvFields(Member.Value);
  return Row + NubaseCsvFields(Result.Nubase, Result.State) + "," + NotCalculableNames(Members);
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
  if (!Found(Result)) {
    if (!GroundState(Result)) Object += ", \"state\": " + JsonString(Result.State);
    return Object + "}";
  }
  Object += ", \"symbol\": " + JsonString(Result.Quantities.Symbol);
  for (const ValueMember& Member : ValueMembers(SheetOf(Result))) AppendJsonMember(Object, Member);
  Object += NubaseJsonMembers(Result.Nubase, Result.State);
  if (GroundState(Result)) Object += StatesJsonMember(Result.OtherStates);
  return Object + "}";
}

// Adds to Marks, once each, the order marks that the result's list of other states shows.
void AddListedOrderMarks(const LookupResult& Result, std::string& Marks) {
  for (const NubaseState* State : Result.OtherStates)
    for (const char Mark : OrderMarks(*State))
      if (Marks.find(Mark) == std::string::npos) Marks += Mark;
}

void WriteAll(std::ostream& Out, OutputFormat Format, const std::vector<LookupResult>& Results,
              bool Colour = false) {
  ReportWriter Writer(Out, Format, Colour);
  Writer.Begin();
  for (const LookupResult& Result : Results) Writer.Write(Result);
  Writer.End();
}

}  // namespace

void ReportWriter::WriteText(const LookupResult& Result) {
  const NuclideSheet Sheet = SheetOf(Result);
  WriteBlock(Out_, Result, Sheet, Colour_);
  AnyEstimate_ = AnyEstimate_ || Sheet.AnyEstimate();
  AddListedOrderMarks(Result, OrderMarksShown_);
}

void ReportWriter::Begin() {
  if (Format_ == OutputFormat::Csv) Out_ << CsvHeader() << CsvEnd;
  if (Format_ == OutputFormat::Json) Out_ << '[';
}

void ReportWriter::Write(const LookupResult& Result) {
  switch (Format_) {
    case OutputFormat::Text:
      if (!Found(Result)) return;  // the caller's report says why
      if (Written_ > 0) Out_ << '\n';
      WriteText(Result);
      break;
    case OutputFormat::Csv:
      Out_ << CsvRow(Result) << CsvEnd;
      break;
    case OutputFormat::Json:
      Out_ << (Written_ == 0 ? "\n  " : ",\n  ") << JsonObject(Result);
      break;
  }
  ++Written_;
}

void ReportWriter::End() {
  if (Format_ == OutputFormat::Text) {
    // Under the blocks, what their marks mean.
    std::vector<std::string> Notes = OrderMarkNotes(OrderMarksShown_);
    if (AnyEstimate_)
      Notes.push_back(std::string(EstimateMark) + " estimated (not experimental) value");
    if (!Notes.empty()) Out_ << '\n';
    for (const std::string& Note : Notes) Out_ << Note << '\n';
  }
  if (Format_ == OutputFormat::Json) Out_ << (Written_ == 0 ? "]\n" : "\n]\n");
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
