// SPDX-License-Identifier: MIT
#include "sheet/SheetBeside.h"

#include <vector>

#include "masstable/Evaluations.h"
#include "quantities/Elements.h"
#include "quantities/ReactionEnergies.h"

namespace velkora {
namespace {

std::string NotInText(NuclideKey Key, std::string_view Name) {
  return RaisedNameOfZ(Key.Z, Key.A).value_or("The nuclide") + " is not in " + std::string(Name);
}

StatusLine ProblemLine(const TableProblem& Problem) {
  if (Problem.Kind == ProblemKind::Missing) return {NotBesideText(Problem.File), false};
  return {ProblemText(Problem), true};
}

// What a table says of itself, or of Key: why it is absent or cannot tell, or that it does not
// list the nuclide.
StatusLine PartLine(const TableSet& Set, const TableSource& Source, PartAnswer Answer,
                    const std::optional<TableProblem>& Problem, std::optional<NuclideKey> Key) {
  switch (Answer) {
    case PartAnswer::Absent:
      if (const TableProblem* Absent = Set.ProblemOf(Source)) return ProblemLine(*Absent);
      return {};
    case PartAnswer::Problem:
      return ProblemLine(*Problem);
    case PartAnswer::Unlisted:
      if (Key) return {NotInText(*Key, Source.Name), false};
      return {};
    case PartAnswer::Given:
      return {};
  }
  return {};
}

StatusLine NubaseLine(const TableSet& Set, std::optional<NuclideKey> Key,
                      const SheetSources& Sources) {
  if (!Set.Nubase) return PartLine(Set, Set.Sources.Nubase, PartAnswer::Absent, {}, Key);
  if (!Key) return {};
  if (const auto Problem = Set.Nubase->ProblemOf(*Key)) return ProblemLine(*Problem);
  const bool Listed = Sources.Nubase != nullptr || !Sources.OtherStates.empty();
  return PartLine(Set, Set.Sources.Nubase, Listed ? PartAnswer::Given : PartAnswer::Unlisted, {},
                  Key);
}

std::string EvaluationOf(const std::optional<RecordTable>& Table) {
  return Table ? Table->Evaluation() : "";
}

StatusLine Joined(const StatusLine& One, const StatusLine& Two) {
  if (One.Text.empty()) return Two;
  if (Two.Text.empty()) return One;
  return {One.Text + "\r\n" + Two.Text, One.Error || Two.Error};
}

std::string Upper(std::string Text) {
  for (char& C : Text)
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
  return Text;
}

}  // namespace

std::string NotBesideText(std::string_view Name) {
  return std::string(Name) + " is not beside the program";
}

StatusLine EnergyHeading(std::string_view One, std::string_view Two,
                         std::string_view MassEvaluation) {
  const std::string Evaluation(One.empty() ? Two : One);
  if (!EvaluationsAgree(One, Two))
    return {std::string(ReactionTable1Name) + ": " + std::string(One) + ", " +
                std::string(ReactionTable2Name) + ": " + std::string(Two) + " (MeV)",
            true};
  const std::string Heading = Evaluation.empty() ? "(MeV)" : Evaluation + " (MeV)";
  if (!EvaluationsAgree(Evaluation, MassEvaluation))
    return {Heading + ", masses " + std::string(MassEvaluation), true};
  return {Heading, false};
}

StatusLine NubaseHeading(std::string_view Evaluation, std::string_view MassEvaluation) {
  std::string Heading = Evaluation.empty() ? "NUBASE" : Upper(std::string(Evaluation));
  if (EvaluationsAgree(Evaluation, MassEvaluation)) return {Heading, false};
  return {Heading + ", masses " + std::string(MassEvaluation), true};
}

SheetSources SourcesOf(const TableSet& Set, NuclideKey Key, const NuclideQuantities* Masses) {
  SheetSources Sources;
  Sources.Key = Key;
  Sources.Masses = Masses;
  Sources.Energies = EnergiesOf(Set, Key).Values;
  if (Set.Nubase && !Set.Nubase->ProblemOf(Key)) {
    Sources.Nubase = Set.Nubase->Find(Key, "");
    Sources.OtherStates = Set.Nubase->OtherStates(Key);
  }
  return Sources;
}

NuclideSheet SheetOfSet(const TableSet& Set, std::optional<NuclideKey> Key,
                        const NuclideQuantities* Masses, std::string_view MassEvaluation) {
  const SheetSources Sources =
      SourcesOf(Set, Key.value_or(NuclideKey{0, 0}), Key ? Masses : nullptr);
  const TabledEnergies Energies = EnergiesOf(Set, Sources.Key);
  std::array<StatusLine, 2> Parts;
  for (std::size_t Part = 0; Part < Parts.size(); ++Part)
    Parts[Part] = PartLine(Set, Set.Sources.Reactions[Part],
                           Key ? Energies.Answers[Part]
                               : (Set.Reactions[Part] ? PartAnswer::Given : PartAnswer::Absent),
                           Energies.Problems[Part], Key);
  NuclideSheet Sheet = MakeSheet(Key ? Sources : SheetSources{});
  Sheet.EnergyHeading =
      EnergyHeading(EvaluationOf(Set.Reactions[0]), EvaluationOf(Set.Reactions[1]), MassEvaluation);
  Sheet.EnergyStatus = Joined(Parts[0], Parts[1]);
  Sheet.NubaseHeading = NubaseHeading(Set.Nubase ? Set.Nubase->Evaluation() : "", MassEvaluation);
  Sheet.NubaseStatus = NubaseLine(Set, Key, Sources);
  return Sheet;
}

}  // namespace velkora
