// SPDX-License-Identifier: MIT
// The floor for start-up time: the classic minimal Qt program, a window of the same size
// showing one line of text (so that it, too, loads the fonts), and nothing else.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication Application(argc, argv);
  QLabel Window(QStringLiteral("Hello"));
  Window.setFixedSize(372, 331);
  Window.show();
  return QApplication::exec();
}
