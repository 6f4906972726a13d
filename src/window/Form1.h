// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "masstable/FileInput.h"
#include "window/EnergyPanel.h"
#include "window/FormControls.h"
#include "window/MessageBox.h"
#include "window/NubasePanel.h"

namespace velkora {

struct Form1Services {
  FormControls& Controls;
  MessageBox& Messages;
  Clipboard& Clip;
  ProgramEnd& End;
  FileInput& Files;
};

// The chart of nuclides: opened from the form, it learns which nuclide the form shows.
class NuclideChart {
 public:
  virtual ~NuclideChart() = default;
  virtual void OpenChart() = 0;
  // None once the form shows no nuclide.
  virtual void ShowFound(std::optional<NuclideKey> Key) = 0;
};

// The main window's handlers.
class Form1 {
 public:
  explicit Form1(Form1Services Services)
      : S_(Services),
        Energies_(Services.Controls, Services.Files),
        Nubase_(Services.Controls, Services.Files) {}

  void WindowLoading();
  void WindowActivated();
  void FindButtonPressed();
  void CopyButtonPressed(std::int16_t ButtonIndex);
  void CopyEnergyPressed(std::int16_t Row);
  void CopyPropertyPressed(std::int16_t Row);
  void CopyStatePressed();
  void EndButtonPressed();
  void AttachChart(NuclideChart& Chart) { Chart_ = &Chart; }
  void ChartButtonPressed();
  // A nuclide picked on the chart: its Z and A go into the boxes and Find runs, as if typed.
  void NuclidePicked(NuclideKey Key);

 private:
  void ShowError(std::string_view Text, MessageIcon Icon);
  void ClearValues();
  // The values, both panels and the chart's outline.
  void ClearAll();

  Form1Services S_;
  EnergyPanel Energies_;
  NubasePanel Nubase_;
  NuclideChart* Chart_ = nullptr;
};

}  // namespace velkora
