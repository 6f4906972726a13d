// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QStyleFactory>
#include <algorithm>
#include <cstring>
#include <iostream>
#include <memory>

#include "qtchart/ChartExport.h"
#include "qtchart/QtChartWindow.h"
#include "qtplatform/QtProgram.h"

// Qt's own options (-platform, -display, ...) are Qt's; --chart opens the chart of nuclides
// beside the window; --export-chart writes the chart to a file and opens nothing.
int main(int argc, char* argv[]) {
  if (velkora::AsksForChartExport(argc, argv)) {
    // Drawn into a file for a script: no display is needed, and none is opened.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    return velkora::RunChartExport(QApplication::arguments().mid(1), std::nullopt, std::cerr);
  }
  const bool Chart = std::any_of(argv + 1, argv + argc, [](const char* Argument) {
    return std::strcmp(Argument, "--chart") == 0;
  });
  // Read from the start, beside everything the window does first.
  std::unique_ptr<velkora::ChartReading> ChartTables;
  if (Chart) ChartTables = velkora::StartChartReading(std::nullopt);
  QApplication App(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // Lets the desktop match the window to its menu entry and icon (on Wayland, the only way).
  QGuiApplication::setDesktopFileName(QStringLiteral(VELKORA_APP_ID));
  velkora::QtProgram Program;
  Program.Window().show();
  if (Chart) Program.OpenChart(std::move(ChartTables));
  return App.exec();
}
