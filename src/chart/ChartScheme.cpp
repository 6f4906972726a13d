// SPDX-License-Identifier: MIT
#include "chart/ChartScheme.h"

#include <algorithm>
#include <array>
#include <cmath>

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
constexpr std::array<std::string_view, DecayClassCount> DecayClassNames{
    "stable", "β⁻", "β⁺ / EC", "α", "p emission", "n emission", "spontaneous fission",
    "unknown"};
// clang-format on

// A tooltip lists this many of a nuclide's other states, and says how many more there are;
// one more is listed rather than counted.
constexpr std::size_t ToolTipStates = 6;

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

std::uint8_t Between(std::uint8_t From, std::uint8_t To, double Part) {
  return static_cast<std::uint8_t>(std::lround(From + (To - From) * Part));
}

std::string Label(ChartScheme Scheme) {
  if (Scheme.Kind == SchemeKind::MassQuantity) return std::string(MassQuantityLabels[Scheme.Slot]);
  if (Scheme.Kind == SchemeKind::ReactionEnergy)
    return std::string(ReactionEnergies[Scheme.Slot].Label);
  return {};
}

std::string_view Unit(ChartScheme Scheme) {
  if (Scheme.Kind == SchemeKind::MassQuantity)
    return QuantityUnit(static_cast<QuantitySlot>(Scheme.Slot));
  return "MeV";
}

// The measured value of a mass-table or reaction scheme, calculable or not; none without one.
std::optional<MeasuredValue> Measured(const ChartNuclide& Nuclide, ChartScheme Scheme) {
  if (Scheme.Kind == SchemeKind::ReactionEnergy) return Nuclide.Reactions[Scheme.Slot];
  if (Scheme.Kind != SchemeKind::MassQuantity || !Nuclide.Masses) return std::nullopt;
  const NuclideQuantities& Q = *Nuclide.Masses;
  return MeasuredValue{Q.Value[Scheme.Slot], Q.Status[Scheme.Slot], Q.Uncertainty[Scheme.Slot]};
}

// "8.7903563 ± 0.0000048 MeV", "Not Calculable": a value of the sheet with its uncertainty.
std::string WithUncertainty(const SheetValue& Value) {
  std::string Text = Value.Text;
  if (!Value.Uncertainty.empty()) Text += " ± " + Value.Uncertainty;
  if (!Value.Unit.empty()) Text += " " + Value.Unit;
  return Text;
}

// The sheet's value of a mass-table or reaction scheme.
const SheetValue& SchemeValue(const NuclideSheet& Sheet, ChartScheme Scheme) {
  return Scheme.Kind == SchemeKind::MassQuantity ? Sheet.Values[Scheme.Slot]
                                                 : Sheet.Energies[Scheme.Slot];
}

// "¹⁸⁰ᵐTa  75.3 ± 1.4 keV  stable (> 45 Py)": the name first, which the tooltip raises.
ToolTipLine StateLine(const ChartState& State) {
  std::string Text = State.Name;
  for (const std::string* Part : {&State.Excitation, &State.HalfLife})
    if (!Part->empty()) Text += "  " + *Part;
  return {"", Text, State.Estimated};
}

}  // namespace

std::vector<ChartScheme> ChartSchemes() {
  std::vector<ChartScheme> Schemes{
      {SchemeKind::DecayMode}, {SchemeKind::HalfLife}, {SchemeKind::MassOrigin}};
  for (int Slot = 0; Slot < QuantitySlotCount; ++Slot)
    Schemes.push_back({SchemeKind::MassQuantity, Slot});
  for (int Slot = 0; Slot < ReactionSlotCount; ++Slot)
    Schemes.push_back({SchemeKind::ReactionEnergy, Slot});
  return Schemes;
}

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

std::optional<ChartScheme> SchemeOfKey(std::string_view Key) {
  for (const ChartScheme Scheme : ChartSchemes())
    if (SchemeKey(Scheme) == Key) return Scheme;
  return std::nullopt;
}

Rgb DecayColour(DecayClass Class) {
  return DecayColours[static_cast<std::size_t>(Class)];
}

std::string DecayClassName(DecayClass Class) {
  return std::string(DecayClassNames[static_cast<std::size_t>(Class)]);
}

Rgb ScaleColour(double Fraction) {
  const double Scaled = std::clamp(Fraction, 0.0, 1.0) * (ScalePoints.size() - 1);
  const auto Below = std::min(static_cast<std::size_t>(Scaled), ScalePoints.size() - 2);
  const double Part = Scaled - static_cast<double>(Below);
  const Rgb& From = ScalePoints[Below];
  const Rgb& To = ScalePoints[Below + 1];
  return {Between(From.R, To.R, Part), Between(From.G, To.G, Part), Between(From.B, To.B, Part)};
}

