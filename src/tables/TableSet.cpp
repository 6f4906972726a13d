// SPDX-License-Identifier: MIT
#include "tables/TableSet.h"

#include "masstable/Evaluations.h"
#include "masstable/TableReader.h"
#include "nubase/NubaseFile.h"
#include "quantities/Elements.h"

namespace velkora {
namespace {

// The bare name is kept as the name that problems use, whatever path is found for it.
TableSource Beside(FileInput& Files, std::string_view Name, bool Optional) {
  return {TableBesideProgram(Files, Name), std::string(Name), Optional};
}

// Only FileMissing counts as missing; every other failure counts as refused.
TableProblem FileProblem(const TableSource& Source, const FailureReport& Failure) {
  return {Failure.Number == FileMissing ? ProblemKind::Missing : ProblemKind::Refused, Source.Name,
          0, Failure.Description};
}

// The edition the header of a refused table names, read again up to its first record: only a
// table that cannot be read pays for it.
std::string HeaderEvaluation(FileInput& Files, const TableSource& Source, TableKind Kind) {
  // Any failure to open the file again simply gives an empty edition.
  auto Opened = Files.OpenForInput(Source.Path);
  if (std::holds_alternative<FailureReport>(Opened)) return "";
  TextFile& File = *std::get<std::unique_ptr<TextFile>>(Opened);
  if (Kind == TableKind::Nubase) {
    const auto Evaluation = ReadNubaseEvaluation(File);
    const auto* Named = std::get_if<std::string>(&Evaluation);
    return Named != nullptr ? *Named : "";
  }
  // Only the Evaluation the search reports is kept; whatever record it finds is ignored.
  return FindRecord(NuclideKey{0, 0}, File, Kind).Evaluation;
}

// Why the table of Source is absent; the edition a refused table's header names, kept.
void NoteAbsent(FileInput& Files, const TableSource& Source, const FailureReport& Failure,
                TableKind Kind, TableSet& Set) {
  Set.Problems.push_back(FileProblem(Source, Failure));
  // Only a refused table gets an entry in RefusedEditions, keyed by its name. A missing table gets
  // none.
  if (Set.Problems.back().Kind == ProblemKind::Refused)
    Set.RefusedEditions[Source.Name] = HeaderEvaluation(Files, Source, Kind);
}

std::optional<RecordTable> ReadRecordTable(FileInput& Files, const TableSource& Source,
                                           TableKind Kind, TableSet& Set) {
  auto Read = ReadTableRecords(Files, Source.Path, Kind);
  if (auto* Records = std::get_if<TableRecords>(&Read))
    return RecordTable(Source, std::move(*Records));
  NoteAbsent(Files, Source, std::get<FailureReport>(Read), Kind, Set);
  return std::nullopt;
}

}  // namespace

TableSources TablesBesideProgram(FileInput& Files) {
  // The mass table alone is not optional.
  return {Beside(Files, MassTableName, false),
          {Beside(Files, ReactionTable1Name, true), Beside(Files, ReactionTable2Name, true)},
          Beside(Files, NubaseTableName, true)};
}

// Problems are matched by name, and the first one recorded for the table is returned.
const TableProblem* TableSet::ProblemOf(const TableSource& Source) const {
  for (const TableProblem& Problem : Problems)
    if (Problem.File == Source.Name) return &Problem;
  return nullptr;
}

// The tables are read in a fixed order (masses, the two reaction parts, NUBASE), so Problems lists
// their failures in that order.
TableSet ReadTableSet(FileInput& Files, const TableSources& Sources) {
  TableSet Set;
  Set.Sources = Sources;
  Set.Masses = ReadRecordTable(Files, Sources.Masses, TableKind::MassTable, Set);
  for (const ReactionPart Part : {ReactionPart::First, ReactionPart::Second}) {
    const auto I = static_cast<std::size_t>(Part);
    Set.Reactions[I] = ReadRecordTable(Files, Sources.Reactions[I], KindOf(Part), Set);
  }
  // An edition published without NUBASE names no file for it.
  if (Sources.Nubase.Path.empty()) return Set;
  auto Nubase = ReadNubaseTable(Files, Sources.Nubase);
  if (auto* Table = std::get_if<NubaseTable>(&Nubase))
    Set.Nubase.emplace(std::move(*Table));
  else
    NoteAbsent(Files, Sources.Nubase, std::get<FailureReport>(Nubase), TableKind::Nubase, Set);
  return Set;
}

// Without a mass table the answer is empty and carries no problem. A doubt about the key is
// checked before the record, so an unsure key gives a problem even when no record is found.
TabledMasses MassesOf(const TableSet& Set, NuclideKey Key) {
  TabledMasses Masses;
  if (!Set.Masses) return Masses;
  const RecordTable& Table = *Set.Masses;
  const NuclideRecord* Record = Table.Find(Key);
  if ((Masses.Problem = Table.Unsure(Key, Record)) || Record == nullptr) return Masses;
  return MassesOfRecord(Table, *Record);
}

TabledMasses MassesOfRecord(const RecordTable& Table, const NuclideRecord& Record) {
  TabledMasses Masses;
  // Record points into the table, so the table must outlive the returned masses.
  Masses.Record = &Record;
  const NuclideKey Key{Record.Z, Record.A};
  auto Decoded = DecodeQuantities(Record.Line, Record.A, *Table.Read().Format.Masses);
  if (auto* Quantities = std::get_if<NuclideQuantities>(&Decoded))
    Masses.Quantities = std::move(*Quantities);
  else if (const auto* Damaged = std::get_if<DamagedField>(&Decoded))
    Masses.Problem = Table.RecordProblem(Record, DamagedRecordMessage(Key, *Damaged));
  else
    Masses.Problem = Table.RecordProblem(
        Record, PlainName(Record.A, ElementSymbol(Record.Z).value_or(Record.Symbol)) + ": " +
                    std::get<FailureReport>(Decoded).Description);
  return Masses;
}

// The answer for a part whose table is absent stays at its default. Otherwise a part is Problem,
// Unlisted or Given, and only a given part fills its six slots.
TabledEnergies EnergiesOf(const TableSet& Set, NuclideKey Key) {
  TabledEnergies Energies;
  for (const ReactionPart Part : {ReactionPart::First, ReactionPart::Second}) {
    const auto I = static_cast<std::size_t>(Part);
    if (!Set.Reactions[I]) continue;
    const RecordTable& Table = *Set.Reactions[I];
    PartAnswer& Answer = Energies.Answers[I];
    const NuclideRecord* Record = Table.Find(Key);
    std::optional<TableProblem>& Problem = Energies.Problems[I];
    // Unsure is asked even when no record was found, since a damaged line or a cut-short reading
    // may hide the key.
    if ((Problem = Table.Unsure(Key, Record))) {
      Answer = PartAnswer::Problem;
      continue;
    }
    Answer = PartAnswer::Unlisted;
    if (Record == nullptr) continue;
    auto Decoded = DecodeReactionRecord(Record->Line, Part, *Table.Read().Format.Reactions);
    if (const auto* Damaged = std::get_if<DamagedField>(&Decoded)) {
      Answer = PartAnswer::Problem;
      Problem = Table.RecordProblem(*Record, DamagedRecordMessage(Key, *Damaged));
      continue;
    }
    if (const auto* Failure = std::get_if<FailureReport>(&Decoded)) {
      Answer = PartAnswer::Problem;
      Problem = Table.RecordProblem(*Record,
                                    PlainName(Key.A, Record->Symbol) + ": " + Failure->Description);
      continue;
    }
    Answer = PartAnswer::Given;
    const auto& Six = std::get<ReactionValues>(Decoded);
    // SlotsOf maps the part's columns onto the sheet's energy slots.
    const auto Slots = SlotsOf(Part);
    for (std::size_t Column = 0; Column < ReactionColumnCount; ++Column)
      Energies.Values[Slots[Column]] = Six[Column];
  }
  return Energies;
}

std::vector<std::string> EditionMismatches(const TableSet& Set) {
  // Only tables that were read are compared; an absent table names no edition.
  std::vector<NamedEvaluation> Named;
  if (Set.Masses) Named.push_back({Set.Masses->Source().Name, Set.Masses->Evaluation()});
  for (const auto& Table : Set.Reactions)
    if (Table) Named.push_back({Table->Source().Name, Table->Evaluation()});
  if (Set.Nubase) Named.push_back({Set.Nubase->Source().Name, Set.Nubase->Evaluation()});
  return EvaluationMismatches(Named);
}

}  // namespace velkora
