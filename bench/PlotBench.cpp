// SPDX-License-Identifier: MIT
// One full repaint of every isotopic chain's S(2n) of the 2020 tables at 1280 x 800, drawn by
// the plot canvas's own paint code into an image; and the plot window's opening, its tables
// read and its first paint done, beside the chart window's, in the same run.
// Usage: plot_bench PROGRAM-DIRECTORY [RUNS [IMAGE-FILE]]
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/SystemFileInput.h"
#include "plot/EditionSets.h"
#include "qtchart/QtChartWindow.h"
#include "qtplot/QtPlotWindow.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace velkora;

constexpr QSize CanvasSize(1280, 800);
constexpr int Openings = 7;
constexpr double GoalMilliseconds = 16;

struct Figures {
  double Median = 0, Fastest = 0, Slowest = 0;
};

template <typename Step>
Figures Timed(int Runs, Step&& Run) {
  std::vector<double> Times;
  for (int I = 0; I < Runs; ++I) {
    const auto Start = Clock::now();
    Run();
    Times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - Start).count());
  }
  std::sort(Times.begin(), Times.end());
  return {Times[Times.size() / 2], Times.front(), Times.back()};
}

void Print(const char* What, const Figures& Measured) {
  std::printf("  %-44s %7.2f ms (fastest %.2f, slowest %.2f)\n", What, Measured.Median,
              Measured.Fastest, Measured.Slowest);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM-DIRECTORY [RUNS [IMAGE-FILE]]\n", argv[0]);
    return 2;
  }
  const std::string Directory = argv[1];
  const int Runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int QtArgc = 1;
  QApplication Application(QtArgc, argv);

  SystemFileInput Files(Directory);
  EditionSets Sets(Files);
  const std::vector<PlotTables> Tables = Sets.Tables({&ShippedEditions.back()});
  std::shared_ptr<const PlotData> Data;
  const Figures Building = Timed(
      Runs, [&] { Data = std::make_shared<const PlotData>(BuildPlot(PlotRequest{}, Tables)); });
  if (Data->PointCount() == 0) {
    std::fprintf(stderr, "no S(2n) in the tables of %s\n", Directory.c_str());
    return 1;
  }
  std::printf("plot of S(2n) against N, %zu values on %zu isotopic chains from %s\n",
              Data->PointCount(), Data->Lines.size(), Directory.c_str());
  Print("the points from the tables, read before", Building);

  QtPlotCanvas Canvas;
  Canvas.resize(CanvasSize);
  Canvas.SetData(Data);
  QImage Image(CanvasSize, QImage::Format_ARGB32_Premultiplied);
  const auto Paint = [&] {
    QPainter Painter(&Image);
    Canvas.Render(Painter, Image.size());
  };
  Paint();  // glyphs cached, as on screen after the first paint
  const Figures Repaint = Timed(Runs, Paint);
  std::printf("  one full repaint at %dx%d, median of %d runs:\n", CanvasSize.width(),
              CanvasSize.height(), Runs);
  Print("every chain, error bars and labels", Repaint);
  std::printf("  goal at most %.0f ms: %s\n", GoalMilliseconds,
              Repaint.Median <= GoalMilliseconds ? "met" : "NOT met");

  // Each window made, its tables read and its first frame painted, as the buttons open them.
  const Figures Plot = Timed(Openings, [&] {
    QtPlotWindow Window(Directory);
    Window.show();
    Window.grab();
  });
  const Figures Chart = Timed(Openings, [&] {
    QtChartWindow Window(Directory);
    Window.show();
    Window.Reload();
    while (Window.Reading()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    Window.grab();
  });
  std::printf("  opening, median of %d:\n", Openings);
  Print("the plot window", Plot);
  Print("the chart window", Chart);
  std::printf("  plot against chart: %.2f (goal at most 1)\n", Plot.Median / Chart.Median);
  if (argc > 3) Image.save(QString::fromLocal8Bit(argv[3]));
  return 0;
}
