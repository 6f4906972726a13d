// SPDX-License-Identifier: MIT
#include "sheet/SheetText.h"

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>
#include <vector>

#include "nubase/NubaseText.h"

namespace velkora {
namespace {

constexpr std::array<std::string_view, QuantitySlotCount> QuantityLabels = {
    "Mass excess", "Binding energy per nucleon", "Binding energy", "Beta-decay energy",
    "Atomic mass"};

constexpr std::array<std::string_view, PropertySlotCount> PropertyLabels = {
    "Half-life", "Spin and parity", "Decay modes", "Abundance", "Excitation energy", "Ordering"};

// An empty uncertainty becomes none, so RowOf leaves the row without a "±" column entry and
// WriteRows pads that space instead.
std::optional<std::string> UncertaintyText(const SheetValue& Value) {
  if (Value.Uncertainty.empty()) return std::nullopt;
  return Value.Uncertainty;
}

constexpr std::string_view RedStart = "\x1b[31m";
constexpr std::string_view ColourEnd = "\x1b[0m";
// Put after an estimated text. Marked always adds it, while ShownCell adds it only where the text
// lacks it already.
constexpr std::string_view EstimateMark = "#";
constexpr std::string_view PlusMinus = "\xC2\xB1 ";  // "± "

// Numbers line up on their full stop. A text that is not a number ("Not Calculable") has no
// uncertainty or unit after it, so it starts the column and takes no part in its width.
class DecimalColumn {
 public:
  // Before_ grows to the widest part before the point, and After_ to the widest part from the
  // point on. For example, "12.5" (2, 2) and "-3.125" (2, 4) give Before_ 2 and After_ 4, a width
  // of 6. Both are counted in bytes.
  void Fit(std::string_view Text) {
    if (!IsNumber(Text)) return;
    const std::size_t Point = PointOf(Text);
    Before_ = std::max(Before_, Point);
    After_ = std::max(After_, Text.size() - Point);
  }
  std::size_t Width() const { return Before_ + After_; }

  // With Before_ 2 and After_ 4, "5.1" gets one blank before it and two after it: " 5.1  ". The
  // colour codes go inside the padding, so they do not move the point. A text that is not a number
  // gets no padding.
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
  // A leading minus or digit is enough; "Not Calculable" fails this test and so is never aligned.
  static bool IsNumber(std::string_view Text) {
    return !Text.empty() && (Text[0] == '-' || (Text[0] >= '0' && Text[0] <= '9'));
  }
  // The point is the first '.', 'E' or '#', or the end of the text when there is none. So "1234"
  // aligns its end and "300#" aligns on its mark.
  static std::size_t PointOf(std::string_view Text) {
    return std::min(Text.find_first_of(".E#"), Text.size());
  }