double ColourScale::Fraction(double Value) const {
  if (!(High > Low)) return 0.5;
  return std::clamp((Value - Low) / (High - Low), 0.0, 1.0);
}

std::optional<ColourScale> ScaleOver(const std::vector<double>& Values) {
  if (Values.empty()) return std::nullopt;
  const auto [Low, High] = std::minmax_element(Values.begin(), Values.end());
  return ColourScale{*Low, *High};
}

std::optional<double> ScaleValue(const ChartNuclide& Nuclide, ChartScheme Scheme) {
  if (Scheme.Kind == SchemeKind::HalfLife) {
    if (!Nuclide.InNubase()) return std::nullopt;
    const auto& Time = Nuclide.Nubase->HalfLife.Value;
    if (Nuclide.Nubase->HalfLife.Kind != HalfLifeKind::Timed || !Time || !(Time->Seconds > 0))
      return std::nullopt;
    return std::log10(Time->Seconds);
  }
  const auto Value = Measured(Nuclide, Scheme);
  if (!Value || Value->Status == QuantityStatus::NotCalculable) return std::nullopt;
  return Value->Value;
}

std::optional<Rgb> CellFill(const ChartNuclide& Nuclide, ChartScheme Scheme,
                            const std::optional<ColourScale>& Scale) {
  switch (Scheme.Kind) {
    case SchemeKind::DecayMode:
      if (!Nuclide.InNubase()) return std::nullopt;
      return DecayColour(Nuclide.Decay);
    case SchemeKind::MassOrigin:
      if (!Nuclide.Masses) return std::nullopt;
      return Nuclide.Masses->Status[MassExcess] == QuantityStatus::Estimated ? EstimatedColour
                                                                             : MeasuredColour;
    case SchemeKind::HalfLife:
      if (Nuclide.InNubase() && Nuclide.Nubase->HalfLife.Kind == HalfLifeKind::Stable)
        return DecayColour(DecayClass::Stable);
      break;
    case SchemeKind::MassQuantity:
    case SchemeKind::ReactionEnergy:
      break;
  }
  const auto Value = ScaleValue(Nuclide, Scheme);
  if (!Value || !Scale) return std::nullopt;
  return Scale->At(*Value);
}

NuclideSheet SheetOf(const ChartNuclide& Nuclide) {
  SheetSources Sources;
  Sources.Key = Nuclide.Key;
  if (Nuclide.Masses) Sources.Masses = &*Nuclide.Masses;
  Sources.Energies = Nuclide.Reactions;
  if (Nuclide.Nubase) Sources.Nubase = &*Nuclide.Nubase;
  return MakeSheet(Sources);
}

ToolTipLine HalfLifeLine(const ChartNuclide& Nuclide, const NuclideSheet& Sheet) {
  if (!Nuclide.InNubase()) return {"Half-life", "not in NUBASE"};
  const SheetValue& HalfLife = Sheet.Properties[HalfLifeProperty];
  if (HalfLife.Text.empty()) return {"Half-life", "unknown"};
  return {"Half-life", HalfLife.Text, HalfLife.Estimated};
}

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
  std::vector<ToolTipLine> Lines{{"", Nuclide.Name + "   Z = " + std::to_string(Nuclide.Key.Z) +
                                          ", N = " + std::to_string(Nuclide.N)},
                                 HalfLifeLine(Nuclide, Sheet)};
  if (Scheme.Kind != SchemeKind::HalfLife) Lines.push_back(SchemeLine(Nuclide, Sheet, Scheme));
  const std::vector<ChartState>& States = Nuclide.OtherStates;
  const std::size_t Listed = States.size() <= ToolTipStates + 1 ? States.size() : ToolTipStates;
  for (std::size_t I = 0; I < Listed; ++I) Lines.push_back(StateLine(States[I]));
  if (Listed < States.size())
    Lines.push_back({"", "… " + std::to_string(States.size() - Listed) + " more states"});
  return Lines;
}

std::string ToolTipText(const std::vector<ToolTipLine>& Lines) {
  std::string Text;
  for (const ToolTipLine& Line : Lines) {
    if (!Text.empty()) Text += "\n";
    Text += Line.Caption.empty() ? Line.Text : Line.Caption + ": " + Line.Text;
  }
  return Text;
}

}  // namespace velkora
