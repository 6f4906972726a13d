// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <array>

#include "qtwindow/FormLook.h"
#include "qtwindow/QtValueRow.h"
#include "window/EnergyPanel.h"

namespace velkora {

// The twelve energies beside the form, their boxes like the form's value boxes, each with its copy
// button; the line that tells what is missing or wrong, and the Reaction, Chart and Plot buttons
// under it.
class QtEnergyPanel final : public QWidget {
 public:
  QtEnergyPanel(const QStringList& Families, QWidget* Parent);

  void Show(const EnergyPanelView& View);

  QLabel* Heading() const { return Heading_; }
  QLabel* Caption(int Row) const { return Rows_.at(Row)->Caption(); }
  QLabel* Energy(int Row) const { return Rows_.at(Row)->Value(); }
  QPushButton* CopyButton(int Row) const { return Rows_.at(Row)->CopyButton(); }
  QLabel* Status() const { return Status_; }
  QPushButton* ChartButton() const { return Chart_; }
  QPushButton* ReactionButton() const { return Reaction_; }
  QPushButton* PlotButton() const { return Plot_; }

 private:
  QLabel* Heading_ = nullptr;
  std::array<QtValueRow*, EnergyRows> Rows_{};
  WrappedLine* Status_ = nullptr;
  QPushButton* Chart_ = nullptr;
  QPushButton* Reaction_ = nullptr;
  QPushButton* Plot_ = nullptr;
};

}  // namespace velkora
