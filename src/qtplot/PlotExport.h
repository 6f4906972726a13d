// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <ostream>
#include <string>

#include "platform/FileOutput.h"
#include "plot/PlotData.h"

namespace velkora {

class QtPlotCanvas;

// The canvas's view as a PNG of ScaledSize(canvas, Scale) pixels, with its source line; each
// file is written whole or not at all (WriteWholeFile), the failure says why.
FileWritten WritePlotPng(const QtPlotCanvas& Canvas, const QString& Path, double Scale = 1);
// The view as an SVG drawing that shows at the canvas's size times Scale.
FileWritten WritePlotSvg(const QtPlotCanvas& Canvas, const QString& Path, double Scale = 1);
// Every plotted point, as WritePlotCsv writes them.
FileWritten WritePlotCsvFile(const PlotData& Data, const QString& Path);

// `--export-plot FILE.png|FILE.svg|FILE.csv [--y QUANTITY] [--x N|Z|A] [--chains RANGE]
// [--edition YEAR]... [--scale N]`, the program's arguments without Qt's: writes the plot of the
// shipped editions (the tables beside the program, or in TableDirectory, for tests); S(2n)
// against N of every isotopic chain of 2020 by default. Returns the exit status: 0 written,
// 1 nothing to plot, 2 a bad argument, a table read only in part or a file that cannot be
// written whole, each said on Err.
int RunPlotExport(const QStringList& Arguments, const std::optional<std::string>& TableDirectory,
                  std::ostream& Err);

}  // namespace velkora
