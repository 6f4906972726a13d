// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reaction/ReactionQ.h"
#include "window/PanelText.h"

namespace velkora {

// One result of the reaction box: its caption, the value as shown (red for an estimate), the
// text its copy button copies, and where the value comes from.
struct ReactionLine {
  std::string Caption;  // "Q", "Threshold", "E(cm)", "E* of ⁶⁰Co"
  PanelText Value;      // "-1.644240 ± 0.000071 MeV"
  std::string Copied;
  std::string Note;  // "AME2020, mass table, beta-decay energy of ⁷Li"
  friend bool operator==(const ReactionLine&, const ReactionLine&) = default;
};

// A nucleus of the reaction as a button names it, and the name the window's name box takes.
struct ReactionNucleus {
  std::string Name;   // "⁶⁰ᵐCo"
  std::string Typed;  // "60mCo", or "27,59" for a ground state
  friend bool operator==(const ReactionNucleus&, const ReactionNucleus&) = default;
};

// What the reaction box shows for what was typed in it.
struct ReactionBoxView {
  std::string Written;  // "¹²C(d,p)¹³C"; empty when refused
  std::vector<ReactionLine> Lines;
  std::vector<ReactionNucleus> Nuclei;
  PanelText Problem;         // why nothing is shown, red; empty when all is well
  std::string TablesStatus;  // what the tables beside the program lack, a line each
};

// The reaction and the beam energy (MeV; blank for none) as typed.
ReactionBoxView ReactionBoxViewOf(std::string_view Typed, std::string_view BeamMeV,
                                  const ReactionTables& Tables);

}  // namespace velkora
