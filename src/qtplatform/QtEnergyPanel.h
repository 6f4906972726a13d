// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <array>

#include "qtplatform/FormLook.h"
#include "window/EnergyPanel.h"

namespace velkora {

// The twelve energies beside the form, their boxes like the form's value boxes, each with its copy
// button; the line that tells what is missing or wrong, and the Reaction and Chart buttons under
// it.
class QtEnergyPanel final : public QWidget {
 public:
  QtEnergyPanel(const QStringList& Families, QWidget* Parent);

  void Show(const EnergyPanelView& View);

  QLabel* Heading() const { return Heading_; }
  QLabel* Caption(int Row) const { return Captions_.at(Row); }
  QLabel* Energy(int Row) const { return Energies_.at(Row); }
  QPushButton* CopyButton(int Row) const { return Copies_.at(Row); }
  QLabel* Status() const { return Status_; }
  QPushButton* ChartButton() const { return Chart_; }
  QPushButton* ReactionButton() const { return Reaction_; }

 private:
  QLabel* Heading_ = nullptr;
  std::array<QLabel*, EnergyRows> Captions_{};
  std::array<QLabel*, EnergyRows> Energies_{};
  std::array<QPushButton*, EnergyRows> Copies_{};
  WrappedLine* Status_ = nullptr;
  QPushButton* Chart_ = nullptr;
  QPushButton* Reaction_ = nullptr;
};

}  // namespace velkora
