// SPDX-License-Identifier: MIT
#include "masstable/NuclideRecords.h"

#include <iterator>

namespace velkora {

namespace {

// The record the window's search finds, as it scans the records in table order: none when it
// stops at a larger A or at the end; Broken when it reaches a record out of A order first.
const NuclideRecord* WindowFinds(const std::vector<NuclideRecord>& Records, NuclideKey Key,
                                 bool& Broken) {
  AOrder Order;
  for (const NuclideRecord& Record : Records) {
    // The order is tested before the A, so a break before the key is reported even when the key
    // lies beyond it.
    if (!Order.Holds(Record.A)) {
      Broken = true;
      return nullptr;
    }
    // The scan trusts A order: a match standing after a larger A is never reached.
    if (Record.A > Key.A) return nullptr;
    if (Record.A == Key.A && Record.Z == Key.Z) return &Record;
  }
  return nullptr;
}

}  // namespace

std::optional<std::string> TableRecords::Unsure(NuclideKey Key, const NuclideRecord* Found) const {
  // When the read saw disorder, the answer depends on the search used, so a broken scan or a
  // different record makes the disorder report the reason.
  if (OutOfOrder) {
    bool Broken = false;
    const NuclideRecord* Window = WindowFinds(Records, Key, Broken);
    if (Broken || Window != Found) return OutOfOrder->Description;
  }
  if (Found != nullptr) return std::nullopt;
  // The first damaged key line that may be of A gives the reason.
  for (const DamagedKeyLine& Damaged : DamagedKeys)
    if (Damaged.MayBe(Key.A)) return Damaged.Message();
  // The key may lie in the unread rest only if its A is not below the last record's: with a last A
  // of 56, A = 60 is unsure and A = 40 is not. An empty table is always unsure.
  if (CutShort && (Records.empty() || Records.back().A <= Key.A)) return CutShortText();
  return std::nullopt;
}

std::string TableRecords::CutShortText() const {
  if (!CutShort) return "";
  // A CutLine of 0 means the description names its line itself.
  return (CutLine > 0 ? "line " + std::to_string(CutLine) + ": " : "") + CutShort->Description;
}

std::vector<std::string> RepeatedRecords(const std::vector<NuclideRecord>& Records) {
  std::vector<std::string> Repeated;
  for (auto Record = Records.begin(); Record != Records.end(); ++Record)
    for (auto Before = Record; Before != Records.begin() && std::prev(Before)->A == Record->A;) {
      --Before;
      if (Before->Z != Record->Z) continue;
      Repeated.push_back("line " + std::to_string(Record->LineNumber) +
                         ": Z = " + std::to_string(Record->Z) +
                         ", A = " + std::to_string(Record->A) + " again, as on line " +
                         std::to_string(Before->LineNumber) + "; the first is the one read");
      // The closest earlier record of the key is named, so a third copy points to the second.
      break;
    }
  return Repeated;
}

OrFailure<TableRecords> ReadTableRecords(FileInput& Files, const std::string& Path,
                                         TableKind Kind) {
  auto Opened = Files.OpenForInput(Path);
  if (auto* Failure = std::get_if<FailureReport>(&Opened)) return std::move(*Failure);
  TextFile& File = *std::get<std::unique_ptr<TextFile>>(Opened);

  TableRecords Table;
  // No stop at any A or at disorder: the whole table is read in one pass.
  const TableRead Read =
      ReadTable(File, Kind, {.StopPastA = std::nullopt, .PastDisorder = true},
                [&Table](const TableRecord& Record) {
                  // The text is copied into owned strings so the records stay whole after File is
                  // closed on return.
                  Table.Records.push_back({Record.Key.Z, Record.Key.A, std::string(Record.Symbol),
                                           std::string(Record.Line), Record.LineNumber});
                  return TakeStep::GoOn;
                });
  Table.Format = Read.Format;
  Table.OutOfOrder = Read.Disorder;
  Table.DamagedKeys = Read.DamagedKeys;
  switch (Read.End) {
    case ReadEnd::End:
    case ReadEnd::Stopped:
    case ReadEnd::OutOfOrder:  // not an end of a read past disorder
      break;
    case ReadEnd::Overflow:
    case ReadEnd::Unreadable:
      // Records read before the failing line are kept.
      Table.CutShort = Read.Failure;
      // A line too long names itself.
      if (Read.Failure.Number != LineTooLongNumber) Table.CutLine = Read.FailureLine;
      break;
    case ReadEnd::Unopened:
    case ReadEnd::WrongKind:
    case ReadEnd::NotText:
    case ReadEnd::NoRecord:
      // A failure of the whole file returns at once, and no records are kept.
      return Read.Failure;
  }
  // A table with any record or damaged key succeeds even when it was cut short.
  if (!Table.Records.empty() || !Table.DamagedKeys.empty()) return Table;
  if (!Table.CutShort) return FailureOf(NoNuclideRecordsNumber);
  // A read cut before its first record fails with the cut's number and its text, line included.
  return FailureReport{Table.CutShort->Number, Table.CutShortText()};
}

}  // namespace velkora
