// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>

#include "quantities/ReactionEnergies.h"
#include "sheet/NuclideSheet.h"
#include "window/PanelText.h"

namespace velkora {

// One row per separation or reaction energy.
inline constexpr int EnergyRows = ReactionSlotCount;

// The panel of separation and reaction energies beside the form. The tables are optional: what
// is missing or wrong is said on the panel's own line, never in a message box.
struct EnergyPanelView {
  PanelText Heading;
  std::array<std::string, EnergyRows> Captions{};
  std::array<PanelText, EnergyRows> Energies{};
  PanelText Status;
  friend bool operator==(const EnergyPanelView&, const EnergyPanelView&) = default;
};

EnergyPanelView EnergyView(const NuclideSheet& Sheet);

}  // namespace velkora
