// SPDX-License-Identifier: MIT
#include "qtplatform/QtForm1Window.h"

#include <QDirIterator>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace velkora {
namespace {

QColor ToQColor(Rgb Colour) {
  return QColor(Colour.R, Colour.G, Colour.B);
}

// Every size of the program's icon that the program has built in.
QIcon ProgramIcon() {
  QIcon Icon;
  QDirIterator Files(QStringLiteral(":/icon"), {QStringLiteral("*.png")}, QDir::Files,
                     QDirIterator::Subdirectories);
  while (Files.hasNext()) Icon.addFile(Files.next());
  return Icon;
}

QRect PixelRect(const ControlLayout& Layout) {
  return QRect(Layout.Left / TwipsPerPixel, Layout.Top / TwipsPerPixel,
               Layout.Width / TwipsPerPixel, Layout.Height / TwipsPerPixel);
}

// The designed face first, then Japanese proportional Gothic faces that Debian ships. Only
// the installed ones are asked for: looking for substitutes of a missing face is slow.
QStringList GothicFamilies() {
  // families() rather than hasFamily(), which looks for aliases of a missing face at length.
  const QStringList Known = QFontDatabase::families();
  QStringList Installed;
  for (const char* Family : {"ＭＳ Ｐゴシック", "IPAPGothic", "Noto Sans CJK JP"}) {
    const QString Name = QString::fromUtf8(Family);
    if (Known.contains(Name)) Installed << Name;
  }
  return Installed;
}

QFont ControlFont(FontSpec Spec, const QStringList& Families) {
  QFont Font;
  if (Spec.Points == 0) return Font;
  if (!Families.isEmpty()) Font.setFamilies(Families);
  Font.setPointSizeF(Spec.Points);
  Font.setWeight(Spec.Bold ? QFont::Bold : QFont::Normal);
  return Font;
}

Qt::Alignment ToAlignment(TextAlign Align) {
  switch (Align) {
    case TextAlign::Centre:
      return Qt::AlignHCenter;
    case TextAlign::Right:
      return Qt::AlignRight;
    case TextAlign::Left:
      break;
  }
  return Qt::AlignLeft;
}

// A push button drawn flat in its exact face colour (Fusion's own gradient would lighten it),
// with a thin grey border, darker with the focus, and a darker face while pressed. Painted here:
// a style sheet for each button cost a visible part of the start-up.
class FaceButton final : public QPushButton {
 public:
  FaceButton(const QString& Text, QColor Face, QWidget* Parent)
      : QPushButton(Text, Parent), Face_(Face) {}

 protected:
  // Filled rectangles with the corners cut, not a stroked rounded path: the path cost more
  // than all the rest of the panels' painting.
  void paintEvent(QPaintEvent*) override {
    QPainter Painter(this);
    const int Border = hasFocus() ? 2 : 1;
    const QRect Whole = rect();
    Painter.fillRect(Whole, QColor(hasFocus() ? 0x404040 : 0x707070));
    Painter.fillRect(Whole.adjusted(Border, Border, -Border, -Border),
                     isDown() ? Face_.darker(115) : Face_);
    const QColor Behind = parentWidget()->palette().color(QPalette::Window);
    for (const QPoint Corner :
         {Whole.topLeft(), Whole.topRight(), Whole.bottomLeft(), Whole.bottomRight()})
      Painter.fillRect(QRect(Corner, QSize(1, 1)), Behind);
    Painter.setPen(palette().color(QPalette::ButtonText));
    Painter.drawText(Whole, Qt::AlignCenter, text());
  }

