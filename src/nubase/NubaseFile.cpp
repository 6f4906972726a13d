// SPDX-License-Identifier: MIT
#include "nubase/NubaseFile.h"

#include <algorithm>
#include <utility>

#include "masstable/Evaluations.h"
#include "masstable/TableKinds.h"
#include "numeric/Characters.h"
#include "numeric/NumericText.h"
#include "numeric/TableNumber.h"

namespace velkora {
namespace {

constexpr std::string_view EvaluationNames[] = {"Nubase", "NUBASE"};
constexpr std::string_view HeaderlessName = "NUBASE";
constexpr std::size_t YearDigits = 4;
// The edition whose header decides the layout by its name.
constexpr int Nubase2020Year = 2020;
// Records of a file without a header that are looked at for its layout before any is decoded.
constexpr std::size_t ShapeRecords = 10;
constexpr char GroundStateIndex = '0';
constexpr char CommentMark = '#';

// Whether the name at At is followed by a year and nothing more of a number.
bool YearFollows(std::string_view Line, std::size_t At) {
  const std::string_view Year = Line.substr(At, YearDigits);
  const bool MoreDigits = Line.size() > At + YearDigits && IsDigit(Line[At + YearDigits]);
  return Year.size() == YearDigits && std::all_of(Year.begin(), Year.end(), IsDigit) && !MoreDigits;
}

// The editions published without a header, by layout: the year each is named for and the year
// it was published, the latest its records can cite.
struct HeaderlessEdition {
  const NubaseLayout* Layout;
  int Year, Published;
};
constexpr HeaderlessEdition HeaderlessEditions[] = {
    {&Nubase2003Layout, 1997, 1997}, {&Nubase2003Layout, 2003, 2003},
    {&Nubase2016Layout, 2012, 2012}, {&Nubase2016Layout, 2016, 2017},
    {&Nubase2020Layout, 2020, 2021},
};

// The edition of a whole file without a header: the earliest of its layout published in or after
// the latest year its records cite (a later edition's file cites the years since the one
// before); empty where no year is cited or none of its layout was published so late.
std::string HeaderlessEditionOf(const NubaseLayout& Layout, int LatestYear) {
  if (LatestYear <= 0) return "";
  for (const HeaderlessEdition& Edition : HeaderlessEditions)
    if (Edition.Layout == &Layout && Edition.Published >= LatestYear)
      return std::string(HeaderlessName) + std::to_string(Edition.Year);
  return "";
}

bool SameKey(NuclideKey One, NuclideKey Other) {
  return One.Z == Other.Z && One.A == Other.A;
}

// NUBASE's order: by A, then Z.
bool NotAfter(NuclideKey One, NuclideKey Other) {
  return std::pair(One.A, One.Z) <= std::pair(Other.A, Other.Z);
}

std::string KeyText(NuclideKey Key) {
  return "Z = " + std::to_string(Key.Z) + ", A = " + std::to_string(Key.A);
}

// A line that cannot be a record's damage: blank, or a comment.
bool BlankOrComment(std::string_view Line) {
  const auto First = Line.find_first_not_of(" \t\r");
  return First == std::string_view::npos || Line[First] == CommentMark;
}

// The key columns of a line that is no record: the first that does not read, and the digits of
// those that do.
DamagedRecord DamagedKey(std::string_view Line, std::size_t LineNumber) {
  constexpr Columns A = Nubase2020Layout.A, ZState = Nubase2020Layout.ZState;
  const auto Digits = [Line](Columns Place) {
    const std::string_view Text = NubaseField(Line, Place);
    return Text.size() == Place.Last - Place.First + 1 &&
           std::all_of(Text.begin(), Text.end(), IsDigit);
  };
  const auto Number = [Line](Columns Place) {
    return static_cast<std::int16_t>(NumericPrefixValue(NubaseField(Line, Place)));
  };
  DamagedRecord Damaged;
  Damaged.LineNumber = LineNumber;
  if (Digits(A)) Damaged.Key.A = Number(A);
  if (Digits(Nubase2020Layout.Z)) Damaged.Key.Z = Number(Nubase2020Layout.Z);
  const Columns Place = Digits(A) ? ZState : A;
  Damaged.Field = {Digits(A) ? "atomic number and state" : "mass number",
                   std::string(NubaseField(Line, Place))};
  return Damaged;
}

// One reading of a file: the header, the layout, the policy's records, the years.
class NubaseReader {
 public:
  NubaseReader(TextFile& File, NubasePolicy Policy) : File_(File), Policy_(Policy) {}

