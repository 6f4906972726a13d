// SPDX-License-Identifier: MIT
#include "nubase/NubaseRecord.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "masstable/TableKinds.h"
#include "numeric/Characters.h"
#include "numeric/NumericText.h"
#include "numeric/TableNumber.h"
#include "quantities/Elements.h"

namespace velkora {
namespace {

constexpr FieldNames MassExcessNames{"mass excess", "mass excess uncertainty"};
constexpr FieldNames ExcitationNames{"excitation energy", "excitation energy uncertainty"};
constexpr std::string_view MassNumberName = "mass number";
constexpr std::string_view ZStateName = "atomic number and state";
constexpr std::string_view DiscoveryName = "year of discovery";
constexpr std::string_view NameName = "nuclide name";

constexpr std::string_view NonExistent = "non-exist";
constexpr std::string_view OrderingUncertainMark = "*";
constexpr std::string_view OrderingReversedMark = "&";
// In two analogue states the isospin stands in the half-life uncertainty's columns.
constexpr std::string_view IsospinMark = "T=";
constexpr double KeVScale = 1;  // energies stay in the table's keV
constexpr int LatestYear = 9999;
// The letters of the states other than the ground state, and the mark the older layouts may put
// before one ("8Bxi").
constexpr std::string_view StateLetters = "mnpqrxij";
constexpr char LetterMarkCharacter = 'x';
constexpr std::string_view StableText = "stbl";
constexpr std::string_view ParticleUnstableText = "p-unst";

// The number that digits in every one of the columns spell; none for any other text, and for a
// line cut short within them. Read on every line of a scan: one pass, no conversion.
std::optional<int> DigitsValue(std::string_view Line, Columns Place) {
  if (Line.size() < Place.Last) return std::nullopt;
  int Value = 0;
  for (std::size_t At = Place.First - 1; At < Place.Last; ++At) {
    if (!IsDigit(Line[At])) return std::nullopt;
    Value = Value * 10 + (Line[At] - '0');
  }
  return Value;
}

bool DigitsIn(std::string_view Line, Columns Place) {
  return DigitsValue(Line, Place).has_value();
}

std::string_view FieldOf(std::string_view Line, Columns Place) {
  return TrimBlanks(NubaseField(Line, Place));
}

int WholeNumber(std::string_view Digits) {
  return static_cast<int>(NumericPrefixValue(Digits));
}

std::string WithSingleBlanks(std::string_view Text) {
  std::string Reduced;
  for (const char C : TrimBlanks(Text))
    if (C != ' ' || !Reduced.ends_with(' ')) Reduced += C;
  return Reduced;
}

// The columns from the first's start to the last's end.
Columns Spanning(Columns First, Columns Last) {
  return {First.First, Last.Last};
}

bool IsEmpty(Columns Place) {
  return Place.Last < Place.First;
}

// The older layouts' fields, moved where the record's words stand. A word that runs from one
// field into the next is split where the columns say when it starts its first field (a value
// that fills its field, joined to the next: "0.000257/2+", "BD*&"); any other belongs whole to
// the field that holds more of it ("2000#" from the excitation energy's last column on, "14+"
// from the half-life uncertainty's last column on). A unit that stands in the half-life's last
// columns while its own are blank is the unit ("0.314  s").
NubaseLayout PlaceStrayWords(std::string_view Line, const NubaseLayout& Layout) {
  NubaseLayout Placed = Layout;
  const std::array<Columns*, 12> Fields{&Placed.MassExcess.Value,
                                        &Placed.MassExcess.Uncertainty,
                                        &Placed.Excitation.Value,
                                        &Placed.Excitation.Uncertainty,
                                        &Placed.Origin,
                                        &Placed.OrderingUncertain,
                                        &Placed.OrderingReversed,
                                        &Placed.HalfLife,
                                        &Placed.HalfLifeUnit,
                                        &Placed.HalfLifeUncertainty,
                                        &Placed.Spin,
                                        &Placed.EnsdfYear};
  const auto Blank = [Line](std::size_t Column) {
    return Column == 0 || Column > Line.size() || Line[Column - 1] == ' ';
  };
  for (std::size_t I = 0; I + 1 < Fields.size(); ++I) {
    Columns& Before = *Fields[I];
    Columns& After = *Fields[I + 1];
    if (IsEmpty(Before) || IsEmpty(After) || Before.First == 0 || After.First == 0) continue;
    bool Straddles = true;
    for (std::size_t Column = Before.Last; Column <= After.First && Straddles; ++Column)
      Straddles = !Blank(Column);
    if (!Straddles) continue;
    std::size_t Start = Before.Last, End = After.First;
    while (!Blank(Start - 1)) --Start;
    while (!Blank(End + 1)) ++End;
    // Only a word of the two fields moves; one that starts its field is where the columns say.
    if (Start < Before.First || End > After.Last || Start == Before.First) continue;
    const std::size_t InBefore = Before.Last - Start + 1, InAfter = End - After.First + 1;
    if (InBefore < InAfter) {
      Before.Last = Start - 1;
      After.First = Start;
    } else if (InBefore > InAfter) {
      Before.Last = End;
      After.First = End + 1;
    }
  }
  Columns& Value = Placed.HalfLife;
  Columns& Unit = Placed.HalfLifeUnit;
  const std::string_view ValueText = NubaseField(Line, Value);
  const std::string_view Trimmed = TrimBlanks(ValueText);
  const std::size_t LastWord = Trimmed.find_last_of(' ');
  if (FieldOf(Line, Unit).empty() && LastWord != std::string_view::npos &&
      HalfLifeUnitSeconds(Trimmed.substr(LastWord + 1))) {
    const std::size_t UnitAt =
        Value.First + static_cast<std::size_t>(Trimmed.data() - ValueText.data()) + LastWord + 1;
    Value.Last = UnitAt - 1;
    Unit.First = UnitAt;
  }
  return Placed;
}

// The older layouts' name, the state's letter joined to it: "99Tcm", "8Bxi", "1 n".
void ReadJoinedName(std::string_view Field, NubaseState& State) {
  std::string Name;
  for (const char C : Field)
    if (C != ' ') Name += C;
  if (State.StateIndex != 0 && Name.size() > 1 &&
      StateLetters.find(Name.back()) != std::string_view::npos && IsLetter(Name[Name.size() - 2])) {
    State.Letter = Name.back();
    Name.pop_back();
    if (Name.size() > 1 && Name.back() == LetterMarkCharacter && IsLetter(Name[Name.size() - 2])) {
      State.LetterMark = Name.back();
      Name.pop_back();
    }
  }
  State.Name = std::move(Name);
}

// Whether the name is the record's mass number and a symbol of letters, and its letter, if any,
// one of NUBASE's states: a stray character in a key column is damage, not another nuclide.
bool NameFitsKey(const NubaseState& State) {
  const std::string_view Name = State.Name;
  const std::string Mass = std::to_string(State.Key.A);
  const std::string_view Symbol = Name.substr(std::min(Mass.size(), Name.size()));
  return Name.starts_with(Mass) && !Symbol.empty() &&
         std::all_of(Symbol.begin(), Symbol.end(), IsLetter) &&
         (State.Letter.empty() ||
          (State.Letter.size() == 1 && StateLetters.find(State.Letter) != std::string_view::npos));
}

std::optional<DamagedField> ReadKey(std::string_view Line, const NubaseLayout& Layout,
                                    NubaseState& State) {
  if (!DigitsIn(Line, Layout.A))
    return DamagedField{MassNumberName, std::string(FieldOf(Line, Layout.A))};
  if (!DigitsIn(Line, Layout.ZState))
    return DamagedField{ZStateName, std::string(FieldOf(Line, Layout.ZState))};
  State.Key = NubaseKeyOf(Line);
  State.StateIndex = WholeNumber(ColumnText(Line, Layout.StateIndex));
  State.IndexMark = FieldOf(Line, Layout.IndexMark);
  if (Layout.Letter.First == 0) {  // joined to the name
    ReadJoinedName(NubaseField(Line, Layout.Name), State);
  } else {
    State.Letter = FieldOf(Line, Layout.Letter);
    State.Name = FieldOf(Line, Layout.Name);
  }
  if (!NameFitsKey(State))
    return DamagedField{
        NameName,
        std::string(FieldOf(
            Line, Layout.Letter.First == 0 ? Layout.Name : Spanning(Layout.Name, Layout.Letter)))};
  State.OrderingUncertain = NubaseField(Line, Layout.OrderingUncertain) == OrderingUncertainMark;
  State.OrderingReversed = NubaseField(Line, Layout.OrderingReversed) == OrderingReversedMark;
  State.Origin = FieldOf(Line, Layout.Origin);
  State.EnsdfYear = FieldOf(Line, Layout.EnsdfYear);
  State.Reference = FieldOf(Line, Layout.Reference);
  return std::nullopt;
}

// An energy and its uncertainty in keV; none if both fields are blank.
std::variant<std::optional<MeasuredValue>, DamagedField> ReadEnergy(std::string_view Line,
                                                                    MeasuredColumns Place,
                                                                    FieldNames Names) {
  if (FieldOf(Line, Place.Value).empty() && FieldOf(Line, Place.Uncertainty).empty())
    return std::nullopt;
  auto Read = ReadMeasured(Line, Place, Names, KeVScale);
  if (auto* Damaged = std::get_if<DamagedField>(&Read)) return std::move(*Damaged);
  const auto& Energy = std::get<MeasuredValue>(Read);
  if (!std::isfinite(Energy.Value))
    return DamagedField{Names.Value, std::string(FieldOf(Line, Place.Value))};
  if (!std::isfinite(Energy.Uncertainty.value_or(0)))
    return DamagedField{Names.Uncertainty, std::string(FieldOf(Line, Place.Uncertainty))};
  return Energy;
}

// The excitation energy, which may be a limit: "~8000", ">2562".
std::variant<std::optional<MeasuredValue>, DamagedField> ReadExcitation(std::string_view Line,
                                                                        MeasuredColumns Place,
                                                                        NubaseState& State) {
  const std::string_view Text = FieldOf(Line, Place.Value);
  const auto Relation = Text.empty() ? std::nullopt : RelationOf(Text.front());
  if (!Relation || *Relation == NubaseRelation::Equal)
    return ReadEnergy(Line, Place, ExcitationNames);
  const auto Number = ReadTableNumber(Text.substr(1));
  if (!Number || !std::isfinite(Number->Value))
    return DamagedField{ExcitationNames.Value, std::string(Text)};
  MeasuredValue Energy;
  Energy.Value = Number->Value * KeVScale;
  Energy.Status = Number->Estimated ? QuantityStatus::Estimated : QuantityStatus::Experimental;
  const std::string_view UncertaintyText = FieldOf(Line, Place.Uncertainty);
  if (!UncertaintyText.empty()) {
    const auto Uncertainty = ReadTableNumber(UncertaintyText);
    if (!Uncertainty || !std::isfinite(Uncertainty->Value))
      return DamagedField{ExcitationNames.Uncertainty, std::string(UncertaintyText)};
    Energy.Uncertainty = Uncertainty->Value * KeVScale;
  }
  State.ExcitationRelation = *Relation;
  return Energy;
}

std::optional<DamagedField> ReadEnergies(std::string_view Line, const NubaseLayout& Layout,
                                         NubaseState& State) {
  auto Mass = ReadEnergy(Line, Layout.MassExcess, MassExcessNames);
  if (auto* Damaged = std::get_if<DamagedField>(&Mass)) return std::move(*Damaged);
  State.MassExcess = std::get<std::optional<MeasuredValue>>(Mass);
  if (FieldOf(Line, Layout.Excitation.Value) == NonExistent) {
    State.Exists = false;
    return std::nullopt;
  }
  auto Excitation = ReadExcitation(Line, Layout.Excitation, State);
  if (auto* Damaged = std::get_if<DamagedField>(&Excitation)) return std::move(*Damaged);
  State.Excitation = std::get<std::optional<MeasuredValue>>(Excitation);
  State.ExcitationText = FieldOf(Line, Layout.Excitation.Value);
  State.ExcitationUncertaintyText = FieldOf(Line, Layout.Excitation.Uncertainty);
  if (!State.Excitation && State.StateIndex == 0) State.Excitation = MeasuredValue{};
  return std::nullopt;
}

NubaseSpin SpinOf(std::string_view Printed) {
  NubaseSpin Spin;
  Spin.Text = WithSingleBlanks(Printed);
  Spin.Measured = Spin.Text.find('*') != std::string::npos;
  Spin.Estimated = Spin.Text.find('#') != std::string::npos;
  return Spin;
}

// An older layout's mixture of states: a state "x" whose half-life columns hold words, not a
// time ("R=2 ~ ~ 1", "contamntn").
bool IsMixture(std::string_view Line, const NubaseLayout& Layout, const NubaseState& State) {
  if (!Layout.StrayWords || State.Letter != "x") return false;
  const std::string_view Text = FieldOf(Line, Layout.HalfLife);
  return !Text.empty() && IsLetter(Text.front()) && !Text.starts_with(StableText) &&
         !Text.starts_with(ParticleUnstableText);
}

std::optional<DamagedField> ReadHalfLifeAndSpin(std::string_view Line, const NubaseLayout& Layout,
                                                NubaseState& State) {
  if (IsMixture(Line, Layout, State)) {
    State.Mixture = NubaseMixture{
        std::string(FieldOf(Line, Spanning(Layout.HalfLife, Layout.HalfLifeUncertainty))),
        WithSingleBlanks(NubaseField(Line, Layout.Spin))};
    return std::nullopt;
  }
  const bool Spilled = FieldOf(Line, Layout.HalfLifeUncertainty).starts_with(IsospinMark);
  const std::string_view Uncertainty =
      Spilled ? std::string_view() : NubaseField(Line, Layout.HalfLifeUncertainty);
  auto HalfLife = ReadHalfLife(NubaseField(Line, Layout.HalfLife),
                               NubaseField(Line, Layout.HalfLifeUnit), Uncertainty);
  if (auto* Damaged = std::get_if<DamagedField>(&HalfLife)) return std::move(*Damaged);
  State.HalfLife = std::get<NubaseHalfLife>(std::move(HalfLife));
  State.Spin = SpinOf(
      NubaseField(Line, Spilled ? Spanning(Layout.HalfLifeUncertainty, Layout.Spin) : Layout.Spin));
  return std::nullopt;
}

std::optional<DamagedField> ReadDiscovery(std::string_view Line, const NubaseLayout& Layout,
                                          NubaseState& State) {
  const std::string_view Text = FieldOf(Line, Layout.Discovery);
  if (Text.empty()) return std::nullopt;
  const auto Year = ReadTableNumber(Text);
  if (!Year || Year->Estimated || !(Year->Value >= 0 && Year->Value <= LatestYear) ||
      Year->Value != std::floor(Year->Value))
    return DamagedField{DiscoveryName, std::string(Text)};
  State.DiscoveryYear = static_cast<int>(Year->Value);
  return std::nullopt;
}

void ReadDecayField(std::string_view Line, const NubaseLayout& Layout, NubaseState& State) {
  const std::string_view Field = NubaseField(Line, Layout.Decay);
  State.DecayText = TrimBlanks(Field);
  NubaseDecays Decays = ReadDecays(Field);
  State.Decays = std::move(Decays.Branches);
  State.Abundance = std::move(Decays.Abundance);
}

}  // namespace

bool IsNubaseRecord(std::string_view Line) {
  return HasNubaseShape(Line);
}

std::optional<DamagedField> DecodeNubaseRecordInto(std::string_view Line,
                                                   const NubaseLayout& Layout, NubaseState& State) {
  const NubaseLayout Placed = Layout.StrayWords ? PlaceStrayWords(Line, Layout) : Layout;
  for (const auto Read : {ReadKey, ReadEnergies, ReadHalfLifeAndSpin, ReadDiscovery})
    if (auto Damaged = Read(Line, Placed, State)) return Damaged;
  ReadDecayField(Line, Placed, State);
  return std::nullopt;
}

std::variant<NubaseState, DamagedField> DecodeNubaseRecord(std::string_view Line,
                                                           const NubaseLayout& Layout) {
  NubaseState State;
  if (auto Damaged = DecodeNubaseRecordInto(Line, Layout, State)) return *std::move(Damaged);
  return State;
}

std::variant<NubaseState, DamagedField> DecodeNubaseRecord(std::string_view Line) {
  return DecodeNubaseRecord(Line, Nubase2020Layout);
}

std::string PlainName(const NubaseState& State) {
  const std::string_view Name = State.Name;
  const std::string_view Symbol = Name.substr(
      static_cast<std::size_t>(std::find_if_not(Name.begin(), Name.end(), IsDigit) - Name.begin()));
  return PlainStateName(State.Key.A, State.Letter, Symbol);
}

const NubaseBranch* MainDecay(const NubaseState& State) {
  if (!State.Exists || State.HalfLife.Kind == HalfLifeKind::Stable) return nullptr;
  return MainBranch(State.Decays);
}

}  // namespace velkora
