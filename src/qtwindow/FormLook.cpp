// SPDX-License-Identifier: MIT
#include "qtwindow/FormLook.h"

#include <QFrame>
#include <QPainter>
#include <QResizeEvent>

namespace velkora {

QString DisplayText(std::string_view Text) {
  return ToQString(Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QPalette FormPalette() {
  // Made from the two backgrounds, a palette takes black text, white boxes and shades of the
  // faces for frames; the text roles are set again so that they do not hang on its guess.
  // Disabled texts keep the palette's grey.
  QPalette Palette(ControlFace, ToQColor(Form1Window.Background));
  for (const QPalette::ColorGroup Group : {QPalette::Active, QPalette::Inactive}) {
    Palette.setColor(Group, QPalette::WindowText, Qt::black);
    Palette.setColor(Group, QPalette::ButtonText, Qt::black);
    Palette.setColor(Group, QPalette::Base, Qt::white);
    Palette.setColor(Group, QPalette::Text, Qt::black);
  }
  return Palette;
}

QSize FittedWindowSize(QSize Content, QSize Available, int ScrollBarExtent) {
  QSize Needed = Content;
  // A vertical bar takes width, which may then call for a horizontal bar too; a horizontal bar
  // comes only with a width that is cut to the screen's anyway.
  if (Needed.height() > Available.height()) Needed.rwidth() += ScrollBarExtent;
  if (Needed.width() > Available.width()) Needed.rheight() += ScrollBarExtent;
  return Needed.boundedTo(Available);
}

QFont ControlFont(FontSpec Spec, const QStringList& Families) {
  QFont Font;
  if (Spec.Points == 0) return Font;
  if (!Families.isEmpty()) Font.setFamilies(Families);
  Font.setPointSizeF(Spec.Points);
  Font.setWeight(Spec.Bold ? QFont::Bold : QFont::Normal);
  return Font;
}

const ControlLayout& Designed(ControlName Name) {
  for (const ControlLayout& Layout : Form1Controls())
    if (Layout.Id.Name == Name) return Layout;
  return Form1Controls().front();
}

// Filled rectangles with the corners cut, not a stroked rounded path: the path cost more than all
// the rest of the panels' painting.
void FaceButton::paintEvent(QPaintEvent*) {
  QPainter Painter(this);
  const int Border = hasFocus() ? 2 : 1;
  const QRect Whole = rect();
  Painter.fillRect(Whole, hasFocus() ? FocusedButtonBorder : ButtonBorder);
  Painter.fillRect(Whole.adjusted(Border, Border, -Border, -Border),
                   isDown() ? Face_.darker(115) : Face_);
  const QColor Behind = parentWidget()->palette().color(QPalette::Window);
  for (const QPoint Corner :
       {Whole.topLeft(), Whole.topRight(), Whole.bottomLeft(), Whole.bottomRight()})
    Painter.fillRect(QRect(Corner, QSize(1, 1)), Behind);
  Painter.setPen(palette().color(QPalette::ButtonText));
  Painter.drawText(Whole, Qt::AlignCenter, text());
}

FaceButton* MakeCopyButton(QWidget* Parent) {
  const ControlLayout& Copy = Designed(ControlName::cmdCopy);
  auto* Button = new FaceButton(DisplayText(Copy.Text), ToQColor(*Copy.Background), Parent);
  Button->setFixedSize(Copy.Width / TwipsPerPixel, Copy.Height / TwipsPerPixel);
  return Button;
}

QLabel* MakeValueBox(QWidget* Parent) {
  auto* Box = new QLabel(Parent);
  Box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  Box->setAutoFillBackground(true);
  Box->setBackgroundRole(QPalette::Base);
  Box->setMargin(2);
  Box->setTextFormat(Qt::PlainText);
  Box->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Box->setFixedHeight(Designed(ControlName::txtValue).Height / TwipsPerPixel);
  return Box;
}

WrappedLine::WrappedLine(QWidget* Parent) : QLabel(Parent) {
  setWordWrap(true);
  // Its width is what the rows above it leave; its height is its hint, for that width.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void WrappedLine::Show(const PanelText& Shown) {
  ShowText(*this, Shown);
  updateGeometry();
}

QSize WrappedLine::sizeHint() const {
  return {0, text().isEmpty() ? 0 : heightForWidth(width())};
}

QSize WrappedLine::minimumSizeHint() const {
  return sizeHint();
}

void WrappedLine::resizeEvent(QResizeEvent* Event) {
  QLabel::resizeEvent(Event);
  // Another width, another number of lines.
  if (Event->oldSize().width() != width()) updateGeometry();
}

void ShowText(QLabel& Label, const PanelText& Shown) {
  Label.setText(DisplayText(Shown.Text));
  // A value box, on the Base background, draws its text in the Text role; a heading or a line
  // in WindowText.
  QPalette Palette = Label.palette();
  Palette.setColor(QPalette::WindowText, ToQColor(Shown.Colour));
  Palette.setColor(QPalette::Text, ToQColor(Shown.Colour));
  Label.setPalette(Palette);
  Label.setToolTip(DisplayText(Shown.ToolTip));
}

}  // namespace velkora
