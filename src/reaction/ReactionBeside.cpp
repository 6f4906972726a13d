// SPDX-License-Identifier: MIT
#include "reaction/ReactionBeside.h"

#include <memory>

#include "chart/ChartData.h"
#include "masstable/MassTable.h"
#include "masstable/ReactionTable.h"
#include "masstable/TableReader.h"
#include "nubase/NubaseFile.h"

namespace velkora {
namespace {

std::unique_ptr<TextFile> OpenBeside(FileInput& Files, std::string_view Name) {
  auto Opened = Files.OpenForInput(TableBesideProgram(Files, Name));
  if (auto* File = std::get_if<std::unique_ptr<TextFile>>(&Opened)) return std::move(*File);
  return nullptr;
}

// The edition a table's header names; empty where it names none or cannot be read.
std::string EditionOf(FileInput& Files, std::string_view Name, TableKind Kind) {
  const auto File = OpenBeside(Files, Name);
  if (File == nullptr) return "";
  return ReadTable(*File, Kind, {}, [](const TableRecord&) { return TakeStep::Stop; })
      .Format.Evaluation;
}

}  // namespace

ReactionTablesBeside::ReactionTablesBeside(FileInput& Files) {
  const ChartData Data = ReadChartData(Files);
  for (const ChartNuclide& Nuclide : Data.Nuclides)
    Nuclides_[{Nuclide.Key.Z, Nuclide.Key.A}] = {Nuclide.Masses, Nuclide.Reactions};
  for (const TableProblem& Problem : Data.Problems) Problems_.push_back(Problem.Text);
  MassEvaluation_ = EditionOf(Files, MassTableName, TableKind::MassTable);
  ReactionEvaluations_ = {EditionOf(Files, ReactionTable1Name, TableKind::ReactionPart1),
                          EditionOf(Files, ReactionTable2Name, TableKind::ReactionPart2)};
  if (const auto Nubase = OpenBeside(Files, NubaseTableName))
    for (const NubaseState& State : ReadNubaseRecords(*Nubase).States)
      if (State.Excitation && !State.Letter.empty())
        Excitations_[{State.Key.Z, State.Key.A, State.Letter}] = {*State.Excitation,
                                                                  State.ExcitationRelation};
}

ReactionTables ReactionTablesBeside::Tables() const {
  return {[this](NuclideKey Key) -> const TabledNuclide* {
            const auto Found = Nuclides_.find({Key.Z, Key.A});
            return Found == Nuclides_.end() ? nullptr : &Found->second;
          },
          [this](NuclideKey Key, const std::string& Letter) -> std::optional<StateExcitation> {
            const auto Found = Excitations_.find({Key.Z, Key.A, Letter});
            if (Found == Excitations_.end()) return std::nullopt;
            return Found->second;
          },
          MassEvaluation_, ReactionEvaluations_};
}

}  // namespace velkora
