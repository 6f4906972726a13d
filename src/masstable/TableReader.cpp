// SPDX-License-Identifier: MIT
#include "masstable/TableReader.h"

#include <algorithm>

#include "masstable/Evaluations.h"
#include "numeric/NumericText.h"
#include "numeric/TableNumber.h"

namespace velkora {
namespace {

// The 2020 reaction tables space their captions 22 columns apart, the earlier ones 18.
constexpr std::size_t CaptionSpacing2020 = 22;

// Where the first two captions of a reaction table's heading begin, as the layout spaces them.
const ReactionLayout& ReactionLayoutOfCaptions(std::string_view Line) {
  const std::size_t First = Line.find_first_of("SQD", Line.find('Z') + 1);
  const std::size_t Second = Line.find_first_of("SQD", Line.find(')', First));
  if (First == std::string_view::npos || Second == std::string_view::npos)
    return EarlierReactionLayout;
  return Second - First >= CaptionSpacing2020 ? ReactionLayout2020 : EarlierReactionLayout;
}

// What the lines before the first record tell: the edition, and the kind the captions name.
class Header {
 public:
  explicit Header(TableKind Wanted) : Wanted_(Wanted) {}

  // A comment may name the edition (the demonstration table's do).
  void NoteComment(std::string_view Line) { Edition_.Note(Line); }

  // The failure of a line that shows the file to be of another kind.
  std::optional<FailureReport> Note(std::string_view Line) {
    Edition_.Note(Line);
    if (const auto Kind = KindOfCaptions(Line)) {
      if (*Kind != Wanted_) return WrongKind(*Kind, Wanted_);
      if (!Captioned_) Captions_ = Line;
      Captioned_ = true;
    } else if (HasNubaseShape(Line)) {
      return WrongKind(TableKind::Nubase, Wanted_);
    }
    return std::nullopt;
  }

  bool Captioned() const { return Captioned_; }

  // The format, once the first record is known (or the file has ended without one).
  TableFormat Format(std::string_view FirstRecord) const {
    TableFormat Format;
    Format.Kind = Wanted_;
    Format.Evaluation = Edition_.Evaluation();
    Format.Captioned = Captioned_;
    Format.Masses = &LayoutOf(FirstRecord);
    Format.Tagged = Wanted_ == TableKind::MassTable && HasDecayTag(FirstRecord);
    Format.Reactions =
        Captioned_ ? &ReactionLayoutOfCaptions(Captions_) : &ReactionLayoutOf(FirstRecord);
    return Format;
  }

