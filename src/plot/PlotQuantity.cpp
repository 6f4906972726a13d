// SPDX-License-Identifier: MIT
#include "plot/PlotQuantity.h"

#include <algorithm>
#include <charconv>

#include "numeric/TableNumber.h"
#include "quantities/NuclideQuantities.h"
#include "quantities/ReactionEnergies.h"

namespace velkora {
namespace {

// Builds the list of every plottable quantity once and finds quantities by name. It also maps
// nuclides to their N, Z or A, by axis or by chain kind, and reads and prints ranges of chains.
// ReadChainRange and RangeText are inverses: a range printed by RangeText reads back as the same
// range. MassLabels holds one label per QuantitySlot, in slot order.
constexpr std::array<std::string_view, QuantitySlotCount> MassLabels{
    "Mass excess", "Binding energy per nucleon", "Binding energy", "β-decay energy", "Atomic mass"};
constexpr std::string_view EnergyUnit = "MeV";
constexpr std::string_view RangeMark = "..";

// Mass slots come first, then the reaction energies, then the derived quantities. PlotQuantities
// keeps this order, so lists offer quantities in it. Only the half-life is marked logarithmic, and
// the edition shift keeps Slot 0.
std::vector<PlotQuantity> MakeQuantities() {
  std::vector<PlotQuantity> Quantities;
  for (int Slot = 0; Slot < QuantitySlotCount; ++Slot)
    Quantities.push_back({QuantityNames[Slot], std::string(MassLabels[Slot]),
                          QuantityUnit(static_cast<QuantitySlot>(Slot)), PlotSource::Mass, Slot});
  for (int Slot = 0; Slot < ReactionSlotCount; ++Slot)
    Quantities.push_back({ReactionEnergies[Slot].Name, std::string(ReactionEnergies[Slot].Label),
                          EnergyUnit, PlotSource::Reaction, Slot});
  // For δ₂n and δ₂p, Slot names the separation energy whose difference between neighbouring
  // nuclides is taken.
  Quantities.push_back({"delta_2n", "δ₂n", EnergyUnit, PlotSource::Delta2n, TwoNeutronSeparation});
  Quantities.push_back({"delta_2p", "δ₂p", EnergyUnit, PlotSource::Delta2p, TwoProtonSeparation});
  Quantities.push_back({"half_life_seconds", "Half-life", "s", PlotSource::HalfLife, 0, true});
  Quantities.push_back({"edition_shift", "Atomic mass change", "µu", PlotSource::EditionShift});
  return Quantities;
}

// The number must fill the whole text and lie in 0..LargestChain. "5x" and an empty text are
// refused, "-3" parses but is refused as negative, and an int overflow is a from_chars error.
std::optional<int> WholeNumber(std::string_view Text) {
  int Number = 0;
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Number);
  if (Error != std::errc() || End != Text.data() + Text.size() || Text.empty() || Number < 0 ||
      Number > ChainRange::LargestChain)
    return std::nullopt;
  return Number;
}

// PrintableText is applied to the text before it is quoted in the message.
BadRange RangeProblem(std::string_view Text) {
  return {"'" + PrintableText(Text) +
          "' is no range of chains: write Z, N or A, then = and one number or two apart by .., "
          "the smaller first, from 0 to " +
          std::to_string(ChainRange::LargestChain) + " (Z=50..56, N=82, A=100..110, Z)"};
}

}  // namespace

const std::vector<PlotQuantity>& PlotQuantities() {
  // The list is built on the first call and never changed, so pointers returned by
  // PlotQuantityNamed stay valid for the rest of the run.
  static const std::vector<PlotQuantity> Quantities = MakeQuantities();
  return Quantities;
}

const PlotQuantity* PlotQuantityNamed(std::string_view Name) {
  const auto& All = PlotQuantities();
  const auto Found = std::find_if(All.begin(), All.end(),
                                  [Name](const PlotQuantity& Each) { return Each.Name == Name; });
  return Found == All.end() ? nullptr : &*Found;
}