 private:
  QColor Face_;
};

QWidget* MakeControl(const ControlLayout& Layout, const QStringList& Families, QWidget* Parent) {
  QWidget* Widget = nullptr;
  switch (Layout.Kind) {
    case ControlKind::Label: {
      auto* Label = new QLabel(DisplayText(Layout.Text), Parent);
      Label->setAlignment(ToAlignment(Layout.Align) | Qt::AlignTop);
      Label->setWordWrap(Layout.Id.Name == ControlName::Label7);
      Widget = Label;
      break;
    }
    case ControlKind::TextBox: {
      auto* Box = new QLineEdit(DisplayText(Layout.Text), Parent);
      Box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      Box->setReadOnly(Layout.ReadOnly);
      Widget = Box;
      break;
    }
    case ControlKind::Button: {
      Widget = new FaceButton(DisplayText(Layout.Text), ToQColor(*Layout.Background), Parent);
      break;
    }
    case ControlKind::Line: {
      auto* Line = new QFrame(Parent);
      Line->setAutoFillBackground(true);
      QPalette Palette = Line->palette();
      Palette.setColor(QPalette::Window, Qt::black);
      Line->setPalette(Palette);
      const int Width = 2;
      const QPoint From(Layout.Left / TwipsPerPixel, Layout.Top / TwipsPerPixel);
      Line->setGeometry(From.x(), From.y() - Width / 2, Layout.Width / TwipsPerPixel, Width);
      return Line;
    }
  }
  Widget->setGeometry(PixelRect(Layout));
  Widget->setFont(ControlFont(Layout.Font, Families));
  QPalette Palette = Widget->palette();
  if (Layout.Foreground) Palette.setColor(QPalette::WindowText, ToQColor(*Layout.Foreground));
  if (Layout.Background && Layout.Kind == ControlKind::Label) {
    Palette.setColor(QPalette::Window, ToQColor(*Layout.Background));
    Widget->setAutoFillBackground(true);
  }
  Widget->setPalette(Palette);
  return Widget;
}

int DesignedHeight(ControlId Id) {
  for (const ControlLayout& Layout : Form1Controls())
    if (Layout.Id == Id) return Layout.Height / TwipsPerPixel;
  return 0;
}

QString ObjectName(ControlId Id) {
  const bool IsArray = Id.Name == ControlName::Label3 || Id.Name == ControlName::txtValue ||
                       Id.Name == ControlName::cmdCopy || Id.Name == ControlName::lblEnergy ||
                       Id.Name == ControlName::txtEnergy || Id.Name == ControlName::cmdCopyEnergy ||
                       Id.Name == ControlName::lblProperty || Id.Name == ControlName::txtProperty ||
                       Id.Name == ControlName::cmdCopyProperty;
  QString Name = QString::fromLatin1(ControlNameText(Id.Name));
  return IsArray ? QStringLiteral("%1(%2)").arg(Name).arg(Id.Index) : Name;
}

// The look of a designed control of the given name and row, for the panel's controls.
const ControlLayout& Designed(ControlName Name) {
  for (const ControlLayout& Layout : Form1Controls())
    if (Layout.Id.Name == Name) return Layout;
  return Form1Controls().front();
}

// Six lines of the list of a nuclide's other states, its header among them.
int StatesListHeight(const QFontMetrics& Metrics) {
  return 6 * Metrics.height() + 12;
}

// A copy button with the face and size of the form's.
QPushButton* MakeCopyButton(QWidget* Parent) {
  const ControlLayout& Copy = Designed(ControlName::cmdCopy);
  auto* Button = new FaceButton(DisplayText(Copy.Text), ToQColor(*Copy.Background), Parent);
  Button->setFixedSize(Copy.Width / TwipsPerPixel, Copy.Height / TwipsPerPixel);
  return Button;
}

}  // namespace

QString DisplayText(std::string_view Text) {
  return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()))
      .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QtForm1Window::QtForm1Window() {
  setWindowTitle(DisplayText(Form1Window.Caption));
  QPalette Palette = palette();
  Palette.setColor(QPalette::Window, ToQColor(Form1Window.Background));
  setPalette(Palette);
  setAutoFillBackground(true);

  // The designed form keeps its size and every control's place; the panels stand beside it.
  auto* Form = new QWidget(this);
  Form->setObjectName(QStringLiteral("Form1"));
  Form->setFixedSize(Form1Window.ClientWidth / TwipsPerPixel,
                     Form1Window.ClientHeight / TwipsPerPixel);
  const QStringList Families = GothicFamilies();
  MakeForm(Form, Families);
  auto* Rows = new QVBoxLayout(this);
  Rows->setContentsMargins(0, 0, 0, 0);
  Rows->setSpacing(0);
  auto* Columns = new QHBoxLayout;
  Columns->addWidget(Form, 0, Qt::AlignTop);
  Columns->addWidget(MakeEnergyPanel(Families), 0, Qt::AlignTop);
  Rows->addLayout(Columns);
  Rows->addWidget(MakeNubasePanel(Families));
  Rows->setSizeConstraint(QLayout::SetFixedSize);
}

