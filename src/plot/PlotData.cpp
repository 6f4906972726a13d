// SPDX-License-Identifier: MIT
#include "plot/PlotData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "editions/EditionCompare.h"
#include "nubase/NubaseText.h"
#include "numeric/NumericText.h"
#include "quantities/Elements.h"
#include "sheet/SheetText.h"

namespace velkora {
namespace {

// One value of a nuclide, before it is placed on the plot.
struct Value {
  double Y = 0;
  std::optional<double> Uncertainty;
  bool Estimated = false;
  // Text and UncertaintyText are what the point shows; Y and Uncertainty are what it is drawn
  // from. UncertaintyText is empty when there is no uncertainty.
  std::string Text, UncertaintyText;
};

// What a nuclide gives of the quantity: a value, nothing (not listed, not calculable, stable),
// or a problem said once in Problems.
using Found = std::optional<Value>;

// Reads one edition's value of the plotted quantity for each nuclide. Every problem met goes
// through Say into the Problems list shared by all editions. Against_ is read only for the edition
// shift.
class Collector {
 public:
  Collector(const PlotQuantity& Quantity, const TableSet& Set, const TableSet* Against,
            std::vector<std::string>& Problems)
      : Quantity_(Quantity), Set_(Set), Against_(Against), Problems_(Problems) {}

  // Delta2n compares the reaction energy of (Z, A) with that of (Z, A+2), and Delta2p with (Z+2,
  // A+2): key (50, 120) is compared with (50, 122) and (52, 122). HalfLife leaves the switch so
  // that every path returns a value.
  Found Of(NuclideKey Key) {
    switch (Quantity_.Source) {
      case PlotSource::Mass:
        return Mass(Key);
      case PlotSource::Reaction:
        return Energy(Key, static_cast<ReactionSlot>(Quantity_.Slot));
      case PlotSource::Delta2n:
        return Difference(Key, {Key.Z, static_cast<std::int16_t>(Key.A + 2)});
      case PlotSource::Delta2p:
        return Difference(
            Key, {static_cast<std::int16_t>(Key.Z + 2), static_cast<std::int16_t>(Key.A + 2)});
      case PlotSource::EditionShift:
        return Shift(Key);
      case PlotSource::HalfLife:
        break;
    }
    return HalfLife(Key);
  }

  // The nuclides the table of the quantity lists, each once, in table order.
  std::vector<NuclideKey> Listed() {
    // Mass, EditionShift and HalfLife list their nuclides from the mass table; the reaction
    // quantities list them from the reaction table of their slot's part.
    const std::optional<RecordTable>* Table = &Set_.Masses;
    if (Quantity_.Source == PlotSource::Reaction || Quantity_.Source == PlotSource::Delta2n ||
        Quantity_.Source == PlotSource::Delta2p)
      Table = &Set_.ReactionTable(ReactionEnergies[Quantity_.Slot].Part);
    std::vector<NuclideKey> Keys;
    if (!*Table) return Keys;
    // A nuclide with several records is listed once, at its first record.
    std::set<std::pair<int, int>> Seen;
    for (const NuclideRecord& Record : (*Table)->Read().Records)
      if (Seen.insert({Record.Z, Record.A}).second) Keys.push_back({Record.Z, Record.A});
    return Keys;
  }

 private:
  void Say(const TableProblem& Problem) { Say(ProblemText(Problem)); }
  // A text already in Problems is dropped, so a damaged table met for many nuclides is reported
  // only once.
  void Say(std::string Text) {
    if (std::find(Problems_.begin(), Problems_.end(), Text) == Problems_.end())
      Problems_.push_back(std::move(Text));
  }

  Found Mass(NuclideKey Key) {
    const TabledMasses Tabled = MassesOf(Set_, Key);
    if (Tabled.Problem) Say(*Tabled.Problem);
    if (!Tabled.Quantities) return std::nullopt;
    const NuclideQuantities& Q = *Tabled.Quantities;
    const auto Slot = static_cast<QuantitySlot>(Quantity_.Slot);
    // A NotCalculable quantity gives no point; an Estimated one gives a point marked as estimated.
    if (Q.Status[Slot] == QuantityStatus::NotCalculable) return std::nullopt;
    return Value{Q.Value[Slot], Q.Uncertainty[Slot], Q.Status[Slot] == QuantityStatus::Estimated,
                 QuantityDisplayText(Q, Slot), UncertaintyDisplayText(Q, Slot).value_or("")};
  }

