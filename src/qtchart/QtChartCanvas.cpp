// SPDX-License-Identifier: MIT
#include "qtchart/QtChartCanvas.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>

#include "qtchart/QtChartLegend.h"
#include "qtlook/QtLook.h"
#include "quantities/Elements.h"
#include "sheet/NameMarkup.h"

namespace velkora {
namespace {

// The axes' text, and the room between it and the cells or the next text. The margin on the
// left is as wide as the widest proton number with its symbol.
constexpr double AxisPoints = 8;
constexpr int AxisGap = 4;
const QString WidestZLabel = QStringLiteral("000 Mm");
const QString WidestNLabel = QStringLiteral("000");
// Pixels kept clear on each side of the plot at Fit, so the outermost cells do not touch the
// plot's outline.
constexpr int FitPadding = 4;
// Cells from this size on are parted by a line of background and marked for a long-lived state.
constexpr double PartedCell = 5;
// Text in cells: a share of the cell's height, from the smallest that reads at a glance.
constexpr double CellTextShare = 0.3;
constexpr int SmallestCellText = 9;
constexpr int LargestCellText = 16;
// A wheel's angle delta comes in eighths of a degree, and a usual notch of 15 degrees is 120.
constexpr double WheelNotch = 120;
// Each notch zooms by this factor: two notches forward give 1.5625, and one notch back gives 0.8.
constexpr double ZoomStep = 1.25;

// Cells from this size on show a ring where their value is only a limit.
constexpr double DottedCell = 6;
// The half-life under the name: a share of the name's text size, and the room kept clear of the
// cell's edges.
constexpr double HalfLifeTextShare = 0.7;
constexpr int CellTextMargin = 2;
// An export's legend is measured and drawn at the resolution images and drawings are made at.
constexpr double ExportDpi = 96;
constexpr double PointsPerInch = 72;
// Room round the source line under the legend.
constexpr double SourceMargin = 6;
// The long-lived state's mark is picked within this share of the cell from its upper right corner.
constexpr double MarkPickShare = 0.45;

// The tooltip's lines, an estimate in the red the window draws estimates in, names with their
// mass number and state letter raised.
QString ToolTipHtml(const std::vector<ToolTipLine>& Lines) {
  // The Caption is escaped as plain text, while the Text from NameHtml is already markup and goes
  // in as it is. The paragraph's white-space:pre keeps spaces in values and stops lines from
  // wrapping.
  QStringList Html;
  for (const ToolTipLine& Line : Lines) {
    QString Text = ToQString(NameHtml(Line.Text));
    if (Line.Estimated)
      Text = QStringLiteral("<span style=\"color:%1\">%2</span>").arg(ToQColor(Red).name(), Text);
    Html << (Line.Caption.empty()
                 ? Text
                 : ToQString(Line.Caption).toHtmlEscaped() + QStringLiteral(": ") + Text);
  }
  return QStringLiteral("<p style=\"white-space:pre\">") + Html.join(QStringLiteral("<br>")) +
         QStringLiteral("</p>");
}

// The cell's pixels, its edges rounded so that neighbours meet without overlap; less the line
// that parts it from its neighbours above and to the right.
QRect CellRect(const ChartViewport& Viewport, int N, int Z, int Parting) {
  // Both edges come from rounding the viewport's own positions, so one cell's right edge is
  // exactly its neighbour's left edge. CellLeft 10.4 and 17.6 give 10 and 18, which is 7 pixels
  // wide after a parting of 1. Rows rise with Z, so CellTop(Z - 1) is this cell's lower edge. Each
  // side is at least 1 pixel.
  const int Left = static_cast<int>(std::lround(Viewport.CellLeft(N)));
  const int Right = static_cast<int>(std::lround(Viewport.CellLeft(N + 1)));
  const int Top = static_cast<int>(std::lround(Viewport.CellTop(Z)));
  const int Bottom = static_cast<int>(std::lround(Viewport.CellTop(Z - 1)));
  return QRect(Left, Top, std::max(1, Right - Left - Parting), std::max(1, Bottom - Top - Parting));
}

QFont AxisFont(QFont Font) {
  Font.setPointSizeF(AxisPoints);
  return Font;
}

// The mass number above the symbol, and the half-life under them where the cell has room.
struct CellNameFonts {
  QFont Number, Symbol, HalfLife;
  // Line is the height of the symbol's font and is used for both the mass number's line and the
  // symbol's line. HalfLifeLine is the height of the smaller half-life font.
  int Line = 0, HalfLifeLine = 0;
};

// A 16-pixel name gives an 11-pixel half-life (16 times 0.7 is 11.2). A 9-pixel name gives 6,
// which is raised to SmallestCellText, 9.
CellNameFonts NameFonts(const QFont& Base, int Pixels) {
  CellNameFonts Fonts{Base, Base, Base};
  Fonts.Number.setPixelSize(Pixels);
  Fonts.Symbol.setPixelSize(Pixels);
  Fonts.Symbol.setBold(true);
  Fonts.HalfLife.setPixelSize(
      std::max(SmallestCellText, static_cast<int>(Pixels * HalfLifeTextShare)));
  Fonts.Line = QFontMetrics(Fonts.Symbol).height();
  Fonts.HalfLifeLine = QFontMetrics(Fonts.HalfLife).height();
  return Fonts;
}

bool HalfLifeFits(const CellNameFonts& Fonts, double Cell) {
  return Fonts.Line > 0 && 2 * Fonts.Line + Fonts.HalfLifeLine + 2 * CellTextMargin <= Cell;
}

void DrawCellName(QPainter& Painter, const QRect& Rect, const ChartNuclide& Nuclide,
                  const CellNameFonts& Fonts, bool WithHalfLife) {
  // An empty half-life text also drops the third line, so the number and symbol are centred on
  // their own.
  const QString HalfLife = WithHalfLife ? ToQString(CellHalfLifeText(Nuclide)) : QString();
  const int Height = 2 * Fonts.Line + (HalfLife.isEmpty() ? 0 : Fonts.HalfLifeLine);
  const int Top = Rect.top() + (Rect.height() - Height) / 2;
  Painter.setFont(Fonts.Number);
  Painter.drawText(QRect(Rect.left(), Top, Rect.width(), Fonts.Line), Qt::AlignCenter,
                   QString::number(Nuclide.Key.A));
  Painter.setFont(Fonts.Symbol);
  Painter.drawText(QRect(Rect.left(), Top + Fonts.Line, Rect.width(), Fonts.Line), Qt::AlignCenter,
                   QLatin1StringView(ElementSymbol(Nuclide.Key.Z).value_or("?")));
  if (HalfLife.isEmpty()) return;
  Painter.setFont(Fonts.HalfLife);
  const QRect Line(Rect.left() + CellTextMargin, Top + 2 * Fonts.Line,
                   Rect.width() - 2 * CellTextMargin, Fonts.HalfLifeLine);
  // A half-life too wide for the cell, less its margins, is cut at the right with an ellipsis.
  Painter.drawText(Line, Qt::AlignCenter,
                   QFontMetrics(Fonts.HalfLife).elidedText(HalfLife, Qt::ElideRight, Line.width()));
}

void DrawCells(QPainter& Painter, const ChartView& View, const ChartData& Data,
               const ChartViewport& Viewport, const QRectF& Plot) {
  const double Cell = Viewport.Cell();
  // Partings and long-lived marks both start at 5-pixel cells. Below that, cells touch and carry
  // no mark.
  const int Parting = Cell >= PartedCell ? 1 : 0;
  const bool Marked = Cell >= PartedCell;
  // Rows fall as Z rises, so the plot's upper left corner holds the largest Z and the lower right
  // the smallest. Cells outside that range are skipped; cells partly inside are cut by Draw's
  // clip.
  const ChartPlace TopLeft = Viewport.PlaceAt(Plot.left(), Plot.top());
  const ChartPlace BottomRight = Viewport.PlaceAt(Plot.right(), Plot.bottom());
  const int TextPixels = CellTextPixels(Cell);
  const bool Named = TextPixels > 0;
  // The fonts are measured once per draw rather than for each cell. With no text shown, they are
  // left empty.
  const CellNameFonts Fonts = Named ? NameFonts(Painter.font(), TextPixels) : CellNameFonts{};
  const bool HalfLives = Named && HalfLifeFits(Fonts, Cell);
  Painter.setBrush(Qt::NoBrush);
  for (const ChartCell& Each : View.Cells) {
    if (Each.N < TopLeft.N || Each.N > BottomRight.N || Each.Z > TopLeft.Z ||
        Each.Z < BottomRight.Z)
      continue;
    const QRect Rect = CellRect(Viewport, Each.N, Each.Z, Parting);
    if (Each.Fill) {
      Painter.fillRect(Rect, ToQColor(*Each.Fill));
    } else {
      Painter.setPen(CellOutline);
      // The outline is drawn one pixel in from the right and bottom, because a one-pixel pen draws
      // a QRect one pixel wider and taller than the rect.
      Painter.drawRect(Rect.adjusted(0, 0, -1, -1));
    }
    if (Each.Limit && Cell >= DottedCell)
      DrawCellMark(Painter, QRectF(Rect), Each.Fill, CellMark::Limit);
    // Each.Nuclide is an index into Data.Nuclides.
    const ChartNuclide& Nuclide = Data.Nuclides[Each.Nuclide];
    if (Marked && Nuclide.LongLivedState)
      DrawCellMark(Painter, QRectF(Rect), Each.Fill, CellMark::LongLived);
    if (!Named) continue;
    // The ink is chosen against the cell's fill, or against none for an outlined cell, so the name
    // reads on either.
    Painter.setPen(InkOn(Each.Fill));
    DrawCellName(Painter, Rect, Nuclide, Fonts, HalfLives);
  }
}

void DrawMagicLines(QPainter& Painter, const ChartView& View, const ChartViewport& Viewport) {
  // The line is 2 pixels wide from 8-pixel cells on, and 1 pixel below that.
  Painter.setPen(QPen(MagicLines, Viewport.Cell() >= 8 ? 2 : 1));
  for (const MagicLine& Line : View.MagicLines) {
    // Along both sides of the column or row.
    for (const int Side : {Line.Number, Line.Number + 1}) {
      if (Line.Axis == ChartAxis::N) {
        // Both edges of column Number, from the top of row To down to the lower edge of row From.
        const double X = Viewport.CellLeft(Side);
        Painter.drawLine(QPointF(X, Viewport.CellTop(Line.To)),
                         QPointF(X, Viewport.CellTop(Line.From - 1)));
      } else {
        // Side Number gives the lower edge of row Number, and Number + 1 gives its upper edge.
        // Each runs from the left of column From to the right of column To.
        const double Y = Viewport.CellTop(Side - 1);
        Painter.drawLine(QPointF(Viewport.CellLeft(Line.From), Y),
                         QPointF(Viewport.CellLeft(Line.To + 1), Y));
      }
    }
  }
}

void DrawMark(QPainter& Painter, const ChartViewport& Viewport, ChartPlace Place, QPen Pen) {
  // The frame widens with the cell: a 40-pixel cell gives 5, and any cell under 24 pixels gives 2.
  // The box grows by half the width (5 / 2 is 2) on each side, so the frame straddles the cell's
  // edge.
  const int Width = std::max(2, static_cast<int>(Viewport.Cell() / 8));
  Pen.setWidth(Width);
  Painter.setPen(Pen);
  Painter.setBrush(Qt::NoBrush);
  const QRect Rect = CellRect(Viewport, Place.N, Place.Z, 0);
  Painter.drawRect(Rect.adjusted(-Width / 2, -Width / 2, Width / 2, Width / 2));
}

// Labels are drawn in the plain axis font and captions in bold. The plot's outline lies half a
// pixel outside its rect, just beyond the cells' area.
void DrawAxes(QPainter& Painter, const AxisTexts& Texts, QFont Font, const QRectF& Plot) {
  Painter.setFont(Font);
  Painter.setPen(AxisColour);
  for (const auto* Labels : {&Texts.ZLabels, &Texts.NLabels})
    for (const AxisText& Label : *Labels) Painter.drawText(Label.Box, Qt::AlignCenter, Label.Text);
  Font.setBold(true);
  Painter.setFont(Font);
  for (const AxisText* Caption : {&Texts.ZCaption, &Texts.NCaption})
    Painter.drawText(Caption->Box, Qt::AlignCenter, Caption->Text);
  Painter.setPen(CellOutline);
  Painter.drawRect(Plot.adjusted(-0.5, -0.5, 0.5, 0.5));
}

}  // namespace

// A 30-pixel cell gives 9 pixels of text, the smallest shown. A 29-pixel cell gives 8 (29 times
// 0.3 is 8.7), returned as 0, meaning no names. From 54-pixel cells on, the text stays at 16.
int CellTextPixels(double CellPixels) {
  const int Pixels = std::min(LargestCellText, static_cast<int>(CellPixels * CellTextShare));
  return Pixels >= SmallestCellText ? Pixels : 0;
}

QtChartCanvas::QtChartCanvas(QWidget* Parent) : QWidget(Parent) {
  // Strong focus lets the arrow keys reach keyPressEvent. Draw fills its whole area, so the widget
  // is marked opaque. Without mouse tracking, moves arrive only while a button is held.
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(false);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(320, 240);
}

// The view is rebuilt with the stored scheme and estimates setting. A selected place that has no
// cell in the new data is dropped. The chart is refitted only if no zoom, pan or reveal has
// happened since the last Fit.
void QtChartCanvas::SetData(std::shared_ptr<const ChartData> Data) {
  Data_ = std::move(Data);
  View_ = BuildChartView(*Data_, View_.Scheme, View_.EstimatesLighter);
  if (Selected_ && View_.CellAt(Selected_->N, Selected_->Z) == nullptr) Selected_.reset();
  if (Fitted_) Fit();
  update();
}

// Without data, only the choice is stored; SetData builds the view with it later.
void QtChartCanvas::SetScheme(ChartScheme Scheme) {
  View_.Scheme = Scheme;
  if (Data_) View_ = BuildChartView(*Data_, Scheme, View_.EstimatesLighter);
  update();
}

void QtChartCanvas::SetEstimatesLighter(bool Lighter) {
  View_.EstimatesLighter = Lighter;
  if (Data_) View_ = BuildChartView(*Data_, View_.Scheme, Lighter);
  update();
}

// A null key, or one with no cell, only sets or clears the mark. A cell already in view leaves the
// viewport alone. Otherwise the viewport is centred on the cell, and the chart stops being
// refitted on resize.
void QtChartCanvas::SetFound(std::optional<NuclideKey> Key) {
  Found_ = Key;
  if (const ChartCell* Cell = Key ? CellOf(*Key) : nullptr) {
    const PixelArea Area = PlotArea(size());
    if (!Viewport_.Shows({Cell->N, Cell->Z}, Area)) {
      Viewport_.Centre({Cell->N, Cell->Z}, Area);
      Fitted_ = false;
    }
  }
  update();
}

PixelArea QtChartCanvas::PlotArea(QSize Size) const {
  const QFontMetricsF Metrics(AxisFont(font()));
  // The left margin is the widest Z label in the axis font plus a gap on each side. Below the plot
  // is room for one line of N labels and a gap. One pixel is kept to the right and below for the
  // outline.
  const double Left = std::ceil(Metrics.horizontalAdvance(WidestZLabel)) + 2 * AxisGap;
  const double Below = std::ceil(Metrics.height()) + AxisGap;
  return {Left, 0, std::max(1.0, Size.width() - Left - 1),
          std::max(1.0, Size.height() - Below - 1)};
}

QRectF QtChartCanvas::PlotRect(QSize Size) const {
  const PixelArea Area = PlotArea(Size);
  return QRectF(Area.Left, Area.Top, Area.Width, Area.Height);
}

// Places the Z caption at the plot's top left and the N caption in the row below the plot, then
// adds the labels that fit. With no data, or no cells, only the two captions are returned.
AxisTexts QtChartCanvas::LayOutAxes(QSize Size) const {
  QFont Font = AxisFont(font());
  const QFontMetricsF Metrics(Font);
  Font.setBold(true);
  const QFontMetricsF BoldMetrics(Font);
  const QRectF Plot = PlotRect(Size);
  const double Height = Metrics.height();
  // Labels and captions end a gap left of the cells; the N axis's row starts below them.
  const auto Beside = [&](const QFontMetricsF& Used, QString Text, double Top) {
    const double Width = Used.horizontalAdvance(Text);
    return AxisText{QRectF(Plot.left() - AxisGap - Width, Top, Width, Height), std::move(Text)};
  };
  const double Below = Plot.bottom() + AxisGap / 2.0;
  AxisTexts Texts{Beside(BoldMetrics, QStringLiteral("Z"), Plot.top()),
                  Beside(BoldMetrics, QStringLiteral("N"), Below),
                  {},
                  {}};
  if (!Data_ || View_.Cells.empty()) return Texts;

  const double Cell = Viewport_.Cell();
  // LabelStride gives the step between labelled rows for this cell size and a label's height plus
  // half a gap. Only labels whose row is a multiple of that step are kept.
  const int Rows = LabelStride(Cell, Height + AxisGap / 2.0);
  for (const AxisLabel& Label : View_.ZLabels) {
    if (Label.At % Rows != 0) continue;
    AxisText Placed =
        Beside(Metrics, ToQString(Label.Text), Viewport_.CellTop(Label.At) + (Cell - Height) / 2);
    // Row 0 stands on the plot's lower edge at Fit: its label is raised to end there, above the
    // N axis's row, where a smaller cell than the text would put it lower.
    if (Viewport_.CellTop(Label.At) + Cell / 2 > Plot.bottom()) continue;
    if (Placed.Box.bottom() > Plot.bottom()) Placed.Box.moveBottom(Plot.bottom());
    // Below the caption, and clear of the label below.
    if (Placed.Box.top() < Texts.ZCaption.Box.bottom() ||
        (!Texts.ZLabels.empty() && Placed.Box.bottom() > Texts.ZLabels.back().Box.top()))
      continue;
    Texts.ZLabels.push_back(std::move(Placed));
  }
  // The same thinning for columns, measured by the widest N label and a gap.
  const int Columns = LabelStride(Cell, Metrics.horizontalAdvance(WidestNLabel) + AxisGap);
  for (const AxisLabel& Label : View_.NLabels) {
    if (Label.At % Columns != 0) continue;
    const double Middle = Viewport_.CellLeft(Label.At) + Cell / 2;
    QString Text = ToQString(Label.Text);
    const double Width = Metrics.horizontalAdvance(Text);
    const QRectF Box(Middle - Width / 2, Below, Width, Height);
    // Right of the caption, with a gap that keeps them apart as words.
    if (Box.left() < Texts.NCaption.Box.right() + AxisGap || Middle > Plot.right() ||
        Box.right() > Size.width())
      continue;
    Texts.NLabels.push_back({Box, std::move(Text)});
  }
  return Texts;
}

// The padding is taken from every side before fitting the range up to View_.MaxN and View_.MaxZ.
// Setting Fitted_ makes later resizes and SetData fit again.
void QtChartCanvas::Fit() {
  PixelArea Area = PlotArea(size());
  Area.Left += FitPadding;
  Area.Top += FitPadding;
  Area.Width = std::max(1.0, Area.Width - 2 * FitPadding);
  Area.Height = std::max(1.0, Area.Height - 2 * FitPadding);
  Viewport_.Fit(View_.MaxN, View_.MaxZ, Area);
  Fitted_ = true;
  update();
}

void QtChartCanvas::ZoomBy(double Factor) {
  const PixelArea Area = PlotArea(size());
  // Zooms about the plot's centre, unlike the wheel, which zooms about the pointer.
  Viewport_.ZoomAbout(Factor, Area.Left + Area.Width / 2, Area.Top + Area.Height / 2);
  Fitted_ = false;
  update();
}

QFont QtChartCanvas::ExportLegendFont() const {
  QFont Font = LegendFont(font());
  // In pixels, so that the column measured here is the column drawn on any device.
  Font.setPixelSize(static_cast<int>(std::lround(Font.pointSizeF() * ExportDpi / PointsPerInch)));
  return Font;
}

int QtChartCanvas::LegendColumnWidth() const {
  const QFont Font = ExportLegendFont();
  // The column is as wide as the wider of the legend and the source line with its margins, rounded
  // up to a whole pixel.
  const double Source =
      QFontMetricsF(Font).horizontalAdvance(ToQString(SourceLine())) + 2 * SourceMargin;
  return static_cast<int>(std::ceil(std::max(LegendSize(View_.Legend, Font).width(), Source)));
}

QSize QtChartCanvas::ExportSize() const {
  // The canvas's own size, widened by the legend's column. RunChartExport narrows the canvas by
  // that column first, so the sum comes back to ExportBaseSize.
  return QSize(width() + LegendColumnWidth(), height());
}

QRectF QtChartCanvas::LegendRect(QSize Size) const {
  // The column sits at the right edge and is never wider than Size.
  const int Column = std::min(LegendColumnWidth(), Size.width());
  return QRectF(Size.width() - Column, 0, Column, Size.height());
}

std::string QtChartCanvas::SourceLine() const {
  return Data_ ? ChartSourceText(*Data_) : std::string();
}

void QtChartCanvas::Render(QPainter& Painter, QSize Size) const {
  const QRectF Column = LegendRect(Size);
  // The chart is drawn only into the part left of the column, so its plot and axes are laid out
  // for that narrower size.
  Draw(Painter, QSize(static_cast<int>(Column.left()), Size.height()));
  Painter.fillRect(Column, ChartBackground);
  if (!Data_ || View_.Cells.empty()) return;
  const QFont Font = ExportLegendFont();
  const double SourceHeight = QFontMetricsF(Font).height() + 2 * SourceMargin;
  // The legend fills the column above the source line, which gets one line of the legend font plus
  // a margin above and below.
  PaintChartLegend(Painter, View_.Legend, Column.adjusted(0, 0, 0, -SourceHeight), Font);
  // Save and restore keep this font and pen from leaking into the caller's painter.
  Painter.save();
  Painter.setFont(Font);
  Painter.setPen(AxisColour);
  Painter.drawText(QRectF(Column.left() + SourceMargin, Column.bottom() - SourceHeight,
                          Column.width() - 2 * SourceMargin, SourceHeight),
                   Qt::AlignRight | Qt::AlignVCenter, ToQString(SourceLine()));
  Painter.restore();
}

bool QtChartCanvas::HalfLivesShown() const {
  const int Pixels = CellTextPixels(Viewport_.Cell());
  // The same test DrawCells makes with the painter's font, here made with the widget's font.
  return Pixels > 0 && HalfLifeFits(NameFonts(font(), Pixels), Viewport_.Cell());
}

std::optional<StatePick> QtChartCanvas::StateAt(QPointF Point) const {
  const ChartCell* Cell = CellUnder(Point);
  // Long-lived marks are drawn only from PartedCell on, so a smaller cell offers no state to pick.
  if (Cell == nullptr || Viewport_.Cell() < PartedCell) return std::nullopt;
  const ChartNuclide& Nuclide = NuclideOf(*Cell);
  if (Nuclide.MarkedState == nullptr) return std::nullopt;
  // For a 40-pixel cell, Reach is 18. The point must lie within 18 pixels left of the cell's right
  // edge and 18 below its top.
  const double Reach = Viewport_.Cell() * MarkPickShare;
  const double Right = Viewport_.CellLeft(Cell->N + 1), Top = Viewport_.CellTop(Cell->Z);
  // The triangle's corner and the square it stands in: a hand may miss its slope.
  if (Point.x() < Right - Reach || Point.y() > Top + Reach) return std::nullopt;
  return PickOf(*Nuclide.MarkedState);
}

std::vector<StatePick> QtChartCanvas::MenuStates(NuclideKey Key) const {
  const ChartCell* Cell = CellOf(Key);
  if (Cell == nullptr) return {};
  const ChartNuclide& Nuclide = NuclideOf(*Cell);
  // The ground state comes first, with index 0 and an empty name, followed by each other state
  // that exists.
  std::vector<StatePick> States{{Nuclide.Key, 0, ""}};
  for (const NubaseState* State : Nuclide.OtherStates)
    if (State->Exists) States.push_back(PickOf(*State));
  return States;
}

void QtChartCanvas::Draw(QPainter& Painter, QSize Size) const {
  Painter.fillRect(QRect(QPoint(0, 0), Size), ChartBackground);
  if (!Data_ || View_.Cells.empty()) return;
  const QRectF Plot = PlotRect(Size);
  Painter.save();
  // Cells, magic lines and marks are clipped to the plot so they do not spill over the axes. The
  // axes are drawn after the restore, outside the clip. The dashed selection is drawn last, so it
  // lies over the found mark.
  Painter.setClipRect(Plot);
  DrawCells(Painter, View_, *Data_, Viewport_, Plot);
  DrawMagicLines(Painter, View_, Viewport_);
  if (const ChartCell* Cell = Found_ ? CellOf(*Found_) : nullptr)
    DrawMark(Painter, Viewport_, {Cell->N, Cell->Z}, QPen(FoundMark));
  if (Selected_) DrawMark(Painter, Viewport_, *Selected_, QPen(SelectionMark, 2, Qt::DashLine));
  Painter.restore();
  DrawAxes(Painter, LayOutAxes(Size), AxisFont(font()), Plot);
}

void QtChartCanvas::paintEvent(QPaintEvent*) {
  QPainter Painter(this);
  Draw(Painter, size());
}

void QtChartCanvas::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  // Only a fitted chart is refitted, so a user's zoom and pan survive a resize.
  if (Fitted_) Fit();
}

