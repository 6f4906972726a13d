// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QStringList>
#include <string_view>

#include "qtlook/QtLook.h"
#include "window/Form1Layout.h"
#include "window/PanelText.h"

// The look of the designed form, which the panels beside it share.
namespace velkora {

// UTF-8 text as Qt shows it: a CR LF is a line break.
QString DisplayText(std::string_view Text);

// The form's colours for every role its widgets draw with: the pale-yellow window, dark text on
// it, white boxes with dark text, dark button texts. Whatever the desktop's palette, nothing
// light is left on the yellow nor anything dark on a dark box.
QPalette FormPalette();

// The window's size for content of a size on a screen with the space available: all of the
// content where it fits, else the space available with room for the scroll bars it then needs.
QSize FittedWindowSize(QSize Content, QSize Available, int ScrollBarExtent);

// A font of the form's layout in the first of the families installed; the window's default
// font for a size of 0.
QFont ControlFont(FontSpec Spec, const QStringList& Families);

// The first designed control of the name: its size, font and face.
const ControlLayout& Designed(ControlName Name);

// A push button drawn flat in its exact face colour (Fusion's own gradient would lighten it),
// with a thin grey border, darker with the focus, and a darker face while pressed. Painted here:
// a style sheet for each button cost a visible part of the start-up.
class FaceButton final : public QPushButton {
 public:
  FaceButton(const QString& Text, QColor Face, QWidget* Parent)
      : QPushButton(Text, Parent), Face_(Face) {}

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor Face_;
};

// A panel's line of what is missing or wrong: it wraps at the width the panel's rows give it
// rather than widening the panel, and is always as tall as its text at that width. A layout of
// fixed size asks a label only for its size hint, which for wrapped text is a guess.
class WrappedLine final : public QLabel {
 public:
  explicit WrappedLine(QWidget* Parent);
  void Show(const PanelText& Shown);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* Event) override;
};

// A copy button with the face and size of the form's.
FaceButton* MakeCopyButton(QWidget* Parent);

// A panel's value box: a framed label, which looks like the form's read-only boxes and costs far
// less to make, as tall as they are.
QLabel* MakeValueBox(QWidget* Parent);

// Text, colour and tooltip.
void ShowText(QLabel& Label, const PanelText& Shown);

}  // namespace velkora
