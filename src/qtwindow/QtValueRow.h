// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <span>
#include <string_view>

#include "window/PanelText.h"

namespace velkora {

// A panel's row: its caption on the right of its column, the value in a box like the form's, and
// the value's copy button.
class QtValueRow final : public QWidget {
 public:
  // The names of the three parts, as the form names its controls.
  struct Names {
    QString Caption, Value, Copy;
  };
  // A box of the form's width with its number on the right, or one as wide as the row leaves it.
  enum class BoxWidth { Designed, Spare };

  QtValueRow(const Names& Named, BoxWidth Width, QWidget* Parent);

  void Show(std::string_view Caption, const PanelText& Value);

  QLabel* Caption() const { return Caption_; }
  QLabel* Value() const { return Value_; }
  QPushButton* CopyButton() const { return Copy_; }
  // Where the box starts, its caption as wide as set: a line under the row lines up with it.
  int BoxIndent() const;

 private:
  QLabel* Caption_ = nullptr;
  QLabel* Value_ = nullptr;
  QPushButton* Copy_ = nullptr;
};

// Every row's caption as wide as the widest, so that the boxes line up as in a grid.
void AlignCaptions(std::span<QtValueRow* const> Rows);

}  // namespace velkora
