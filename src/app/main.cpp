// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QStyleFactory>
#include <cstring>

#include "qtplatform/QtProgram.h"

// Qt's own options (-platform, -display, ...) are taken first; of the rest, --chart opens the
// chart of nuclides beside the window.
int main(int argc, char* argv[]) {
  QApplication App(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // Lets the desktop match the window to its menu entry and icon (on Wayland, the only way).
  QGuiApplication::setDesktopFileName(QStringLiteral(VELKORA_APP_ID));
  velkora::QtProgram Program;
  Program.Window().show();
  for (int Argument = 1; Argument < argc; ++Argument)
    if (std::strcmp(argv[Argument], "--chart") == 0) Program.OpenChart();
  return App.exec();
}
