// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "masstable/MassTable.h"
#include "masstable/ReactionTable.h"
#include "masstable/TableKinds.h"
#include "numeric/FailureReport.h"
#include "quantities/NuclideQuantities.h"

namespace velkora {

// The evaluation's two files of reaction and separation energies, rct1 and rct2.
enum class ReactionPart { First, Second };

enum ReactionSlot : int {
  NeutronSeparation,
  ProtonSeparation,
  TwoNeutronSeparation,
  TwoProtonSeparation,
  AlphaDecay,
  DoubleBetaMinusDecay,
  ElectronCaptureProtonDecay,
  BetaMinusNeutronDecay,
  QuadrupleBetaMinusDecay,
  DeuteronAlphaReaction,
  ProtonAlphaReaction,
  NeutronAlphaReaction,
};
inline constexpr int ReactionSlotCount = 12;

// How an energy's process is written: "⁵⁶Fe → ⁵⁵Fe + n", or "⁵⁶Fe(d,α)⁵⁴Mn".
enum class ProcessForm { Decay, Reaction };

struct ReactionEnergy {
  std::string_view Label;             // UTF-8: "Q(2β⁻)"
  std::string_view UncertaintyLabel;  // "Q(2β⁻) uncertainty"
  std::string_view Name;              // for machines: "double_beta_minus_decay_energy"
  ReactionPart Part;                  // the file that holds it
  std::size_t Column;                 // among the file's six, from 0
  // The product of the nuclide on the line: its Z and A less the nuclide's.
  int ProductZ, ProductA;
  ProcessForm Form;
  std::string_view Particles;  // emitted in a decay ("e⁻ + n"), or a reaction's "d,α"
};

// clang-format off
inline constexpr std::array<ReactionEnergy, ReactionSlotCount> ReactionEnergies{{
    {"S(n)",    "S(n) uncertainty",    "neutron_separation_energy",            ReactionPart::Second, 0,  0, -1, ProcessForm::Decay,    "n"},
    {"S(p)",    "S(p) uncertainty",    "proton_separation_energy",             ReactionPart::Second, 1, -1, -1, ProcessForm::Decay,    "p"},
    {"S(2n)",   "S(2n) uncertainty",   "two_neutron_separation_energy",        ReactionPart::First,  0,  0, -2, ProcessForm::Decay,    "2n"},
    {"S(2p)",   "S(2p) uncertainty",   "two_proton_separation_energy",         ReactionPart::First,  1, -2, -2, ProcessForm::Decay,    "2p"},
    {"Q(α)",    "Q(α) uncertainty",    "alpha_decay_energy",                   ReactionPart::First,  2, -2, -4, ProcessForm::Decay,    "α"},
    {"Q(2β⁻)",  "Q(2β⁻) uncertainty",  "double_beta_minus_decay_energy",       ReactionPart::First,  3,  2,  0, ProcessForm::Decay,    "2e⁻"},
    {"Q(εp)",   "Q(εp) uncertainty",   "electron_capture_proton_decay_energy", ReactionPart::First,  4, -2, -1, ProcessForm::Decay,    "p"},
    {"Q(β⁻n)",  "Q(β⁻n) uncertainty",  "beta_minus_neutron_decay_energy",      ReactionPart::First,  5,  1, -1, ProcessForm::Decay,    "e⁻ + n"},
    {"Q(4β⁻)",  "Q(4β⁻) uncertainty",  "quadruple_beta_minus_decay_energy",    ReactionPart::Second, 2,  4,  0, ProcessForm::Decay,    "4e⁻"},
    {"Q(d,α)",  "Q(d,α) uncertainty",  "d_alpha_reaction_energy",              ReactionPart::Second, 3, -1, -2, ProcessForm::Reaction, "d,α"},
    {"Q(p,α)",  "Q(p,α) uncertainty",  "p_alpha_reaction_energy",              ReactionPart::Second, 4, -1, -3, ProcessForm::Reaction, "p,α"},
    {"Q(n,α)",  "Q(n,α) uncertainty",  "n_alpha_reaction_energy",              ReactionPart::Second, 5, -2, -3, ProcessForm::Reaction, "n,α"},
}};
// clang-format on

// A nuclide's twelve energies in slot order; none where no table read has its record.
using ReactionEnergyValues = std::array<std::optional<MeasuredValue>, ReactionSlotCount>;

// The slots a file's six columns hold, in column order.
constexpr std::array<ReactionSlot, ReactionColumnCount> SlotsOf(ReactionPart Part) {
  std::array<ReactionSlot, ReactionColumnCount> Slots{};
  for (int Slot = 0; Slot < ReactionSlotCount; ++Slot)
    if (ReactionEnergies[Slot].Part == Part)
      Slots[ReactionEnergies[Slot].Column] = static_cast<ReactionSlot>(Slot);
  return Slots;
}

// A record's six energies in column order, in MeV.
using ReactionValues = std::array<MeasuredValue, ReactionColumnCount>;

// A record's energies, the field that makes it damaged (named by its energy's label, "S(n)",
// "S(n) uncertainty"), or the overflow failure of a value that is not finite.
using DecodedReactions = std::variant<ReactionValues, DamagedField, FailureReport>;

// Each energy is a number in keV ("#" in place of the full stop for an estimate) or "*" where it
// is not calculable, with a number or blank for its uncertainty, in the layout's columns.
DecodedReactions DecodeReactionRecord(std::string_view Line, ReactionPart Part,
                                      const ReactionLayout& Layout);

// A record on its own, in the layout its decimal marks tell.
DecodedReactions DecodeReactionRecord(std::string_view Line, ReactionPart Part);

// The part a table of the kind holds.
ReactionPart PartOf(TableKind Kind);
TableKind KindOf(ReactionPart Part);

// The process whose energy the slot gives, for the nuclide on the line: "⁵⁶Fe → ⁵⁴Cr + 2p",
// "⁵⁶Fe(n,α)⁵³Cr". Nothing if the nuclide or its product has no name.
std::optional<std::string> ReactionProcess(ReactionSlot Slot, NuclideKey Nuclide);

}  // namespace velkora
