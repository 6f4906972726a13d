// SPDX-License-Identifier: MIT
#include "qtplot/QtPlotWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

#include "qtchart/QtChartWindow.h"
#include "qtlook/QtLook.h"
#include "qtplot/PlotExport.h"

namespace velkora {
namespace {

// The preferred size is bounded to the screen's available size in the constructor and used again
// by PlaceBeside; the minimum size is the floor PlaceBeside passes on.
constexpr QSize PreferredSize(1000, 700);
constexpr QSize MinimumSize(560, 400);
// Zoom in multiplies the scale by 1.25 and zoom out by 1/1.25 = 0.8, so one step in and one step
// out return to the same scale.
constexpr double ZoomStep = 1.25;
// Every element the tables know, and every N and A beyond them.
constexpr int LargestChain = 300;
// The save dialog's filter list, separated by ";;"; Export chooses the format from the path's
// ending, not from which filter was picked.
const QString Filters = QStringLiteral("PNG image (*.png);;SVG drawing (*.svg);;CSV table (*.csv)");

// setAutoDefault(false) keeps the button from becoming the default button that Enter presses when
// it takes the focus.
QPushButton* Button(const QString& Text, const QString& Name) {
  auto* Made = new QPushButton(Text);
  Made->setObjectName(Name);
  Made->setAutoDefault(false);
  return Made;
}

// The label's "&" letter with Alt moves the focus to Buddy.
QLabel* Buddied(const QString& Text, QWidget* Buddy) {
  auto* Label = new QLabel(Text);
  Label->setBuddy(Buddy);
  return Label;
}

// Both chain boxes share the range 0 to LargestChain.
QSpinBox* ChainBox(const QString& Name, int Value) {
  auto* Box = new QSpinBox;
  Box->setObjectName(Name);
  Box->setRange(0, LargestChain);
  Box->setValue(Value);
  return Box;
}

}  // namespace

QtPlotWindow::QtPlotWindow(std::optional<std::string> TableDirectory)
    : Files_(std::move(TableDirectory)) {
  setWindowTitle(QStringLiteral("Plot of the mass surface — Velkora"));
  // Closing the main window ends the program even while the plot is open.
  setAttribute(Qt::WA_QuitOnClose, false);
  Quantities_ = new QComboBox;
  Quantities_->setObjectName(QStringLiteral("cboQuantity"));
  for (const PlotQuantity& Each : PlotQuantities())
    Quantities_->addItem(ToQString(Each.Label) + QStringLiteral(" (") + ToQString(Each.Unit) +
                         QStringLiteral(")"));
  // The default quantity's index is its distance from the first element, which holds only if
  // DefaultPlotQuantity returns a reference into the same sequence PlotQuantities returns. For
  // example, a default that is the third element gives index 2.
  Quantities_->setCurrentIndex(static_cast<int>(&DefaultPlotQuantity() - &PlotQuantities()[0]));
  Axes_ = new QComboBox;
  Axes_->setObjectName(QStringLiteral("cboAxis"));
  for (const PlotAxis Axis : PlotAxes) Axes_->addItem(ToQString(AxisName(Axis)));
  Kinds_ = new QComboBox;
  Kinds_->setObjectName(QStringLiteral("cboChains"));
  for (const ChainKind Kind : ChainKinds) Kinds_->addItem(ToQString(ChainKindName(Kind)));
  First_ = ChainBox(QStringLiteral("spnFirst"), 0);
  // Starting at 0 and LargestChain, the range takes in every chain until the user narrows it.
  Last_ = ChainBox(QStringLiteral("spnLast"), LargestChain);

  auto* Controls = new QHBoxLayout;
  Controls->addWidget(Buddied(QStringLiteral("&y:"), Quantities_));
  Controls->addWidget(Quantities_);
  Controls->addWidget(Buddied(QStringLiteral("&x:"), Axes_));
  Controls->addWidget(Axes_);
  Controls->addWidget(Buddied(QStringLiteral("&Lines:"), Kinds_));
  Controls->addWidget(Kinds_);
  Controls->addWidget(Buddied(QStringLiteral("fro&m"), First_));
  Controls->addWidget(First_);
  Controls->addWidget(Buddied(QStringLiteral("&to"), Last_));
  Controls->addWidget(Last_);
  Controls->addStretch();
  QPushButton* Fit = Button(QStringLiteral("&Fit"), QStringLiteral("cmdFit"));
  QPushButton* Export = Button(QStringLiteral("&Export…"), QStringLiteral("cmdExport"));
  Controls->addWidget(Fit);
  Controls->addWidget(Export);

  Against_ = new QComboBox;
  Against_->setObjectName(QStringLiteral("cboAgainst"));
  for (const Edition& Shipped : ShippedEditions) Against_->addItem(ToQString(Shipped.Evaluation));
  // The edition before the latest.
  Against_->setCurrentIndex(static_cast<int>(ShippedEditions.size()) - 2);
  auto* EditionRow = new QHBoxLayout;
  EditionRow->addWidget(new QLabel(QStringLiteral("Editions:")));
  // One box per shipped edition, at the same index as the edition, so that Replot can pair
  // Editions_[I] with ShippedEditions[I]; each box's object name carries the edition's year.
  for (std::size_t I = 0; I < ShippedEditions.size(); ++I) {
    Editions_[I] = new QCheckBox(ToQString(ShippedEditions[I].Evaluation));
    Editions_[I]->setObjectName(QStringLiteral("chkEdition") + ToQString(ShippedEditions[I].Year));
    EditionRow->addWidget(Editions_[I]);
  }
  // Ticking the latest edition gives the first plot data. This happens before the toggled
  // connections below exist, so no Replot runs while the canvas and status label are still null.
  Editions_.back()->setChecked(true);
  EditionRow->addStretch();
  EditionRow->addWidget(Buddied(QStringLiteral("&changes from"), Against_));
  EditionRow->addWidget(Against_);

  Canvas_ = new QtPlotCanvas;
  Canvas_->setObjectName(QStringLiteral("PlotCanvas"));
  Status_ = new QLabel;
  Status_->setObjectName(QStringLiteral("lblPlotStatus"));
  Status_->setWordWrap(true);
  // Giving the layout this window as its parent makes it the window's layout; the canvas's stretch
  // of 1 gives it all the spare height.
  auto* Layout = new QVBoxLayout(this);
  Layout->addLayout(Controls);
  Layout->addLayout(EditionRow);
  Layout->addWidget(Canvas_, 1);
  Layout->addWidget(Status_);

  // Every control change rebuilds the whole plot. The connections are made only after every
  // control has its initial value, so setting those values above calls no Replot.
  const auto Changed = [this] { Replot(); };
  for (QComboBox* Box : {Quantities_, Axes_, Kinds_, Against_})
    connect(Box, &QComboBox::currentIndexChanged, this, Changed);
  for (QSpinBox* Box : {First_, Last_}) connect(Box, &QSpinBox::valueChanged, this, Changed);
  // toggled fires both when a box is ticked and when it is unticked.
  for (QCheckBox* Box : Editions_) connect(Box, &QCheckBox::toggled, this, Changed);
  connect(Fit, &QPushButton::clicked, this, [this] { Canvas_->Fit(); });
  connect(Export, &QPushButton::clicked, this, [this] { ExportPicked(); });
  // Each command is added to the window, so its shortcut works while any child widget has the
  // focus.
  const auto AddCommand = [this](const QString& Text, QList<QKeySequence> Keys, auto Handler) {
    auto* Command = new QAction(Text, this);
    Command->setShortcuts(Keys);
    connect(Command, &QAction::triggered, this, Handler);
    addAction(Command);
  };
  // Ctrl+= is bound besides the platform's zoom-in sequence, which on many layouts needs Shift for
  // the "+".
  AddCommand(QStringLiteral("Zoom in"),
             {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
             [this] { Canvas_->ZoomBy(ZoomStep); });
  AddCommand(QStringLiteral("Zoom out"), {QKeySequence::ZoomOut},
             [this] { Canvas_->ZoomBy(1 / ZoomStep); });
  AddCommand(QStringLiteral("Fit"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
             [this] { Canvas_->Fit(); });
  // The preferred size is cut to the screen's free area, dimension by dimension; for example, an
  // available 1366x668 turns 1000x700 into 1000x668. With no screen, the preferred size stands.
  QSize Size = PreferredSize;
  if (const QScreen* Screen = screen()) Size = Size.boundedTo(Screen->availableSize());
  resize(Size);
  // The first plot is drawn only now, because Replot reads every control and writes to the canvas
  // and the status label.
  Replot();
  Canvas_->setFocus(Qt::OtherFocusReason);
}

QtPlotWindow::~QtPlotWindow() = default;

// Nothing happens if Main has no screen. The minimum is the larger of MinimumSize and the layout's
// hint in each dimension; for example, a hint of 700x300 gives 700x400.
void QtPlotWindow::PlaceBeside(const QWidget& Main) {
  const QScreen* Screen = Main.screen();
  if (Screen == nullptr) return;
  const QSize Minimum = MinimumSize.expandedTo(minimumSizeHint());
  setGeometry(
      ChartGeometry(Screen->availableGeometry(), Main.frameGeometry(), PreferredSize, Minimum));
}

// Turns the controls' state into a PlotRequest, builds the plot from the ticked editions' tables,
// and shows the problems that BuildPlot reports; the canvas then owns a share of the new data.
void QtPlotWindow::Replot() {
  PlotRequest Request;
  // Each combo was filled in the order of its sequence, so a current index maps straight back to
  // its element.
  Request.Quantity = &PlotQuantities()[static_cast<std::size_t>(Quantities_->currentIndex())];
  Request.X = PlotAxes[static_cast<std::size_t>(Axes_->currentIndex())];
  Request.Chains.Kind = ChainKinds[static_cast<std::size_t>(Kinds_->currentIndex())];
  // min and max make a reversed range work: "from 60 to 40" plots chains 40 to 60.
  Request.Chains.First = std::min(First_->value(), Last_->value());
  Request.Chains.Last = std::max(First_->value(), Last_->value());
  // The "changes from" combo matters only to the edition-shift quantity. It is disabled otherwise
  // but keeps its choice, and its edition's tables are asked for only in the edition-shift case.
  const bool Shift = Request.Quantity->Source == PlotSource::EditionShift;
  Against_->setEnabled(Shift);
  if (Shift)
    Request.Against =
        Sets_.Tables({&ShippedEditions[static_cast<std::size_t>(Against_->currentIndex())]})
            .front();
  // The ticked editions are collected in the order of ShippedEditions, whatever order they were
  // ticked in.
  std::vector<const Edition*> Ticked;
  for (std::size_t I = 0; I < ShippedEditions.size(); ++I)
    if (Editions_[I]->isChecked()) Ticked.push_back(&ShippedEditions[I]);
  // Const shared data lets the canvas keep the plot while Export reads the same object for CSV.
  auto Data = std::make_shared<const PlotData>(BuildPlot(Request, Sets_.Tables(Ticked)));
  QStringList Said;
  for (const std::string& Problem : Data->Problems) Said << ToQString(Problem);
  // Problems go one per line, followed by a hint when nothing is ticked. An empty list hides the
  // label, so the canvas takes its space.
  if (Ticked.empty()) Said << QStringLiteral("Tick an edition to plot its values.");
  Status_->setText(Said.join(QLatin1Char('\n')));
  Status_->setVisible(!Said.isEmpty());
  Canvas_->SetData(std::move(Data));
}

// The ending is lowercased, so "Plot.PNG" writes a PNG. CSV is written from the plot data; SVG and
// PNG are drawn from the canvas. Any other ending fails with a message and writes nothing.
FileWritten QtPlotWindow::Export(const QString& Path) {
  const QString Suffix = QFileInfo(Path).suffix().toLower();
  if (Suffix == QStringLiteral("csv")) return WritePlotCsvFile(*Canvas_->Data(), Path);
  if (Suffix == QStringLiteral("svg")) return WritePlotSvg(*Canvas_, Path);
  if (Suffix == QStringLiteral("png")) return WritePlotPng(*Canvas_, Path);
  return {"the file's name ends in neither .png, .svg nor .csv"};
}

// An empty path means the dialog was cancelled. A failure is reported in a warning; a success
// shows nothing.
void QtPlotWindow::ExportPicked() {
  const QString Path =
      QFileDialog::getSaveFileName(this, QStringLiteral("Export the plot"), QString(), Filters);
  if (Path.isEmpty()) return;
  if (const FileWritten Written = Export(Path); !Written)
    QMessageBox::warning(this, QStringLiteral("Export"),
                         QStringLiteral("The plot could not be written to %1: %2")
                             .arg(Path, ToQString(Written.Failure)));
}

}  // namespace velkora
