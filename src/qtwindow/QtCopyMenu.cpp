// SPDX-License-Identifier: MIT
#include "qtwindow/QtCopyMenu.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace velkora {
namespace {

// Ctrl+C on a value box without a selection: the value with its uncertainty.
class CopyKey final : public QObject {
 public:
  // Parented to Box, the filter is deleted with the box.
  CopyKey(QWidget& Box, std::function<void(CopyForm)> Copy)
      : QObject(&Box), Copy_(std::move(Copy)) {}

 protected:
  // Consumes only a key press that matches the platform's Copy sequence while nothing is selected;
  // returning true stops the box's own copy. All other events pass on to the box.
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() != QEvent::KeyPress ||
        !static_cast<QKeyEvent*>(Event)->matches(QKeySequence::Copy) || HasSelection(Watched))
      return false;
    Copy_(CopyForm::WithUncertainty);
    return true;
  }

 private:
  // Any widget other than a label or a line edit counts as having no selection.
  static bool HasSelection(QObject* Box) {
    if (const auto* Label = qobject_cast<QLabel*>(Box)) return Label->hasSelectedText();
    if (const auto* Edit = qobject_cast<QLineEdit*>(Box)) return Edit->hasSelectedText();
    return false;
  }

  std::function<void(CopyForm)> Copy_;
};

}  // namespace

QMenu* MakeCopyMenu(QWidget* Parent, const std::function<void(CopyForm)>& Copy) {
  auto* Menu = new QMenu(Parent);
  // Add borrows Copy only while the menu is built; each action's slot keeps its own copy of Copy
  // and Form, so the slots work after MakeCopyMenu returns.
  const auto Add = [Menu, &Copy](const QString& Text, CopyForm Form) {
    QObject::connect(Menu->addAction(Text), &QAction::triggered, Menu,
                     [Copy, Form] { Copy(Form); });
  };
  Add(QObject::tr("Copy Value"), CopyForm::AsShown);
  Add(QObject::tr("Copy with Uncertainty and Unit"), CopyForm::WithUncertainty);
  Add(QObject::tr("Copy Whole Nuclide"), CopyForm::WholeNuclide);
  return Menu;
}

void AddCopyMenu(QWidget& Box, std::function<void(CopyForm)> Copy) {
  Box.setContextMenuPolicy(Qt::CustomContextMenu);
  // A new menu is built for each request. WA_DeleteOnClose deletes it once it closes, so repeated
  // right-clicks do not pile up menus.
  QObject::connect(&Box, &QWidget::customContextMenuRequested, &Box, [&Box, Copy](QPoint At) {
    QMenu* Menu = MakeCopyMenu(&Box, Copy);
    Menu->setAttribute(Qt::WA_DeleteOnClose);
    Menu->popup(Box.mapToGlobal(At));
  });
  Box.installEventFilter(new CopyKey(Box, std::move(Copy)));
}

}  // namespace velkora
