// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "chart/ChartData.h"
#include "chart/ChartReading.h"
#include "platform/FileOutput.h"
#include "qtchart/QtChartCanvas.h"
#include "qtchart/QtChartLegend.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace velkora {

// Starts reading the tables beside the program (or in TableDirectory, for tests) for the chart.
std::unique_ptr<ChartReading> StartChartReading(std::optional<std::string> TableDirectory);

// Where the chart opens: its preferred size where the screen's available area has room, as wide
// as the area beside the main window's frame leaves it but not narrower than its minimum, to the
// right of that frame if it fits there, else against the area's right edge.
QRect ChartGeometry(QRect Available, QRect MainFrame, QSize Preferred, QSize Minimum);

// The chart of nuclides: a choice of colours, the legend and lighter estimates, the canvas, Fit,
// Reload and Export, and a status line. The tables are read away from the window's thread, when it
// opens and on Reload.
class QtChartWindow final : public QWidget {
 public:
  // TableDirectory stands in for the program's directory (tests).
  explicit QtChartWindow(std::optional<std::string> TableDirectory = std::nullopt);
  ~QtChartWindow() override;

  // Reads the tables afresh; the chart says so until they are read.
  void Reload();
  // Shows the tables of a reading started before, once it is done.
  void ReadFrom(std::unique_ptr<ChartReading> Started);
  bool Reading() const { return Reading_ != nullptr; }
  // Sizes and places the window on the main window's screen where it covers neither the main
  // window nor any other of the program's windows on show (the reaction box), if there is room.
  void PlaceBeside(const QWidget& Main);

  void SetPicked(std::function<void(NuclideKey)> Picked) { Canvas_->SetPicked(std::move(Picked)); }
  // A state other than the ground state picked on the chart: its mark clicked, or chosen from a
  // cell's menu of states. Beside SetPicked, which the ground state's pick still calls.
  void SetStatePicked(std::function<void(const StatePick&)> Picked) {
    Canvas_->SetStatePicked(std::move(Picked));
  }
  void ShowFound(std::optional<NuclideKey> Key) { Canvas_->SetFound(Key); }

  // The current view with its legend, at the canvas's size times Scale; false if the file cannot
  // be written.
  FileWritten ExportPng(const QString& Path, double Scale = 1) const;
  FileWritten ExportSvg(const QString& Path) const;

  QtChartCanvas& Canvas() { return *Canvas_; }
  QtChartLegend& Legend() { return *Legend_; }

 private:
  void TablesRead(std::shared_ptr<const ChartData> Data);
  void ExportPicked();
  // How much finer than the view a PNG is drawn, as the user chooses; none if cancelled.
  std::optional<double> AskPngScale();

  std::optional<std::string> TableDirectory_;
  QComboBox* Schemes_ = nullptr;
  QtChartCanvas* Canvas_ = nullptr;
  QCheckBox* ShowLegend_ = nullptr;
  QCheckBox* LighterEstimates_ = nullptr;
  QtChartLegend* Legend_ = nullptr;
  QPushButton* Reload_ = nullptr;
  QLabel* Status_ = nullptr;
  std::unique_ptr<ChartReading> Reading_;
};

}  // namespace velkora
