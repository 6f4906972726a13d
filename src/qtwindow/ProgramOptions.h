// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velkora {

enum class ProgramAction {
  Window,       // the window, and the chart or the plot beside it if asked
  Help,         // the usage on standard output
  Version,      // the version on standard output
  ExportChart,  // the chart into a file; the export reads the rest of the arguments itself
  ExportPlot,   // the plot into a file, alike
  Wrong,        // Problem says what is wrong; status 2
};

struct ProgramRequest {
  ProgramAction Action = ProgramAction::Window;
  bool Chart = false;
  bool Plot = false;
  bool StyleGiven = false;    // Qt's -style: the window's own style is not forced on it
  bool DisplayNamed = false;  // Qt's -platform or -display: Qt opens what it names
  std::string Problem;
};

// What the arguments after the program's name ask for, read before Qt is started: help, the
// version and a mistake are answered with no display. Qt's own options (-platform NAME,
// -display NAME, -style=NAME, --reverse, ...) are left to Qt.
ProgramRequest ReadProgramArguments(const std::vector<std::string_view>& Arguments);

// The environment that tells Qt where to open a window.
struct DisplayEnvironment {
  std::string_view QtPlatform;  // QT_QPA_PLATFORM
  std::string_view Display;     // DISPLAY
  std::string_view Wayland;     // WAYLAND_DISPLAY
};

// Why the window cannot open before Qt tries (Qt would stop the program with an abort): no
// platform is named and there is no display to open it on. Empty when Qt may try.
std::string NoDisplayProblem(const ProgramRequest& Request, const DisplayEnvironment& Environment);

// What is said when Qt could not open the window after all (a display that cannot be reached).
std::string WindowNotOpenedProblem();

// What --help prints.
std::string ProgramHelp();

// What --version prints.
std::string ProgramVersion();

}  // namespace velkora
