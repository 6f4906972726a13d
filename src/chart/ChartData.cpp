// SPDX-License-Identifier: MIT
#include "chart/ChartData.h"

#include <map>
#include <utility>

#include "masstable/NuclideRecords.h"
#include "masstable/ReactionTable.h"
#include "masstable/TableReader.h"
#include "nubase/NubaseFile.h"
#include "quantities/Elements.h"
#include "sheet/NuclideSheet.h"
#include "sheet/SheetBeside.h"

namespace velkora {
namespace {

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

std::string NotBeside(std::string_view Table, std::string_view Lost) {
  return NotBesideText(Table) + ": " + std::string(Lost);
}

// "ReactionTable1.dat, line 40: reason", or without the line where it is not known.
TableProblem Unreadable(std::string_view Table, std::size_t Line, const std::string& Reason) {
  std::string Text(Table);
  if (Line > 0) Text += ", line " + std::to_string(Line);
  return {Text + ": " + Reason, true};
}

std::string RecordFailure(NuclideKey Key, const FailureReport& Failure) {
  return "The record of Z = " + std::to_string(Key.Z) + ", A = " + std::to_string(Key.A) + ": " +
         Failure.Description;
}

// The first damaged record of a table, and how many there were.
class DamageNote {
 public:
  void Note(std::size_t Line, std::string Message) {
    if (Count_++ == 0) {
      Line_ = Line;
      Message_ = std::move(Message);
    }
  }
  void Into(std::string_view Table, std::vector<TableProblem>& Problems) const {
    if (Count_ == 0) return;
    std::string Message = Message_;
    if (Count_ > 1) Message += " (and " + std::to_string(Count_ - 1) + " more records)";
    Problems.push_back(Unreadable(Table, Line_, Message));
  }

