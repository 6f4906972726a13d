// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

#include "qtchart/ChartExport.h"
#include "qtchart/QtChartWindow.h"
#include "qtplot/PlotExport.h"
#include "qtwindow/ProgramOptions.h"
#include "qtwindow/QtProgram.h"

namespace {

constexpr int WrongStatus = 2;

// Help and the version need no display. A write that fails (a full disk, a closed pipe) is said.
int Answer(const std::string& Text) {
  std::cout << Text << std::flush;
  if (std::cout) return 0;
  std::cerr << "velkora: standard output could not be written\n";
  return WrongStatus;
}

std::string_view Environment(const char* Name) {
  const char* Value = std::getenv(Name);
  return Value == nullptr ? std::string_view() : std::string_view(Value);
}

int CannotOpen(const std::string& Problem) {
  std::cerr << "velkora: " << Problem << "\n";
  return WrongStatus;
}

// Qt stops the program with an abort when it cannot start on the display: said, and status 2.
void EndOnQtFailure(QtMsgType Type, const QMessageLogContext& Context, const QString& Message) {
  if (Type != QtFatalMsg) {
    std::fputs((qFormatLogMessage(Type, Context, Message) + QLatin1Char('\n')).toLocal8Bit(),
               stderr);
    return;
  }
  std::fputs(("velkora: " + velkora::WindowNotOpenedProblem() + "\n").c_str(), stderr);
  std::fflush(stderr);
  std::_Exit(WrongStatus);
}

}  // namespace

// --chart opens the chart of nuclides beside the window, --plot the plot of the mass surface;
// --export-chart and --export-plot write the chart or a plot to a file and open nothing. Qt's own
// options (-platform, -display, ...) are Qt's.
int main(int argc, char* argv[]) {
  const velkora::ProgramRequest Request =
      velkora::ReadProgramArguments(std::vector<std::string_view>(argv + 1, argv + argc));
  switch (Request.Action) {
    case velkora::ProgramAction::Help:
      return Answer(velkora::ProgramHelp());
    case velkora::ProgramAction::Version:
      return Answer(velkora::ProgramVersion());
    case velkora::ProgramAction::Wrong:
      std::cerr << "velkora: " << Request.Problem
                << "\nTry 'velkora --help' for more information.\n";
      return WrongStatus;
    case velkora::ProgramAction::ExportChart: {
      // Drawn into a file for a script: no display is needed, and none is opened.
      qputenv("QT_QPA_PLATFORM", "offscreen");
      QApplication App(argc, argv);
      return velkora::RunChartExport(QApplication::arguments().mid(1), std::nullopt, std::cerr);
    }
    case velkora::ProgramAction::ExportPlot: {
      qputenv("QT_QPA_PLATFORM", "offscreen");
      QApplication App(argc, argv);
      return velkora::RunPlotExport(QApplication::arguments().mid(1), std::nullopt, std::cerr);
    }
    case velkora::ProgramAction::Window:
      break;
  }
  if (const std::string Problem = velkora::NoDisplayProblem(
          Request,
          {Environment("QT_QPA_PLATFORM"), Environment("DISPLAY"), Environment("WAYLAND_DISPLAY")});
      !Problem.empty())
    return CannotOpen(Problem);
  // Read from the start, beside everything the window does first.
  std::unique_ptr<velkora::ChartReading> ChartTables;
  if (Request.Chart) ChartTables = velkora::StartChartReading(std::nullopt);
  const QtMessageHandler QtOwn = qInstallMessageHandler(EndOnQtFailure);
  QApplication App(argc, argv);
  qInstallMessageHandler(QtOwn);
  if (!Request.StyleGiven) QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // Lets the desktop match the window to its menu entry and icon (on Wayland, the only way).
  QGuiApplication::setDesktopFileName(QStringLiteral(VELKORA_APP_ID));
  velkora::QtProgram Program;
  Program.Window().show();
  if (Request.Chart) Program.OpenChart(std::move(ChartTables));
  if (Request.Plot) Program.OpenPlot();
  return App.exec();
}
