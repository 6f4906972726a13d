// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "masstable/FileInput.h"
#include "masstable/MassTable.h"
#include "masstable/ReactionTable.h"
#include "window/FormControls.h"

namespace velkora {

inline constexpr Rgb StatusGrey{96, 96, 96};

// One row per separation or reaction energy.
inline constexpr int EnergyRows = 12;

// The panel of separation and reaction energies beside the form. The tables are optional: what
// is missing or wrong is said on the panel's own line, never in a message box.
class EnergyPanel {
 public:
  EnergyPanel(FormControls& Controls, FileInput& Files) : Controls_(Controls), Files_(Files) {}

  // Captions, and the heading and line as the tables' headers give them.
  void Load(std::string_view MassEvaluation);

  // Fills the rows for Key from the tables read afresh; true when a value shown is an estimate.
  bool Show(NuclideKey Key, std::string_view MassEvaluation);

  // Empties the rows, for a record of the mass table that cannot be shown.
  void Clear();

  void CopyPressed(Clipboard& Clip, std::int16_t Row);

 private:
  struct TableRead;
  TableRead Read(std::string_view Name, std::optional<NuclideKey> Key);
  void ShowHeading(const TableRead& One, const TableRead& Two, std::string_view MassEvaluation);
  void ShowStatus(const TableRead& One, const TableRead& Two);

  FormControls& Controls_;
  FileInput& Files_;
};

}  // namespace velkora