 private:
  std::size_t Count_ = 0, Line_ = 0;
  std::string Message_;
};

std::optional<std::unique_ptr<TextFile>> OpenTable(FileInput& Files, std::string_view Table,
                                                   std::string_view Lost,
                                                   std::vector<TableProblem>& Problems) {
  auto Opened = Files.OpenForInput(TableBesideProgram(Files, Table));
  if (auto* Failure = std::get_if<FailureReport>(&Opened)) {
    if (Failure->Number == FileMissing)
      Problems.push_back({NotBeside(Table, Lost), false});
    else
      Problems.push_back(Unreadable(Table, 0, Failure->Description));
    return std::nullopt;
  }
  return std::get<std::unique_ptr<TextFile>>(std::move(Opened));
}

KeyIndex ReadMasses(FileInput& Files, ChartData& Data) {
  KeyIndex Index;
  auto Read = ReadTableRecords(Files, MassTablePath(Files), TableKind::MassTable);
  if (const auto* Failure = std::get_if<FailureReport>(&Read)) {
    if (Failure->Number == FileMissing)
      Data.Problems.push_back({NotBeside(MassTableName, "no nuclides to show"), true});
    else
      Data.Problems.push_back(Unreadable(MassTableName, 0, Failure->Description));
    return Index;
  }
  const TableRecords& Masses = std::get<TableRecords>(Read);
  DamageNote Damage;
  // A nuclide is large: grown by doubling, the list would be moved and touched twice over.
  Data.Nuclides.reserve(Masses.Records.size());
  for (const NuclideRecord& Record : Masses.Records) {
    const NuclideKey Key{Record.Z, Record.A};
    if (!Index.try_emplace({Key.Z, Key.A}, Data.Nuclides.size()).second) continue;
    ChartNuclide& Nuclide = Data.Nuclides.emplace_back();
    Nuclide.Key = Key;
    Nuclide.N = Key.A - Key.Z;
    Nuclide.Name = RaisedNameOfZ(Key.Z, Key.A).value_or(PlainName(Key.A, Record.Symbol));
    auto Decoded = DecodeQuantities(Record.Line, Record.A, *Masses.Format.Masses);
    if (auto* Quantities = std::get_if<NuclideQuantities>(&Decoded))
      Nuclide.Masses = std::move(*Quantities);
    else if (const auto* Damaged = std::get_if<DamagedField>(&Decoded))
      Damage.Note(Record.LineNumber, DamagedRecordMessage(Key, *Damaged));
    else
      Damage.Note(Record.LineNumber, RecordFailure(Key, std::get<FailureReport>(Decoded)));
  }
  for (const DamagedKeyLine& Damaged : Masses.DamagedKeys)
    Damage.Note(Damaged.LineNumber, Damaged.What());
  Damage.Into(MassTableName, Data.Problems);
  if (Masses.OutOfOrder)
    Data.Problems.push_back(Unreadable(MassTableName, 0, Masses.OutOfOrder->Description));
  return Index;
}

// A lower limit is a value the state lives at least; an upper one tells nothing of that.
bool LongLived(const NubaseHalfLife& HalfLife) {
  if (HalfLife.Kind == HalfLifeKind::Stable) return true;
  return HalfLife.Kind == HalfLifeKind::Timed && HalfLife.Value &&
         HalfLife.Value->Relation != NubaseRelation::Below &&
         HalfLife.Value->Seconds >= LongLivedSeconds;
}

void TakeOtherState(const NubaseState& State, ChartNuclide& Nuclide) {
  if (State.Exists && LongLived(State.HalfLife)) Nuclide.LongLivedState = true;
  Nuclide.OtherStates.push_back(&State);
}

void TakeState(const NubaseState& State, const KeyIndex& Index, ChartData& Data) {
  const auto Found = Index.find({State.Key.Z, State.Key.A});
  if (Found == Index.end()) return;
  ChartNuclide& Nuclide = Data.Nuclides[Found->second];
  if (State.StateIndex != 0) return TakeOtherState(State, Nuclide);
  if (Nuclide.InNubase()) return;
  if (const NubaseBranch* Main = MainDecay(State)) Nuclide.MainMode = Main->Mode;
  Nuclide.Decay = State.HalfLife.Kind == HalfLifeKind::Stable ? DecayClass::Stable
                                                              : DecayClassOf(Nuclide.MainMode);
  Nuclide.Nubase = &State;
}

void ReadNubase(FileInput& Files, const KeyIndex& Index, ChartData& Data) {
  const auto File =
      OpenTable(Files, NubaseTableName, "no decay modes or half-lives", Data.Problems);
  if (!File) return;
  // Every state: the other states' half-lives tell which nuclides have a long-lived one.
  NubaseOutcome Outcome = ReadNubaseRecords(**File);
  switch (Outcome.Kind) {
    case NubaseReadKind::Failed:
      Data.Problems.push_back(Unreadable(NubaseTableName, 0, Outcome.Failure.Description));
      return;
    case NubaseReadKind::Aborted:
      Data.Problems.push_back(Unreadable(NubaseTableName, (*File)->LineNumber() + 1,
                                         Outcome.Failure.Description + "; the rest is left out"));
      break;
    case NubaseReadKind::OutOfOrder:  // the failure names the line
      Data.Problems.push_back(
          Unreadable(NubaseTableName, 0, Outcome.Failure.Description + "; the rest is left out"));
      break;
    case NubaseReadKind::Damaged:
    case NubaseReadKind::Found:
    case NubaseReadKind::NotFound:
      break;
  }
  // A damaged record loses its own nuclide only.
  DamageNote Damage;
  for (const DamagedRecord& Damaged : Outcome.Damaged)
    Damage.Note(Damaged.LineNumber, DamagedRecordText(Damaged));
  Damage.Into(NubaseTableName, Data.Problems);
  Data.HasNubase = true;
  Data.States = std::move(Outcome.States);
  for (const NubaseState& State : Data.States) TakeState(State, Index, Data);
}

std::string SlotLabels(ReactionPart Part) {
  std::string Labels;
  for (const ReactionSlot Slot : SlotsOf(Part))
    Labels += (Labels.empty() ? "" : ", ") + std::string(ReactionEnergies[Slot].Label);
  return Labels;
}

void TakeReactions(const ReactionValues& Values, ReactionPart Part, ChartNuclide& Nuclide) {
  const auto Slots = SlotsOf(Part);
  if (Nuclide.Reactions[Slots.front()]) return;
  for (std::size_t Column = 0; Column < ReactionColumnCount; ++Column)
    Nuclide.Reactions[Slots[Column]] = Values[Column];
}

void ReadReactions(FileInput& Files, ReactionPart Part, const KeyIndex& Index, ChartData& Data) {
  const std::string_view Table =
      Part == ReactionPart::First ? ReactionTable1Name : ReactionTable2Name;
  const auto File = OpenTable(Files, Table, "no " + SlotLabels(Part), Data.Problems);
  if (!File) return;
  Data.HasReactions[static_cast<std::size_t>(Part)] = true;
  DamageNote Damage;
  const TableRead Read = ReadTable(
      **File, KindOf(Part), {.StopPastA = std::nullopt, .PastDisorder = true},
      [&](const TableRecord& Record) {
        const auto Decoded = DecodeReactionRecord(Record.Line, Part, *Record.Format.Reactions);
        if (const auto* Damaged = std::get_if<DamagedField>(&Decoded))
          Damage.Note(Record.LineNumber, DamagedRecordMessage(Record.Key, *Damaged));
        else if (const auto* Failure = std::get_if<FailureReport>(&Decoded))
          Damage.Note(Record.LineNumber, RecordFailure(Record.Key, *Failure));
        else if (const auto Found = Index.find({Record.Key.Z, Record.Key.A}); Found != Index.end())
          TakeReactions(std::get<ReactionValues>(Decoded), Part, Data.Nuclides[Found->second]);
        return TakeStep::GoOn;
      });
  switch (Read.End) {
    case ReadEnd::End:
    case ReadEnd::Stopped:
      break;
    case ReadEnd::Unreadable: {
      const bool Numbered = Read.Failure.Number != LineTooLongNumber;
      Data.Problems.push_back(Unreadable(Table, Numbered ? Read.FailureLine : 0,
                                         Read.Failure.Description + "; the rest is left out"));
      break;
    }
    case ReadEnd::Overflow:
      Data.Problems.push_back(
          Unreadable(Table, Read.FailureLine, Read.Failure.Description + "; the rest is left out"));
      break;
    case ReadEnd::OutOfOrder:  // not an end of a read past disorder
      break;
    case ReadEnd::WrongKind:
    case ReadEnd::NotATable:
      Data.HasReactions[static_cast<std::size_t>(Part)] = false;
      Data.Problems.push_back(Unreadable(Table, 0, Read.Failure.Description));
      break;
  }
  for (const DamagedKeyLine& Damaged : Read.DamagedKeys)
    Damage.Note(Damaged.LineNumber, Damaged.What());
  Damage.Into(Table, Data.Problems);
  if (Read.Disorder) Data.Problems.push_back(Unreadable(Table, 0, Read.Disorder->Description));
}

}  // namespace

ChartState ChartStateOf(const NubaseState& State) {
  StateSummary Row = StateSummaryOf(State);
  return {std::move(Row.Name.Text), std::move(Row.Excitation.Text), std::move(Row.HalfLife.Text),
          Row.Excitation.Estimated || Row.HalfLife.Estimated};
}

DecayClass DecayClassOf(std::string_view Mode) {
  for (const WholeMode& Whole : WholeModes)
    if (Mode == Whole.Mode) return Whole.Class;
  for (const ModeFamily& Family : ModeFamilies)
    if (Mode.starts_with(Family.Prefix)) return Family.Class;
  return DecayClass::Unknown;
}

ChartData ReadChartData(FileInput& Files) {
  ChartData Data;
  const KeyIndex Index = ReadMasses(Files, Data);
  if (Data.Nuclides.empty()) return Data;
  ReadNubase(Files, Index, Data);
  ReadReactions(Files, ReactionPart::First, Index, Data);
  ReadReactions(Files, ReactionPart::Second, Index, Data);
  return Data;
}

std::string ChartStatusText(const ChartData& Data) {
  std::string Text = std::to_string(Data.Nuclides.size()) + " nuclides";
  for (const TableProblem& Problem : Data.Problems) Text += "\n" + Problem.Text;
  return Text;
}

}  // namespace velkora
