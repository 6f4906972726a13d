// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTreeView>
#include <QWidget>
#include <array>
#include <vector>

#include "qtwindow/FormLook.h"
#include "qtwindow/QtStatesModel.h"
#include "qtwindow/QtValueRow.h"
#include "window/NubasePanel.h"

namespace velkora {

// The found nuclide's half-life, spin and parity, decay modes and abundance, each with its copy
// button, the list of its other states with one, and the line that tells what is missing or
// wrong.
class QtNubasePanel final : public QWidget {
 public:
  QtNubasePanel(const QStringList& Families, QWidget* Parent);

  void Show(const NubasePanelView& View);
  void SelectState(int Row);

  QLabel* Heading() const { return Heading_; }
  QLabel* Caption(int Row) const { return Rows_.at(Row)->Caption(); }
  QLabel* Property(int Row) const { return Rows_.at(Row)->Value(); }
  QPushButton* CopyButton(int Row) const { return Rows_.at(Row)->CopyButton(); }
  // None until a nuclide first has other states to list.
  QTreeView* States() const { return States_; }
  // The rows the list shows, there before the list is.
  QtStatesModel* StatesModel() const { return Model_; }
  QPushButton* CopyStateButton() const { return CopyState_; }
  QLabel* Status() const { return Status_; }

 protected:
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void ShowStates(const std::vector<StateRow>& Rows);
  // As tall as every row, and never less than before a nuclide is shown.
  void FitStatesList();
  // The list of other states, made when it first has one to show.
  QTreeView* StatesList();

  QGridLayout* Grid_ = nullptr;
  QLabel* Heading_ = nullptr;
  std::array<QtValueRow*, PropertyRows> Rows_{};
  QFrame* Placeholder_ = nullptr;
  QtStatesModel* Model_ = nullptr;
  QTreeView* States_ = nullptr;
  QPushButton* CopyState_ = nullptr;
  WrappedLine* Status_ = nullptr;
};

}  // namespace velkora
