// SPDX-License-Identifier: MIT
#include "masstable/NuclideRecords.h"

#include "masstable/Evaluations.h"

namespace velkora {

OrFailure<TableRecords> ReadTableRecords(FileInput& Files, const std::string& Path,
                                         const KeyColumns& Place) {
  auto Opened = Files.OpenForInput(Path);
  if (auto* Failure = std::get_if<FailureReport>(&Opened)) return std::move(*Failure);
  TextFile& File = *std::get<std::unique_ptr<TextFile>>(Opened);

  TableRecords Table;
  std::vector<NuclideRecord>& Records = Table.Records;
  AOrder Order;
  std::string_view Line;
  bool FileEnd = false;
  for (;;) {
    if (auto Failure = ReadLine(File, Line, FileEnd)) return *std::move(Failure);
    if (FileEnd) break;
    const auto Record = RecordKeyOf(Line, Place);
    if (const auto* Failure = std::get_if<FailureReport>(&Record)) return *Failure;
    const auto& Named = std::get<std::optional<RecordKey>>(Record);
    if (!Named) {
      if (Records.empty() && Table.Evaluation.empty())
        Table.Evaluation = EvaluationNamed(Line).value_or("");
      continue;
    }
    // The window's search stops at the first larger A: a table out of order would show the
    // two front ends different nuclides.
    if (auto Failure = Order.Check(Named->Key.A, File.LineNumber())) return *std::move(Failure);
    Records.push_back({Named->Key.Z, Named->Key.A, std::string(Named->Symbol), std::string(Line),
                       File.LineNumber()});
  }
  if (Records.empty()) return FailureReport{NoNuclideRecordsNumber, "no nuclide records"};
  return Table;
}

OrFailure<std::vector<NuclideRecord>> ReadNuclideRecords(FileInput& Files,
                                                         const std::string& Path) {
  auto Read = ReadTableRecords(Files, Path, MassTableKey);
  if (auto* Failure = std::get_if<FailureReport>(&Read)) return std::move(*Failure);
  return std::move(std::get<TableRecords>(Read).Records);
}

}  // namespace velkora
