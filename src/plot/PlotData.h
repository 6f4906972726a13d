// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "masstable/MassTable.h"
#include "plot/PlotQuantity.h"
#include "tables/TableSet.h"

namespace velkora {

// One plotted value of one nuclide.
struct PlotPoint {
  NuclideKey Key;
  int X = 0;
  double Y = 0;
  std::optional<double> Uncertainty;  // none where the file gives none
  bool Estimated = false;             // from systematics ("#"), or worked out from an estimate
  // The value and its uncertainty as the file gives them, in the quantity's unit: "15.6547";
  // a difference to the places of the values it is made of.
  std::string Text, UncertaintyText;
};

// One line: the nuclides of one chain in one edition, in the order of X.
struct PlotLine {
  int Chain = 0;            // the Z, N or A its nuclides share
  std::string Label;        // "Sn", "N=82", "A=100"
  std::size_t Edition = 0;  // in PlotData::Editions
  std::vector<PlotPoint> Points;
};

// One edition's tables, and its name as the file names its evaluation: "AME2020".
struct PlotTables {
  std::string Edition;
  const TableSet* Set = nullptr;
};

// What is asked for a plot.
struct PlotRequest {
  const PlotQuantity* Quantity = nullptr;  // none: S(2n)
  PlotAxis X = PlotAxis::N;
  ChainRange Chains;
  // The edition every edition's atomic mass is compared with, for the edition shift.
  std::optional<PlotTables> Against;
};

// The lines of every edition, and what kept a value from them.
struct PlotData {
  const PlotQuantity* Quantity = nullptr;
  PlotAxis X = PlotAxis::N;
  ChainRange Chains;
  std::vector<std::string> Editions;  // "AME2020", in the order given
  std::string Against;                // the edition shifts are from; empty for another quantity
  std::vector<PlotLine> Lines;        // by edition, then by chain
  // A table missing or refused, a damaged record ("mass.mas03: line 41: ..."), each once.
  std::vector<std::string> Problems;

  std::size_t PointCount() const;
};

// The quantity plotted when none is named: the evaluators' own figure.
const PlotQuantity& DefaultPlotQuantity();

PlotData BuildPlot(const PlotRequest& Request, const std::vector<PlotTables>& Tables);

// "¹³²Sn" and the value as the sheet writes it: "S(2n) = 12.553 ± 0.0024 MeV (estimated)".
std::string PointText(const PlotData& Data, const PlotPoint& Point);

// A header line, then one row per point: chain, x, y, uncertainty, estimated, edition; the
// numbers as PlotPoint's texts, the line ends CR LF as velkora-lookup's CSV.
void WritePlotCsv(std::ostream& Out, const PlotData& Data);

}  // namespace velkora