  // Both start at zero, so a column with no numbers has width 0. WriteRows relies on this to leave
  // out the gap for uncertainties.
  std::size_t Before_ = 0, After_ = 0;
};

std::string Marked(std::string Text, bool Estimated) {
  if (Estimated) Text += EstimateMark;
  return Text;
}

// One line of a block, its texts as shown.
struct TextRow {
  std::string_view Label;
  std::string Value;                       // marked, or "Not Calculable"
  std::optional<std::string> Uncertainty;  // marked
  // Unit is a view of the SheetValue's own string, so a row must not outlive the sheet it was made
  // from.
  std::string_view Unit;                   // none for a value not calculable
  // Value already carries the mark, so this flag only decides the colour in WriteRows.
  bool Estimated = false;
};

// When the value is an estimate, both the value and its uncertainty get the mark. The "±" and the
// spacing are left to WriteRows.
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

// Two passes. The first finds the widest label, value and uncertainty over all the rows, so one
// block shares its columns. The second writes each line: two blanks, the label padded to the
// widest plus two, the value, then "  ± " and the uncertainty, then two blanks and the unit.
void WriteRows(std::ostream& Out, const std::vector<TextRow>& Rows, bool Colour) {
  DecimalColumn Values, Uncertainties;
  std::size_t LabelWidth = 0;
  for (const TextRow& Row : Rows) {
    Values.Fit(Row.Value);
    if (Row.Uncertainty) Uncertainties.Fit(*Row.Uncertainty);
    // Labels are counted in characters, because some hold letters of more than one byte.
    LabelWidth = std::max(LabelWidth, CharacterCount(Row.Label));
  }
  for (const TextRow& Row : Rows) {
    const bool Red = Colour && Row.Estimated;
    std::string Line = "  " + std::string(Row.Label);
    Line.append(LabelWidth - CharacterCount(Row.Label) + 2, ' ');
    Line += Values.Place(Row.Value, Red);
    // A row without an uncertainty gets blanks in its place, so the units of all the rows stay in
    // one column.
    if (Row.Uncertainty)
      Line += "  " + std::string(PlusMinus) + Uncertainties.Place(*Row.Uncertainty, Red);
    else if (Uncertainties.Width() > 0)
      Line.append(4 + Uncertainties.Width(), ' ');
    if (!Row.Unit.empty()) Line += "  " + std::string(Row.Unit);
    // Padding after a value that is not a number, or in a row with no unit, would otherwise trail
    // at the end of the line.
    Line.erase(Line.find_last_not_of(' ') + 1);
    Out << Line << '\n';
  }
}

// The energies the tables give, Not Calculable ones included; none for the others.
std::vector<TextRow> EnergyRows(const NuclideSheet& Sheet) {
  // An empty text marks a slot that the tables do not give. "Not Calculable" has text, so such a
  // slot is kept as a row.
  std::vector<TextRow> Rows;
  for (int Slot = 0; Slot < ReactionSlotCount; ++Slot)
    if (!Sheet.Energies[Slot].Text.empty())
      Rows.push_back(RowOf(ReactionEnergies[Slot].Label, Sheet.Energies[Slot]));
  return Rows;
}

// The width is measured without colour, so escape codes never count towards a column, while an
// added "#" does.
std::size_t ShownWidth(const SheetValue& Shown) {
  return CharacterCount(ShownCell(Shown, false));
}

// NUBASE's properties of the state that it gives, under their labels.
void WriteProperties(std::ostream& Out, const NuclideSheet& Sheet, bool Colour) {
  // Only properties NUBASE gives count towards the label width, so an absent long label does not
  // widen the others.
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
  constexpr std::size_t Columns = WrittenStateColumns.size();
  using Row = std::array<SheetValue, Columns>;
  // The captions are row 0, so the column widths below cover them as well as the states.
  std::vector<Row> Rows(1);  // the captions first
  for (std::size_t Column = 0; Column < Columns; ++Column)
    Rows[0][Column].Text = StateColumnCaptions[Column];
  for (const SheetState& State : States) {
    Row& Written = Rows.emplace_back();
    for (std::size_t Column = 0; Column < Columns; ++Column)
      Written[Column] = State.Cells[WrittenStateColumns[Column]];
    // The name cell is replaced by a plain value, so the name never carries an estimate mark or
    // colour from the state's own cell.
    Written[0] = SheetValue{};
    Written[0].Text = State.PlainName;
  }
  std::array<std::size_t, Columns> Widths{};
  for (const Row& Each : Rows)
    for (std::size_t Column = 0; Column < Columns; ++Column)
      Widths[Column] = std::max(Widths[Column], ShownWidth(Each[Column]));
  for (const Row& Each : Rows) {
    std::string Line = "  " + ShownCell(Each[0], Colour);
    for (std::size_t Column = 1; Column < Columns; ++Column) {
      // Padding follows from the previous cell's shown width, not its byte length. For example, a
      // width of 12 and "178mTa *" (8 characters) give 2 + 12 - 8 = 6 blanks.
      Line.append(2 + Widths[Column - 1] - ShownWidth(Each[Column - 1]), ' ');
      Line += ShownCell(Each[Column], Colour);
    }
    Line.erase(Line.find_last_not_of(' ') + 1);
    Out << Line << '\n';
  }
}

// Returns whether anything was written. A state with a Letter shows only NUBASE's mass excess, and
// writes nothing if that is absent. A ground state writes all five quantity rows whatever their
// text, then the reaction energies after a blank line when there are any.
bool WriteMasses(std::ostream& Out, const NuclideSheet& Sheet, bool Colour) {
  if (!Sheet.Letter.empty()) {
    const SheetValue& Mass = Sheet.Values[MassExcess];
    if (Mass.Text.empty()) return false;
    WriteRows(Out, {RowOf(QuantityLabels[MassExcess], Mass)}, Colour);
    return true;
  }
  std::vector<TextRow> Rows;
  for (int Slot = 0; Slot < QuantitySlotCount; ++Slot)
    Rows.push_back(RowOf(QuantityLabels[Slot], Sheet.Values[Slot]));
  WriteRows(Out, Rows, Colour);
  const std::vector<TextRow> Energies = EnergyRows(Sheet);
  if (!Energies.empty()) {
    Out << '\n';
    WriteRows(Out, Energies, Colour);
  }
  return true;
}

}  // namespace

// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). "β", for example, is two
// bytes and one character.
std::size_t CharacterCount(std::string_view Utf8) {
  return static_cast<std::size_t>(std::ranges::count_if(
      Utf8, [](char C) { return (static_cast<unsigned char>(C) & 0xC0) != 0x80; }));
}

std::string ShownCell(const SheetValue& Shown, bool Colour) {
  std::string Text = Shown.Text;
  // The mark is looked for anywhere in the text, so a spin such as "3/2-#" keeps its single mark.
  if (Shown.Estimated && Text.find(EstimateMark) == std::string::npos) Text += EstimateMark;
  if (!Colour || !Shown.Estimated) return Text;
  return std::string(RedStart) + Text + std::string(ColourEnd);
}

void WriteSheetText(std::ostream& Out, const NuclideSheet& Sheet, bool Colour) {
  // The name puts Letter between A and the symbol, as in "178mTa (Z = 73, A = 178)".
  Out << Sheet.Key.A << Sheet.Letter << Sheet.Symbol << " (Z = " << Sheet.Key.Z
      << ", A = " << Sheet.Key.A << ")\n";
  const bool Masses = WriteMasses(Out, Sheet, Colour);
  const bool Properties = std::ranges::any_of(
      Sheet.Properties, [](const SheetValue& Property) { return !Property.Text.empty(); });
  // The blank line goes only between two parts that were both written.
  if (Properties && Masses) Out << '\n';
  WriteProperties(Out, Sheet, Colour);
  if (Sheet.OtherStates.empty()) return;
  Out << '\n';
  WriteStates(Out, Sheet.OtherStates, Colour);
}

// Marks may already hold marks from earlier sheets, so a caller can gather marks across several
// blocks. A mark is added only the first time it is met.
void AddOrderMarks(const NuclideSheet& Sheet, std::string& Marks) {
  for (const SheetState& State : Sheet.OtherStates)
    for (const char Mark : State.Marks)
      if (Marks.find(Mark) == std::string::npos) Marks += Mark;
}

// The notes follow the order of OrderMarkList, not the order in which the marks were gathered, and
// the estimate note always comes last.
void WriteSheetNotes(std::ostream& Out, std::string_view OrderMarks, bool AnyEstimate) {
  std::vector<std::string> Notes;
  for (const OrderMark& Mark : OrderMarkList)
    if (OrderMarks.find(Mark.Mark) != std::string_view::npos)
      Notes.push_back(Mark.Mark + (" " + std::string(Mark.Meaning)));
  if (AnyEstimate)
    Notes.push_back(std::string(EstimateMark) + " estimated (not experimental) value");
  if (!Notes.empty()) Out << '\n';
  for (const std::string& Note : Notes) Out << Note << '\n';
}

std::string SheetTextBlock(const NuclideSheet& Sheet) {
  std::ostringstream Out;
  // Written without colour, since this text is copied rather than shown on a terminal.
  WriteSheetText(Out, Sheet, false);
  std::string Marks;
  AddOrderMarks(Sheet, Marks);
  WriteSheetNotes(Out, Marks, Sheet.AnyEstimate());
  return Out.str();
}

std::string ValueWithUncertainty(const SheetValue& Value) {
  std::string Text = Value.Text;
  if (!Value.Uncertainty.empty()) Text += " ± " + Value.Uncertainty;
  if (!Value.Unit.empty()) Text += " " + Value.Unit;
  // Here an estimate is named in words rather than marked with "#".
  if (Value.Estimated) Text += " (estimated)";
  return Text;
}

}  // namespace velkora