void QtForm1Window::MakeForm(QWidget* Form, const QStringList& Families) {
  std::vector<std::pair<int, QWidget*>> TabOrder;
  for (const ControlLayout& Layout : Form1Controls()) {
    QWidget* Widget = MakeControl(Layout, Families, Form);
    Widget->setObjectName(ObjectName(Layout.Id));
    Controls_.emplace_back(Layout.Id, Widget);
    if (Layout.Kind == ControlKind::TextBox || Layout.Kind == ControlKind::Button)
      TabOrder.emplace_back(Layout.TabIndex, Widget);
  }
  std::sort(TabOrder.begin(), TabOrder.end());
  for (std::size_t I = 1; I < TabOrder.size(); ++I)
    setTabOrder(TabOrder[I - 1].second, TabOrder[I].second);
}

QWidget* QtForm1Window::Register(ControlId Id, QWidget* Widget) {
  Widget->setObjectName(ObjectName(Id));
  Controls_.emplace_back(Id, Widget);
  return Widget;
}

// A panel's heading and its rows, each a caption, a value box and a copy button drawn like the
// form's; the caller adds what follows the rows.
QGridLayout* QtForm1Window::MakeValueRows(QWidget* Panel, const PanelNames& Names,
                                          const QStringList& Families,
                                          const std::function<void(QLabel&)>& StyleBox) {
  auto* Grid = new QGridLayout(Panel);
  Grid->setContentsMargins(6, 6, 10, 8);
  Grid->setHorizontalSpacing(6);
  Grid->setVerticalSpacing(2);
  // The heading in the face of the form's captions; the rows' captions in the default face,
  // which sets Greek letters at their width (the Gothic faces set them at full width), and in
  // its regular weight: loading a bold default face for them cost a tenth of the start-up.
  auto* Heading = new QLabel(Panel);
  Heading->setFont(ControlFont(Designed(ControlName::Label3).Font, Families));
  Grid->addWidget(Register({Names.Heading}, Heading), 0, 0, 1, 3);
  const ControlLayout& Value = Designed(ControlName::txtValue);
  for (int Row = 0; Row < Names.Rows; ++Row) {
    auto* Caption = new QLabel(Panel);
    Caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A framed label looks like the form's read-only boxes and costs far less to make.
    auto* Box = new QLabel(Panel);
    Box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Box->setAutoFillBackground(true);
    Box->setBackgroundRole(QPalette::Base);
    Box->setMargin(2);
    Box->setTextFormat(Qt::PlainText);
    Box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Box->setFixedHeight(Value.Height / TwipsPerPixel);
    StyleBox(*Box);
    Grid->addWidget(Register({Names.Caption, Row}, Caption), Row + 1, 0);
    Grid->addWidget(Register({Names.Box, Row}, Box), Row + 1, 1);
    Grid->addWidget(Register({Names.Copy, Row}, MakeCopyButton(Panel)), Row + 1, 2);
  }
  return Grid;
}

// The twelve energies beside the form, their boxes like the form's value boxes.
QWidget* QtForm1Window::MakeEnergyPanel(const QStringList& Families) {
  auto* Panel = new QWidget(this);
  Panel->setObjectName(QStringLiteral("EnergyPanel"));
  const ControlLayout& Value = Designed(ControlName::txtValue);
  const PanelNames Names{ControlName::lblEnergies, ControlName::lblEnergy, ControlName::txtEnergy,
                         ControlName::cmdCopyEnergy, EnergyRows};
  QGridLayout* Grid = MakeValueRows(Panel, Names, Families, [&](QLabel& Box) {
    Box.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Box.setFont(ControlFont(Value.Font, Families));
    Box.setFixedWidth(Value.Width / TwipsPerPixel);
  });
  auto* Status = new QLabel(Panel);
  Status->setWordWrap(true);
  Grid->addWidget(Register({ControlName::lblEnergyStatus}, Status), EnergyRows + 1, 0, 1, 3);
  const ControlLayout& Find = Designed(ControlName::cmdFind);
  auto* Chart = new FaceButton(QStringLiteral("Chart"), ToQColor(*Find.Background), Panel);
  Chart->setFixedSize(Find.Width / TwipsPerPixel, Find.Height / TwipsPerPixel);
  Grid->addWidget(Register({ControlName::cmdChart}, Chart), EnergyRows + 2, 0, 1, 3,
                  Qt::AlignRight);
  return Panel;
}