  Found Energy(NuclideKey Key, ReactionSlot Slot) {
    const TabledEnergies Tabled = EnergiesOf(Set_, Key);
    const auto Part = static_cast<std::size_t>(ReactionEnergies[Slot].Part);
    // The part's problem is said whether or not this nuclide has a value.
    if (Tabled.Problems[Part]) Say(*Tabled.Problems[Part]);
    const std::optional<MeasuredValue>& Measured = Tabled.Values[Slot];
    if (!Measured || Measured->Status == QuantityStatus::NotCalculable) return std::nullopt;
    return Value{Measured->Value, Measured->Uncertainty,
                 Measured->Status == QuantityStatus::Estimated, QuantityText(Measured->Value),
                 Measured->Uncertainty ? QuantityText(*Measured->Uncertainty) : ""};
  }

  Found Difference(NuclideKey Key, NuclideKey Next) {
    const auto Slot = static_cast<ReactionSlot>(Quantity_.Slot);
    // Both nuclides must give a value. The text keeps the larger decimal places of the two texts:
    // "12.345" and "8.1" give 3 places. If both are in exponent form, Places is -1 for each and
    // the display text is used. The uncertainty is the quadrature sum, taken only when both have
    // one: 3 and 4 give 5.
    const Found Here = Energy(Key, Slot), There = Energy(Next, Slot);
    if (!Here || !There) return std::nullopt;
    Value Made;
    Made.Y = Here->Y - There->Y;
    Made.Estimated = Here->Estimated || There->Estimated;
    Made.Text = PlacedText(Made.Y, std::max(Places(Here->Text), Places(There->Text)));
    if (Here->Uncertainty && There->Uncertainty) {
      Made.Uncertainty = std::hypot(*Here->Uncertainty, *There->Uncertainty);
      Made.UncertaintyText =
          PlacedText(*Made.Uncertainty,
                     std::max(Places(Here->UncertaintyText), Places(There->UncertaintyText)));
    }
    return Made;
  }

  // The atomic mass as the file prints it; a damaged record said.
  std::optional<MicroMass> MassOf(const TableSet& Set, NuclideKey Key) {
    const TabledMasses Tabled = MassesOf(Set, Key);
    if (Tabled.Problem) Say(*Tabled.Problem);
    if (!Tabled.Quantities || Tabled.Record == nullptr) return std::nullopt;
    return MicroMassOf(Tabled.Record->Line);
  }

  Found Shift(NuclideKey Key) {
    const std::optional<MicroMass> Later = MassOf(Set_, Key);
    // The earlier set is consulted only when the later one has a mass, so problems of the compared
    // set are said just for the nuclides the later set lists. Against_ is non-null here because
    // BuildPlot passes the compared set whenever the source is EditionShift.
    const std::optional<MicroMass> Earlier = Later ? MassOf(*Against_, Key) : std::nullopt;
    if (!Later || !Earlier) return std::nullopt;
    const Decimal Change = velkora::Difference(Later->Value, Earlier->Value);
    Value Made;
    Made.Text = DecimalText(Change);
    // Y is parsed back from the exact decimal text, so the point is drawn at the value it shows.
    Made.Y = std::strtod(Made.Text.c_str(), nullptr);
    Made.Estimated = Later->Estimated || Earlier->Estimated;
    const double Spread =
        std::hypot(std::strtod(DecimalText(Later->Uncertainty).c_str(), nullptr),
                   std::strtod(DecimalText(Earlier->Uncertainty).c_str(), nullptr));
    Made.Uncertainty = Spread;
    Made.UncertaintyText =
        PlacedText(Spread, std::max(Later->Uncertainty.Decimals, Earlier->Uncertainty.Decimals));
    return Made;
  }

