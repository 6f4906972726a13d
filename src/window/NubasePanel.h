// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "masstable/FileInput.h"
#include "masstable/MassTable.h"
#include "nubase/NubaseFile.h"
#include "window/FormControls.h"

namespace velkora {

// Half-life, spin and parity, decay modes, abundance.
inline constexpr int PropertyRows = 4;

// The columns of the list of a nuclide's other states.
inline constexpr int StateColumns = 5;

// The group of NUBASE's properties of the found nuclide and its other states. The table is
// optional: what is missing or wrong is said on the group's own line.
class NubasePanel {
 public:
  NubasePanel(FormControls& Controls, FileInput& Files) : Controls_(Controls), Files_(Files) {}

  void Load(std::string_view MassEvaluation);

  // Fills the group for Key from the table read afresh; true when a value shown is an estimate.
  bool Show(NuclideKey Key, std::string_view MassEvaluation);

  void Clear();

  void CopyPropertyPressed(Clipboard& Clip, std::int16_t Row);
  // The selected state's row, its cells apart by tabs; the first row when none is selected.
  void CopyStatePressed(Clipboard& Clip);

 private:
  void ShowHeading(std::string_view Evaluation, std::string_view MassEvaluation);
  void ShowStatus(const std::string& Text, bool Error);

  FormControls& Controls_;
  FileInput& Files_;
  std::vector<std::vector<ListCell>> Rows_;
};

}  // namespace velkora