const ChartCell* QtChartCanvas::CellUnder(QPointF Point) const {
  if (!Data_) return nullptr;
  const PixelArea Area = PlotArea(size());
  // Points in the axes' margins, left of and below the plot, give no cell.
  if (Point.x() < Area.Left || Point.y() > Area.Top + Area.Height) return nullptr;
  const ChartPlace Place = Viewport_.PlaceAt(Point.x(), Point.y());
  return View_.CellAt(Place.N, Place.Z);
}

const ChartCell* QtChartCanvas::CellOf(NuclideKey Key) const {
  // N is A less Z: A 56 with Z 26 is column 30.
  return View_.CellAt(Key.A - Key.Z, Key.Z);
}

std::optional<NuclideKey> QtChartCanvas::Selected() const {
  if (!Selected_) return std::nullopt;
  // The selected place may hold no cell after the view was rebuilt; then nothing is selected.
  const ChartCell* Cell = View_.CellAt(Selected_->N, Selected_->Z);
  if (Cell == nullptr) return std::nullopt;
  return NuclideOf(*Cell).Key;
}

std::optional<QPointF> QtChartCanvas::CellCentre(NuclideKey Key) const {
  const ChartCell* Cell = CellOf(Key);
  if (Cell == nullptr) return std::nullopt;
  const double Half = Viewport_.Cell() / 2;
  return QPointF(Viewport_.CellLeft(Cell->N) + Half, Viewport_.CellTop(Cell->Z) + Half);
}

