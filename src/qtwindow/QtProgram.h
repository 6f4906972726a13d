// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "platform/SystemFileInput.h"
#include "qtwindow/QtForm1Window.h"
#include "window/Form1.h"

namespace velkora {

class ChartReading;
class QtChartWindow;
class QtPlotWindow;

class QtMessageBox final : public MessageBox {
 public:
  explicit QtMessageBox(QWidget& Parent) : Parent_(Parent) {}
  void ShowMessage(std::string_view Text, std::string_view Title, MessageIcon Icon) override;

 private:
  QWidget& Parent_;
};

class QtClipboard final : public Clipboard {
 public:
  void ClearClipboard() override;
  void SetClipboardText(std::string_view Text) override;
};

// Leaves the event loop with status 0; the window closes and takes no more input.
class QtProgramEnd final : public ProgramEnd {
 public:
  explicit QtProgramEnd(QWidget& Window) : Window_(Window) {}
  void EndProgram() override;

 private:
  QWidget& Window_;
};

// The chart window, made when it is first opened: until then nothing of it is built or read.
class QtNuclideChart final : public NuclideChart {
 public:
  // The chart opens beside Main.
  QtNuclideChart(std::optional<std::string> TableDirectory, Form1& Form, const QWidget& Main);
  ~QtNuclideChart() override;

  void OpenChart() override;
  void ShowFound(std::optional<NuclideKey> Key) override;
  QtChartWindow* Window() { return Window_.get(); }
  // The reading the chart shows when it is first opened, started before.
  void Adopt(std::unique_ptr<ChartReading> Started);

 private:
  std::optional<std::string> TableDirectory_;
  Form1& Form_;
  const QWidget& Main_;
  std::optional<NuclideKey> Found_;
  std::unique_ptr<ChartReading> Started_;
  std::unique_ptr<QtChartWindow> Window_;
};

// The whole program: the window, its handlers and the services they use. The load handler
// has run once it is made; showing the window is left to the caller.
class QtProgram {
 public:
  // TableDirectory stands in for the program's directory and End for the real program
  // end; both are for tests.
  explicit QtProgram(std::optional<std::string> TableDirectory = std::nullopt,
                     ProgramEnd* End = nullptr);
  ~QtProgram();

  QtForm1Window& Window() { return Window_; }
  // As the Chart button does, showing the tables of a reading started before if given; the
  // chart window once opened.
  void OpenChart(std::unique_ptr<ChartReading> Started = nullptr);
  QtChartWindow* Chart() { return Chart_.Window(); }
  // As the Plot button does: the plot window, made when first opened, beside the main window; a
  // click on a point finds its nuclide.
  void OpenPlot();
  QtPlotWindow* Plot() { return Plot_.get(); }

 private:
  QtForm1Window Window_;
  QtMessageBox Messages_{Window_};
  QtClipboard Clipboard_;
  QtProgramEnd End_{Window_};
  SystemFileInput Files_;
  Form1 Form_;
  QtNuclideChart Chart_;
  std::optional<std::string> TableDirectory_;
  std::unique_ptr<QtPlotWindow> Plot_;
};

}  // namespace velkora
