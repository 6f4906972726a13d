// SPDX-License-Identifier: MIT
#include "masstable/NuclideRecords.h"

namespace velkora {

bool TableRecords::SearchReachesOutOfOrder(NuclideKey Key) const {
  if (!OutOfOrder) return false;
  if (!Records.empty() && Records.back().A > Key.A) return false;
  for (const NuclideRecord& Record : Records)
    if (Record.Z == Key.Z && Record.A == Key.A) return false;
  return true;
}

OrFailure<TableRecords> ReadTableRecords(FileInput& Files, const std::string& Path,
                                         TableKind Kind) {
  auto Opened = Files.OpenForInput(Path);
  if (auto* Failure = std::get_if<FailureReport>(&Opened)) return std::move(*Failure);
  TextFile& File = *std::get<std::unique_ptr<TextFile>>(Opened);

  TableRecords Table;
  const TableRead Read = ReadTable(File, Kind, {}, [&Table](const TableRecord& Record) {
    Table.Records.push_back({Record.Key.Z, Record.Key.A, std::string(Record.Symbol),
                             std::string(Record.Line), Record.LineNumber});
    return TakeStep::GoOn;
  });
  Table.Format = Read.Format;
  switch (Read.End) {
    case ReadEnd::End:
    case ReadEnd::Stopped:
      break;
    case ReadEnd::OutOfOrder:
      Table.OutOfOrder = Read.Failure;
      break;
    case ReadEnd::Overflow:
      return FailureReport{Read.Failure.Number, "line " + std::to_string(Read.FailureLine) + ": " +
                                                    Read.Failure.Description};
    case ReadEnd::Unreadable:
    case ReadEnd::WrongKind:
    case ReadEnd::NotATable:
      return Read.Failure;
  }
  if (Table.Records.empty() && !Table.OutOfOrder) return FailureOf(NoNuclideRecordsNumber);
  return Table;
}

}  // namespace velkora