void QtChartCanvas::Select(const ChartCell* Cell) {
  if (Cell == nullptr) return;
  Selected_ = ChartPlace{Cell->N, Cell->Z};
  // The origin is compared before and after Reveal. Only a view that actually moved stops being
  // refitted on resize.
  const double Left = Viewport_.CellLeft(0), Top = Viewport_.CellTop(0);
  Viewport_.Reveal(*Selected_, PlotArea(size()));
  if (Viewport_.CellLeft(0) != Left || Viewport_.CellTop(0) != Top) Fitted_ = false;
  update();
}

void QtChartCanvas::MoveSelection(int DN, int DZ) {
  if (View_.Cells.empty()) return;
  if (!Selected_) {
    // The first key press selects the nuclide the main window shows, else the table's first.
    const ChartCell* Start = Found_ ? CellOf(*Found_) : nullptr;
    Select(Start != nullptr ? Start : &View_.Cells.front());
    return;
  }
  if (const ChartCell* Next = View_.NextCell(Selected_->N, Selected_->Z, DN, DZ)) Select(Next);
}

void QtChartCanvas::Pick(const ChartCell& Cell) {
  Select(&Cell);
  // Selects first, then reports the cell's nuclide to the handler, if there is one.
  if (Picked_) Picked_(NuclideOf(Cell).Key);
}