std::string PlotQuantityNames() {
  std::string Names;
  for (const PlotQuantity& Each : PlotQuantities())
    Names.append(Names.empty() ? "" : ", ").append(Each.Name);
  return Names;
}

// A leaves the switch, so a value outside the enumerators also yields "A".
std::string_view AxisName(PlotAxis Axis) {
  switch (Axis) {
    case PlotAxis::N:
      return "N";
    case PlotAxis::Z:
      return "Z";
    case PlotAxis::A:
      break;
  }
  return "A";
}

std::optional<PlotAxis> AxisNamed(std::string_view Name) {
  for (const PlotAxis Axis : PlotAxes)
    if (AxisName(Axis) == Name) return Axis;
  return std::nullopt;
}

// N is derived from the mass number: for ¹³²Sn, Z=50 and A=132 give N=82.
int AxisValue(PlotAxis Axis, NuclideKey Key) {
  switch (Axis) {
    case PlotAxis::N:
      return Key.A - Key.Z;
    case PlotAxis::Z:
      return Key.Z;
    case PlotAxis::A:
      break;
  }
  return Key.A;
}

PlotAxis SharedAxis(ChainKind Kind) {
  switch (Kind) {
    case ChainKind::Isotopes:
      return PlotAxis::Z;
    case ChainKind::Isotones:
      return PlotAxis::N;
    case ChainKind::Isobars:
      break;
  }
  return PlotAxis::A;
}

std::string_view ChainKindName(ChainKind Kind) {
  switch (Kind) {
    case ChainKind::Isotopes:
      return "isotopes";
    case ChainKind::Isotones:
      return "isotones";
    case ChainKind::Isobars:
      break;
  }
  return "isobars";
}

int ChainOf(ChainKind Kind, NuclideKey Key) {
  return AxisValue(SharedAxis(Kind), Key);
}

bool InRange(const ChainRange& Range, NuclideKey Key) {
  const int Chain = ChainOf(Range.Kind, Key);
  return Chain >= Range.First && Chain <= Range.Last;
}

// The full range 0..LargestChain prints as the letter alone, and a single chain prints one number:
// {Isotones, 82, 82} gives "N=82".
std::string RangeText(const ChainRange& Range) {
  std::string Text(AxisName(SharedAxis(Range.Kind)));
  if (Range.First == 0 && Range.Last == ChainRange::LargestChain) return Text;
  Text += "=" + std::to_string(Range.First);
  if (Range.Last != Range.First) Text += std::string(RangeMark) + std::to_string(Range.Last);
  return Text;
}

// For "Z=50..56", "Z" picks Isotopes, Numbers is "50..56", Mark is 2, and First and Last are 50
// and 56. For "N=82", Mark is npos, so Last copies First. "Z=50.." (empty last number), "Z=56..50"
// and lowercase letters are refused.
std::variant<ChainRange, BadRange> ReadChainRange(std::string_view Text) {
  ChainRange Range;
  const std::optional<PlotAxis> Shared = AxisNamed(Text.substr(0, 1));
  if (!Shared) return RangeProblem(Text);
  // Each axis is shared by exactly one kind, so this picks the only matching kind. A letter alone
  // keeps the default range 0..LargestChain.
  for (const ChainKind Kind : ChainKinds)
    if (SharedAxis(Kind) == *Shared) Range.Kind = Kind;
  if (Text.size() == 1) return Range;
  if (Text[1] != '=') return RangeProblem(Text);
  const std::string_view Numbers = Text.substr(2);
  const std::size_t Mark = Numbers.find(RangeMark);
  const std::optional<int> First = WholeNumber(Numbers.substr(0, Mark));
  const std::optional<int> Last =
      Mark == std::string_view::npos ? First : WholeNumber(Numbers.substr(Mark + RangeMark.size()));
  if (!First || !Last || *Last < *First) return RangeProblem(Text);
  Range.First = *First;
  Range.Last = *Last;
  return Range;
}

bool IsMagic(int Number) {
  return std::find(MagicNumbers.begin(), MagicNumbers.end(), Number) != MagicNumbers.end();
}

}  // namespace velkora