// The found nuclide's half-life, spin and parity, decay modes and abundance, and the list of
// its other states. Words and Greek letters rather than digits: the default face sets them at
// their width.
QWidget* QtForm1Window::MakeNubasePanel(const QStringList& Families) {
  auto* Panel = new QWidget(this);
  Panel->setObjectName(QStringLiteral("NubasePanel"));
  const PanelNames Names{ControlName::lblNubase, ControlName::lblProperty, ControlName::txtProperty,
                         ControlName::cmdCopyProperty, PropertyRows};
  QGridLayout* Grid = MakeValueRows(Panel, Names, Families, [](QLabel&) {});
  // The list is an item view, whose making costs a visible part of the start-up: an empty frame
  // of its size stands in its place until there is a state to list.
  auto* Placeholder = new QFrame(Panel);
  Placeholder->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  Placeholder->setFixedHeight(StatesListHeight(Placeholder->fontMetrics()));
  Grid->addWidget(Placeholder, PropertyRows + 1, 0, 1, 2);
  StatesPlace_ = {Grid, Placeholder};
  Grid->addWidget(Register({ControlName::cmdCopyState}, MakeCopyButton(Panel)), PropertyRows + 1, 2,
                  Qt::AlignTop);
  auto* Status = new QLabel(Panel);
  Status->setWordWrap(true);
  Grid->addWidget(Register({ControlName::lblNubaseStatus}, Status), PropertyRows + 2, 0, 1, 3);
  Grid->setColumnStretch(1, 1);
  return Panel;
}

void QtForm1Window::Connect(Form1& Handlers) {
  Handlers_ = &Handlers;
  const auto OnClick = [this](ControlId Id, auto Handler) {
    QObject::connect(static_cast<QPushButton*>(Control(Id)), &QPushButton::clicked, this, Handler);
  };
  OnClick({ControlName::cmdFind}, [&Handlers] { Handlers.FindButtonPressed(); });
  OnClick({ControlName::cmdEnd}, [&Handlers] { Handlers.EndButtonPressed(); });
  for (std::int16_t Row = 0; Row < 5; ++Row)
    OnClick({ControlName::cmdCopy, Row}, [&Handlers, Row] { Handlers.CopyButtonPressed(Row); });
  for (std::int16_t Row = 0; Row < EnergyRows; ++Row)
    OnClick({ControlName::cmdCopyEnergy, Row},
            [&Handlers, Row] { Handlers.CopyEnergyPressed(Row); });
  for (std::int16_t Row = 0; Row < PropertyRows; ++Row)
    OnClick({ControlName::cmdCopyProperty, Row},
            [&Handlers, Row] { Handlers.CopyPropertyPressed(Row); });
  OnClick({ControlName::cmdCopyState}, [&Handlers] { Handlers.CopyStatePressed(); });
  OnClick({ControlName::cmdChart}, [&Handlers] { Handlers.ChartButtonPressed(); });
  // Find is the default button: Enter in either key box runs it.
  for (const ControlName Box : {ControlName::txtZ, ControlName::txtA})
    QObject::connect(static_cast<QLineEdit*>(Control({Box})), &QLineEdit::returnPressed, this,
                     [&Handlers] { Handlers.FindButtonPressed(); });
}

QWidget* QtForm1Window::Control(ControlId Id) const {
  const auto Found = std::find_if(Controls_.begin(), Controls_.end(),
                                  [Id](const auto& Entry) { return Entry.first == Id; });
  return Found == Controls_.end() ? nullptr : Found->second;
}

std::string QtForm1Window::Text(ControlId Box) const {
  if (const auto* Label = qobject_cast<const QLabel*>(Control(Box)))
    return Label->text().toStdString();
  return static_cast<QLineEdit*>(Control(Box))->text().toStdString();
}

void QtForm1Window::SetText(ControlId Id, std::string_view Text) {
  QWidget* Widget = Control(Id);
  if (auto* Label = qobject_cast<QLabel*>(Widget)) {
    Label->setText(DisplayText(Text));
    // A see-through label of the form may reach below its designed height rather than clip
    // its text: the caption's unit line needs a few pixels more in the fonts Linux has.
    if (!Label->autoFillBackground() && DesignedHeight(Id) > 0) {
      const int Lines = static_cast<int>(Label->text().count(QLatin1Char('\n'))) + 1;
      const int Needed = Lines * Label->fontMetrics().lineSpacing();
      Label->resize(Label->width(), std::max(DesignedHeight(Id), Needed));
    }
    return;
  }
  auto* Box = static_cast<QLineEdit*>(Widget);
  Box->setText(DisplayText(Text));
  Box->setCursorPosition(0);
}

