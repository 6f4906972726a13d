// SPDX-License-Identifier: MIT
#include "window/EnergyPanel.h"

namespace velkora {

EnergyPanelView EnergyView(const NuclideSheet& Sheet) {
  EnergyPanelView View;
  View.Heading = HeadingText(Sheet.EnergyHeading);
  // Row i pairs ReactionEnergies[i]'s label with Sheet.Energies[i], so captions and values stay
  // aligned by slot.
  for (int Row = 0; Row < EnergyRows; ++Row) {
    View.Captions[Row] = ReactionEnergies[Row].Label;
    View.Energies[Row] = ValueText(Sheet.Energies[Row]);
  }
  View.Status = StatusText(Sheet.EnergyStatus);
  return View;
}

}  // namespace velkora
