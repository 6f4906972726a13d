// SPDX-License-Identifier: MIT
#pragma once

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <vector>

#include "qtwindow/QtValueRow.h"
#include "window/Form1.h"
#include "window/ReactionBox.h"

namespace velkora {

// The reaction box: a reaction and a beam energy typed in, and its energies shown with where
// they come from, each with its copy button, and a button for each nucleus of the reaction that
// finds it in the main window.
class QtReactionBox final : public QWidget {
 public:
  static constexpr int MostLines = 4;  // Q, the threshold, E(cm) and E*

  QtReactionBox(Form1& Handlers, QWidget& Main);

  QLineEdit* ReactionEdit() const { return Reaction_; }
  QLineEdit* BeamEdit() const { return Beam_; }
  QPushButton* CalculateButton() const { return Calculate_; }
  QLabel* Written() const { return Written_; }
  QLabel* Caption(int Line) const { return Rows_.at(Line)->Caption(); }
  QLabel* Value(int Line) const { return Rows_.at(Line)->Value(); }
  QPushButton* CopyButton(int Line) const { return Rows_.at(Line)->CopyButton(); }
  QLabel* Note(int Line) const { return Notes_.at(Line); }
  const std::vector<QPushButton*>& NucleusButtons() const { return NucleusButtons_; }
  QLabel* Problem() const { return Problem_; }

  void Calculate();
  // Beside the main window where the screen has room, as the chart opens.
  void PlaceBeside(const QWidget& Main);

 private:
  void Show(const ReactionBoxView& View);
  void ShowNuclei(const std::vector<ReactionNucleus>& Nuclei);

  Form1& Handlers_;
  QWidget& Main_;
  ReactionBoxView Shown_;
  QLineEdit* Reaction_ = nullptr;
  QLineEdit* Beam_ = nullptr;
  QPushButton* Calculate_ = nullptr;
  QLabel* Written_ = nullptr;
  std::array<QtValueRow*, MostLines> Rows_{};
  std::array<QLabel*, MostLines> Notes_{};
  QLabel* NucleiCaption_ = nullptr;
  QHBoxLayout* Nuclei_ = nullptr;
  std::vector<QPushButton*> NucleusButtons_;
  QLabel* Problem_ = nullptr;
  QLabel* Status_ = nullptr;
};

}  // namespace velkora
