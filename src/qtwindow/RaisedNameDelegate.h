// SPDX-License-Identifier: MIT
#pragma once

#include <QStyledItemDelegate>

namespace velkora {

// A name cell of a list, its mass number and state letter drawn raised together (no common font
// has a raised q), in the colour the item gives and the selection's colours when selected.
class RaisedNameDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
             const QModelIndex& Index) const override;
};

}  // namespace velkora
