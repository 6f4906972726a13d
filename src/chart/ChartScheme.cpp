// SPDX-License-Identifier: MIT
#include "chart/ChartScheme.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "nubase/NubaseText.h"
#include "numeric/NumericText.h"

namespace velkora {
namespace {

// clang-format off
constexpr std::array<Rgb, DecayClassCount> DecayColours{{
    {0, 0, 0},        // stable
    {40, 100, 230},   // β⁻
    {220, 40, 40},    // β⁺, EC
    {250, 220, 40},   // α
    {250, 140, 20},   // p
    {140, 60, 200},   // n
    {30, 160, 70},    // fission
    {170, 170, 170},  // unknown
}};
// Indexed by DecayClass's value, in the order of the enum, like DecayColours.
constexpr std::array<std::string_view, DecayClassCount> DecayClassNames{
    "stable", "β⁻", "β⁺ / EC", "α", "p emission", "n emission", "spontaneous fission",
    "unknown"};
// clang-format on

// A tooltip lists this many of a nuclide's other states, and says how many more there are;
// one more is listed rather than counted.
constexpr std::size_t ToolTipStates = 6;
// A cell's half-life from this number on is written without decimals.
constexpr double CellDigitsLimit = 1000;
// How far an estimate's colour goes towards white, when estimates are drawn lighter.
constexpr double LighterShare = 0.6;

// Indexed by QuantitySlot.
constexpr std::array<std::string_view, QuantitySlotCount> MassQuantityLabels{
    "Mass excess", "B/A", "Binding energy", "β⁻-decay energy", "Atomic mass"};

// Evenly spaced points of a perceptually uniform scale from dark violet through teal to yellow,
// readable in grey and by most colour-blind readers.
constexpr std::array<Rgb, 9> ScalePoints{{{68, 1, 84},
                                          {71, 45, 123},
                                          {59, 82, 139},
                                          {44, 114, 142},
                                          {33, 145, 140},
                                          {40, 174, 128},
                                          {94, 201, 98},
                                          {173, 220, 48},
                                          {253, 231, 37}}};

// Evenly spaced points of a diverging scale from dark blue through white (the middle) to dark
// red, readable by most colour-blind readers.
constexpr std::array<Rgb, 11> DivergingPoints{{{5, 48, 97},
                                               {33, 102, 172},
                                               {67, 147, 195},
                                               {146, 197, 222},
                                               {209, 229, 240},
                                               {255, 255, 255},
                                               {253, 219, 199},
                                               {244, 165, 130},
                                               {214, 96, 77},
                                               {178, 24, 43},
                                               {103, 0, 31}}};

// The timed half-life bands' colours, shortest first: warm for the short-lived, cool for the
// long-lived, each band apart from its neighbours in hue or lightness by a CIEDE2000 difference
// of at least 14, and the longest a dark brown clear of stable black.
// clang-format off
constexpr std::array<Rgb, TimedBandCount> BandColours{{
    {250, 235, 90},   // < 1 µs
    {250, 190, 60},   // 1 µs – 1 ms
    {245, 130, 50},   // 1 ms – 1 s
    {220, 60, 60},    // 1 s – 1 min
    {230, 120, 170},  // 1 min – 1 h
    {170, 80, 180},   // 1 h – 1 d
    {90, 160, 230},   // 1 d – 1 y
    {30, 90, 200},    // 1 y – 1 ky
    {40, 160, 120},   // 1 ky – 1 My
    {20, 100, 60},    // 1 My – 1 Gy
    {110, 60, 30},    // ≥ 1 Gy
}};
// clang-format on

std::uint8_t Between(std::uint8_t From, std::uint8_t To, double Part) {
  // A linear mix, rounded to the nearest: From 68, To 71 and Part 0.5 give 69.5, and lround makes
  // that 70.
  return static_cast<std::uint8_t>(std::lround(From + (To - From) * Part));
}

// Maps the clamped fraction onto the points: with 9 points, 0.5 scales to 4 and gives point 4
// exactly; 1 scales to 8, but Below is capped at 7, so Part 1 lands on the last point.
template <std::size_t Count>
Rgb Interpolated(const std::array<Rgb, Count>& Points, double Fraction) {
  const double Scaled = std::clamp(Fraction, 0.0, 1.0) * (Count - 1);
  const auto Below = std::min(static_cast<std::size_t>(Scaled), Count - 2);
  const double Part = Scaled - static_cast<double>(Below);
  const Rgb& From = Points[Below];
  const Rgb& To = Points[Below + 1];
  return {Between(From.R, To.R, Part), Between(From.G, To.G, Part), Between(From.B, To.B, Part)};
}

// The lower edges of the timed bands from the second on, in seconds as NUBASE's units give them.
const std::array<double, TimedBandCount - 1>& BandEdges() {
  // Computed on first use; a unit that HalfLifeUnitSeconds does not know becomes 0. The edges must
  // ascend for HalfLifeBand's upper_bound.
  static const std::array<double, TimedBandCount - 1> Edges = [] {
    constexpr std::array<std::string_view, TimedBandCount - 1> Units{"us", "ms", "s",  "m",  "h",
                                                                     "d",  "y",  "ky", "My", "Gy"};
    std::array<double, TimedBandCount - 1> Seconds{};
    for (std::size_t Edge = 0; Edge < Units.size(); ++Edge)
      Seconds[Edge] = HalfLifeUnitSeconds(Units[Edge]).value_or(0);
    return Seconds;
  }();
  return Edges;
}

// The timed bands' names, shortest first, then the stable band's.
constexpr std::array<std::string_view, HalfLifeBandCount> BandNames{
    "< 1 µs",    "1 µs – 1 ms", "1 ms – 1 s",  "1 s – 1 min", "1 min – 1 h", "1 h – 1 d",
    "1 d – 1 y", "1 y – 1 ky",  "1 ky – 1 My", "1 My – 1 Gy", "≥ 1 Gy",      "stable"};

// Only a strict upper or lower limit counts; any other relation does not.
bool IsLimit(const NubaseTime& Time) {
  return Time.Relation == NubaseRelation::Below || Time.Relation == NubaseRelation::Above;
}

// Empty for the decay, half-life and mass-origin schemes.
std::string Label(ChartScheme Scheme) {
  if (Scheme.Kind == SchemeKind::MassQuantity) return std::string(MassQuantityLabels[Scheme.Slot]);
  if (Scheme.Kind == SchemeKind::ReactionEnergy)
    return std::string(ReactionEnergies[Scheme.Slot].Label);
  return {};
}

// Every scheme other than a mass quantity is given in MeV.
std::string_view Unit(ChartScheme Scheme) {
  if (Scheme.Kind == SchemeKind::MassQuantity)
    return QuantityUnit(static_cast<QuantitySlot>(Scheme.Slot));
  return "MeV";
}

// The measured value of a mass-table or reaction scheme, calculable or not; none without one.
std::optional<MeasuredValue> Measured(const ChartNuclide& Nuclide, ChartScheme Scheme) {
  // A reaction value is returned as the nuclide holds it, empty where no table had a record.
  if (Scheme.Kind == SchemeKind::ReactionEnergy) return Nuclide.Reactions[Scheme.Slot];
  // A mass scheme of a nuclide whose record was damaged has no value.
  if (Scheme.Kind != SchemeKind::MassQuantity || !Nuclide.Masses) return std::nullopt;
  const NuclideQuantities& Q = *Nuclide.Masses;
  return MeasuredValue{Q.Value[Scheme.Slot], Q.Status[Scheme.Slot], Q.Uncertainty[Scheme.Slot]};
}

// "8.7903563 ± 0.0000048 MeV", "Not Calculable": a value of the sheet with its uncertainty.
std::string WithUncertainty(const SheetValue& Value) {
  // The uncertainty and then the unit are appended, each only when it is present.
  std::string Text = Value.Text;
  if (!Value.Uncertainty.empty()) Text += " ± " + Value.Uncertainty;
  if (!Value.Unit.empty()) Text += " " + Value.Unit;
  return Text;
}

// The sheet's value of a mass-table or reaction scheme.
const SheetValue& SchemeValue(const NuclideSheet& Sheet, ChartScheme Scheme) {
  // Any scheme that is not a mass quantity is read from Energies.
  return Scheme.Kind == SchemeKind::MassQuantity ? Sheet.Values[Scheme.Slot]
                                                 : Sheet.Energies[Scheme.Slot];
}

// "¹⁸⁰ᵐTa  75.3 ± 1.4 keV  stable (> 45 Py)": the name first, which the tooltip raises.
ToolTipLine StateLine(const ChartState& State) {
  // Excitation and then half-life, each skipped when empty and set two spaces apart, with minutes
  // spelt out; the caption is empty.
  std::string Text = State.Name;
  for (const std::string* Part : {&State.Excitation, &State.HalfLife})
    if (!Part->empty()) Text += "  " + MinutesWritten(*Part);
  return {"", Text, State.Estimated};
}

}  // namespace

// The three class schemes come first, then each mass slot, then each reaction slot; SchemeOfKey
// searches this list.
std::vector<ChartScheme> ChartSchemes() {
  std::vector<ChartScheme> Schemes{
      {SchemeKind::DecayMode}, {SchemeKind::HalfLife}, {SchemeKind::MassOrigin}};
  for (int Slot = 0; Slot < QuantitySlotCount; ++Slot)
    Schemes.push_back({SchemeKind::MassQuantity, Slot});
  for (int Slot = 0; Slot < ReactionSlotCount; ++Slot)
    Schemes.push_back({SchemeKind::ReactionEnergy, Slot});
  return Schemes;
}

// A value scheme is named by its label with the unit in brackets, as a reaction energy's label
// followed by " (MeV)".
std::string SchemeName(ChartScheme Scheme) {
  switch (Scheme.Kind) {
    case SchemeKind::DecayMode:
      return "Decay mode";
    case SchemeKind::HalfLife:
      return "Half-life";
    case SchemeKind::MassOrigin:
      return "Measured or estimated mass";
    case SchemeKind::MassQuantity:
    case SchemeKind::ReactionEnergy:
      break;
  }
  return Label(Scheme) + " (" + std::string(Unit(Scheme)) + ")";
}

// Mass and reaction keys come from QuantityNames and ReactionEnergies, so they must differ from
// these three and from each other for SchemeOfKey to tell them apart.
std::string_view SchemeKey(ChartScheme Scheme) {
  switch (Scheme.Kind) {
    case SchemeKind::DecayMode:
      return "decay";
    case SchemeKind::HalfLife:
      return "half-life";
    case SchemeKind::MassOrigin:
      return "measured";
    case SchemeKind::MassQuantity:
      return QuantityNames[Scheme.Slot];
    case SchemeKind::ReactionEnergy:
      break;
  }
  return ReactionEnergies[Scheme.Slot].Name;
}

// A linear search in which the first scheme with the key wins; an unknown key gives none.
std::optional<ChartScheme> SchemeOfKey(std::string_view Key) {
  for (const ChartScheme Scheme : ChartSchemes())
    if (SchemeKey(Scheme) == Key) return Scheme;
  return std::nullopt;
}

// The class's number indexes the colour table directly.
Rgb DecayColour(DecayClass Class) {
  return DecayColours[static_cast<std::size_t>(Class)];
}

std::string DecayClassName(DecayClass Class) {
  return std::string(DecayClassNames[static_cast<std::size_t>(Class)]);
}

Rgb ScaleColour(double Fraction) {
  return Interpolated(ScalePoints, Fraction);
}

Rgb DivergingColour(double Fraction) {
  return Interpolated(DivergingPoints, Fraction);
}

// Maps a value onto [0, 1] for the colour ramps.
double ColourScale::Fraction(double Value) const {
  // Also true when either bound is NaN; such a scale paints everything in the middle.
  if (!(High > Low)) return 0.5;
  if (!Diverging) return std::clamp((Value - Low) / (High - Low), 0.0, 1.0);
  // Each side of zero spans its own half of the ramp, so that the longer side is not squeezed.
  if (Value < 0) return Low < 0 ? 0.5 * (1 - std::clamp(Value / Low, 0.0, 1.0)) : 0.5;
  return High > 0 ? 0.5 + 0.5 * std::clamp(Value / High, 0.0, 1.0) : 0.5;
}

double Percentile(const std::vector<double>& Sorted, double Fraction) {
  const double Position = std::clamp(Fraction, 0.0, 1.0) * static_cast<double>(Sorted.size() - 1);
  const auto Below = static_cast<std::size_t>(Position);
  if (Below + 1 >= Sorted.size()) return Sorted.back();
  const double Part = Position - static_cast<double>(Below);
  return Sorted[Below] + Part * (Sorted[Below + 1] - Sorted[Below]);
}

// Values are taken by value so that sorting leaves the caller's list alone; an empty list gives no
// scale.
std::optional<ColourScale> ScaleOver(std::vector<double> Values, bool Diverging) {
  if (Values.empty()) return std::nullopt;
  std::sort(Values.begin(), Values.end());
  const double Low = Percentile(Values, LowPercentile);
  const double High = Percentile(Values, HighPercentile);
  if (!Diverging) return ColourScale{Low, High};
  // A diverging scale is widened to include zero, so values from 3 to 9 give Low 0 and zero keeps
  // the ramp's white middle.
  return ColourScale{std::min(Low, 0.0), std::max(High, 0.0), true};
}

// Every reaction energy diverges, and of the mass quantities only mass excess and β⁻-decay energy
// do.
bool DivergingScheme(ChartScheme Scheme) {
  if (Scheme.Kind == SchemeKind::ReactionEnergy) return true;
  return Scheme.Kind == SchemeKind::MassQuantity &&
         (Scheme.Slot == MassExcess || Scheme.Slot == BetaDecay);
}

// A value that is not calculable gives no number; an estimated one keeps its flag.
std::optional<SchemeNumber> ScaleValue(const ChartNuclide& Nuclide, ChartScheme Scheme) {
  const auto Value = Measured(Nuclide, Scheme);
  if (!Value || Value->Status == QuantityStatus::NotCalculable) return std::nullopt;
  return SchemeNumber{Value->Value, Value->Status == QuantityStatus::Estimated};
}

// upper_bound counts the edges at or below Seconds, so a value exactly on an edge goes to the band
// above it, such as 1 µs to "1 µs – 1 ms"; below the first edge is band 0.
int HalfLifeBand(double Seconds) {
  const auto& Edges = BandEdges();
  return static_cast<int>(std::upper_bound(Edges.begin(), Edges.end(), Seconds) - Edges.begin());
}

// A particle-unstable nuclide goes to the shortest band; a timed half-life without a value, or a
// blank one without a limit, has no place.
std::optional<HalfLifePlace> HalfLifePlaceOf(const ChartNuclide& Nuclide) {
  if (!Nuclide.InNubase()) return std::nullopt;
  const NubaseHalfLife& HalfLife = Nuclide.Nubase->HalfLife;
  switch (HalfLife.Kind) {
    case HalfLifeKind::Stable:
      return HalfLifePlace{StableBand};
    case HalfLifeKind::ParticleUnstable:
      return HalfLifePlace{0};
    case HalfLifeKind::Timed:
      if (!HalfLife.Value) return std::nullopt;
      return HalfLifePlace{HalfLifeBand(HalfLife.Value->Seconds), IsLimit(*HalfLife.Value)};
    case HalfLifeKind::Blank:
      // A limit alone in the uncertainty's columns: gone too soon to be timed ("<26 ns").
      if (!HalfLife.UncertaintyLimit) return std::nullopt;
      return HalfLifePlace{HalfLifeBand(HalfLife.UncertaintyLimit->Seconds),
                           IsLimit(*HalfLife.UncertaintyLimit)};
  }
  // Reached only by a kind outside the enum's listed values.
  return std::nullopt;
}

// The stable band, or any band beyond it, is stable black; other bands are clamped into the timed
// colours.
Rgb HalfLifeBandColour(int Band) {
  if (Band >= StableBand) return DecayColour(DecayClass::Stable);
  return BandColours[static_cast<std::size_t>(std::clamp(Band, 0, TimedBandCount - 1))];
}

// Bands out of range are clamped to the nearest name.
std::string HalfLifeBandName(int Band) {
  return std::string(BandNames[static_cast<std::size_t>(std::clamp(Band, 0, StableBand))]);
}

std::string CellHalfLifeText(const ChartNuclide& Nuclide) {
  if (!Nuclide.InNubase()) return {};
  const NubaseHalfLife& HalfLife = Nuclide.Nubase->HalfLife;
  const NubaseTime* Time = nullptr;
  switch (HalfLife.Kind) {
    case HalfLifeKind::Stable:
      return "stable";
    case HalfLifeKind::ParticleUnstable:
      return "p-unstable";
    case HalfLifeKind::Timed:
      if (HalfLife.Value) Time = &*HalfLife.Value;
      break;
    case HalfLifeKind::Blank:
      if (HalfLife.UncertaintyLimit) Time = &*HalfLife.UncertaintyLimit;
      break;
  }
  if (Time == nullptr) return {};
  std::array<char, 32> Number{};
  // A number of a thousand or more keeps its digits rather than turn into an exponent.
  std::snprintf(Number.data(), Number.size(), Time->Value >= CellDigitsLimit ? "%.0f" : "%.3g",
                Time->Value);
  // Only "us" is rewritten; every other unit is shown as NUBASE writes it.
  const std::string Unit = Time->Unit == "us" ? "µs" : Time->Unit;
  return MinutesWritten(RelationText(Time->Relation) + Number.data() + " " + Unit);
}

// " m" becomes " min" where it follows a digit or ")" and stands alone before the end, a space or
// ")": "12 m" gives "12 min", while "12 ms" is left alone.
std::string MinutesWritten(std::string Text) {
  // The search resumes just past " m", which also steps over any "in" just inserted.
  for (std::size_t At = Text.find(" m"); At != std::string::npos; At = Text.find(" m", At + 2)) {
    const std::size_t After = At + 2;
    const bool Alone = After == Text.size() || Text[After] == ' ' || Text[After] == ')';
    const bool AfterNumber =
        At > 0 && (std::isdigit(static_cast<unsigned char>(Text[At - 1])) || Text[At - 1] == ')');
    if (Alone && AfterNumber) Text.insert(After, "in");
  }
  return Text;
}

bool CellLimit(const ChartNuclide& Nuclide, ChartScheme Scheme) {
  // Only the half-life scheme marks limits.
  if (Scheme.Kind != SchemeKind::HalfLife) return false;
  const auto Place = HalfLifePlaceOf(Nuclide);
  return Place && Place->Limit;
}

bool EstimatesShown(ChartScheme Scheme) {
  // The decay and mass-origin schemes colour classes only, so no cell of theirs is drawn as an
  // estimate.
  return Scheme.Kind != SchemeKind::DecayMode && Scheme.Kind != SchemeKind::MassOrigin;
}

bool CellEstimated(const ChartNuclide& Nuclide, ChartScheme Scheme) {
  if (!EstimatesShown(Scheme)) return false;
  // The half-life scheme asks NUBASE's half-life; the value schemes use ScaleValue's flag.
  if (Scheme.Kind == SchemeKind::HalfLife)
    return Nuclide.InNubase() && HalfLifeEstimated(Nuclide.Nubase->HalfLife);
  const auto Value = ScaleValue(Nuclide, Scheme);
  return Value && Value->Estimated;
}

// Moves each channel 60% of the way towards 255: 40 becomes 40 + 215 × 0.6 = 169.
Rgb LighterColour(Rgb Colour) {
  const auto Towards = [](std::uint8_t Channel) {
    return static_cast<std::uint8_t>(std::lround(Channel + (255 - Channel) * LighterShare));
  };
  return {Towards(Colour.R), Towards(Colour.G), Towards(Colour.B)};
}

// None leaves the cell unfilled: no NUBASE entry, no masses, no half-life place, or a value scheme
// without a value or a scale.
std::optional<Rgb> CellFill(const ChartNuclide& Nuclide, ChartScheme Scheme,
                            const std::optional<ColourScale>& Scale) {
  switch (Scheme.Kind) {
    case SchemeKind::DecayMode:
      if (!Nuclide.InNubase()) return std::nullopt;
      return DecayColour(Nuclide.Decay);
    case SchemeKind::MassOrigin:
      if (!Nuclide.Masses) return std::nullopt;
      // The origin is judged by the mass excess's status alone.
      return Nuclide.Masses->Status[MassExcess] == QuantityStatus::Estimated ? EstimatedColour
                                                                             : MeasuredColour;
    case SchemeKind::HalfLife: {
      const auto Place = HalfLifePlaceOf(Nuclide);
      if (!Place) return std::nullopt;
      return HalfLifeBandColour(Place->Band);
    }
    case SchemeKind::MassQuantity:
    case SchemeKind::ReactionEnergy:
      break;
  }
  const auto Value = ScaleValue(Nuclide, Scheme);
  if (!Value || !Scale) return std::nullopt;
  return Scale->At(Value->Value);
}

// Builds the sheet from the nuclide's own values, pointing at its masses and its NUBASE state
// where it has them.
NuclideSheet SheetOf(const ChartNuclide& Nuclide) {
  SheetSources Sources;
  Sources.Key = Nuclide.Key;
  if (Nuclide.Masses) Sources.Masses = &*Nuclide.Masses;
  Sources.Energies = Nuclide.Reactions;
  Sources.Nubase = Nuclide.Nubase;
  return MakeSheet(Sources);
}

ToolTipLine HalfLifeLine(const ChartNuclide& Nuclide, const NuclideSheet& Sheet) {
  // Each tooltip has this line, whatever the scheme.
  if (!Nuclide.InNubase()) return {"Half-life", "not in NUBASE"};
  const SheetValue& HalfLife = Sheet.Properties[HalfLifeProperty];
  if (HalfLife.Text.empty()) return {"Half-life", "unknown"};
  return {"Half-life", MinutesWritten(HalfLife.Text), HalfLife.Estimated};
}

// The decay line adds the main mode in brackets unless the nuclide is stable or has none, as in
// "β⁻ (B-)".
ToolTipLine SchemeLine(const ChartNuclide& Nuclide, const NuclideSheet& Sheet, ChartScheme Scheme) {
  switch (Scheme.Kind) {
    case SchemeKind::DecayMode: {
      if (!Nuclide.InNubase()) return {"Decay", "not in NUBASE"};
      std::string Text = DecayClassName(Nuclide.Decay);
      if (Nuclide.Decay != DecayClass::Stable && !Nuclide.MainMode.empty())
        Text += " (" + Nuclide.MainMode + ")";
      return {"Decay", Text};
    }
    case SchemeKind::HalfLife:
      return HalfLifeLine(Nuclide, Sheet);
    case SchemeKind::MassOrigin:
      if (!Nuclide.Masses) return {"Mass", "no value"};
      return {"Mass", Nuclide.Masses->Status[MassExcess] == QuantityStatus::Estimated ? "estimated"
                                                                                      : "measured"};
    case SchemeKind::MassQuantity:
    case SchemeKind::ReactionEnergy:
      break;
  }
  const SheetValue& Value = SchemeValue(Sheet, Scheme);
  if (Value.Text.empty()) return {Label(Scheme), "no value"};
  return {Label(Scheme), WithUncertainty(Value), Value.Estimated};
}

std::vector<ToolTipLine> CellToolTip(const ChartNuclide& Nuclide, ChartScheme Scheme) {
  const NuclideSheet Sheet = SheetOf(Nuclide);
  // A line naming the nuclide, then the half-life.
  std::vector<ToolTipLine> Lines{{"", Nuclide.Name + "   Z = " + std::to_string(Nuclide.Key.Z) +
                                          ", N = " + std::to_string(Nuclide.N)},
                                 HalfLifeLine(Nuclide, Sheet)};
  // The half-life scheme's own line would repeat the one above, so it is left out.
  if (Scheme.Kind != SchemeKind::HalfLife) Lines.push_back(SchemeLine(Nuclide, Sheet, Scheme));
  const std::vector<const NubaseState*>& States = Nuclide.OtherStates;
  // Up to seven states are all listed; eight list six and add "… 2 more states", since a count of
  // one is not worth a line of its own.
  const std::size_t Listed = States.size() <= ToolTipStates + 1 ? States.size() : ToolTipStates;
  for (std::size_t I = 0; I < Listed; ++I) Lines.push_back(StateLine(ChartStateOf(*States[I])));
  if (Listed < States.size())
    Lines.push_back({"", "… " + std::to_string(States.size() - Listed) + " more states"});
  return Lines;
}

// A line without a caption is shown as its text alone.
std::string ToolTipText(const std::vector<ToolTipLine>& Lines) {
  std::string Text;
  for (const ToolTipLine& Line : Lines) {
    if (!Text.empty()) Text += "\n";
    Text += Line.Caption.empty() ? Line.Text : Line.Caption + ": " + Line.Text;
  }
  return Text;
}

}  // namespace velkora
