// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <ostream>
#include <string>

#include "platform/FileOutput.h"

namespace velkora {

class QtChartCanvas;

// The size of a PNG of a view of the given size drawn Scale times as finely.
QSize ScaledSize(QSize View, double Scale);

// The canvas's view with the legend's column beside it as a PNG of
// ScaledSize(Canvas.ExportSize(), Scale) pixels. Each file is written whole or
// not at all (WriteWholeFile); the failure says why.
FileWritten WriteChartPng(const QtChartCanvas& Canvas, const QString& Path, double Scale);
// The view with the legend's column as an SVG drawing that shows at ExportSize() times Scale.
FileWritten WriteChartSvg(const QtChartCanvas& Canvas, const QString& Path,
                          const QString& Description, double Scale = 1);

// What --export-chart draws at --scale 1: the whole chart fitted to a laptop's screen, the
// legend's column included.
inline constexpr QSize ExportBaseSize(1280, 800);
inline constexpr int LargestExportScale = 8;

// `--export-chart FILE.png|FILE.svg [--colour SCHEME] [--scale N]`, the program's arguments
// without Qt's: writes the whole chart of the tables beside the program (or in TableDirectory,
// for tests). Returns the exit status: 0 written, 1 no tables to draw, 2 a bad argument or a file
// that cannot be written whole, each said on Err.
int RunChartExport(const QStringList& Arguments, const std::optional<std::string>& TableDirectory,
                   std::ostream& Err);

}  // namespace velkora
