// SPDX-License-Identifier: MIT
#include "qtwindow/QtForm1Window.h"

#include <QDirIterator>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "qtlook/QtLook.h"
#include "qtwindow/QtCopyMenu.h"

namespace velkora {
namespace {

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
  // A label of one left-aligned line in the desktop's font, as the version is, takes the room its
  // text needs in a font larger than the designed one, rather than cut its last letters.
  if (auto* Label = qobject_cast<QLabel*>(Widget);
      Label != nullptr && Layout.Align == TextAlign::Left && !Label->wordWrap())
    Label->resize(Label->size().expandedTo(Label->sizeHint()));
  return Widget;
}

int DesignedHeight(ControlId Id) {
  for (const ControlLayout& Layout : Form1Controls())
    if (Layout.Id == Id) return Layout.Height / TwipsPerPixel;
  return 0;
}

QString ObjectName(ControlId Id) {
  const bool IsArray = Id.Name == ControlName::Label3 || Id.Name == ControlName::txtValue ||
                       Id.Name == ControlName::cmdCopy;
  QString Name = QString::fromLatin1(ControlNameText(Id.Name));
  return IsArray ? QStringLiteral("%1(%2)").arg(Name).arg(Id.Index) : Name;
}

}  // namespace

QIcon ProgramIcon() {
  QIcon Icon;
  QDirIterator Files(QStringLiteral(":/icon"), {QStringLiteral("*.png")}, QDir::Files,
                     QDirIterator::Subdirectories);
  while (Files.hasNext()) Icon.addFile(Files.next());
  return Icon;
}

QtForm1Window::QtForm1Window() {
  setWindowTitle(DisplayText(Form1Window.Caption));
  // Before the window is first shown, when the windowing system is told its icon.
  setWindowIcon(ProgramIcon());
  // Inherited by every control, so that the desktop's colours show in none of them.
  setPalette(FormPalette());
  setAutoFillBackground(true);

  // The designed form keeps its size and every control's place; the panels stand beside it.
  // All of it scrolls in a window smaller than it.
  Content_ = new QWidget;
  Content_->setObjectName(QStringLiteral("Content"));
  auto* Form = new QWidget(Content_);
  Form->setObjectName(QStringLiteral("Form1"));
  Form->setFixedSize(Form1Window.ClientWidth / TwipsPerPixel,
                     Form1Window.ClientHeight / TwipsPerPixel);
  const QStringList Families = GothicFamilies();
  MakeForm(Form, Families);
  auto* Rows = new QVBoxLayout(Content_);
  Rows->setContentsMargins(0, 0, 0, 0);
  Rows->setSpacing(0);
  auto* Columns = new QHBoxLayout;
  Energies_ = new QtEnergyPanel(Families, Content_);
  // The name box stands under the form, which keeps its place at the window's corner.
  auto* FormColumn = new QVBoxLayout;
  FormColumn->setSpacing(0);
  FormColumn->addWidget(Form, 0, Qt::AlignTop);
  Columns->addLayout(FormColumn);
  Columns->addWidget(Energies_, 0, Qt::AlignTop);
  Rows->addLayout(Columns);
  Nubase_ = new QtNubasePanel(Families, Content_);
  Rows->addWidget(Nubase_);
  Rows->setSizeConstraint(QLayout::SetFixedSize);
  PlaceNameBox(*FormColumn);
  MakeScrollArea();
}

void QtForm1Window::MakeScrollArea() {
  Scroll_ = new QScrollArea(this);
  Scroll_->setObjectName(QStringLiteral("ContentScroll"));
  Scroll_->setFrameShape(QFrame::NoFrame);
  // Tab goes from the form's last control to its first, not through the scroll area.
  Scroll_->setFocusPolicy(Qt::NoFocus);
  Scroll_->setWidget(Content_);
  auto* Whole = new QVBoxLayout(this);
  Whole->setContentsMargins(0, 0, 0, 0);
  Whole->addWidget(Scroll_);
  // The window follows the content's size, as a window of fixed size did; it is first fitted
  // when shown, once the load handler has filled it.
  Content_->installEventFilter(this);
}

