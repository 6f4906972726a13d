// SPDX-License-Identifier: MIT
#include "qtwindow/QtProgram.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include "qtchart/QtChartWindow.h"
#include "qtlook/QtLook.h"
#include "qtplot/QtPlotWindow.h"

namespace velkora {

// Only IconExclamation gets Qt's warning icon; every other icon shows none. exec() blocks until Ok
// is pressed, with the box modal over Parent_.
void QtMessageBox::ShowMessage(std::string_view Text, std::string_view Title, MessageIcon Icon) {
  QMessageBox Box(Icon == MessageIcon::IconExclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                  DisplayText(Title), DisplayText(Text), QMessageBox::Ok, &Parent_);
  Box.exec();
}

void QtClipboard::ClearClipboard() {
  // When no clipboard is returned, nothing is cleared and no error is raised.
  if (QClipboard* Board = QGuiApplication::clipboard()) Board->clear();
}

void QtClipboard::SetClipboardText(std::string_view Text) {
  if (QClipboard* Board = QGuiApplication::clipboard()) Board->setText(ToQString(Text));
}

// Disabling before hiding keeps further clicks and keys from reaching the handlers. exit(0) asks
// the event loop to stop, and it returns once control goes back to the loop.
void QtProgramEnd::EndProgram() {
  Window_.setEnabled(false);
  Window_.hide();
  QCoreApplication::exit(0);
}

QtNuclideChart::QtNuclideChart(std::optional<std::string> TableDirectory, Form1& Form,
                               const QWidget& Main)
    : TableDirectory_(std::move(TableDirectory)), Form_(Form), Main_(Main) {}

QtNuclideChart::~QtNuclideChart() = default;

void QtNuclideChart::OpenChart() {
  // Only the first open builds the window. It wires picks to Form_, applies the Found_ remembered
  // while there was no window, and either reads the adopted reading or reloads. Moving Started_ in
  // empties it, so no later open reuses it.
  if (!Window_) {
    Window_ = std::make_unique<QtChartWindow>(TableDirectory_);
    Window_->setWindowIcon(Main_.windowIcon());
    Window_->PlaceBeside(Main_);
    Window_->SetPicked([this](NuclideKey Key) { Form_.NuclidePicked(Key); });
    Window_->SetStatePicked(
        [this](const StatePick& Pick) { Form_.StatePicked(Pick.Key, Pick.Letter); });
    Window_->ShowFound(Found_);
    if (Started_)
      Window_->ReadFrom(std::move(Started_));
    else
      Window_->Reload();
  }
  Window_->show();
  Window_->raise();
  Window_->activateWindow();
}

void QtNuclideChart::Adopt(std::unique_ptr<ChartReading> Started) {
  Started_ = std::move(Started);
}

void QtNuclideChart::ShowFound(std::optional<NuclideKey> Key) {
  // Kept even with no window, so a chart opened later starts on the nuclide found now.
  Found_ = Key;
  if (Window_) Window_->ShowFound(Key);
}

void QtProgram::OpenChart(std::unique_ptr<ChartReading> Started) {
  // An adopted reading is only used if the chart window has not been built yet; the press itself
  // goes through Form_ as the button's would.
  if (Started) Chart_.Adopt(std::move(Started));
  Form_.ChartButtonPressed();
}

void QtProgram::OpenPlot() {
  if (!Plot_) {
    Plot_ = std::make_unique<QtPlotWindow>(TableDirectory_);
    Plot_->setWindowIcon(Window_.windowIcon());
    Plot_->PlaceBeside(Window_);
    Plot_->SetPicked([this](NuclideKey Key) { Form_.NuclidePicked(Key); });
  }
  Plot_->show();
  Plot_->raise();
  Plot_->activateWindow();
}

QtProgram::~QtProgram() = default;

// Members start in declaration order, and TableDirectory_ comes after Chart_. So Files_ and Chart_
// copy TableDirectory before it is moved. Form_ gets End_ when End is null.
QtProgram::QtProgram(std::optional<std::string> TableDirectory, ProgramEnd* End)
    : Files_(TableDirectory),
      Form_({Window_, Window_, Messages_, Clipboard_, End != nullptr ? *End : End_, Files_}),
      Chart_(TableDirectory, Form_, Window_),
      TableDirectory_(std::move(TableDirectory)) {
  Window_.Connect(Form_);
  // The plot button opens the plot here rather than through Form_.
  QObject::connect(Window_.EnergyPanel().PlotButton(), &QPushButton::clicked, &Window_,
                   [this] { OpenPlot(); });
  Form_.AttachChart(Chart_);
  Form_.WindowLoading();
}

}  // namespace velkora
