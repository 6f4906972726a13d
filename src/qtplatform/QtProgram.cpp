// SPDX-License-Identifier: MIT
#include "qtplatform/QtProgram.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>

namespace velkora {

// Only IconExclamation gets the warning icon; every other icon shows none. exec() is modal and
// returns once the box is dismissed.
void QtMessageBox::ShowMessage(std::string_view Text, std::string_view Title, MessageIcon Icon) {
  QMessageBox Box(Icon == MessageIcon::IconExclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                  DisplayText(Title), DisplayText(Text), QMessageBox::Ok, &Parent_);
  Box.exec();
}

void QtClipboard::ClearClipboard() {
  // With no clipboard available, nothing is cleared.
  if (QClipboard* Board = QGuiApplication::clipboard()) Board->clear();
}

void QtClipboard::SetClipboardText(std::string_view Text) {
  if (QClipboard* Board = QGuiApplication::clipboard())
    Board->setText(QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size())));
}

// The window is disabled and hidden first, so it takes no more input while the event loop winds
// down; exit(0) asks the loop to stop, so this call itself returns.
void QtProgramEnd::EndProgram() {
  Window_.setEnabled(false);
  Window_.hide();
  QCoreApplication::exit(0);
}

// Form_ takes references to this object's members; a null End falls back to the program's own
// End_.
QtProgram::QtProgram(std::optional<std::string> TableDirectory, ProgramEnd* End)
    : Files_(std::move(TableDirectory)),
      Form_({Window_, Messages_, Clipboard_, End != nullptr ? *End : End_, Files_}) {
  // The window's clicks are wired to Form_ before the form's loading step runs.
  Window_.Connect(Form_);
  Form_.WindowLoading();
}

}  // namespace velkora
