// SPDX-License-Identifier: MIT
#include "qtwindow/QtValueRow.h"

#include <QHBoxLayout>
#include <algorithm>

#include "qtwindow/FormLook.h"

namespace velkora {
namespace {

// The room between caption, box and button, as between the panel's other parts.
constexpr int PartSpacing = 6;

}  // namespace

// The layout has no margins, so the row sits flush where the panel places it.
QtValueRow::QtValueRow(const Names& Named, BoxWidth Width, QWidget* Parent) : QWidget(Parent) {
  auto* Row = new QHBoxLayout(this);
  Row->setContentsMargins(0, 0, 0, 0);
  Row->setSpacing(PartSpacing);
  Caption_ = new QLabel(this);
  Caption_->setObjectName(Named.Caption);
  Caption_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Value_ = MakeValueBox(this);
  Value_->setObjectName(Named.Value);
  if (Width == BoxWidth::Designed) {
    Value_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The designed width is in twips and is divided by TwipsPerPixel to get pixels.
    Value_->setFixedWidth(Designed(ControlName::txtValue).Width / TwipsPerPixel);
  }
  Copy_ = MakeCopyButton(this);
  Copy_->setObjectName(Named.Copy);
  // With Designed the caption takes the spare width and the box keeps its fixed width; with Spare
  // the box takes it instead.
  Row->addWidget(Caption_, Width == BoxWidth::Designed ? 1 : 0);
  Row->addWidget(Value_, Width == BoxWidth::Spare ? 1 : 0);
  Row->addWidget(Copy_);
}

void QtValueRow::Show(std::string_view Caption, const PanelText& Value) {
  Caption_->setText(DisplayText(Caption));
  ShowText(*Value_, Value);
}

int QtValueRow::BoxIndent() const {
  // The larger of the caption's hint and the minimum AlignCaptions set, plus the spacing. For
  // example, a hint of 40 and a minimum of 55 give 61.
  return std::max(Caption_->sizeHint().width(), Caption_->minimumWidth()) + PartSpacing;
}

void AlignCaptions(std::span<QtValueRow* const> Rows) {
  // The first pass finds the widest hint and the second gives every caption that minimum; an empty
  // span changes nothing.
  int Widest = 0;
  for (const QtValueRow* Row : Rows) Widest = std::max(Widest, Row->Caption()->sizeHint().width());
  for (QtValueRow* Row : Rows) Row->Caption()->setMinimumWidth(Widest);
}

}  // namespace velkora