  // Only the ground state, named "", with a timed half-life gives a point.
  Found HalfLife(NuclideKey Key) {
    if (!Set_.Nubase) return std::nullopt;
    const NuclideStates States = Set_.Nubase->StatesOf(Key);
    if (States.Problem) Say(*States.Problem);
    const NubaseState* Ground = States.Find("");
    if (Ground == nullptr || Ground->HalfLife.Kind != HalfLifeKind::Timed) return std::nullopt;
    const NubaseTime& Time = *Ground->HalfLife.Value;
    // A limit is no value to draw.
    if (Time.Relation != NubaseRelation::Equal && Time.Relation != NubaseRelation::About)
      return std::nullopt;
    const std::optional<double>& Spread = Ground->HalfLife.UncertaintySeconds;
    return Value{Time.Seconds, Spread, HalfLifeEstimated(Ground->HalfLife),
                 QuantityText(Time.Seconds), Spread ? QuantityText(*Spread) : ""};
  }

  // The decimal places of a number's text; none after a power of ten.
  static int Places(std::string_view Text) {
    // Returns -1 for exponent form and 0 without a full stop; "211.10" gives 2.
    if (Text.find_first_of("eE") != std::string_view::npos) return -1;
    const std::size_t Point = Text.find('.');
    return Point == std::string_view::npos ? 0 : static_cast<int>(Text.size() - Point - 1);
  }

  // X to Places decimals: a sum of numbers given to those places has no more; without places,
  // the display text.
  static std::string PlacedText(double X, int Places) {
    // Negative Places, or a number too long for the 64-character buffer, falls back to the display
    // text.
    if (Places < 0) return QuantityText(X);
    std::array<char, 64> Buffer{};
    const auto [End, Error] = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), X,
                                            std::chars_format::fixed, Places);
    if (Error != std::errc()) return QuantityText(X);
    std::string Text(Buffer.data(), End);
    // A negative value that rounds to zero, such as "-0.00", loses its sign and becomes "0.00".
    if (Text.starts_with('-') && Text.find_first_not_of("-0.") == std::string::npos)
      Text.erase(0, 1);
    return Text;
  }

  const PlotQuantity& Quantity_;
  const TableSet& Set_;
  const TableSet* Against_;  // of the edition shift
  std::vector<std::string>& Problems_;
};

// An isotope chain is labelled by its element symbol where one is known; any other chain by its
// axis name, "=" and its number.
std::string ChainLabel(ChainKind Kind, int Chain) {
  if (Kind == ChainKind::Isotopes)
    if (const auto Symbol = ElementSymbol(Chain)) return std::string(*Symbol);
  return std::string(AxisName(SharedAxis(Kind))) + "=" + std::to_string(Chain);
}

// The tables the quantity is read from: the mass table lists the nuclides whose half-lives
// NUBASE gives.
std::vector<const TableSource*> SourcesOf(const PlotQuantity& Quantity, const TableSet& Set) {
  switch (Quantity.Source) {
    case PlotSource::Mass:
    case PlotSource::EditionShift:
      return {&Set.Sources.Masses};
    case PlotSource::HalfLife:
      return {&Set.Sources.Masses, &Set.Sources.Nubase};
    default:
      // Reaction, Delta2n and Delta2p read the reaction table of their slot's part.
      return {
          &Set.Sources.Reactions[static_cast<std::size_t>(ReactionEnergies[Quantity.Slot].Part)]};
  }
}

// Source is matched by address against the set's own sources, so it must point into Set.Sources;
// any other address counts as the second reaction table.
bool Read(const TableSet& Set, const TableSource* Source) {
  if (Source == &Set.Sources.Masses) return Set.Masses.has_value();
  if (Source == &Set.Sources.Nubase) return Set.Nubase.has_value();
  return Set.Reactions[Source == &Set.Sources.Reactions[0] ? 0 : 1].has_value();
}

// Why a table the quantity is read from is absent, each said; false when all were read.
bool SaidAbsent(const PlotQuantity& Quantity, const PlotTables& Tables,
                std::vector<std::string>& Problems) {
  const TableSet& Set = *Tables.Set;
  bool Absent = false;
  for (const TableSource* Source : SourcesOf(Quantity, Set)) {
    if (Read(Set, Source)) continue;
    Absent = true;
    // Problems pushed here are not checked for duplicates. An absent table with an empty path and
    // no problem is a missing NUBASE; one with a path and no problem adds no text but still counts
    // as absent.
    if (const TableProblem* Problem = Set.ProblemOf(*Source))
      Problems.push_back(ProblemText(*Problem));
    else if (Source->Path.empty())
      Problems.push_back(Tables.Edition + " was published without NUBASE, which gives the " +
                         "half-lives");
  }
  return Absent;
}

}  // namespace

