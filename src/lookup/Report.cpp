// SPDX-License-Identifier: MIT
#include "lookup/Report.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>

#include "lookup/Query.h"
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

bool Found(const LookupResult& Result) {
  return Result.What == Answer::Kind::Found;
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

std::string Marked(std::string Text, bool Estimated) {
  if (Estimated) Text += EstimateMark;
  return Text;
}

void WriteBlock(std::ostream& Out, const LookupResult& Result, bool Colour) {
  const NuclideQuantities& Q = Result.Quantities;
  std::array<QuantityTexts, QuantitySlotCount> Texts;
  DecimalColumn Values, Uncertainties;
  std::size_t LabelWidth = 0;
  for (const QuantityName& Name : Quantities) {
    QuantityTexts& T = Texts[Name.Slot];
    T = TextsOf(Q, Name.Slot);
    T.Value = Marked(T.Value.value_or(QuantityDisplayText(Q, Name.Slot)), T.Estimated);
    if (T.Uncertainty) T.Uncertainty = Marked(*T.Uncertainty, T.Estimated);
    Values.Fit(*T.Value);
    if (T.Uncertainty) Uncertainties.Fit(*T.Uncertainty);
    LabelWidth = std::max(LabelWidth, Name.Label.size());
  }

  Out << NuclideName(Result.A, Q.Symbol) << " (Z = " << Result.Z << ", A = " << Result.A << ")\n";
  for (const QuantityName& Name : Quantities) {
    const QuantityTexts& T = Texts[Name.Slot];
    const bool Red = Colour && T.Estimated;
    std::string Row = "  " + std::string(Name.Label);
    Row.append(LabelWidth - Name.Label.size() + 2, ' ');
    Row += Values.Place(*T.Value, Red);
    if (T.Uncertainty)
      Row += "  " + std::string(PlusMinus) + Uncertainties.Place(*T.Uncertainty, Red);
    else if (Uncertainties.Width() > 0)
      Row.append(4 + Uncertainties.Width(), ' ');
    if (Q.Status[Name.Slot] != QuantityStatus::NotCalculable)
      Row += "  " + std::string(QuantityUnit(Name.Slot));
    Row.erase(Row.find_last_not_of(' ') + 1);
    Out << Row << '\n';
  }
}

// ---- csv ----

constexpr std::string_view CsvEnd = "\r\n";

std::string CsvHeader() {
  std::string Header = "query,found,Z,A,symbol";
  for (const QuantityName& Name : Quantities) {
    const std::string Key(Name.Key);
    Header += "," + Key + "," + Key + "_unc," + Key + "_est";
  }
  return Header;
}

std::string CsvRow(const LookupResult& Result) {
  std::string Row = CsvField(PrintableText(Result.Query)) + (Found(Result) ? ",1" : ",0");
  if (Result.What == Answer::Kind::NoNuclide) {
    Row += ",,";
  } else {
    Row += "," + std::to_string(Result.Z) + "," + std::to_string(Result.A);
  }
  if (!Found(Result)) return Row + std::string(1 + 3 * QuantitySlotCount, ',');
  Row += "," + CsvField(Result.Quantities.Symbol);
  for (const QuantityName& Name : Quantities) {
    const QuantityTexts T = TextsOf(Result.Quantities, Name.Slot);
    Row +=
        "," + T.Value.value_or("") + "," + T.Uncertainty.value_or("") + (T.Estimated ? ",1" : ",0");
  }
  return Row;
}

// ---- json ----

std::string JsonNumber(const std::optional<std::string>& Text) {
  return Text.value_or("null");
}

std::string JsonObject(const LookupResult& Result) {
  std::string Object = "{\"query\": " + JsonString(Result.Query) +
                       ", \"found\": " + (Found(Result) ? "true" : "false");
  if (Result.What == Answer::Kind::NoNuclide)
    return Object + ", \"error\": " + JsonString(Result.Reason) + "}";
  Object += ", \"Z\": " + std::to_string(Result.Z) + ", \"A\": " + std::to_string(Result.A);
  if (!Found(Result)) return Object + "}";
  Object += ", \"symbol\": " + JsonString(Result.Quantities.Symbol);
  for (const QuantityName& Name : Quantities) {
    const QuantityTexts T = TextsOf(Result.Quantities, Name.Slot);
    Object += ", \"" + std::string(Name.Key) + "\": {\"value\": " + JsonNumber(T.Value) +
              ", \"uncertainty\": " + JsonNumber(T.Uncertainty) +
              ", \"estimated\": " + (T.Estimated ? "true" : "false") + "}";
  }
  return Object + "}";
}

bool AnyEstimated(const NuclideQuantities& Q) {
  return std::ranges::any_of(
      Q.Status, [](QuantityStatus Status) { return Status == QuantityStatus::Estimated; });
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
      AnyEstimate_ = AnyEstimate_ || AnyEstimated(Result.Quantities);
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
