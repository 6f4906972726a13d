// SPDX-License-Identifier: MIT
#include "lookup/Report.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>

#include "lookup/Query.h"
#include "numeric/NumericText.h"
#include "numeric/TableNumber.h"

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

// The window's texts of one quantity; no value text when it is not calculable.
struct QuantityTexts {
  std::optional<std::string> Value;
  std::optional<std::string> Uncertainty;
  bool Estimated = false;
};

QuantityTexts TextsOf(const NuclideQuantities& Q, QuantitySlot Slot) {
  QuantityTexts Texts;
  if (Q.Status[Slot] != QuantityStatus::NotCalculable) Texts.Value = QuantityDisplayText(Q, Slot);
  Texts.Uncertainty = UncertaintyDisplayText(Q, Slot);
  Texts.Estimated = Q.Status[Slot] == QuantityStatus::Estimated;
  return Texts;
}

// As the window's energy panel shows it: none when no table gives the energy.
QuantityTexts TextsOf(const std::optional<MeasuredValue>& Energy) {
  QuantityTexts Texts;
  if (!Energy || Energy->Status == QuantityStatus::NotCalculable) return Texts;
  Texts.Value = QuantityText(Energy->Value);
  if (Energy->Uncertainty) Texts.Uncertainty = QuantityText(*Energy->Uncertainty);
  Texts.Estimated = Energy->Status == QuantityStatus::Estimated;
  return Texts;
}

bool Found(const LookupResult& Result) {
  return Result.What == Answer::Kind::Found;
}

// ---- text ----

constexpr std::string_view RedStart = "\x1b[31m";
constexpr std::string_view ColourEnd = "\x1b[0m";
constexpr std::string_view EstimateMark = "#";
constexpr std::string_view PlusMinus = "\xC2\xB1 ";  // "± "
constexpr std::string_view NotCalculableText = "Not Calculable";
constexpr std::string_view EnergyUnit = "MeV";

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

