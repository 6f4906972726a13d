// SPDX-License-Identifier: MIT
#include "qtwindow/QtNameBox.h"

#include <QCompleter>
#include <QEvent>
#include <QGridLayout>
#include <QStringList>

#include "qtlook/QtLook.h"
#include "quantities/Elements.h"

namespace velkora {
namespace {

// "Iron" and "Fe" for every element, as completion offers them.
QStringList ElementWords() {
  QStringList Words;
  for (int Z = 0; Z <= HeaviestElement; ++Z) {
    QString Capitalised = ToQString(*ElementName(Z));
    Capitalised[0] = Capitalised[0].toUpper();
    Words << Capitalised << ToQString(*ElementSymbol(Z));
  }
  Words.sort(Qt::CaseInsensitive);
  return Words;
}

}  // namespace

QtNameBox::QtNameBox(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("NameBox"));
  Caption_ = new QLabel(tr("&Nuclide"), this);
  Edit_ = new QLineEdit(this);
  Edit_->setObjectName(QStringLiteral("txtName"));
  Edit_->setPlaceholderText(tr("U-235, 99mTc, Iron 56, 26,56"));
  Caption_->setBuddy(Edit_);
  // Completion is made when the box first has the focus: made with the window, it would hold up
  // the start-up.
  Edit_->installEventFilter(this);
  Named_ = new QLabel(this);
  Named_->setObjectName(QStringLiteral("lblNamed"));
  Named_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Problem_ = new QLabel(this);
  Problem_->setObjectName(QStringLiteral("lblNameProblem"));
  StateNote_ = new QLabel(this);
  StateNote_->setObjectName(QStringLiteral("lblStateNote"));
  StateNote_->setWordWrap(true);
  StateNote_->hide();
  // Their texts change with every Find: the window must not change its width with them.
  for (QLabel* Line : {Named_, Problem_, StateNote_})
    Line->setSizePolicy(QSizePolicy::Ignored, Line->sizePolicy().verticalPolicy());

  auto* Grid = new QGridLayout(this);
  Grid->addWidget(Caption_, 0, 0);
  Grid->addWidget(Edit_, 0, 1);
  Grid->addWidget(Named_, 0, 2);
  Grid->addWidget(Problem_, 1, 1, 1, 2);
  Grid->addWidget(StateNote_, 2, 0, 1, 3);
  Grid->setColumnStretch(2, 1);
}

bool QtNameBox::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == Edit_ && Event->type() == QEvent::FocusIn && Edit_->completer() == nullptr) {
    auto* Completer = new QCompleter(ElementWords(), Edit_);
    Completer->setCaseSensitivity(Qt::CaseInsensitive);
    Edit_->setCompleter(Completer);
  }
  return QWidget::eventFilter(Watched, Event);
}

void QtNameBox::ShowNamed(std::string_view Text) {
  Named_->setText(ToQString(Text));
}

void QtNameBox::ShowProblem(std::string_view Text) {
  Problem_->setText(ToQString(Text));
}

void QtNameBox::ShowStateNote(std::string_view Text) {
  StateNote_->setText(ToQString(Text));
  StateNote_->setVisible(!Text.empty());
}

}  // namespace velkora
