// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <vector>

#include "window/Form1.h"

namespace velkora {

struct ShownMessage {
  QString Text;
  QString Title;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons Buttons;
};

// Answers every message box that opens, as a user pressing OK would, and keeps what it said.
class MessageAnswerer : public QObject {
 public:
  MessageAnswerer() {
    QObject::connect(&Timer_, &QTimer::timeout, this, [this] {
      auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (Box == nullptr) return;
      Shown.push_back({Box->text(), Box->windowTitle(), Box->icon(), Box->standardButtons()});
      if (QAbstractButton* Ok = Box->button(QMessageBox::Ok))
        Ok->click();
      else
        Box->reject();  // a box without OK: ExpectOneMessage reports its buttons
    });
    Timer_.start(5);
  }
  std::vector<ShownMessage> Shown;

 private:
  QTimer Timer_;
};

class RecordingEnd final : public ProgramEnd {
 public:
  int Calls = 0;
  void EndProgram() override { ++Calls; }
};

}  // namespace velkora