TextRow RowOf(std::string_view Label, const QuantityTexts& T, std::string_view Unit) {
  TextRow Row;
  Row.Label = Label;
  Row.Value = Marked(T.Value.value_or(std::string(NotCalculableText)), T.Estimated);
  if (T.Uncertainty) Row.Uncertainty = Marked(*T.Uncertainty, T.Estimated);
  if (T.Value) Row.Unit = Unit;
  Row.Estimated = T.Estimated;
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
std::vector<TextRow> EnergyRows(const ReactionEnergyValues& Energies) {
  std::vector<TextRow> Rows;
  for (int Slot = 0; Slot < ReactionSlotCount; ++Slot)
    if (Energies[Slot])
      Rows.push_back(RowOf(ReactionEnergies[Slot].Label, TextsOf(Energies[Slot]), EnergyUnit));
  return Rows;
}

void WriteBlock(std::ostream& Out, const LookupResult& Result, bool Colour) {
  const NuclideQuantities& Q = Result.Quantities;
  std::vector<TextRow> Rows;
  for (const QuantityName& Name : Quantities)
    Rows.push_back(RowOf(Name.Label, TextsOf(Q, Name.Slot), QuantityUnit(Name.Slot)));
  Out << NuclideName(Result.A, Q.Symbol) << " (Z = " << Result.Z << ", A = " << Result.A << ")\n";
  WriteRows(Out, Rows, Colour);
  const std::vector<TextRow> Energies = EnergyRows(Result.Energies);
  if (Energies.empty()) return;
  Out << '\n';
  WriteRows(Out, Energies, Colour);
}

// ---- csv ----

constexpr std::string_view CsvEnd = "\r\n";
constexpr std::size_t CsvValueColumns = 3 * (QuantitySlotCount + ReactionSlotCount);

std::string CsvColumns(std::string_view Key) {
  const std::string Name(Key);
  return "," + Name + "," + Name + "_unc," + Name + "_est";
}

std::string CsvHeader() {
  std::string Header = "query,found,Z,A,symbol";
  for (const QuantityName& Name : Quantities) Header += CsvColumns(Name.Key);
  for (const ReactionEnergy& Energy : ReactionEnergies) Header += CsvColumns(Energy.Name);
  return Header;
}

std::string CsvFields(const QuantityTexts& T) {
  return "," + T.Value.value_or("") + "," + T.Uncertainty.value_or("") +
         (T.Estimated ? ",1" : ",0");
}

std::string CsvRow(const LookupResult& Result) {
  std::string Row = CsvField(PrintableText(Result.Query)) + (Found(Result) ? ",1" : ",0");
  if (Result.What == Answer::Kind::NoNuclide) {
    Row += ",,";
  } else {
    Row += "," + std::to_string(Result.Z) + "," + std::to_string(Result.A);
  }
  if (!Found(Result)) return Row + std::string(1 + CsvValueColumns, ',');
  Row += "," + CsvField(Result.Quantities.Symbol);
  for (const QuantityName& Name : Quantities)
    Row += CsvFields(TextsOf(Result.Quantities, Name.Slot));
  for (const auto& Energy : Result.Energies) Row += CsvFields(TextsOf(Energy));
  return Row;
}

// ---- json ----

std::string JsonNumber(const std::optional<std::string>& Text) {
  return Text.value_or("null");
}

std::string JsonMember(std::string_view Key, const QuantityTexts& T) {
  return ", \"" + std::string(Key) + "\": {\"value\": " + JsonNumber(T.Value) +
         ", \"uncertainty\": " + JsonNumber(T.Uncertainty) +
         ", \"estimated\": " + (T.Estimated ? "true" : "false") + "}";
}

std::string JsonObject(const LookupResult& Result) {
  std::string Object = "{\"query\": " + JsonString(Result.Query) +
                       ", \"found\": " + (Found(Result) ? "true" : "false");
  if (Result.What == Answer::Kind::NoNuclide)
    return Object + ", \"error\": " + JsonString(Result.Reason) + "}";
  Object += ", \"Z\": " + std::to_string(Result.Z) + ", \"A\": " + std::to_string(Result.A);
  if (!Found(Result)) return Object + "}";
  Object += ", \"symbol\": " + JsonString(Result.Quantities.Symbol);
  for (const QuantityName& Name : Quantities)
    Object += JsonMember(Name.Key, TextsOf(Result.Quantities, Name.Slot));
  for (int Slot = 0; Slot < ReactionSlotCount; ++Slot)
    Object += JsonMember(ReactionEnergies[Slot].Name, TextsOf(Result.Energies[Slot]));
  return Object + "}";
}

bool AnyEstimated(const LookupResult& Result) {
  const auto IsEstimate = [](QuantityStatus Status) { return Status == QuantityStatus::Estimated; };
  return std::ranges::any_of(Result.Quantities.Status, IsEstimate) ||
         std::ranges::any_of(Result.Energies, [&](const std::optional<MeasuredValue>& Energy) {
           return Energy && IsEstimate(Energy->Status);
         });
}

void WriteAll(std::ostream& Out, OutputFormat Format, const std::vector<LookupResult>& Results,
              bool Colour = false) {
  ReportWriter Writer(Out, Format, Colour);
  Writer.Begin();
  for (const LookupResult& Result : Results) Writer.Write(Result);
  Writer.End();
}

}  // namespace

void ReportWriter::Begin() {
  if (Format_ == OutputFormat::Csv) Out_ << CsvHeader() << CsvEnd;
  if (Format_ == OutputFormat::Json) Out_ << '[';
}

void ReportWriter::Write(const LookupResult& Result) {
  switch (Format_) {
    case OutputFormat::Text:
      if (!Found(Result)) return;  // the caller's report says why
      if (Written_ > 0) Out_ << '\n';
      WriteBlock(Out_, Result, Colour_);
      AnyEstimate_ = AnyEstimate_ || AnyEstimated(Result);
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
  if (Format_ == OutputFormat::Text && AnyEstimate_)
    Out_ << "\n" << EstimateMark << " estimated (not experimental) value\n";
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
