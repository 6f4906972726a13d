// SPDX-License-Identifier: MIT
#include "qtplot/QtPlotCanvas.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "qtlook/QtLook.h"
#include "sheet/NameMarkup.h"

namespace velkora {
namespace {

// This point size is used for every piece of text the canvas draws.
constexpr double AxisPoints = 8;
constexpr int AxisGap = 4;
// This text is measured, not drawn, to reserve the left margin for the y tick labels.
const QString WidestYLabel = QStringLiteral("-00000.00");
// Room right of the lines for the chains' labels.
const QString WidestChainLabel = QStringLiteral("Z=000");
constexpr double TopMargin = 8;
constexpr double PointRadius = 3;
// How near the pointer must come to a point to hover or click it.
constexpr double PickReach = 6;
// angleDelta reports 120 for one ordinary wheel step. One step zooms by 1.25, two by 1.5625, and a
// half step by the square root of 1.25.
constexpr double WheelNotch = 120;
constexpr double ZoomStep = 1.25;
constexpr int XTicksWanted = 10, YTicksWanted = 8;
constexpr double ErrorCap = 2;
constexpr double LegendOffset = 8;
constexpr double LegendSample = 24;
// Each edition's lines, in the order the editions are given; a sixth edition repeats the first.
constexpr std::array<Qt::PenStyle, 5> EditionStyles{Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                                    Qt::DashDotLine, Qt::DashDotDotLine};
// Half-lives span fifty powers of ten: drawn as their logarithm, the lower end of an error bar
// at or below zero at the bottom of the plot.
constexpr double LogFloor = -1e9;

QFont AxisFont(QFont Font) {
  Font.setPointSizeF(AxisPoints);
  return Font;
}

// Styles wrap by index: edition 5 gets SolidLine again, because 5 % 5 is 0.
Qt::PenStyle EditionStyle(std::size_t Edition) {
  return EditionStyles[Edition % EditionStyles.size()];
}

// "10⁵": a power of ten as the log axis writes it.
QString PowerOfTen(int Exponent) {
  // For example, -12 gives "10⁻¹²" and 0 gives "10⁰". Each decimal digit of the exponent's
  // absolute value is mapped to its superscript.
  static const std::array<QString, 10> Raised{"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  QString Text = QStringLiteral("10");
  if (Exponent < 0) Text += QStringLiteral("⁻");
  for (const QChar Digit : QString::number(std::abs(Exponent))) Text += Raised[Digit.digitValue()];
  return Text;
}

// A point's mark as an image, its centre at the middle of StampSize pixels.
constexpr int StampSize = 9;
// The image starts transparent, so only the circle covers what lies beneath it. An estimate is
// filled with the background colour, which draws it as an open ring.
QImage Mark(const QColor& Colour, bool Estimated) {
  QImage Image(StampSize, StampSize, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::transparent);
  QPainter Painter(&Image);
  Painter.setRenderHint(QPainter::Antialiasing);
  Painter.setPen(QPen(Colour, 1));
  Painter.setBrush(Estimated ? QBrush(ChartBackground) : QBrush(Colour));
  Painter.drawEllipse(QPointF(StampSize / 2.0, StampSize / 2.0), PointRadius, PointRadius);
  return Image;
}

// The value is shown with up to ten significant digits and no trailing zeros: 126.0 gives "126"
// and 0.5 gives "0.5".
QString TickText(double Tick) {
  return QString::number(Tick, 'g', 10);
}

// Every chain's colour, by its number, in the order of the numbers.
std::map<int, QColor> ChainColours(const PlotData& Data) {
  std::map<int, QColor> Colours;
  // The first loop only inserts each chain number once. The map then orders the chains by number,
  // so colours follow the numbers, not the lines: chains 50, 20 and 82 get indices 1, 0 and 2 of
  // 3. Lines of one chain from different editions share a colour.
  for (const PlotLine& Line : Data.Lines) Colours[Line.Chain];
  std::size_t Index = 0;
  for (auto& [Chain, Colour] : Colours) Colour = ToQColor(ChainColour(Index++, Colours.size()));
  return Colours;
}

QString AxisCaption(const PlotData& Data) {
  QString Caption = ToQString(Data.Quantity->Label);
  // The caption reads as the label, then " from " and the compared edition when there is one, then
  // the unit in brackets.
  if (!Data.Against.empty()) Caption += QStringLiteral(" from ") + ToQString(Data.Against);
  return Caption + QStringLiteral(" (") + ToQString(Data.Quantity->Unit) + QStringLiteral(")");
}

// The tooltip: the name raised, the value in the red the window draws estimates in.
QString ToolTipHtml(const PlotData& Data, const PlotLine& Line, const PlotPoint& Point) {
  const std::string Text = PointText(Data, Point);
  // PointText gives the nuclide's name on the first line and the value after the first newline;
  // each part is formatted separately.
  const std::size_t Break = Text.find('\n');
  QString Value = ToQString(Text.substr(Break + 1)).toHtmlEscaped();
  if (Point.Estimated)
    Value = QStringLiteral("<span style=\"color:%1\">%2</span>").arg(ToQColor(Red).name(), Value);
  return QStringLiteral("<p style=\"white-space:pre\">") +
         ToQString(NameHtml(Text.substr(0, Break))) + QStringLiteral(" (") +
         ToQString(Data.Editions[Line.Edition]).toHtmlEscaped() + QStringLiteral(")<br>") + Value +
         QStringLiteral("</p>");
}

}  // namespace

QtPlotCanvas::QtPlotCanvas(QWidget* Parent) : QWidget(Parent) {
  // StrongFocus lets the canvas take focus by tab or click. The opaque attribute is set because
  // Draw fills the whole area first, so Qt need not erase it.
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(320, 240);
}

void QtPlotCanvas::SetData(std::shared_ptr<const PlotData> Data) {
  // New data always refits the view, which discards any zoom or pan and makes the view follow
  // resizes again.
  Data_ = std::move(Data);
  Fit();
}

double QtPlotCanvas::DrawnY(double Y) const {
  // Only a logarithmic quantity is transformed: 1000 is drawn at 3. Zero or a negative value drops
  // to LogFloor.
  if (!Data_ || !Data_->Quantity->Logarithmic) return Y;
  return Y > 0 ? std::log10(Y) : LogFloor;
}

// The margins are measured with the axis font. Width and height are floored at 1, so a tiny canvas
// still gives the viewport a non-empty area.
PlotArea QtPlotCanvas::AreaOf(QSize Size) const {
  const QFontMetricsF Metrics(AxisFont(font()));
  const double Left = std::ceil(Metrics.horizontalAdvance(WidestYLabel)) + 2 * AxisGap;
  const double Right = std::ceil(Metrics.horizontalAdvance(WidestChainLabel)) + 2 * AxisGap;
  // The y caption above the plot; below it the x labels, the caption and the editions' line.
  const double Top = TopMargin + Metrics.height() + AxisGap;
  const double Below = 3 * std::ceil(Metrics.height()) + 2 * AxisGap;
  return {Left, Top, std::max(1.0, Size.width() - Left - Right),
          std::max(1.0, Size.height() - Top - Below)};
}

QRectF QtPlotCanvas::PlotRect(QSize Size) const {
  const PlotArea Area = AreaOf(Size);
  return QRectF(Area.Left, Area.Top, Area.Width, Area.Height);
}

QPointF QtPlotCanvas::PointCentre(const PlotPoint& Point) const {
  return QPointF(Viewport_.PixelX(Point.X), Viewport_.PixelY(DrawnY(Point.Y)));
}

void QtPlotCanvas::Fit() {
  PlotBounds Bounds{0, 1, 0, 1};
  bool Any = false;
  if (Data_)
    for (const PlotLine& Line : Data_->Lines)
      for (const PlotPoint& Point : Line.Points) {
        const double Y = DrawnY(Point.Y);
        // The first point seeds the bounds, so the 0 to 1 default applies only when there are no
        // points at all.
        if (!Any) Bounds = {double(Point.X), double(Point.X), Y, Y};
        Any = true;
        Bounds.XLow = std::min(Bounds.XLow, double(Point.X));
        Bounds.XHigh = std::max(Bounds.XHigh, double(Point.X));
        Bounds.YLow = std::min(Bounds.YLow, Y);
        Bounds.YHigh = std::max(Bounds.YHigh, Y);
      }
  // The view is fitted to the plot area of the widget's current size, and Fitted_ makes later
  // resizes refit.
  Viewport_.Fit(Bounds, AreaOf(size()));
  Fitted_ = true;
  update();
}

void QtPlotCanvas::ZoomBy(double Factor) {
  const PlotArea Area = AreaOf(size());
  // The zoom keeps the middle of the plot area fixed. Clearing Fitted_ stops resizes from undoing
  // the zoom.
  Viewport_.ZoomAbout(Factor, Area.Left + Area.Width / 2, Area.Top + Area.Height / 2);
  Fitted_ = false;
  update();
}

std::optional<PlotPick> QtPlotCanvas::PointAt(QPointF Place) const {
  // A place outside the plot area grown by PickReach is rejected before any point is checked.
  if (!Data_ ||
      !PlotRect(size()).adjusted(-PickReach, -PickReach, PickReach, PickReach).contains(Place))
    return std::nullopt;
  std::optional<PlotPick> Nearest;
  // Squared distances are compared, so the search starts at 36 and accepts only points within 6
  // pixels. Because only greater distances are skipped, a later point at an equal distance
  // replaces an earlier one.
  double Closest = PickReach * PickReach;
  for (std::size_t L = 0; L < Data_->Lines.size(); ++L) {
    const std::vector<PlotPoint>& Points = Data_->Lines[L].Points;
    for (std::size_t P = 0; P < Points.size(); ++P) {
      const QPointF Away = PointCentre(Points[P]) - Place;
      const double Distance = QPointF::dotProduct(Away, Away);
      if (Distance > Closest) continue;
      Closest = Distance;
      Nearest = PlotPick{L, P};
    }
  }
  return Nearest;
}

void QtPlotCanvas::Render(QPainter& Painter, QSize Size) const {
  // True asks Draw to add the source line that the screen omits.
  Draw(Painter, Size, true);
}

void QtPlotCanvas::DrawMagicNumbers(QPainter& Painter, const QRectF& Plot) const {
  // Magic numbers are marked only on the N and Z axes. The caller has already clipped drawing to
  // the plot.
  if (Data_->X == PlotAxis::A) return;
  Painter.setPen(QPen(MagicLines, 1, Qt::DashLine));
  const QFontMetricsF Metrics(Painter.font());
  for (const int Magic : MagicNumbers) {
    const double X = Viewport_.PixelX(Magic);
    // Lines that the current zoom or pan puts outside the plot are skipped.
    if (X < Plot.left() || X > Plot.right()) continue;
    Painter.drawLine(QPointF(X, Plot.top()), QPointF(X, Plot.bottom()));
    const QString Text = QString::number(Magic);
    Painter.drawText(QPointF(X + AxisGap / 2.0, Plot.top() + Metrics.ascent() + AxisGap / 2.0),
                     Text);
  }
}

void QtPlotCanvas::DrawLines(QPainter& Painter) const {
  // Thousands of points: on a screen or a PNG of its size each is a copy of its mark drawn once;
  // a drawing, or a finer PNG, draws every one.
  const bool Stamped = Painter.paintEngine()->type() == QPaintEngine::Raster &&
                       Painter.device()->devicePixelRatio() == 1;
  // Stamps are StampSize pixels square, so this offset moves a point's centre to the stamp's
  // top-left corner.
  const QPointF StampOffset(StampSize / 2.0, StampSize / 2.0);
  const std::map<int, QColor> Colours = ChainColours(*Data_);
  const QFontMetricsF Metrics(Painter.font());
  std::map<int, bool> Labelled;
  for (const PlotLine& Line : Data_->Lines) {
    if (Line.Points.empty()) continue;
    const QColor& Colour = Colours.at(Line.Chain);
    QPolygonF Joined;
    Joined.reserve(static_cast<qsizetype>(Line.Points.size()));
    for (const PlotPoint& Point : Line.Points) Joined << PointCentre(Point);
    // The dash pattern follows the edition and the colour follows the chain.
    Painter.setPen(QPen(Colour, 1, EditionStyle(Line.Edition)));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawPolyline(Joined);
    Painter.setPen(QPen(Colour, 1));
    for (const PlotPoint& Point : Line.Points) {
      if (!Point.Uncertainty) continue;
      const QPointF Centre = PointCentre(Point);
      // The bar's ends pass through DrawnY, so on a logarithmic axis an end at or below zero falls
      // to LogFloor.
      const double High = Viewport_.PixelY(DrawnY(Point.Y + *Point.Uncertainty));
      const double Low = Viewport_.PixelY(DrawnY(Point.Y - *Point.Uncertainty));
      // A bar within the point's own mark shows nothing.
      if (Low - High <= 2 * PointRadius) continue;
      Painter.drawLine(QPointF(Centre.x(), High), QPointF(Centre.x(), Low));
      Painter.drawLine(QPointF(Centre.x() - ErrorCap, High), QPointF(Centre.x() + ErrorCap, High));
      Painter.drawLine(QPointF(Centre.x() - ErrorCap, Low), QPointF(Centre.x() + ErrorCap, Low));
    }
    // Measured values filled, estimates open.
    const std::array<QImage, 2> Stamps =
        Stamped ? std::array<QImage, 2>{Mark(Colour, false), Mark(Colour, true)}
                : std::array<QImage, 2>{};
    for (const PlotPoint& Point : Line.Points) {
      if (Stamped) {
        // toPoint rounds the stamp's corner to whole pixels.
        Painter.drawImage((PointCentre(Point) - StampOffset).toPoint(),
                          Stamps[Point.Estimated ? 1 : 0]);
        continue;
      }
      Painter.setBrush(Point.Estimated ? QBrush(ChartBackground) : QBrush(Colour));
      Painter.drawEllipse(PointCentre(Point), PointRadius, PointRadius);
    }
    // A chain drawn by several editions gets one label, placed at the last point of its first
    // non-empty line in data order.
    if (Labelled[Line.Chain]) continue;
    Labelled[Line.Chain] = true;
    const QPointF End = PointCentre(Line.Points.back());
    Painter.setPen(Colour);
    Painter.drawText(QPointF(End.x() + PointRadius + AxisGap, End.y() + Metrics.ascent() / 2 - 1),
                     ToQString(Line.Label));
  }
}

void QtPlotCanvas::DrawAxes(QPainter& Painter, const QRectF& Plot) const {
  const QFontMetricsF Metrics(Painter.font());
  Painter.setPen(CellOutline);
  Painter.setBrush(Qt::NoBrush);
  // The outline is grown by half a pixel so its one-pixel stroke lies on the plot's edge rather
  // than inside it.
  Painter.drawRect(Plot.adjusted(-0.5, -0.5, 0.5, 0.5));
  const bool Logarithmic = Data_->Quantity->Logarithmic;
  // The tick ranges are read back from the plot's edges through the viewport, so the ticks follow
  // zoom and pan.
  const double YLow = Viewport_.ValueY(Plot.bottom()), YHigh = Viewport_.ValueY(Plot.top());
  Painter.setPen(AxisColour);
  for (const double Tick : AxisTicks(Viewport_.ValueX(Plot.left()), Viewport_.ValueX(Plot.right()),
                                     XTicksWanted, true)) {
    const double X = Viewport_.PixelX(Tick);
    if (X < Plot.left() || X > Plot.right()) continue;
    QFont Font = Painter.font();
    // The bold flag is set afresh for each x tick, and is cleared after the loop so the y labels
    // are plain.
    Font.setBold(IsMagic(static_cast<int>(Tick)) && Data_->X != PlotAxis::A);
    Painter.setFont(Font);
    Painter.drawLine(QPointF(X, Plot.bottom()), QPointF(X, Plot.bottom() + AxisGap));
    const QString Text = TickText(Tick);
    const double Width = Metrics.horizontalAdvance(Text);
    Painter.drawText(
        QRectF(X - Width / 2 - 1, Plot.bottom() + AxisGap, Width + 2, Metrics.height()),
        Qt::AlignCenter, Text);
  }
  QFont Plain = Painter.font();
  Plain.setBold(false);
  Painter.setFont(Plain);
  for (const double Tick : AxisTicks(YLow, YHigh, YTicksWanted, Logarithmic)) {
    const double Y = Viewport_.PixelY(Tick);
    if (Y < Plot.top() || Y > Plot.bottom()) continue;
    Painter.drawLine(QPointF(Plot.left() - AxisGap, Y), QPointF(Plot.left(), Y));
    // On a logarithmic axis the tick is an exponent, and the cast keeps its whole part for the
    // label.
    const QString Text = Logarithmic ? PowerOfTen(static_cast<int>(Tick)) : TickText(Tick);
    Painter.drawText(
        QRectF(0, Y - Metrics.height() / 2, Plot.left() - 2 * AxisGap, Metrics.height()),
        Qt::AlignRight | Qt::AlignVCenter, Text);
  }
  QFont Bold = Plain;
  Bold.setBold(true);
  Painter.setFont(Bold);
  // The y caption sits above the plot at the left. The x caption takes the row under the tick
  // labels.
  Painter.drawText(QRectF(AxisGap, TopMargin, Plot.right(), Metrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, AxisCaption(*Data_));
  Painter.drawText(QRectF(Plot.left(), Plot.bottom() + AxisGap + Metrics.height(), Plot.width(),
                          Metrics.height()),
                   Qt::AlignCenter, ToQString(AxisName(Data_->X)));
  Painter.setFont(Plain);
}

// The legend has one row per edition showing its dash, then a filled "measured" row and an open
// "estimated" row. With two editions there are four rows, and rows 2 and 3 hold the circles. The
// box sits inside the plot's top-right corner and is as wide as its widest text.
void QtPlotCanvas::DrawLegend(QPainter& Painter, const QRectF& Plot) const {
  const QFontMetricsF Metrics(Painter.font());
  std::vector<QString> Texts;
  for (const std::string& Edition : Data_->Editions) Texts.push_back(ToQString(Edition));
  Texts.push_back(QStringLiteral("measured"));
  Texts.push_back(QStringLiteral("estimated (#)"));
  double Width = 0;
  for (const QString& Text : Texts) Width = std::max(Width, Metrics.horizontalAdvance(Text));
  const double Row = Metrics.height() + 2;
  const QRectF Box(Plot.right() - LegendOffset - Width - LegendSample - 3 * AxisGap,
                   Plot.top() + LegendOffset, Width + LegendSample + 3 * AxisGap,
                   Row * static_cast<double>(Texts.size()) + AxisGap);
  Painter.setPen(CellOutline);
  Painter.setBrush(ChartBackground);
  Painter.drawRect(Box);
  for (std::size_t I = 0; I < Texts.size(); ++I) {
    const double Middle = Box.top() + AxisGap / 2.0 + Row * (static_cast<double>(I) + 0.5);
    const QPointF Left(Box.left() + AxisGap, Middle);
    const std::size_t Editions = Data_->Editions.size();
    if (I < Editions) {
      Painter.setPen(QPen(AxisColour, 1, EditionStyle(I)));
      Painter.drawLine(Left, Left + QPointF(LegendSample, 0));
    } else {
      Painter.setPen(AxisColour);
      // The first row after the editions is filled (measured); the next is open (estimated).
      Painter.setBrush(I == Editions ? QBrush(AxisColour) : QBrush(ChartBackground));
      Painter.drawEllipse(Left + QPointF(LegendSample / 2, 0), PointRadius, PointRadius);
    }
    Painter.setPen(AxisColour);
    Painter.drawText(
        QRectF(Left.x() + LegendSample + AxisGap, Middle - Row / 2, Width + AxisGap, Row),
        Qt::AlignLeft | Qt::AlignVCenter, Texts[I]);
  }
}

QString SourceLine(const PlotData& Data) {
  QStringList Names;
  for (const std::string& Edition : Data.Editions) Names << ToQString(Edition);
  // The compared edition is added only if it is not already among the plotted editions.
  if (!Data.Against.empty() && !Names.contains(ToQString(Data.Against)))
    Names << ToQString(Data.Against);
  return QStringLiteral("Source: ") + Names.join(QStringLiteral(", "));
}

void QtPlotCanvas::Draw(QPainter& Painter, QSize Size, bool Exported) const {
  // The background is filled first, so with no data the canvas shows only the background.
  Painter.fillRect(QRect(QPoint(0, 0), Size), ChartBackground);
  if (!Data_) return;
  Painter.setFont(AxisFont(font()));
  Painter.setRenderHint(QPainter::Antialiasing);
  const QRectF Plot = PlotRect(Size);
  Painter.save();
  // The magic-number lines and the data are clipped to the plot, so zoomed or panned lines stay
  // out of the margins. The axes and legend are drawn after the restore, so the legend covers the
  // lines beneath it.
  Painter.setClipRect(Plot);
  DrawMagicNumbers(Painter, Plot);
  DrawLines(Painter);
  Painter.restore();
  DrawAxes(Painter, Plot);
  DrawLegend(Painter, Plot);
  // Only an export gets the source line along the bottom edge.
  if (!Exported) return;
  const QFontMetricsF Metrics(Painter.font());
  Painter.setPen(AxisColour);
  Painter.drawText(QRectF(0, Size.height() - Metrics.height() - AxisGap / 2.0,
                          Size.width() - AxisGap, Metrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, SourceLine(*Data_));
}

void QtPlotCanvas::paintEvent(QPaintEvent*) {
  QPainter Painter(this);
  Draw(Painter, size(), false);
}

void QtPlotCanvas::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  // A resize refits only while the view has not been zoomed or panned.
  if (Fitted_) Fit();
}

void QtPlotCanvas::mousePressEvent(QMouseEvent* Event) {
  if (Event->button() != Qt::LeftButton) return QWidget::mousePressEvent(Event);
  // A press only records where it started. Whether it is a click or a drag is decided by the moves
  // that follow.
  PressedAt_ = Event->position();
  LastDragPoint_ = Event->position();
  Dragging_ = false;
}

void QtPlotCanvas::mouseMoveEvent(QMouseEvent* Event) {
  // Moves without a recorded left press are passed on.
  if (!PressedAt_ || !(Event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(Event);
  // Until the pointer moves the platform's drag distance (measured as a Manhattan length), the
  // gesture can still be a click.
  if (!Dragging_ &&
      (Event->position() - *PressedAt_).manhattanLength() < QApplication::startDragDistance())
    return;
  if (!Dragging_) setCursor(Qt::ClosedHandCursor);
  Dragging_ = true;
  // Each move pans by its own step since the last move, not by the distance from the press.
  const QPointF Moved = Event->position() - LastDragPoint_;
  LastDragPoint_ = Event->position();
  Viewport_.PanBy(Moved.x(), Moved.y());
  Fitted_ = false;
  update();
}

void QtPlotCanvas::mouseReleaseEvent(QMouseEvent* Event) {
  if (Event->button() != Qt::LeftButton || !PressedAt_) return QWidget::mouseReleaseEvent(Event);
  // A click is a press and release with no drag between them. The picked point is the one under
  // the release position, and Picked_ receives its nuclide key.
  const bool Clicked = !Dragging_;
  PressedAt_.reset();
  Dragging_ = false;
  unsetCursor();
  if (!Clicked || !Picked_) return;
  if (const std::optional<PlotPick> Pick = PointAt(Event->position()))
    Picked_(Data_->Lines[Pick->Line].Points[Pick->Point].Key);
}

void QtPlotCanvas::wheelEvent(QWheelEvent* Event) {
  const double Notches = Event->angleDelta().y() / WheelNotch;
  // A purely horizontal wheel gives zero notches and is passed on.
  if (Notches == 0) return QWidget::wheelEvent(Event);
  Viewport_.ZoomAbout(std::pow(ZoomStep, Notches), Event->position().x(), Event->position().y());
  Fitted_ = false;
  update();
}

bool QtPlotCanvas::event(QEvent* Event) {
  if (Event->type() != QEvent::ToolTip) return QWidget::event(Event);
  const auto* Help = static_cast<QHelpEvent*>(Event);
  const std::optional<PlotPick> Pick = PointAt(Help->pos());
  // With no point under the pointer, any tooltip is hidden and the event is still reported as
  // handled.
  if (!Pick) {
    QToolTip::hideText();
    Event->ignore();
    return true;
  }
  const PlotLine& Line = Data_->Lines[Pick->Line];
  const QPointF Centre = PointCentre(Line.Points[Pick->Point]);
  // The rectangle is a square of PickReach on each side of the point, 12 pixels across; Qt hides
  // the tooltip once the pointer leaves it.
  QToolTip::showText(
      Help->globalPos(), ToolTipHtml(*Data_, Line, Line.Points[Pick->Point]), this,
      QRectF(Centre - QPointF(PickReach, PickReach), QSizeF(2, 2) * PickReach).toAlignedRect());
  return true;
}

}  // namespace velkora
