// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "plot/PlotData.h"
#include "plot/PlotViewport.h"

class QPainter;

namespace velkora {

// "Source: AME2020, AME2016": the line under an exported plot.
QString SourceLine(const PlotData& Data);

// A point as the canvas finds it: its line and its place in the line.
struct PlotPick {
  std::size_t Line = 0, Point = 0;
};

// Draws the plot's lines and passes a clicked nuclide on. The wheel zooms about the pointer,
// dragging pans; a tooltip gives the value under the pointer as the sheet writes it.
class QtPlotCanvas final : public QWidget {
 public:
  explicit QtPlotCanvas(QWidget* Parent = nullptr);

  void SetData(std::shared_ptr<const PlotData> Data);
  const PlotData* Data() const { return Data_.get(); }
  void SetPicked(std::function<void(NuclideKey)> Picked) { Picked_ = std::move(Picked); }

  void Fit();
  // Zooms about the middle of the plot's area.
  void ZoomBy(double Factor);

  // Draws what the canvas shows onto a device of the given size, with the legend and a line
  // naming the editions.
  void Render(QPainter& Painter, QSize Size) const;

  const PlotViewport& Viewport() const { return Viewport_; }
  // The plot's area on a device of the given size, less the axes' margins.
  QRectF PlotRect(QSize Size) const;
  // Where the point is drawn now.
  QPointF PointCentre(const PlotPoint& Point) const;
  // The point drawn nearest to Place, within reach of the pointer; none elsewhere.
  std::optional<PlotPick> PointAt(QPointF Place) const;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void wheelEvent(QWheelEvent* Event) override;
  bool event(QEvent* Event) override;

 private:
  PlotArea AreaOf(QSize Size) const;
  void Draw(QPainter& Painter, QSize Size, bool Exported) const;
  void DrawMagicNumbers(QPainter& Painter, const QRectF& Plot) const;
  void DrawLines(QPainter& Painter) const;
  void DrawAxes(QPainter& Painter, const QRectF& Plot) const;
  void DrawLegend(QPainter& Painter, const QRectF& Plot) const;
  // Y as drawn: the logarithm of a half-life.
  double DrawnY(double Y) const;

  std::shared_ptr<const PlotData> Data_;
  PlotViewport Viewport_;
  bool Fitted_ = true;  // follows the canvas's size until zoomed or panned
  std::function<void(NuclideKey)> Picked_;
  std::optional<QPointF> PressedAt_;
  QPointF LastDragPoint_;
  bool Dragging_ = false;
};

}  // namespace velkora
