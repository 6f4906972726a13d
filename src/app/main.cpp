// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QStyleFactory>

#include "qtplatform/QtProgram.h"

// Qt's own options (-platform, -display, ...) are taken; the program has none of its own.
int main(int argc, char* argv[]) {
  QApplication App(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // Lets the desktop match the window to its menu entry and icon (on Wayland, the only way).
  QGuiApplication::setDesktopFileName(QStringLiteral(VELKORA_APP_ID));
  velkora::QtProgram Program;
  Program.Window().show();
  return App.exec();
}
