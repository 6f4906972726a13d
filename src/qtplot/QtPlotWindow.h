// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "editions/Editions.h"
#include "platform/FileOutput.h"
#include "platform/SystemFileInput.h"
#include "plot/EditionSets.h"
#include "qtplot/QtPlotCanvas.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace velkora {

// The plot of the mass surface: the quantity, the x axis, the kind and range of chains and the
// editions overlaid, the canvas, Fit and Export, and a line that says what kept values from it.
// An edition's tables are read when it is first ticked.
class QtPlotWindow final : public QWidget {
 public:
  // TableDirectory stands in for the program's directory (tests).
  explicit QtPlotWindow(std::optional<std::string> TableDirectory = std::nullopt);
  ~QtPlotWindow() override;

  // Sizes and places the window beside the main window on the latter's screen.
  void PlaceBeside(const QWidget& Main);
  void SetPicked(std::function<void(NuclideKey)> Picked) { Canvas_->SetPicked(std::move(Picked)); }

  // The file's kind by its ending: .png, .svg or .csv.
  FileWritten Export(const QString& Path);

  QtPlotCanvas& Canvas() { return *Canvas_; }
  QComboBox& Quantities() { return *Quantities_; }
  QComboBox& Axes() { return *Axes_; }
  QComboBox& Kinds() { return *Kinds_; }
  QSpinBox& First() { return *First_; }
  QSpinBox& Last() { return *Last_; }
  QComboBox& Against() { return *Against_; }
  QCheckBox& EditionBox(std::size_t Index) { return *Editions_.at(Index); }
  QLabel& Status() { return *Status_; }

 private:
  void Replot();
  void ExportPicked();

  SystemFileInput Files_;
  EditionSets Sets_{Files_};
  QComboBox* Quantities_ = nullptr;
  QComboBox* Axes_ = nullptr;
  QComboBox* Kinds_ = nullptr;
  QSpinBox* First_ = nullptr;
  QSpinBox* Last_ = nullptr;
  QComboBox* Against_ = nullptr;  // the edition shift's earlier edition
  std::array<QCheckBox*, ShippedEditions.size()> Editions_{};
  QtPlotCanvas* Canvas_ = nullptr;
  QLabel* Status_ = nullptr;
};

}  // namespace velkora