 private:
  TableKind Wanted_;
  HeaderEdition Edition_;
  bool Captioned_ = false;
  std::string Captions_;
};

// Whether a line that keys no record has the values of one where the table's records have
// theirs: the decay tag of a tagged mass table, else a number (or a reaction table's "*") in the
// first value field.
bool HasRecordValues(std::string_view Line, const TableFormat& Format) {
  if (Format.Kind == TableKind::MassTable && Format.Tagged) return HasDecayTag(Line);
  const Columns First = Format.Kind == TableKind::MassTable ? Format.Masses->MassExcess.Value
                                                            : Format.Reactions->front().Value;
  const std::string_view Field = TrimBlanks(ColumnText(Line, First));
  return (Format.Kind != TableKind::MassTable && Field == "*") ||
         ReadTableNumber(Field).has_value();
}

// The text of a line's key columns, from the first to the last of them.
std::string KeyText(std::string_view Line, const KeyColumns& Place) {
  const std::size_t First = std::min({Place.Z.First, Place.A.First, Place.Symbol.First});
  const std::size_t Last = std::max({Place.Z.Last, Place.A.Last, Place.Symbol.Last});
  return std::string(TrimBlanks(ColumnText(Line, {First, Last})));
}

// What the first line of a file that is no 8-bit text shows it to be; none for text.
std::optional<FailureReport> NotText(std::string_view FirstLine) {
  const auto Is = [](std::string_view What) {
    return FailureReport{NotTextNumber, "the file is " + std::string(What)};
  };
  if (FirstLine.starts_with("\x1f\x8b")) return Is("compressed (gzip)");
  if (FirstLine.starts_with("\xff\xfe") || FirstLine.starts_with("\xfe\xff") ||
      (FirstLine.size() >= 2 && (FirstLine[0] == '\0' || FirstLine[1] == '\0')))
    return Is("UTF-16 text");
  return std::nullopt;
}

}  // namespace

std::string DamagedKeyLine::What() const {
  return "the record's Z, A or symbol cannot be read: \"" + PrintableText(Key) + "\"";
}

std::string DamagedKeyLine::Message() const {
  return "line " + std::to_string(LineNumber) + ": " + What();
}

const KeyColumns& KeyColumnsOf(TableKind Kind) {
  return Kind == TableKind::MassTable ? MassTableKey : ReactionTableKey;
}

TableRead ReadTable(TextFile& File, TableKind Wanted, ReadPolicy Policy, const RecordTaker& Take) {
  const KeyColumns& Place = KeyColumnsOf(Wanted);
  Header Heading(Wanted);
  TableRead Read;
  bool InHeader = true;
  const std::function<void(std::string_view)> NoteComment = [&Heading,
                                                             &InHeader](std::string_view Comment) {
    if (InHeader) Heading.NoteComment(Comment);
  };
  // The format stands once the first record is read; a failure before then still tells what
  // the header did.
  const auto Ended = [&Read, &Heading, &InHeader](ReadEnd End, FailureReport Failure,
                                                  std::size_t Line) {
    if (InHeader) Read.Format = Heading.Format("");
    Read.End = End;
    Read.Failure = std::move(Failure);
    Read.FailureLine = Line;
    return Read;
  };
  std::int16_t CarriedA = 0;
  AOrder Order;
  std::string_view Line;
  bool FileEnd = false;
  for (;;) {
    // A read failure ends the scan: going on could examine a stale line, or report forever.
    if (auto Failure = ReadLine(File, Line, FileEnd, NoteComment))
      return Ended(ReadEnd::Unreadable, *std::move(Failure), File.LineNumber() + 1);
    if (FileEnd) break;
    if (InHeader && !Heading.Captioned())
      if (auto Shape = NotText(Line))
        return Ended(ReadEnd::NotText, *std::move(Shape), File.LineNumber());
    const bool Carries = Heading.Captioned() || (!InHeader && MayCarryA(Read.Format));
    const auto Keyed = RecordKeyOf(Line, Place, Carries ? CarriedA : 0);
    if (const auto* Failure = std::get_if<FailureReport>(&Keyed))
      return Ended(ReadEnd::Overflow, *Failure, File.LineNumber());
    const auto& Record = std::get<std::optional<RecordKey>>(Keyed);
    if (!Record) {
      if (!InHeader) {
        if (HasRecordValues(Line, Read.Format))
          Read.DamagedKeys.push_back({File.LineNumber(), KeyText(Line, Place), CarriedA});
        continue;
      }
      if (auto Foreign = Heading.Note(Line))
        return Ended(ReadEnd::WrongKind, *std::move(Foreign), File.LineNumber());
      continue;
    }
    if (InHeader) {
      Read.Format = Heading.Format(Line);
      InHeader = false;
    } else if (Read.Format.Tagged && !HasDecayTag(Line) &&
               Line.size() >= Read.Format.Masses->BetaDecay.Value.First) {
      continue;  // a line cut short before the tag is a damaged record, not an isomer's
    }
    for (auto Damaged = Read.DamagedKeys.rbegin();
         Damaged != Read.DamagedKeys.rend() && Damaged->BeforeA == INT16_MAX; ++Damaged)
      Damaged->BeforeA = std::max(Record->Key.A, Damaged->AfterA);
    if (!Order.Holds(Record->Key.A)) {
      FailureReport Broken = Order.Broken(Record->Key.A, File.LineNumber());
      if (!Policy.PastDisorder)
        return Ended(ReadEnd::OutOfOrder, std::move(Broken), File.LineNumber());
      if (!Read.Disorder) Read.Disorder = std::move(Broken);
      Order = AOrder();
      Order.Holds(Record->Key.A);
    }
    CarriedA = Record->Key.A;
    if (Policy.StopPastA && Record->Key.A > *Policy.StopPastA) {
      Read.End = ReadEnd::Stopped;
      return Read;
    }
    if (Policy.StopPastA && Record->Key.A < *Policy.StopPastA) continue;  // not asked for
    if (Take({Read.Format, Record->Key, Record->Symbol, Line, File.LineNumber()}) ==
        TakeStep::Stop) {
      Read.End = ReadEnd::Stopped;
      return Read;
    }
  }
  if (File.LineNumber() == 0)
    return Ended(ReadEnd::NotText, {NotTextNumber, "the file is empty"}, 0);
  if (InHeader && !Heading.Captioned()) return Ended(ReadEnd::NoRecord, NotATable(), 0);
  if (InHeader) Read.Format = Heading.Format("");
  return Read;
}

SearchOutcome FindRecord(NuclideKey Sought, TextFile& File, TableKind Kind) {
  SearchOutcome Result;
  const TableRead Read =
      ReadTable(File, Kind, {Sought.A}, [&Result, Sought](const TableRecord& Record) {
        if (Record.Key.A != Sought.A || Record.Key.Z != Sought.Z) return TakeStep::GoOn;
        Result.Found = true;
        Result.Line = Record.Line;
        Result.RecordA = Record.Key.A;
        Result.LineNumber = Record.LineNumber;
        return TakeStep::Stop;
      });
  Result.End = Read.End;
  Result.Failure = Read.Failure;
  if (!Result.Found) Result.LineNumber = Read.FailureLine;
  Result.Evaluation = Read.Format.Evaluation;
  Result.Format = Read.Format;
  return Result;
}

SearchOutcome FindNuclide(NuclideKey Key, FileInput& Files) {
  auto Opened = Files.OpenForInput(MassTablePath(Files));
  if (auto* Failure = std::get_if<FailureReport>(&Opened)) {
    SearchOutcome Result;
    Result.End = ReadEnd::Unopened;
    Result.Failure = std::move(*Failure);
    return Result;
  }
  SearchOutcome Found =
      FindRecord(Key, *std::get<std::unique_ptr<TextFile>>(Opened), TableKind::MassTable);
  // The window's message names the file that is of another kind, or no text.
  if (Found.End == ReadEnd::WrongKind || Found.End == ReadEnd::NotText)
    Found.Failure.Description = TablePlace(MassTableName, 0) + Found.Failure.Description;
  return Found;
}

bool MayCarryA(const TableFormat& Format) {
  return Format.Kind == TableKind::MassTable ? Format.Masses == &Layout1995
                                             : Format.Reactions == &EarlierReactionLayout;
}

std::string TablePlace(std::string_view Name, std::size_t Line) {
  std::string Place = std::string(Name) + ": ";
  if (Line > 0) Place += "line " + std::to_string(Line) + ": ";
  return Place;
}

}  // namespace velkora