  NubaseOutcome Read() {
    std::string_view Line;
    bool FileEnd = false;
    while (!Stopped_) {
      // A read failure ends the reading: going on could examine a stale line.
      if (auto Failure = ReadLine(File_, Line, FileEnd)) {
        ReadFailure_ = *std::move(Failure);
        Unreadable_ = true;
        break;
      }
      if (FileEnd) break;
      if (!HasNubaseShape(Line)) {
        if (!AnyRecord_ && !Header(Line)) return std::move(Outcome_);
        if (AnyRecord_ && !BlankOrComment(Line)) NoteNoRecord(Line, File_.LineNumber());
        continue;
      }
      // Read once a record: every line of the file passes here.
      const NuclideKey Key = NubaseKeyOf(Line);
      if (!Unread_.empty()) DamagedBefore(Key);
      PreviousKey_ = Key;
      AnyRecord_ = true;
      if (YearsOnly_) {
        NoteYears(Line);
      } else if (Outcome_.Layout == nullptr) {
        Shape_.emplace_back(Line);
        ShapeLines_.push_back(File_.LineNumber());
        if (Shape_.size() == ShapeRecords) Replay();
      } else {
        Take(Line, Key, File_.LineNumber());
      }
    }
    if (Outcome_.Layout == nullptr && !Shape_.empty()) Replay();
    return Finish();
  }

 private:
  // A line before the first record; false if it refuses the file.
  bool Header(std::string_view Line) {
    HasHeader_ = true;
    if (const auto Kind = KindOfCaptions(Line); Kind && *Kind != TableKind::Nubase) {
      Outcome_.End = ReadEnd::WrongKind;
      Outcome_.Failure = WrongKind(*Kind, TableKind::Nubase);
      return false;
    }
    if (Outcome_.Evaluation.empty()) {
      Outcome_.Evaluation = NubaseEvaluationIn(Line).value_or("");
      // NUBASE's own header is of comment lines.
      Recognised_ = !Outcome_.Evaluation.empty() && Line.starts_with(CommentMark);
      if (EvaluationYear(Outcome_.Evaluation) == Nubase2020Year)
        Outcome_.Layout = &Nubase2020Layout;
    }
    if ((!Recognised_ || Outcome_.Layout == nullptr) && DocumentsNubase2020Columns(Line)) {
      Recognised_ = true;
      Outcome_.Layout = &Nubase2020Layout;
    }
    return true;
  }

  // The layout of the records held back, then each of them taken as the reading goes.
  void Replay() {
    Outcome_.Layout = &NubaseLayoutOfRecords(Shape_);
    for (std::size_t I = 0; I < Shape_.size() && !Stopped_; ++I) {
      if (YearsOnly_)
        NoteYears(Shape_[I]);
      else
        Take(Shape_[I], NubaseKeyOf(Shape_[I]), ShapeLines_[I]);
    }
    Shape_.clear();
    ShapeLines_.clear();
  }

  // A line after a record that is none: a damaged record if another record follows.
  void NoteNoRecord(std::string_view Line, std::size_t LineNumber) {
    if (YearsOnly_ || Policy_.Take == NubaseTake::Nothing) return;
    DamagedRecord Damaged = DamagedKey(Line, LineNumber);
    Damaged.Between = std::pair(PreviousKey_, PreviousKey_);
    Unread_.push_back(std::move(Damaged));
  }

  // The lines held since the last record, now between it and the record of Next; a reading of
  // one nuclide keeps those that may be its.
  void DamagedBefore(NuclideKey Next) {
    for (DamagedRecord& Damaged : Unread_) {
      Damaged.Between->second = Next;
      if (Policy_.Take != NubaseTake::UpToKey || MayBeOf(Damaged, Policy_.Key))
        Outcome_.Damaged.push_back(std::move(Damaged));
    }
    Unread_.clear();
  }

  // A file without a header is read on for its years where another reading would stop.
  void StopTaking() {
    if (HasHeader_)
      Stopped_ = true;
    else
      YearsOnly_ = true;
  }

  void NoteYears(std::string_view Record) {
    if (!HasHeader_) LatestYear_ = std::max(LatestYear_, LatestYearCited(Record, *Outcome_.Layout));
  }

  bool Wanted(std::string_view Record, NuclideKey Key) const {
    switch (Policy_.Take) {
      case NubaseTake::UpToKey:
        return SameKey(Key, Policy_.Key);
      case NubaseTake::Every:
      case NubaseTake::Lines:
        return true;
      case NubaseTake::GroundStates:
        return ColumnText(Record, Outcome_.Layout->StateIndex) ==
               std::string_view(&GroundStateIndex, 1);
      case NubaseTake::Nothing:
        break;
    }
    return false;
  }

  // Asked of every record a reading passes: nothing is decoded that the policy does not take.
  void Take(std::string_view Record, NuclideKey Key, std::size_t LineNumber) {
    NoteYears(Record);
    const bool PastKey = Policy_.Take == NubaseTake::UpToKey && Key.A > Policy_.Key.A;
    if (PastKey || Policy_.Take == NubaseTake::Nothing) return StopTaking();
    if (!Order_.Holds(Key.A)) return OutOfOrder(Order_.Broken(Key.A, LineNumber));
    if (!Wanted(Record, Key)) return;
    if (Policy_.Take == NubaseTake::Lines)
      Outcome_.Lines.push_back({Key, LineNumber, std::string(Record)});
    else
      Decode(Record, Key, LineNumber);
  }

