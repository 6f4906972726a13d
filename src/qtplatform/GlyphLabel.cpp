// SPDX-License-Identifier: MIT
#include "qtplatform/GlyphLabel.h"

#include <QPainter>
#include <QRawFont>
#include <QtMath>

namespace velkora {
namespace {

// The width runs from the first glyph's left edge to the last glyph's pen position plus its
// advance; with advances 7, 5 and 8 the positions are 0, 7 and 12, so the width is 12 + 8 = 20. An
// empty run has width 0.
qreal RunWidth(const QGlyphRun& Run) {
  const QList<QPointF> Positions = Run.positions();
  const QList<quint32> Glyphs = Run.glyphIndexes();
  if (Glyphs.isEmpty()) return 0;
  return Positions.last().x() + Run.rawFont().advancesForGlyphIndexes({Glyphs.last()}).first().x();
}

// Ascent plus descent with no leading, so one line of the run and no spacing for a line after it.
qreal RunHeight(const QRawFont& Face) {
  return Face.ascent() + Face.descent();
}

}  // namespace

// Built afresh from font() and text() on every size query and paint, so a change of either is
// picked up without anything to invalidate.
std::optional<QGlyphRun> GlyphLabel::Run() const {
  const QRawFont Face = QRawFont::fromFont(font());
  const QList<quint32> Glyphs = Face.glyphIndexesForString(text());
  if (!Face.isValid() || Glyphs.contains(0)) return std::nullopt;  // glyph 0: none in the face
  QList<QPointF> Positions;
  qreal X = 0;
  // Each glyph starts where the previous one's advance ends, on a baseline at y = 0; paintEvent
  // moves that baseline down by the ascent.
  for (const QPointF& Advance : Face.advancesForGlyphIndexes(Glyphs)) {
    Positions.append(QPointF(X, 0));
    X += Advance.x();
  }
  QGlyphRun Made;
  Made.setRawFont(Face);
  Made.setGlyphIndexes(Glyphs);
  Made.setPositions(Positions);
  return Made;
}

QSize GlyphLabel::sizeHint() const {
  const auto Made = Run();
  if (!Made) return QLabel::sizeHint();
  // The margin and frame are counted once on each side.
  const int Margins = 2 * (margin() + frameWidth());
  return QSize(qCeil(RunWidth(*Made)) + Margins, qCeil(RunHeight(Made->rawFont())) + Margins);
}

QSize GlyphLabel::minimumSizeHint() const {
  // While the text is drawn as a run, the minimum equals the preferred size, so a layout never
  // squeezes the run.
  return Run() ? sizeHint() : QLabel::minimumSizeHint();
}

void GlyphLabel::paintEvent(QPaintEvent* Event) {
  const auto Made = Run();
  if (!Made) return QLabel::paintEvent(Event);
  const QRect Space = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  const qreal Width = RunWidth(*Made);
  qreal Left = Space.left();
  // QRect's right() is inclusive: a space at left 0 and 100 wide has right() 99, so a run 20 wide
  // starts at 99 + 1 - 20 = 80.
  if (alignment() & Qt::AlignRight) Left = Space.right() + 1 - Width;
  // Checked after AlignRight, so centring wins if both flags are set.
  if (alignment() & Qt::AlignHCenter) Left = Space.left() + (Space.width() - Width) / 2;
  const QRawFont& Face = Made->rawFont();
  qreal Top = Space.top();
  if (alignment() & Qt::AlignBottom) Top = Space.bottom() + 1 - RunHeight(Face);
  if (alignment() & Qt::AlignVCenter) Top = Space.top() + (Space.height() - RunHeight(Face)) / 2;
  QPainter Painter(this);
  Painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
  // Glyph positions are on the baseline, so the ascent is added to the chosen top.
  Painter.drawGlyphRun(QPointF(Left, Top + Face.ascent()), *Made);
}

}  // namespace velkora
