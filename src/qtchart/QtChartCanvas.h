// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chart/ChartData.h"
#include "chart/ChartView.h"
#include "chart/ChartViewport.h"

class QPainter;

namespace velkora {

// The pixel size of the text written in cells CellPixels wide, the mass number above the
// symbol; 0 where the cells are too small to hold text that can be read.
int CellTextPixels(double CellPixels);

// A caption or label of an axis and the box of its text.
struct AxisText {
  QRectF Box;
  QString Text;
};

// What the axes write: the captions "Z" and "N" and the labels shown at the current zoom.
struct AxisTexts {
  AxisText ZCaption, NCaption;
  std::vector<AxisText> ZLabels, NLabels;
};

// Draws the chart's view and passes a picked nuclide on: a click, or Enter on the selection.
// The wheel and the zoom commands zoom, dragging pans, and the arrow keys move the selection.
class QtChartCanvas final : public QWidget {
 public:
  explicit QtChartCanvas(QWidget* Parent = nullptr);

  void SetData(std::shared_ptr<const ChartData> Data);
  void SetScheme(ChartScheme Scheme);
  // Estimated values' cells drawn lighter, where the scheme has estimates.
  void SetEstimatesLighter(bool Lighter);
  // The nuclide the main window shows, outlined; none to outline nothing. Its cell is brought to
  // the middle at the same zoom unless all of it is shown already.
  void SetFound(std::optional<NuclideKey> Key);
  void SetPicked(std::function<void(NuclideKey)> Picked) { Picked_ = std::move(Picked); }
  // A state other than the ground state picked: a click on the long-lived state's mark, or a
  // state chosen from the cell's menu of states (its context menu).
  void SetStatePicked(std::function<void(const StatePick&)> Picked) {
    StatePicked_ = std::move(Picked);
  }

  void Fit();
  // Zooms about the middle of the chart's area.
  void ZoomBy(double Factor);

  // Draws what the canvas shows onto a device of the given size: the chart at the left, the
  // legend in a column of its own at the right, which no cell reaches, and the tables'
  // evaluations under it.
  void Render(QPainter& Painter, QSize Size) const;
  // The size of an image of the view as the canvas shows it with the legend's column beside it.
  QSize ExportSize() const;
  // The legend's column in a rendering of the given size, the source line included.
  QRectF LegendRect(QSize Size) const;
  // How wide the legend's column is in a rendering.
  int LegendColumnWidth() const;
  // The legend's font in a rendering, in pixels.
  QFont ExportLegendFont() const;
  // Whether cells are drawn large enough now to show the half-life under the name.
  bool HalfLivesShown() const;
  // The state a click at the point picks: the long-lived state's mark; none elsewhere.
  std::optional<StatePick> StateAt(QPointF Point) const;
  // The states a cell's menu offers: the ground state, then the others in NUBASE's order.
  std::vector<StatePick> MenuStates(NuclideKey Key) const;

  const ChartView& View() const { return View_; }
  const ChartViewport& Viewport() const { return Viewport_; }
  std::optional<NuclideKey> Selected() const;
  std::optional<NuclideKey> Found() const { return Found_; }
  // The middle of the nuclide's cell as drawn now; none for a nuclide not on the chart.
  std::optional<QPointF> CellCentre(NuclideKey Key) const;
  // The cells' area on a device of the given size, less the axes' margins.
  QRectF PlotRect(QSize Size) const;
  // Where the axes' texts go on a device of the given size, in the font they are drawn in.
  AxisTexts LayOutAxes(QSize Size) const;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void wheelEvent(QWheelEvent* Event) override;
  void contextMenuEvent(QContextMenuEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  bool event(QEvent* Event) override;

 private:
  // "AME2020 · NUBASE2020": the evaluations of the tables drawn.
  std::string SourceLine() const;
  // The chart and its axes, without the legend.
  void Draw(QPainter& Painter, QSize Size) const;
  PixelArea PlotArea(QSize Size) const;
  const ChartCell* CellUnder(QPointF Point) const;
  const ChartNuclide& NuclideOf(const ChartCell& Cell) const {
    return Data_->Nuclides[Cell.Nuclide];
  }
  const ChartCell* CellOf(NuclideKey Key) const;
  void Select(const ChartCell* Cell);
  void MoveSelection(int DN, int DZ);
  void Pick(const ChartCell& Cell);

  std::shared_ptr<const ChartData> Data_;
  ChartView View_;
  ChartViewport Viewport_;
  bool Fitted_ = true;  // follows the canvas's size until zoomed or panned
  std::optional<ChartPlace> Selected_;
  std::optional<NuclideKey> Found_;
  std::function<void(NuclideKey)> Picked_;
  std::function<void(const StatePick&)> StatePicked_;
  std::optional<QPointF> PressedAt_;
  QPointF LastDragPoint_;
  bool Dragging_ = false;
};

}  // namespace velkora
