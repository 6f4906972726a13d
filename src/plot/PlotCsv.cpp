// SPDX-License-Identifier: MIT
#include "plot/PlotData.h"

namespace velkora {
namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view Header = "chain,x,y,uncertainty,estimated,edition";

}  // namespace

// Every field is a number, a chain's label or an evaluation's name: none needs quotes.
void WritePlotCsv(std::ostream& Out, const PlotData& Data) {
  Out << Header << LineEnd;
  for (const PlotLine& Line : Data.Lines) {
    const std::string Chain =
        std::string(AxisName(SharedAxis(Data.Chains.Kind))) + "=" + std::to_string(Line.Chain);
    for (const PlotPoint& Point : Line.Points)
      Out << Chain << ',' << Point.X << ',' << Point.Text << ',' << Point.UncertaintyText << ','
          << (Point.Estimated ? '1' : '0') << ',' << Data.Editions[Line.Edition] << LineEnd;
  }
}

}  // namespace velkora
