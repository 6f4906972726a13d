// SPDX-License-Identifier: MIT
#include "qtchart/QtChartLegend.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "qtlook/QtLook.h"

namespace velkora {
namespace {

// The legend's text size in points: LegendFont sets only this on a copy of the base font, so the
// legend reads alike whatever size the widget's own font is.
constexpr double LegendPointSize = 8.5;
constexpr double Padding = 8;
constexpr double LineGap = 2;     // between lines of text
constexpr double SectionGap = 6;  // between the title, the bar and the swatches
constexpr double LabelGap = 3;    // the least room between two tick labels
constexpr double BarWidth = 14;
constexpr double TickLength = 4;
constexpr double TickTextGap = 3;
// The bar's least length in pixels. LegendSize reserves it, and LayOutLegend never goes below it
// even where the area has less room; the rows under the bar may then pass the area's bottom and be
// clipped.
constexpr double MinimumBar = 60;
// The bar takes the room there is, up to this share of the legend's height: it grows with the
// figure.
constexpr double TallestBarShare = 0.6;
constexpr double SwatchSize = 12;
constexpr double SwatchTextGap = 6;
// The most ticks asked of RoundTicks. FittingTicks tries from here downward, and TickLabelWidth
// measures the labels of every count from 1 to here.
constexpr int MostTicks = 12;
// The width cap of minimumSizeHint: a layout may squeeze the legend down to 100 pixels, or to its
// sizeHint where that is narrower.
constexpr int NarrowestLegend = 100;
// With 21 stops the gradient is sampled at every 0.05 of the bar (0, 0.05, …, 1), and Qt blends
// between them.
constexpr int GradientStops = 21;
// The ring of a limit: its radius and its distance from the cell's corner, as parts of the cell.
constexpr double RingRadius = 0.14;
// RingInset plus the radius places the ring's centre, so the ring keeps Side*RingInset clear of
// the top and left edges.
constexpr double RingInset = 0.08;
// The long-lived state's corner triangle: a share of the cell, within a few pixels.
constexpr double TriangleShare = 0.4;
// Worked sizes: a 20-pixel cell gives ceil(8) = 8; a 40-pixel cell gives 16, clamped to 9; a
// 5-pixel cell gives 2, raised to 3.
constexpr double SmallestTriangle = 3;
constexpr double LargestTriangle = 9;

// Takes the font by value, so the caller's font is left unchanged; the title is written in this
// bold copy.
QFont BoldOf(QFont Font) {
  Font.setBold(true);
  return Font;
}

// Every row of the legend steps by this height. LayOutLegend and LegendSize both use it, so the
// laid-out rows and the reported size agree.
double LineHeight(const QFontMetricsF& Metrics) {
  return Metrics.height() + LineGap;
}

// The fraction of the bar between the two closest ticks; infinite for fewer than two.
double ClosestTicks(const std::vector<ScaleTick>& Ticks) {
  double Closest = std::numeric_limits<double>::infinity();
  // Only neighbours in the list are compared: fractions 0, 0.25 and 0.5 give 0.25. With fewer than
  // two ticks the loop never runs and infinity comes back, which fits any bar length.
  for (std::size_t Tick = 1; Tick < Ticks.size(); ++Tick)
    Closest = std::min(Closest, std::abs(Ticks[Tick].Fraction - Ticks[Tick - 1].Fraction));
  return Closest;
}

// The widest label over every count from 1 to MostTicks. The count actually drawn depends on the
// bar's length, which is not known when the column's width is worked out, so the column never has
// to widen as the bar grows.
double TickLabelWidth(const ColourScale& Scale, const QFontMetricsF& Metrics) {
  double Widest = 0;
  for (int Most = 1; Most <= MostTicks; ++Most)
    for (const ScaleTick& Tick : RoundTicks(Scale, Most))
      Widest = std::max(Widest, Metrics.horizontalAdvance(ToQString(Tick.Text)));
  return Widest;
}

// Runs from the bar's bottom to its top, so fraction 0 sits at the bottom, as the tick positions
// in PaintChartLegend expect. Diverging scales sample DivergingColour and the others ScaleColour.
QLinearGradient BarGradient(const QRectF& Bar, const ColourScale& Scale) {
  QLinearGradient Gradient(Bar.bottomLeft(), Bar.topLeft());
  for (int Stop = 0; Stop < GradientStops; ++Stop) {
    const double At = Stop / static_cast<double>(GradientStops - 1);
    Gradient.setColorAt(At, ToQColor(Scale.Diverging ? DivergingColour(At) : ScaleColour(At)));
  }
  return Gradient;
}

// A swatch with a fill is a filled square. Without a fill it is an empty outlined square, inset
// half a pixel so that a 1-pixel pen falls inside the box. The mark goes on top in either case.
void DrawSwatch(QPainter& Painter, const LegendSwatch& Swatch, const QRectF& Box) {
  if (Swatch.Fill) {
    Painter.fillRect(Box, ToQColor(*Swatch.Fill));
  } else {
    Painter.setPen(CellOutline);
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(Box.adjusted(0.5, 0.5, -0.5, -0.5));
  }
  DrawCellMark(Painter, Box, Swatch.Fill, Swatch.Mark);
}

}  // namespace

QFont LegendFont(const QFont& Base) {
  QFont Font = Base;
  Font.setPointSizeF(LegendPointSize);
  return Font;
}

// Tries counts from 12 down to 2 and takes the first whose closest pair, in pixels, leaves a
// label's height plus LabelGap. For example, a 200-pixel bar with ticks 0.1 apart gives 20 pixels,
// enough for a 14-pixel label and the 3-pixel gap. If no count fits, a single tick is requested.
std::vector<ScaleTick> FittingTicks(const ColourScale& Scale, double Length,
                                    const QFontMetricsF& Metrics) {
  for (int Most = MostTicks; Most > 1; --Most) {
    std::vector<ScaleTick> Ticks = RoundTicks(Scale, Most);
    if (ClosestTicks(Ticks) * Length >= Metrics.height() + LabelGap) return Ticks;
  }
  return RoundTicks(Scale, 1);
}

// The title's height, wrapped at the legend's width: a long title does not widen the column
// that the chart gives up for it.
double TitleHeight(const QString& Title, double Width, const QFontMetricsF& BoldMetrics) {
  // At least one line high, so an empty title still keeps its row. The 1e6-high box lets the
  // wrapped text take as many lines as it needs.
  return std::max(
      LineHeight(BoldMetrics),
      BoldMetrics.boundingRect(QRectF(0, 0, Width, 1e6), Qt::TextWordWrap, Title).height());
}

// Splits at spaces only. The longest word is the narrowest width at which the title can still wrap
// at spaces, so LegendSize widens the column to at least that.
double WidestWord(const QString& Text, const QFontMetricsF& Metrics) {
  double Widest = 0;
  for (const QString& Word : Text.split(QLatin1Char(' ')))
    Widest = std::max(Widest, Metrics.horizontalAdvance(Word));
  return Widest;
}

// Stacks the parts downward from the area's top: the title, then the bar where there is a scale,
// then one row per swatch followed by one per mark. PaintChartLegend reads the rows back in this
// order by index.
LegendLayout LayOutLegend(const ChartLegend& Legend, const QRectF& Area, const QFont& Font) {
  const QFontMetricsF Metrics(Font), BoldMetrics(BoldOf(Font));
  const double Line = LineHeight(Metrics);
  const double Left = Area.left() + Padding;
  // Held at 0, so an area narrower than the two paddings yields empty rectangles rather than
  // negative ones.
  const double Width = std::max(0.0, Area.width() - 2 * Padding);
  LegendLayout Layout;
  Layout.Title = QRectF(Left, Area.top() + Padding, Width,
                        TitleHeight(ToQString(Legend.Title), Width, BoldMetrics));
  double Top = Layout.Title.bottom() + SectionGap;
  const double SwatchesHeight =
      Line * static_cast<double>(Legend.Swatches.size() + Legend.Marks.size());
  if (Legend.Scale) {
    // Half a label's room above and below, where the end labels stand out of the bar.
    const double Room = Area.bottom() - Padding - SwatchesHeight - SectionGap - Line - Top;
    // The room left after the title, the rows, a gap and one line for the end labels, capped at
    // TallestBarShare of the area and never below MinimumBar. In a 500-pixel area with 400 pixels
    // of room, the bar is min(400, 300) = 300.
    const double Length = std::max(MinimumBar, std::min(Room, TallestBarShare * Area.height()));
    // Starting half a line down, with half a line left below the bar, gives the labels at
    // fractions 0 and 1 room to be centred on their ticks.
    Layout.Bar = QRectF(Left, Top + Line / 2, BarWidth, Length);
    Layout.Ticks = FittingTicks(*Legend.Scale, Length, Metrics);
    Top = Layout.Bar.bottom() + Line / 2 + SectionGap;
  }
  for (std::size_t Swatch = 0; Swatch < Legend.Swatches.size() + Legend.Marks.size();
       ++Swatch, Top += Line)
    Layout.Swatches.push_back(QRectF(Left, Top, Width, Line));
  return Layout;
}

// Mirrors LayOutLegend with the bar at MinimumBar: a gap, the bar plus a line and a gap, the
// wrapped title, one line per row, and padding on every side.
QSizeF LegendSize(const ChartLegend& Legend, const QFont& Font) {
  const QFontMetricsF Metrics(Font), BoldMetrics(BoldOf(Font));
  const double Line = LineHeight(Metrics);
  double Width = 0, Height = SectionGap;
  if (Legend.Scale) {
    Width = BarWidth + TickLength + TickTextGap + TickLabelWidth(*Legend.Scale, Metrics);
    Height += MinimumBar + Line + SectionGap;
  }
  for (const auto* Rows : {&Legend.Swatches, &Legend.Marks})
    for (const LegendSwatch& Swatch : *Rows)
      Width = std::max(
          Width, SwatchSize + SwatchTextGap + Metrics.horizontalAdvance(ToQString(Swatch.Text)));
  const QString Title = ToQString(Legend.Title);
  // Where a bar or rows set the width, the title may wrap and needs only its widest word. A legend
  // with a title alone takes the title's full width on one line.
  Width = Width > 0 ? std::max(Width, WidestWord(Title, BoldMetrics))
                    : BoldMetrics.horizontalAdvance(Title);
  Height += TitleHeight(Title, Width, BoldMetrics);
  Height += Line * static_cast<double>(Legend.Swatches.size() + Legend.Marks.size());
  return QSizeF(Width + 2 * Padding, Height + 2 * Padding);
}

void PaintChartLegend(QPainter& Painter, const ChartLegend& Legend, const QRectF& Area,
                      const std::optional<QFont>& Given) {
  // Save and restore keep the font, pen, brush and clip set here from reaching whatever the caller
  // draws afterwards.
  Painter.save();
  const QFont Font = Given ? *Given : LegendFont(Painter.font());
  const QFontMetricsF Metrics(Font);
  const LegendLayout Layout = LayOutLegend(Legend, Area, Font);
  Painter.fillRect(Area, ChartBackground);
  // The background is filled before clipping. The clip then keeps long labels, and a bar held at
  // MinimumBar in a short area, inside Area.
  Painter.setClipRect(Area);
  Painter.setFont(BoldOf(Font));
  Painter.setPen(Qt::black);
  Painter.drawText(Layout.Title, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   ToQString(Legend.Title));
  Painter.setFont(Font);
  if (Legend.Scale) {
    const QRectF& Bar = Layout.Bar;
    Painter.fillRect(Bar, BarGradient(Bar, *Legend.Scale));
    Painter.setPen(CellOutline);
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(Bar);
    Painter.setPen(Qt::black);
    const double Height = Metrics.height();
    const double TextLeft = Bar.right() + TickLength + TickTextGap;
    for (const ScaleTick& Tick : Layout.Ticks) {
      // Fraction 0 at the bar's bottom and 1 at its top, as in BarGradient. Each label is a box
      // one font-height tall, centred on its tick and reaching to the area's right edge.
      const double Y = Bar.bottom() - Tick.Fraction * Bar.height();
      Painter.drawLine(QPointF(Bar.right(), Y), QPointF(Bar.right() + TickLength, Y));
      Painter.drawText(QRectF(TextLeft, Y - Height / 2, Area.right() - TextLeft, Height),
                       Qt::AlignLeft | Qt::AlignVCenter, ToQString(Tick.Text));
    }
  }
  for (std::size_t Index = 0; Index < Layout.Swatches.size(); ++Index) {
    const std::size_t Classes = Legend.Swatches.size();
    // Indices below the swatch count read Legend.Swatches and the rest read Legend.Marks: with 3
    // swatches, row index 4 draws Marks[1].
    const LegendSwatch& Swatch =
        Index < Classes ? Legend.Swatches[Index] : Legend.Marks[Index - Classes];
    const QRectF& Row = Layout.Swatches[Index];
    DrawSwatch(Painter, Swatch,
               QRectF(Row.left(), Row.center().y() - SwatchSize / 2, SwatchSize, SwatchSize));
    Painter.setPen(Qt::black);
    Painter.drawText(Row.adjusted(SwatchSize + SwatchTextGap, 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignVCenter, ToQString(Swatch.Text));
  }
  Painter.restore();
}

void DrawCellMark(QPainter& Painter, const QRectF& Cell, const std::optional<Rgb>& Fill,
                  CellMark Mark) {
  // The shorter side is used, so marks stay inside cells that are not square.
  const double Side = std::min(Cell.width(), Cell.height());
  const QColor Ink = InkOn(Fill);
  Painter.save();
  switch (Mark) {
    case CellMark::None:
      break;
    case CellMark::Limit: {
      // The radius is at least 1.5 pixels, and the pen is half the radius but at least 1. For a
      // 40-pixel cell: radius 5.6, pen 2.8, centre 8.8 pixels in from each edge.
      const double Radius = std::max(1.5, Side * RingRadius);
      const double Inset = Side * RingInset + Radius;
      Painter.setRenderHint(QPainter::Antialiasing);
      Painter.setPen(QPen(Ink, std::max(1.0, Radius / 2)));
      Painter.setBrush(Qt::NoBrush);
      Painter.drawEllipse(QPointF(Cell.left() + Inset, Cell.top() + Inset), Radius, Radius);
      break;
    }
    case CellMark::LongLived: {
      const double Size =
          std::clamp(std::ceil(Side * TriangleShare), SmallestTriangle, LargestTriangle);
      // A right-angled triangle whose two sides of length Size run along the cell's top and right
      // edges.
      const std::array<QPointF, 3> Corner{QPointF(Cell.right() - Size, Cell.top()),
                                          QPointF(Cell.right(), Cell.top()),
                                          QPointF(Cell.right(), Cell.top() + Size)};
      Painter.setPen(Qt::NoPen);
      Painter.setBrush(Ink);
      Painter.drawConvexPolygon(Corner.data(), static_cast<int>(Corner.size()));
      break;
    }
  }
  Painter.restore();
}

QtChartLegend::QtChartLegend(QWidget* Parent) : QWidget(Parent) {
  // As wide as its texts where there is room; narrower, and clipped, in a window made small.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void QtChartLegend::SetLegend(ChartLegend Legend) {
  Legend_ = std::move(Legend);
  // A new legend changes sizeHint, so the layout is told; update repaints with the new content.
  updateGeometry();
  update();
}

void QtChartLegend::SetPreferredWidth(int Width) {
  PreferredWidth_ = Width;
  // Only the geometry changes here; what is painted does not depend on the preferred width.
  updateGeometry();
}

LegendLayout QtChartLegend::Layout() const {
  // Uses the same area and font that paintEvent gives PaintChartLegend, so these rectangles match
  // what is on screen.
  return LayOutLegend(Legend_, QRectF(rect()), LegendFont(font()));
}

QSize QtChartLegend::sizeHint() const {
  const QSizeF Size = LegendSize(Legend_, LegendFont(font()));
  // The larger of the preferred width and the legend's own, rounded up; the height is the legend's
  // least.
  return QSize(std::max(PreferredWidth_, static_cast<int>(std::ceil(Size.width()))),
               static_cast<int>(std::ceil(Size.height())));
}

QSize QtChartLegend::minimumSizeHint() const {
  // A height of 0 lets the layout squeeze the legend vertically; the bar then stays at MinimumBar
  // and the rest is clipped.
  return QSize(std::min(sizeHint().width(), NarrowestLegend), 0);
}

void QtChartLegend::paintEvent(QPaintEvent*) {
  QPainter Painter(this);
  // PaintChartLegend derives the legend font from the painter's font, so setting it from font()
  // here keeps painting and Layout() in step.
  Painter.setFont(font());
  PaintChartLegend(Painter, Legend_, QRectF(rect()));
}

}  // namespace velkora
