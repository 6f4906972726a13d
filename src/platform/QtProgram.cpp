/*
 * Backs the program's message box, clipboard, program end and application loop with Qt. QtProgram
 * owns the window and the helpers, hands them to the form it builds, and connects the window to
 * that form. Start then has the form load before the window is first shown, so the window never
 * appears unfilled.
 */
#include "platform/QtProgram.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QStyleFactory>

namespace velkora {

void QtMessageBox::ShowMessage(std::string_view Text, std::string_view Title, MessageIcon Icon) {
  // Only IconExclamation maps to Qt's warning icon; every other icon shows the box with none. The
  // box is modal to Parent_ and returns once Ok is pressed.
  QMessageBox Box(Icon == MessageIcon::IconExclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                  DisplayText(Title), DisplayText(Text), QMessageBox::Ok, &Parent_);
  Box.exec();
}

void QtClipboard::ClearClipboard() {
  if (QClipboard* Board = QGuiApplication::clipboard()) Board->clear();
}

void QtClipboard::SetClipboardText(std::string_view Text) {
  if (QClipboard* Board = QGuiApplication::clipboard())
    Board->setText(QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size())));
}

// The window is disabled and hidden at once, so no input reaches it while the event loop winds
// down; exit makes the pending exec return 0.
void QtProgramEnd::EndProgram() {
  Window_.setEnabled(false);
  Window_.hide();
  QCoreApplication::exit(0);
}

// QApplication keeps references to the argc and argv it is given, so both are members that must
// outlive Application_; argv ends with a null pointer as C requires.
QtApplication::QtApplication(char* ProgramName)
    : Argv_{ProgramName, nullptr}, Application_(Argc_, Argv_) {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // Lets the desktop match the window to its menu entry and icon (on Wayland, the only way).
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.velkora.Velkora"));
}

int QtApplication::Run() {
  return QApplication::exec();
}

// With End null, the program's own End_ ends it; otherwise the caller's ProgramEnd is used.
QtProgram::QtProgram(std::optional<std::string> TableDirectory, ProgramEnd* End)
    : Files_(std::move(TableDirectory)),
      Form_({Window_, Messages_, Clipboard_, End != nullptr ? *End : End_, Files_}) {
  Window_.Connect(Form_);
}

void QtProgram::Start() {
  Form_.WindowLoading();
  Window_.show();
}

}  // namespace velkora
