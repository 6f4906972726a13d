// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QWidget>
#include <optional>
#include <vector>

#include "chart/ChartView.h"

class QFontMetricsF;
class QPainter;

namespace velkora {

// The font the legend is written in, made from the font of what it is painted on.
QFont LegendFont(const QFont& Base);

// Where the legend's parts stand in an area: the title, the upright colour bar (its low end at
// the bottom) with the ticks whose labels fit beside it, and a line for each swatch below, then
// one for each mark.
struct LegendLayout {
  QRectF Title;
  QRectF Bar;  // empty without a scale
  std::vector<ScaleTick> Ticks;
  std::vector<QRectF> Swatches;
};

LegendLayout LayOutLegend(const ChartLegend& Legend, const QRectF& Area, const QFont& Font);

// As many round ticks as fit along a bar Length pixels long with labels Metrics high a gap
// apart, at least one.
std::vector<ScaleTick> FittingTicks(const ColourScale& Scale, double Length,
                                    const QFontMetricsF& Metrics);

// The least size the legend needs; its bar takes whatever height there is beyond.
QSizeF LegendSize(const ChartLegend& Legend, const QFont& Font);

// Paints the legend, its background included, into Area of any device: the window's column and
// an exported image alike.
// Font stands in for LegendFont(Painter.font()) where given: an export's, in pixels.
void PaintChartLegend(QPainter& Painter, const ChartLegend& Legend, const QRectF& Area,
                      const std::optional<QFont>& Font = std::nullopt);

// A cell's mark in a colour that reads on the cell's fill: a limit's ring in the upper left
// corner, a long-lived state's filled triangle in the upper right.
void DrawCellMark(QPainter& Painter, const QRectF& Cell, const std::optional<Rgb>& Fill,
                  CellMark Mark);

// The legend as a column beside the chart.
class QtChartLegend final : public QWidget {
 public:
  explicit QtChartLegend(QWidget* Parent = nullptr);

  void SetLegend(ChartLegend Legend);
  // As wide as Width where there is room, whatever the legend shown: the chart beside it keeps
  // its size as the scheme changes. 0 for the legend's own width.
  void SetPreferredWidth(int Width);
  const ChartLegend& Legend() const { return Legend_; }
  // Where the parts stand as painted now.
  LegendLayout Layout() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  ChartLegend Legend_;
  int PreferredWidth_ = 0;
};

}  // namespace velkora