// A press only records where it began. The move and release events decide between a drag and a
// click.
void QtChartCanvas::mousePressEvent(QMouseEvent* Event) {
  if (Event->button() != Qt::LeftButton) return QWidget::mousePressEvent(Event);
  PressedAt_ = Event->position();
  LastDragPoint_ = Event->position();
  Dragging_ = false;
}

void QtChartCanvas::mouseMoveEvent(QMouseEvent* Event) {
  if (!PressedAt_ || !(Event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(Event);
  // A drag begins only after the pointer moves the platform's drag distance, measured as a
  // Manhattan length.
  if (!Dragging_ &&
      (Event->position() - *PressedAt_).manhattanLength() < QApplication::startDragDistance())
    return;
  if (!Dragging_) setCursor(Qt::ClosedHandCursor);
  Dragging_ = true;
  // The first pan starts from the press point, so the movement made before the drag began is not
  // lost.
  const QPointF Moved = Event->position() - LastDragPoint_;
  LastDragPoint_ = Event->position();
  Viewport_.PanBy(Moved.x(), Moved.y());
  Fitted_ = false;
  update();
}

void QtChartCanvas::mouseReleaseEvent(QMouseEvent* Event) {
  if (Event->button() != Qt::LeftButton || !PressedAt_) return QWidget::mouseReleaseEvent(Event);
  const bool Clicked = !Dragging_;
  // Clearing the press stops later moves from panning until the next left press.
  PressedAt_.reset();
  Dragging_ = false;
  unsetCursor();
  if (!Clicked) return;
  // A click on a long-lived mark selects its cell and reports that state, but only when a state
  // handler is set. Otherwise the click picks the cell's ground state.
  if (const auto State = StateAt(Event->position()); State && StatePicked_) {
    Select(CellUnder(Event->position()));
    return StatePicked_(*State);
  }
  if (const ChartCell* Cell = CellUnder(Event->position())) Pick(*Cell);
}

void QtChartCanvas::wheelEvent(QWheelEvent* Event) {
  const double Notches = Event->angleDelta().y() / WheelNotch;
  // A wheel turned only sideways has a y delta of 0 and is passed on to QWidget.
  if (Notches == 0) return QWidget::wheelEvent(Event);
  Viewport_.ZoomAbout(std::pow(ZoomStep, Notches), Event->position().x(), Event->position().y());
  Fitted_ = false;
  update();
}

void QtChartCanvas::contextMenuEvent(QContextMenuEvent* Event) {
  const ChartCell* Cell = CellUnder(Event->pos());
  if (Cell == nullptr) return QWidget::contextMenuEvent(Event);
  const ChartNuclide& Nuclide = NuclideOf(*Cell);
  QMenu Menu(this);
  // The ground state's entry does what a click does. The entries below select the cell and report
  // their state.
  Menu.addAction(ToQString(Nuclide.Name + "  ground state"), this, [this, Cell] { Pick(*Cell); });
  for (const NubaseState* State : Nuclide.OtherStates) {
    if (!State->Exists) continue;
    const ChartState Shown = ChartStateOf(*State);
    const StatePick Picked = PickOf(*State);
    QString Text = ToQString(Shown.Name);
    for (const std::string* Part : {&Shown.Excitation, &Shown.HalfLife})
      if (!Part->empty()) Text += QStringLiteral("  ") + ToQString(MinutesWritten(*Part));
    Menu.addAction(Text, this, [this, Cell, Picked] {
      Select(Cell);
      if (StatePicked_) StatePicked_(Picked);
    });
  }
  Menu.exec(Event->globalPos());
}

void QtChartCanvas::keyPressEvent(QKeyEvent* Event) {
  switch (Event->key()) {
    case Qt::Key_Left:
      return MoveSelection(-1, 0);
    case Qt::Key_Right:
      return MoveSelection(1, 0);
    case Qt::Key_Up:
      // Up raises Z, because rows with a higher Z are drawn higher.
      return MoveSelection(0, 1);
    case Qt::Key_Down:
      return MoveSelection(0, -1);
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter picks the selected cell, as a click would. Without a selection, the key does
      // nothing.
      if (Selected_)
        if (const ChartCell* Cell = View_.CellAt(Selected_->N, Selected_->Z)) Pick(*Cell);
      return;
    default:
      return QWidget::keyPressEvent(Event);
  }
}

bool QtChartCanvas::event(QEvent* Event) {
  if (Event->type() != QEvent::ToolTip) return QWidget::event(Event);
  const auto* Help = static_cast<QHelpEvent*>(Event);
  const ChartCell* Cell = CellUnder(Help->pos());
  if (Cell == nullptr) {
    QToolTip::hideText();
    Event->ignore();
    return true;
  }
  // The same parting as DrawCells, so the tooltip's rect matches the drawn cell. Qt hides the tip
  // once the pointer leaves that rect.
  const int Parting = Viewport_.Cell() >= PartedCell ? 1 : 0;
  QToolTip::showText(Help->globalPos(), ToolTipHtml(CellToolTip(NuclideOf(*Cell), View_.Scheme)),
                     this, CellRect(Viewport_, Cell->N, Cell->Z, Parting));
  return true;
}

}  // namespace velkora