void QtForm1Window::SetVisible(ControlId Id, bool Visible) {
  Control(Id)->setVisible(Visible);
}

void QtForm1Window::SetToolTip(ControlId Id, std::string_view Text) {
  Control(Id)->setToolTip(DisplayText(Text));
}

void QtForm1Window::SetTextColour(ControlId Box, Rgb Colour) {
  QWidget* Widget = Control(Box);
  QPalette Palette = Widget->palette();
  Palette.setColor(qobject_cast<QLabel*>(Widget) != nullptr ? QPalette::WindowText : QPalette::Text,
                   ToQColor(Colour));
  Widget->setPalette(Palette);
}

QTreeWidget* QtForm1Window::StatesList() {
  if (auto* Made = static_cast<QTreeWidget*>(Control({ControlName::tblStates}))) return Made;
  auto* States = new QTreeWidget(StatesPlace_.Placeholder->parentWidget());
  States->setRootIsDecorated(false);
  States->setUniformRowHeights(true);
  States->setHeaderLabels({tr("Other states"), tr("Excitation"), tr("Half-life"),
                           tr("Spin, parity"), tr("Decay modes")});
  States->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  States->header()->setStretchLastSection(true);
  States->setFixedHeight(StatesListHeight(States->fontMetrics()));
  States->setGeometry(StatesPlace_.Placeholder->geometry());
  delete StatesPlace_.Grid->replaceWidget(StatesPlace_.Placeholder, States);
  delete StatesPlace_.Placeholder;
  States->show();
  Register({ControlName::tblStates}, States);
  return States;
}

void QtForm1Window::SetRows(ControlId List, const std::vector<std::vector<ListCell>>& Rows) {
  if (List.Name != ControlName::tblStates) return;
  if (Rows.empty() && Control(List) == nullptr) return;
  QTreeWidget* Tree = StatesList();
  Tree->clear();
  for (const std::vector<ListCell>& Row : Rows) {
    auto* Item = new QTreeWidgetItem(Tree);
    for (std::size_t Column = 0; Column < Row.size(); ++Column) {
      const int At = static_cast<int>(Column);
      Item->setText(At, DisplayText(Row[Column].Text));
      // A long decay list is cut at the column's edge; a cell may explain its marks instead.
      const std::string& Tip = Row[Column].ToolTip;
      Item->setToolTip(At, Tip.empty() ? Item->text(At) : DisplayText(Tip));
      Item->setForeground(At, ToQColor(Row[Column].Colour));
    }
  }
}

int QtForm1Window::SelectedRow(ControlId List) const {
  const auto* Tree = static_cast<QTreeWidget*>(Control(List));
  if (Tree == nullptr) return -1;
  const QList<QTreeWidgetItem*> Selected = Tree->selectedItems();
  return Selected.isEmpty() ? -1 : Tree->indexOfTopLevelItem(Selected.front());
}

void QtForm1Window::SetFocus(ControlId Id) {
  Control(Id)->setFocus(Qt::OtherFocusReason);
}

void QtForm1Window::SetInputMode(ControlId Box, int Mode) {
  if (Mode != InputMethodOff) return;
  QWidget* Widget = Control(Box);
  Widget->setAttribute(Qt::WA_InputMethodEnabled, false);
  Widget->setInputMethodHints(Qt::ImhDigitsOnly);
}

bool QtForm1Window::event(QEvent* Event) {
  const bool Handled = QWidget::event(Event);
  // Decoding the icon's images would hold up the first frame by a visible part of the
  // start-up: the window gets its icon as soon as it is drawn.
  if (Event->type() == QEvent::Paint && !IconSet_) {
    IconSet_ = true;
    QTimer::singleShot(0, this, [this] { setWindowIcon(ProgramIcon()); });
  }
  // Only the first activation counts: coming back from a message box must not move the focus.
  if (Event->type() == QEvent::WindowActivate && !Activated_ && Handlers_ != nullptr) {
    Activated_ = true;
    Handlers_->WindowActivated();
  }
  return Handled;
}

}  // namespace velkora
