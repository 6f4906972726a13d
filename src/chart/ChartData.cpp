// SPDX-License-Identifier: MIT
#include "chart/ChartData.h"

#include <algorithm>
#include <map>
#include <utility>

#include "masstable/ReactionTable.h"
#include "quantities/Elements.h"
#include "sheet/NuclideSheet.h"
#include "sheet/SheetBeside.h"

namespace velkora {
namespace {

// A prefix that a mode may start with, and the class it gives; DecayClassOf tries these only after
// no entry of WholeModes matched the mode exactly.
struct ModeFamily {
  std::string_view Prefix;
  DecayClass Class;
};

// The first prefix that a mode starts with decides; the double β decays are written with their
// multiplicity first.
constexpr ModeFamily ModeFamilies[] = {
    {"B-", DecayClass::BetaMinus}, {"2B-", DecayClass::BetaMinus}, {"B+", DecayClass::BetaPlus},
    {"EC", DecayClass::BetaPlus},  {"e+", DecayClass::BetaPlus},   {"2B+", DecayClass::BetaPlus},
    {"2EC", DecayClass::BetaPlus},
};

// Modes that are the whole entry: "A" alone is α, while "A" also starts no other mode.
struct WholeMode {
  std::string_view Mode;
  DecayClass Class;
};
// Compared for equality before any prefix, so a mode such as "A2" matches none of these and, since
// no prefix starts with "A", ends as Unknown.
constexpr WholeMode WholeModes[] = {
    {"A", DecayClass::Alpha},
    {"SF", DecayClass::Fission},
    {"p", DecayClass::ProtonEmission},
    {"2p", DecayClass::ProtonEmission},
    {"3p", DecayClass::ProtonEmission},
    {"n", DecayClass::NeutronEmission},
    {"2n", DecayClass::NeutronEmission},
    {"3n", DecayClass::NeutronEmission},
    {"4n", DecayClass::NeutronEmission},
};

using KeyIndex = std::map<std::pair<int, int>, std::size_t>;

// Puts NotBesideText's wording for the table before what the chart lacks without it, giving a line
// such as the example in StatusNote.
std::string NotBeside(std::string_view Table, std::string_view Lost) {
  return NotBesideText(Table) + ": " + std::string(Lost);
}

// Any problem passed through here is shown as an error.
StatusNote Noted(const TableProblem& Problem) {
  return {ProblemText(Problem), true};
}

// The same, the rest of the table left out.
StatusNote RestLeftOut(TableProblem Problem) {
  // Problem is taken by value, so the appended words change only this note's copy.
  Problem.What += "; the rest is left out";
  return Noted(Problem);
}

// Names the record by its key before the decoder's description, as in "The record of Z = 26, A =
// 56: " followed by it.
std::string RecordFailure(NuclideKey Key, const FailureReport& Failure) {
  return "The record of Z = " + std::to_string(Key.Z) + ", A = " + std::to_string(Key.A) + ": " +
         Failure.Description;
}

// The first damaged record of a table, and how many there were.
class DamageNote {
 public:
  // The post-increment makes only the first call keep its line and message; later calls only raise
  // the count.
  void Note(std::size_t Line, std::string Message) {
    if (Count_++ == 0) {
      Line_ = Line;
      Message_ = std::move(Message);
    }
  }
  void Note(const TableProblem& Problem) { Note(Problem.Line, Problem.What); }
  // Adds nothing when nothing was noted; after three notes the first message ends in " (and 2 more
  // records)", filed as one Damaged problem at the first line.
  void Into(const std::string& Table, std::vector<StatusNote>& Problems) const {
    if (Count_ == 0) return;
    std::string Message = Message_;
    if (Count_ > 1) Message += " (and " + std::to_string(Count_ - 1) + " more records)";
    Problems.push_back(Noted({ProblemKind::Damaged, Table, Line_, Message}));
  }