std::size_t PlotData::PointCount() const {
  std::size_t Count = 0;
  for (const PlotLine& Line : Lines) Count += Line.Points.size();
  return Count;
}

const PlotQuantity& DefaultPlotQuantity() {
  // The name is dereferenced unchecked, so the two-neutron separation energy must be among the
  // plot quantities.
  return *PlotQuantityNamed(ReactionEnergies[TwoNeutronSeparation].Name);
}

PlotData BuildPlot(const PlotRequest& Request, const std::vector<PlotTables>& Tables) {
  PlotData Data;
  // A null quantity falls back to the two-neutron separation energy.
  Data.Quantity = Request.Quantity != nullptr ? Request.Quantity : &DefaultPlotQuantity();
  Data.X = Request.X;
  Data.Chains = Request.Chains;
  const bool Shift = Data.Quantity->Source == PlotSource::EditionShift;
  // Without an edition to compare with, the plot holds this one problem and no editions. An absent
  // table of the compared edition also stops the whole plot.
  if (Shift && !Request.Against) {
    Data.Problems.push_back("The edition shift needs an edition to compare with");
    return Data;
  }
  if (Shift) {
    Data.Against = Request.Against->Edition;
    if (SaidAbsent(*Data.Quantity, *Request.Against, Data.Problems)) return Data;
  }
  for (std::size_t Edition = 0; Edition < Tables.size(); ++Edition) {
    const PlotTables& Each = Tables[Edition];
    // Every edition is named, even one whose tables are absent, so Line.Edition indexes
    // Data.Editions in the order Tables were given.
    Data.Editions.push_back(Each.Edition);
    if (SaidAbsent(*Data.Quantity, Each, Data.Problems)) continue;
    Collector Collect(*Data.Quantity, *Each.Set, Shift ? Request.Against->Set : nullptr,
                      Data.Problems);
    std::map<int, PlotLine> Lines;
    for (const NuclideKey Key : Collect.Listed()) {
      // Nuclides outside the chain range are skipped before their value is read, so their problems
      // are never said.
      if (!InRange(Request.Chains, Key)) continue;
      Found Value = Collect.Of(Key);
      if (!Value) continue;
      const int Chain = ChainOf(Request.Chains.Kind, Key);
      PlotLine& Line = Lines[Chain];
      Line.Chain = Chain;
      Line.Edition = Edition;
      Line.Points.push_back({Key, AxisValue(Request.X, Key), Value->Y, Value->Uncertainty,
                             Value->Estimated, std::move(Value->Text),
                             std::move(Value->UncertaintyText)});
    }
    // The map gives each edition's lines in ascending chain order, appended after those of earlier
    // editions. The stable sort keeps table order among points with equal X.
    for (auto& [Chain, Line] : Lines) {
      Line.Label = ChainLabel(Request.Chains.Kind, Chain);
      std::stable_sort(
          Line.Points.begin(), Line.Points.end(),
          [](const PlotPoint& One, const PlotPoint& Other) { return One.X < Other.X; });
      Data.Lines.push_back(std::move(Line));
    }
  }
  return Data;
}

std::string PointText(const PlotData& Data, const PlotPoint& Point) {
  SheetValue Shown;
  Shown.Text = Point.Text;
  Shown.Uncertainty = Point.UncertaintyText;
  Shown.Unit = Data.Quantity->Unit;
  Shown.Estimated = Point.Estimated;
  // Where RaisedNameOfZ gives no name, the nuclide is written as "Z=… A=…". The second line holds
  // the quantity's label and the value with its uncertainty and unit.
  const std::string Name =
      RaisedNameOfZ(Point.Key.Z, Point.Key.A)
          .value_or("Z=" + std::to_string(Point.Key.Z) + " A=" + std::to_string(Point.Key.A));
  return Name + "\n" + Data.Quantity->Label + " = " + ValueWithUncertainty(Shown);
}

}  // namespace velkora