void QtForm1Window::FitToScreen() {
  Content_->layout()->activate();
  const QScreen* Shown = screen();
  if (Shown == nullptr) return;
  resize(FittedWindowSize(Content_->size(), Shown->availableSize(),
                          Scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
}

bool QtForm1Window::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == Content_ && Event->type() == QEvent::Resize) FitToScreen();
  return QWidget::eventFilter(Watched, Event);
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

void QtForm1Window::Connect(Form1& Handlers) {
  Handlers_ = &Handlers;
  const auto OnClick = [this](ControlId Id, auto Handler) {
    QObject::connect(static_cast<QPushButton*>(Control(Id)), &QPushButton::clicked, this, Handler);
  };
  OnClick({ControlName::cmdFind}, [&Handlers] { Handlers.FindButtonPressed(); });
  OnClick({ControlName::cmdEnd}, [&Handlers] { Handlers.EndButtonPressed(); });
  for (std::int16_t Row = 0; Row < QuantitySlotCount; ++Row)
    OnClick({ControlName::cmdCopy, Row}, [&Handlers, Row] { Handlers.CopyButtonPressed(Row); });
  const auto OnPanelClick = [this](QPushButton* Button, auto Handler) {
    QObject::connect(Button, &QPushButton::clicked, this, Handler);
  };
  for (std::int16_t Row = 0; Row < EnergyRows; ++Row)
    OnPanelClick(Energies_->CopyButton(Row), [&Handlers, Row] { Handlers.CopyEnergyPressed(Row); });
  OnPanelClick(Energies_->ChartButton(), [&Handlers] { Handlers.ChartButtonPressed(); });
  OnPanelClick(Energies_->ReactionButton(), [this] { OpenReactionBox(); });
  for (std::int16_t Row = 0; Row < PropertyRows; ++Row)
    OnPanelClick(Nubase_->CopyButton(Row), [&Handlers, Row] { Handlers.CopyPropertyPressed(Row); });
  OnPanelClick(Nubase_->CopyStateButton(), [&Handlers] { Handlers.CopyStatePressed(); });
  ConnectCopyMenus(Handlers);
  // Find is the default button: Enter in either key box runs it.
  for (const ControlName Box : {ControlName::txtZ, ControlName::txtA})
    QObject::connect(static_cast<QLineEdit*>(Control({Box})), &QLineEdit::returnPressed, this,
                     [&Handlers] { Handlers.FindButtonPressed(); });
  ConnectNames(Handlers);
}

// Every value's menu of the ways to copy it.
void QtForm1Window::ConnectCopyMenus(Form1& Handlers) {
  const auto Menu = [&Handlers](QWidget* Box, ValuePlace Place, std::int16_t Row) {
    AddCopyMenu(*Box, [&Handlers, Place, Row](CopyForm Form) {
      Handlers.CopyValuePressed(Place, Row, Form);
    });
  };
  for (std::int16_t Row = 0; Row < QuantitySlotCount; ++Row)
    Menu(Control({ControlName::txtValue, Row}), ValuePlace::Form, Row);
  for (std::int16_t Row = 0; Row < EnergyRows; ++Row)
    Menu(Energies_->Energy(Row), ValuePlace::Energy, Row);
  for (std::int16_t Row = 0; Row < PropertyRows; ++Row)
    Menu(Nubase_->Property(Row), ValuePlace::Property, Row);
}

void QtForm1Window::OpenReactionBox() {
  if (ReactionBox_ == nullptr) {
    ReactionBox_ = std::make_unique<QtReactionBox>(*Handlers_, *this);
    ReactionBox_->setWindowIcon(windowIcon());
    ReactionBox_->PlaceBeside(*this);
  }
  ReactionBox_->show();
  ReactionBox_->raise();
  ReactionBox_->activateWindow();
  ReactionBox_->ReactionEdit()->setFocus();
}

void QtForm1Window::PlaceNameBox(QVBoxLayout& UnderForm) {
  NameBox_ = new QtNameBox(Content_);
  UnderForm.addWidget(NameBox_, 0, Qt::AlignTop);
  UnderForm.addStretch();

  // Reading order: the form's controls in their designed order, the name box, the energies'
  // copy buttons, Reaction, Chart and Plot, then NUBASE's copy buttons.
  int LastIndex = -1;
  QWidget* Last = nullptr;
  for (const ControlLayout& Layout : Form1Controls())
    if ((Layout.Kind == ControlKind::TextBox || Layout.Kind == ControlKind::Button) &&
        Layout.TabIndex > LastIndex) {
      LastIndex = Layout.TabIndex;
      Last = Control(Layout.Id);
    }
  std::vector<QWidget*> Order{Last, NameBox_->Edit()};
  for (int Row = 0; Row < EnergyRows; ++Row) Order.push_back(Energies_->CopyButton(Row));
  Order.push_back(Energies_->ReactionButton());
  Order.push_back(Energies_->ChartButton());
  Order.push_back(Energies_->PlotButton());
  for (int Row = 0; Row < PropertyRows; ++Row) Order.push_back(Nubase_->CopyButton(Row));
  Order.push_back(Nubase_->CopyStateButton());
  for (std::size_t I = 1; I < Order.size(); ++I) setTabOrder(Order[I - 1], Order[I]);
}

void QtForm1Window::ConnectNames(Form1& Handlers) {
  QObject::connect(NameBox_->Edit(), &QLineEdit::returnPressed, this, [this, &Handlers] {
    Handlers.NameEntered(NameBox_->Edit()->text().toStdString());
  });
  const auto OnKeys = [this](QKeySequence Keys, QWidget* Where, Qt::ShortcutContext Context,
                             auto Handler) {
    auto* Shortcut = new QShortcut(Keys, Where);
    Shortcut->setContext(Context);
    QObject::connect(Shortcut, &QShortcut::activated, this, Handler);
  };
  OnKeys(QKeySequence(Qt::ALT | Qt::Key_Left), this, Qt::WindowShortcut,
         [&Handlers] { Handlers.BackPressed(); });
  OnKeys(QKeySequence(Qt::ALT | Qt::Key_Right), this, Qt::WindowShortcut,
         [&Handlers] { Handlers.ForwardPressed(); });
  OnKeys(QKeySequence(Qt::CTRL | Qt::Key_L), this, Qt::WindowShortcut, [this] {
    NameBox_->Edit()->setFocus(Qt::ShortcutFocusReason);
    NameBox_->Edit()->selectAll();
  });
  // Page Up and Down walk the states of the nuclide shown.
  OnKeys(QKeySequence(Qt::Key_PageUp), this, Qt::WindowShortcut,
         [&Handlers] { Handlers.StateStepPressed(+1); });
  OnKeys(QKeySequence(Qt::Key_PageDown), this, Qt::WindowShortcut,
         [&Handlers] { Handlers.StateStepPressed(-1); });
  // Up and Down walk the number of the box that has the focus.
  for (const ControlName Box : {ControlName::txtZ, ControlName::txtA}) {
    OnKeys(QKeySequence(Qt::Key_Up), Control({Box}), Qt::WidgetShortcut,
           [&Handlers, Box] { Handlers.StepPressed(Box, +1); });
    OnKeys(QKeySequence(Qt::Key_Down), Control({Box}), Qt::WidgetShortcut,
           [&Handlers, Box] { Handlers.StepPressed(Box, -1); });
  }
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

void QtForm1Window::ShowEnergies(const EnergyPanelView& View) {
  Energies_->Show(View);
}

void QtForm1Window::ShowNubase(const NubasePanelView& View) {
  Nubase_->Show(View);
}

void QtForm1Window::SelectState(int Row) {
  Nubase_->SelectState(Row);
}

void QtForm1Window::ShowNuclideNamed(std::string_view Text) {
  NameBox_->ShowNamed(Text);
}

void QtForm1Window::ShowNameProblem(std::string_view Text) {
  NameBox_->ShowProblem(Text);
}

void QtForm1Window::ShowNameInBox(std::string_view Text) {
  NameBox_->Edit()->setText(ToQString(Text));
}

void QtForm1Window::ShowStateNote(std::string_view Text) {
  NameBox_->ShowStateNote(Text);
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
  // The texts put in since the window was made may have changed the content's size: the
  // window has it before it is first drawn, and before the chart is placed beside it.
  if (Event->type() == QEvent::Show) FitToScreen();
  const bool Handled = QWidget::event(Event);
  // Only the first activation counts: coming back from a message box must not move the focus.
  if (Event->type() == QEvent::WindowActivate && !Activated_ && Handlers_ != nullptr) {
    Activated_ = true;
    Handlers_->WindowActivated();
  }
  return Handled;
}

}  // namespace velkora
