// SPDX-License-Identifier: MIT
#include "qtwindow/RaisedNameDelegate.h"

#include <QApplication>
#include <QPainter>

#include "qtlook/QtLook.h"
#include "sheet/NameMarkup.h"

namespace velkora {
namespace {

// The raised part's size beside the symbol's, as raised digits are usually drawn.
constexpr double RaisedScale = 0.7;

}  // namespace

void RaisedNameDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option,
                               const QModelIndex& Index) const {
  QStyleOptionViewItem Item = Option;
  initStyleOption(&Item, Index);
  const std::string Name = Item.text.toStdString();
  const auto Parted = PartName(Name);
  // Names PartName cannot split are drawn as the default delegate draws them.
  if (!Parted) {
    QStyledItemDelegate::paint(Painter, Option, Index);
    return;
  }
  // With the text cleared, the style draws only the background, selection and focus; both parts of
  // the name are then drawn by hand.
  Item.text.clear();
  const QStyle* Style = Item.widget != nullptr ? Item.widget->style() : QApplication::style();
  Style->drawControl(QStyle::CE_ItemViewItem, &Item, Painter, Item.widget);

  // Inset as the style insets a plain cell's text.
  const int Margin = Style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Item.widget) + 1;
  // The text rectangle, shrunk by that margin on the left and right.
  const QRect Text = Style->subElementRect(QStyle::SE_ItemViewItemText, &Item, Item.widget)
                         .adjusted(Margin, 0, -Margin, 0);
  const QFontMetricsF Metrics(Item.font);
  QFont Small = Item.font;
  // The raised part at 0.7 of the cell's point size.
  Small.setPointSizeF(Item.font.pointSizeF() * RaisedScale);
  const QFontMetricsF SmallMetrics(Small);
  // The symbol's baseline as a plain text's would be; the raised part's top at its capitals'.
  const double Baseline = Text.top() + (Text.height() - Metrics.height()) / 2 + Metrics.ascent();
  // For example, a top of 0, a height of 20, a font height of 16 and an ascent of 12 give a
  // baseline of 14. Cap heights of 9 and 6.3 then put the raised baseline at 11.3, so both tops
  // meet.
  const double RaisedBaseline = Baseline - Metrics.capHeight() + SmallMetrics.capHeight();
  const QString Raised = ToQString(Parted->Raised);

  // Saving and restoring keeps the clip, pen and font from leaking into later cells.
  Painter->save();
  Painter->setClipRect(Text);
  const bool Selected = (Item.state & QStyle::State_Selected) != 0;
  const QVariant Foreground = Index.data(Qt::ForegroundRole);
  // The selection's text colour beats the item's foreground, which beats the palette's text
  // colour.
  Painter->setPen(Selected               ? Item.palette.color(QPalette::HighlightedText)
                  : Foreground.isValid() ? Foreground.value<QBrush>().color()
                                         : Item.palette.color(QPalette::Text));
  Painter->setFont(Small);
  Painter->drawText(QPointF(Text.left(), RaisedBaseline), Raised);
  Painter->setFont(Item.font);
  // The rest starts where the raised part ends, measured in the small font.
  Painter->drawText(QPointF(Text.left() + SmallMetrics.horizontalAdvance(Raised), Baseline),
                    ToQString(Parted->Rest));
  Painter->restore();
}

}  // namespace velkora
