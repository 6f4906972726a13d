// SPDX-License-Identifier: MIT
// One full repaint of the whole chart fitted to a 1280 x 800 canvas, and one zoomed in until
// cells show their half-lives under their names, drawn by the canvas's own paint code into an
// image, and the reading of the four tables it is built from.
// Usage: chart_bench TABLE-DIRECTORY [RUNS [IMAGE-FILE [ZOOMED-IMAGE-FILE]]]
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "chart/ChartData.h"
#include "chart/ChartScheme.h"
#include "platform/SystemFileInput.h"
#include "qtchart/QtChartCanvas.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace velkora;

constexpr QSize CanvasSize(1280, 800);
constexpr int TableReadings = 9;
constexpr double GoalMilliseconds = 16;
constexpr double ZoomStep = 1.25;
// ²⁰⁸Pb: the middle of the zoomed view.
constexpr std::int16_t ZoomedZ = 82, ZoomedA = 208;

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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s TABLE-DIRECTORY [RUNS [IMAGE-FILE]]\n", argv[0]);
    return 2;
  }
  const std::string Directory = argv[1];
  const int Runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int QtArgc = 1;
  QApplication Application(QtArgc, argv);

  std::shared_ptr<const ChartData> Data;
  const Figures Reading = Timed(TableReadings, [&] {
    SystemFileInput Files(Directory);
    Data = std::make_shared<const ChartData>(ReadChartData(Files));
  });
  if (Data->Nuclides.empty()) {
    std::fprintf(stderr, "%s\n", ChartStatusText(*Data).c_str());
    return 1;
  }
  std::printf("chart of nuclides, %zu nuclides from %s\n", Data->Nuclides.size(),
              Directory.c_str());
  std::printf("  reading the four tables (median of %d): %.1f ms (fastest %.1f, slowest %.1f)\n",
              TableReadings, Reading.Median, Reading.Fastest, Reading.Slowest);

  QtChartCanvas Canvas;
  Canvas.resize(CanvasSize);
  Canvas.SetData(Data);
  // The figure is 1280 × 800 with the legend's column beside the chart, as an export's.
  Canvas.resize(CanvasSize.width() - Canvas.LegendColumnWidth(), CanvasSize.height());
  Canvas.Fit();
  QImage Image(Canvas.ExportSize(), QImage::Format_ARGB32_Premultiplied);
  const auto Paint = [&] {
    QPainter Painter(&Image);
    Canvas.Render(Painter, Image.size());
  };
  std::printf("  one full repaint fitted to %dx%d (%.1f-pixel cells), median of %d runs:\n",
              CanvasSize.width(), CanvasSize.height(), Canvas.Viewport().Cell(), Runs);
  double Slowest = 0;
  for (const ChartScheme Scheme :
       {ChartScheme{SchemeKind::DecayMode}, ChartScheme{SchemeKind::HalfLife},
        ChartScheme{SchemeKind::MassQuantity, BindingPerNucleon}}) {
    Canvas.SetScheme(Scheme);
    Paint();  // glyphs and gradients cached, as on screen after the first paint
    const Figures Repaint = Timed(Runs, Paint);
    Slowest = std::max(Slowest, Repaint.Median);
    std::printf("    %-30s %6.2f ms (fastest %.2f, slowest %.2f)\n", SchemeName(Scheme).c_str(),
                Repaint.Median, Repaint.Fastest, Repaint.Slowest);
  }
  // Zoomed about the valley's heavy end, where the most cells with text fill the canvas.
  while (!Canvas.HalfLivesShown()) Canvas.ZoomBy(ZoomStep);
  Canvas.SetFound(NuclideKey{ZoomedZ, ZoomedA});
  std::printf("  one full repaint at %dx%d zoomed until half-lives show (%.1f-pixel cells):\n",
              CanvasSize.width(), CanvasSize.height(), Canvas.Viewport().Cell());
  for (const ChartScheme Scheme :
       {ChartScheme{SchemeKind::DecayMode}, ChartScheme{SchemeKind::HalfLife}}) {
    Canvas.SetScheme(Scheme);
    Paint();
    const Figures Repaint = Timed(Runs, Paint);
    Slowest = std::max(Slowest, Repaint.Median);
    std::printf("    %-30s %6.2f ms (fastest %.2f, slowest %.2f)\n", SchemeName(Scheme).c_str(),
                Repaint.Median, Repaint.Fastest, Repaint.Slowest);
  }
  if (argc > 4) Image.save(QString::fromLocal8Bit(argv[4]));
  std::printf("  slowest case's median %.2f ms (goal at most %.0f ms)\n", Slowest,
              GoalMilliseconds);
  if (argc > 3) {
    Canvas.Fit();
    Canvas.SetScheme({SchemeKind::DecayMode});
    Paint();
    Image.save(QString::fromLocal8Bit(argv[3]));
  }
  return 0;
}
