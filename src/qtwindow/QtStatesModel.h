// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "window/NubasePanel.h"

namespace velkora {

// The rows of the list of a nuclide's other states, a column per cell, as an item view takes
// them: each cell's text, its colour (red for an estimate) and its tooltip.
class QtStatesModel final : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // The rows of another nuclide: every view of the model starts afresh.
  void Show(std::vector<StateRow> Rows);
  const std::vector<StateRow>& Rows() const { return Rows_; }

  int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
  QVariant headerData(int Section, Qt::Orientation Orientation,
                      int Role = Qt::DisplayRole) const override;

 private:
  std::vector<StateRow> Rows_;
};

}  // namespace velkora