 private:
  // Count_ counts every note, Line_ and Message_ hold the first one only.
  std::size_t Count_ = 0, Line_ = 0;
  std::string Message_;
};

// Why a table of the set is absent: missing (said as what the chart lacks), or refused.
void NoteAbsent(const TableSet& Set, const TableSource& Source, std::string_view Lost, bool Needed,
                std::vector<StatusNote>& Problems) {
  // A table that was read has no problem and adds no note here.
  const TableProblem* Problem = Set.ProblemOf(Source);
  if (Problem == nullptr) return;
  // A missing table is said as what the chart loses and is an error only when Needed; a table that
  // was refused is always an error.
  if (Problem->Kind == ProblemKind::Missing)
    Problems.push_back({NotBeside(Problem->File, Lost), Needed});
  else
    Problems.push_back(Noted(*Problem));
}

void NoteEnds(const TableRecords& Read, const RecordTable& Table, DamageNote& Damage,
              std::vector<StatusNote>& Problems) {
  // Key lines that were damaged in reading join the damage the caller already noted, so one
  // summary counts both kinds.
  for (const DamagedKeyLine& Damaged : Read.DamagedKeys)
    Damage.Note(Damaged.LineNumber, Damaged.What());
  // The cut-short note comes before the damage summary and the out-of-order note after it, which
  // keeps each table's lines in a fixed order.
  if (const auto Cut = Table.CutShort()) Problems.push_back(RestLeftOut(*Cut));
  Damage.Into(Table.Source().Name, Problems);
  if (Read.OutOfOrder)
    Problems.push_back(
        Noted({ProblemKind::OutOfOrder, Table.Source().Name, 0, Read.OutOfOrder->Description}));
}

// Builds Data.Nuclides from the mass table, one per (Z, A) in the table's order, and returns the
// index from key to position that the NUBASE and reaction steps use to find a nuclide.
KeyIndex TakeMasses(ChartData& Data) {
  KeyIndex Index;
  const TableSet& Set = *Data.Set;
  NoteAbsent(Set, Set.Sources.Masses, "no nuclides to show", true, Data.Problems);
  // With no mass table the index is empty, and ChartDataOf stops when it sees no nuclides.
  if (!Set.Masses) return Index;
  const RecordTable& Masses = *Set.Masses;
  DamageNote Damage;
  // A nuclide is large: grown by doubling, the list would be moved and touched twice over.
  Data.Nuclides.reserve(Masses.Read().Records.size());
  for (const NuclideRecord& Record : Masses.Read().Records) {
    const NuclideKey Key{Record.Z, Record.A};
    // The value stored is the position the nuclide is about to take; try_emplace leaves an
    // existing key alone, so a repeated key keeps its first record and the later one is skipped
    // whole.
    if (!Index.try_emplace({Key.Z, Key.A}, Data.Nuclides.size()).second) continue;
    ChartNuclide& Nuclide = Data.Nuclides.emplace_back();
    Nuclide.Key = Key;
    // For example ⁵⁶Fe: 56 − 26 = 30.
    Nuclide.N = Key.A - Key.Z;
    // The record's own symbol is used where RaisedNameOfZ gives no name.
    Nuclide.Name = RaisedNameOfZ(Key.Z, Key.A).value_or(PlainName(Key.A, Record.Symbol));
    // Such a nuclide stays in the list, only without masses.
    if (Masses.Unsure(Key, &Record)) continue;  // said once, as the table's disorder
    TabledMasses Tabled = MassesOfRecord(Masses, Record);
    // A record that fails to decode keeps its nuclide, without masses, and is counted as damage.
    if (Tabled.Quantities)
      Nuclide.Masses = std::move(Tabled.Quantities);
    else
      Damage.Note(*Tabled.Problem);
  }
  NoteEnds(Masses.Read(), Masses, Damage, Data.Problems);
  return Index;
}

// A lower limit is a value the state lives at least; an upper one tells nothing of that.
bool LongLived(const NubaseHalfLife& HalfLife) {
  // Every other kind, and a timed half-life without a value, is not long-lived.
  if (HalfLife.Kind == HalfLifeKind::Stable) return true;
  return HalfLife.Kind == HalfLifeKind::Timed && HalfLife.Value &&
         HalfLife.Value->Relation != NubaseRelation::Below &&
         HalfLife.Value->Seconds >= LongLivedSeconds;
}

// Every excited state is listed, but only the first one that exists and is long-lived sets the
// mark, since later ones find LongLivedState already true.
void TakeOtherState(const NubaseState& State, ChartNuclide& Nuclide) {
  if (State.Exists && LongLived(State.HalfLife) && !Nuclide.LongLivedState) {
    Nuclide.LongLivedState = true;
    Nuclide.MarkedState = &State;
  }
  Nuclide.OtherStates.push_back(&State);
}

void TakeState(const NubaseState& State, const KeyIndex& Index, ChartData& Data) {
  const auto Found = Index.find({State.Key.Z, State.Key.A});
  // States of a key the mass table does not hold are dropped.
  if (Found == Index.end()) return;
  ChartNuclide& Nuclide = Data.Nuclides[Found->second];
  // Any nonzero index is an excited state.
  if (State.StateIndex != 0) return TakeOtherState(State, Nuclide);
  // A second ground state of the same key leaves the first one in place.
  if (Nuclide.InNubase()) return;
  if (const NubaseBranch* Main = MainDecay(State)) Nuclide.MainMode = Main->Mode;
  // Stable wins over any mode; otherwise the class comes from the main mode, which stays empty
  // where MainDecay finds none and then gives Unknown.
  Nuclide.Decay = State.HalfLife.Kind == HalfLifeKind::Stable ? DecayClass::Stable
                                                              : DecayClassOf(Nuclide.MainMode);
  Nuclide.Nubase = &State;
}

// Attaches NUBASE's ground states, and the other states, to the nuclides already in Index.
void TakeNubase(const KeyIndex& Index, ChartData& Data) {
  const TableSet& Set = *Data.Set;
  NoteAbsent(Set, Set.Sources.Nubase, "no decay modes or half-lives", false, Data.Problems);
  if (!Set.Nubase) return;
  const NubaseTable& Nubase = *Set.Nubase;
  // The cut-short note comes before the damage summary.
  if (const auto& Cut = Nubase.CutShort()) Data.Problems.push_back(RestLeftOut(*Cut));
  DecodedStates All = Nubase.AllStates();
  // A damaged record loses its own nuclide only.
  DamageNote Damage;
  for (const DamagedRecord& Damaged : All.Damaged)
    Damage.Note(Damaged.LineNumber, DamagedRecordText(Damaged));
  Damage.Into(Nubase.Source().Name, Data.Problems);
  // Set whenever the table was read, even if every record in it was damaged.
  Data.HasNubase = true;
  // The states are moved into Data before any pointer to them is taken, so the nuclides point into
  // Data's own deque, which a move of ChartData keeps in place.
  Data.States = std::move(All.States);
  for (const NubaseState& State : Data.States) TakeState(State, Index, Data);
}

// Joins the labels of the part's slots with ", " for the note of an absent table: "no " followed
// by each label.
std::string SlotLabels(ReactionPart Part) {
  std::string Labels;
  for (const ReactionSlot Slot : SlotsOf(Part))
    Labels += (Labels.empty() ? "" : ", ") + std::string(ReactionEnergies[Slot].Label);
  return Labels;
}

// Every record is decoded, once: a damaged one is said even where the mass table has no nuclide
// of it.
void TakeReactions(ReactionPart Part, const KeyIndex& Index, ChartData& Data) {
  const TableSet& Set = *Data.Set;
  // The part's number indexes the set's sources, its tables and HasReactions alike.
  const auto I = static_cast<std::size_t>(Part);
  NoteAbsent(Set, Set.Sources.Reactions[I], "no " + SlotLabels(Part), false, Data.Problems);
  if (!Set.Reactions[I]) return;
  const RecordTable& Table = *Set.Reactions[I];
  Data.HasReactions[I] = true;
  DamageNote Damage;
  const auto Slots = SlotsOf(Part);
  for (const NuclideRecord& Record : Table.Read().Records) {
    const NuclideKey Key{Record.Z, Record.A};
    const auto Decoded = DecodeReactionRecord(Record.Line, Part, *Table.Read().Format.Reactions);
    if (const auto* Damaged = std::get_if<DamagedField>(&Decoded)) {
      Damage.Note(Record.LineNumber, DamagedRecordMessage(Key, *Damaged));
      continue;
    }
    if (const auto* Failure = std::get_if<FailureReport>(&Decoded)) {
      Damage.Note(Record.LineNumber, RecordFailure(Key, *Failure));
      continue;
    }
    const auto Found = Index.find({Key.Z, Key.A});
    // Only the record that Find returns for the key fills a nuclide, so a later duplicate is
    // decoded and checked but never used; a key the table is unsure of gets no reaction values.
    if (Found == Index.end() || Table.Find(Key) != &Record || Table.Unsure(Key, &Record)) continue;
    ChartNuclide& Nuclide = Data.Nuclides[Found->second];
    // Both failure alternatives were ruled out above, so the variant holds values here.
    const auto& Values = std::get<ReactionValues>(Decoded);
    // The value in column i goes to the slot that SlotsOf(Part) names at position i.
    for (std::size_t Column = 0; Column < ReactionColumnCount; ++Column)
      Nuclide.Reactions[Slots[Column]] = Values[Column];
  }
  NoteEnds(Table.Read(), Table, Damage, Data.Problems);
}

}  // namespace

// Estimated is set when either the excitation energy or the half-life is an estimate; the texts
// are moved out of the summary.
ChartState ChartStateOf(const NubaseState& State) {
  StateSummary Row = StateSummaryOf(State);
  return {std::move(Row.Name.Text), std::move(Row.Excitation.Text), std::move(Row.HalfLife.Text),
          Row.Excitation.Estimated || Row.HalfLife.Estimated};
}

StatePick PickOf(const NubaseState& State) {
  return {State.Key, State.StateIndex, State.Letter};
}

// Tables are asked in the set's order: masses, then both reaction tables, then NUBASE.
std::string ChartSourceText(const ChartData& Data) {
  std::vector<std::string> Named;
  const auto Add = [&Named](std::string Evaluation) {
    // NUBASE's header writes "Nubase2020"; its articles name it in capitals.
    if (Evaluation.starts_with("Nubase")) Evaluation.replace(0, 6, "NUBASE");
    // The duplicate check runs after the renaming, so "AME2020" named by three tables, followed by
    // "Nubase2020", gives "AME2020 · NUBASE2020"; an empty name is skipped.
    if (!Evaluation.empty() && std::find(Named.begin(), Named.end(), Evaluation) == Named.end())
      Named.push_back(std::move(Evaluation));
  };
  // Without a set the text is empty.
  if (Data.Set) {
    if (Data.Set->Masses) Add(Data.Set->Masses->Evaluation());
    for (const auto& Table : Data.Set->Reactions)
      if (Table) Add(Table->Evaluation());
    if (Data.Set->Nubase) Add(Data.Set->Nubase->Evaluation());
  }
  std::string Text;
  for (const std::string& Evaluation : Named) Text += (Text.empty() ? "" : " · ") + Evaluation;
  return Text;
}

// Exact matches are tried first, then prefixes in table order, and the first match wins: "B-2n"
// starts with "B-" and is β⁻, while "2B-" matches only its own prefix.
DecayClass DecayClassOf(std::string_view Mode) {
  for (const WholeMode& Whole : WholeModes)
    if (Mode == Whole.Mode) return Whole.Class;
  for (const ModeFamily& Family : ModeFamilies)
    if (Mode.starts_with(Family.Prefix)) return Family.Class;
  return DecayClass::Unknown;
}

// The mass table goes first because its index is what the other steps attach to; NUBASE and the
// reaction parts follow in the set's order, so Problems keeps that order too.
ChartData ChartDataOf(std::shared_ptr<const TableSet> Set) {
  ChartData Data;
  Data.Set = std::move(Set);
  const KeyIndex Index = TakeMasses(Data);
  // With no nuclides the other tables are not looked at, and no notes are added for them.
  if (Data.Nuclides.empty()) return Data;
  TakeNubase(Index, Data);
  TakeReactions(ReactionPart::First, Index, Data);
  TakeReactions(ReactionPart::Second, Index, Data);
  return Data;
}

ChartData ReadChartData(FileInput& Files) {
  return ChartDataOf(
      std::make_shared<const TableSet>(ReadTableSet(Files, TablesBesideProgram(Files))));
}

// One line per problem after the count, as in "3558 nuclides" followed by each note's text.
std::string ChartStatusText(const ChartData& Data) {
  std::string Text = std::to_string(Data.Nuclides.size()) + " nuclides";
  for (const StatusNote& Problem : Data.Problems) Text += "\n" + Problem.Text;
  return Text;
}

}  // namespace velkora
