// SPDX-License-Identifier: MIT
#include "qtwindow/QtStatesModel.h"

#include <QBrush>
#include <utility>

#include "qtlook/QtLook.h"
#include "qtwindow/FormLook.h"

namespace velkora {

void QtStatesModel::Show(std::vector<StateRow> Rows) {
  // The reset makes every view drop its indexes, selection and scroll state for the old rows.
  beginResetModel();
  Rows_ = std::move(Rows);
  endResetModel();
}

// A table: no cell has rows beneath it.
int QtStatesModel::rowCount(const QModelIndex& Parent) const {
  return Parent.isValid() ? 0 : static_cast<int>(Rows_.size());
}

int QtStatesModel::columnCount(const QModelIndex& Parent) const {
  // Each top-level row has StateColumnCount columns, and no cell has any beneath it.
  return Parent.isValid() ? 0 : StateColumnCount;
}

QVariant QtStatesModel::data(const QModelIndex& Index, int Role) const {
  // Invalid indexes and indexes with a parent give an empty QVariant before any row is read.
  if (!checkIndex(Index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  // A StateRow is indexed by column to get the cell.
  const PanelText& Cell = Rows_[static_cast<std::size_t>(Index.row())][Index.column()];
  switch (Role) {
    case Qt::DisplayRole:
      return DisplayText(Cell.Text);
    case Qt::ForegroundRole:
      // The cell's own colour, as a brush for the text.
      return QBrush(ToQColor(Cell.Colour));
    case Qt::ToolTipRole:
      return DisplayText(StateCellToolTip(Cell));
    default:
      return {};
  }
}

QVariant QtStatesModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
  // Only the horizontal display captions come from StateCaptions; vertical headers and other roles
  // are left to the base class.
  if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole || Section < 0 ||
      Section >= StateColumnCount)
    return QAbstractTableModel::headerData(Section, Orientation, Role);
  return DisplayText(StateCaptions[static_cast<std::size_t>(Section)]);
}

}  // namespace velkora