  [[gnu::noinline]] void OutOfOrder(FailureReport Failure) {
    Outcome_.End = ReadEnd::OutOfOrder;
    Outcome_.Failure = std::move(Failure);
    OutOfOrder_ = true;
    StopTaking();
  }

  [[gnu::noinline]] void Decode(std::string_view Record, NuclideKey Key, std::size_t LineNumber) {
    // Decoded where it is kept: a state is large, and moving it cost as much as reading it.
    auto Damaged = DecodeNubaseRecordInto(Record, *Outcome_.Layout, Outcome_.States.emplace_back());
    if (!Damaged) return;
    Outcome_.States.pop_back();
    Outcome_.Damaged.push_back({Key, LineNumber, *std::move(Damaged), std::nullopt});
  }

  NubaseOutcome Finish() {
    // A record out of order before the read failure (records held back for their shape) is
    // where the reading stopped.
    if (Unreadable_ && !OutOfOrder_) {
      Outcome_.End = ReadEnd::Unreadable;
      if (ReadFailure_.Number != LineTooLongNumber) Outcome_.FailureLine = File_.LineNumber() + 1;
      Outcome_.Failure = std::move(ReadFailure_);
    }
    if (!AnyRecord_ && !Unreadable_) {
      Outcome_.End = ReadEnd::NoRecord;
      Outcome_.Failure = Recognised_ ? NoNubaseRecords() : NotATable();
      return std::move(Outcome_);
    }
    DropSpoiledStates(Outcome_.States, Outcome_.Damaged);
    if (!HasHeader_ && !Unreadable_ && Outcome_.Layout != nullptr)
      Outcome_.Evaluation = HeaderlessEditionOf(*Outcome_.Layout, LatestYear_);
    if (!Unreadable_ && !OutOfOrder_) Outcome_.End = Stopped_ ? ReadEnd::Stopped : ReadEnd::End;
    return std::move(Outcome_);
  }

  TextFile& File_;
  const NubasePolicy Policy_;
  NubaseOutcome Outcome_;
  AOrder Order_;
  bool AnyRecord_ = false, HasHeader_ = false, Recognised_ = false;
  bool Stopped_ = false, YearsOnly_ = false, Unreadable_ = false, OutOfOrder_ = false;
  int LatestYear_ = 0;
  FailureReport ReadFailure_;
  NuclideKey PreviousKey_;             // of the last record line
  std::vector<DamagedRecord> Unread_;  // lines since it that are no record
  // The first records of a file whose header does not decide the layout, held back.
  std::vector<std::string> Shape_;
  std::vector<std::size_t> ShapeLines_;
};

}  // namespace

bool MayBeOf(const DamagedRecord& Damaged, NuclideKey Key) {
  if (!Damaged.Between) return SameKey(Damaged.Key, Key);
  return NotAfter(Damaged.Between->first, Key) && NotAfter(Key, Damaged.Between->second);
}

void DropSpoiledStates(std::deque<NubaseState>& States, const std::vector<DamagedRecord>& Damaged) {
  std::erase_if(States, [&Damaged](const NubaseState& State) {
    return std::any_of(Damaged.begin(), Damaged.end(),
                       [&State](const DamagedRecord& One) { return MayBeOf(One, State.Key); });
  });
}

std::string DamagedRecordText(const DamagedRecord& Damaged) {
  if (!Damaged.Between) return DamagedRecordMessage(Damaged.Key, Damaged.Field);
  return "A record between " + KeyText(Damaged.Between->first) + " and " +
         KeyText(Damaged.Between->second) + " is damaged: " + std::string(Damaged.Field.Quantity) +
         " \"" + PrintableText(Damaged.Field.Text) + "\"";
}

std::optional<std::string> NubaseEvaluationIn(std::string_view Line) {
  for (std::size_t At = 0; At < Line.size(); ++At)
    for (const std::string_view Name : EvaluationNames)
      if (Line.substr(At).starts_with(Name) && YearFollows(Line, At + Name.size()))
        return std::string(Line.substr(At, Name.size() + YearDigits));
  return std::nullopt;
}

NubaseOutcome ReadNubase(TextFile& File, NubasePolicy Policy) {
  return NubaseReader(File, Policy).Read();
}

OrFailure<std::string> ReadNubaseEvaluation(TextFile& File) {
  NubaseOutcome Outcome = ReadNubase(File, {NubaseTake::Nothing, {}});
  if (Outcome.End == ReadEnd::Unreadable) return std::move(Outcome.Failure);
  return std::move(Outcome.Evaluation);
}

NubaseOutcome FindNubaseStates(NuclideKey Key, TextFile& File) {
  return ReadNubase(File, {NubaseTake::UpToKey, Key});
}

NubaseOutcome ReadNubaseRecords(TextFile& File) {
  return ReadNubase(File, {NubaseTake::Every, {}});
}

NubaseOutcome ReadNubaseLines(TextFile& File) {
  return ReadNubase(File, {NubaseTake::Lines, {}});
}

NubaseOutcome ReadNubaseGroundStates(TextFile& File) {
  return ReadNubase(File, {NubaseTake::GroundStates, {}});
}

}  // namespace velkora
