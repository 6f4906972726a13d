// SPDX-License-Identifier: MIT
#include "qtchart/QtChartWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "chart/ChartScheme.h"
#include "chart/WindowPlacement.h"
#include "platform/SystemFileInput.h"
#include "qtchart/ChartExport.h"
#include "qtlook/QtLook.h"

namespace velkora {
namespace {

// Bounded by the screen's available size in the constructor, and passed to PlaceWindow as the size
// it aims for.
constexpr QSize PreferredSize(1000, 700);
// Enough for the controls' row and a canvas of a few dozen cells.
constexpr QSize MinimumSize(480, 360);
// The combo box is sized to hold 14 characters of a scheme's name.
constexpr int SchemeNameLength = 14;
// Zooming in multiplies by 1.25 and zooming out by 1/1.25 = 0.8, so one step of each returns to
// the same zoom.
constexpr double ZoomStep = 1.25;
// The PNG's sizes on offer beside a width typed in, and the widest one may type.
constexpr std::array<int, 3> PngScales{1, 2, 4};
// The upper bound of the width dialog. With a 1000-pixel view, 16384 gives a scale of 16.384.
constexpr int LargestPngWidth = 16384;
// Compared with the filter chosen in the save dialog, to decide which extension a name without one
// gets.
const QString PngFilter = QStringLiteral("PNG image (*.png)");
const QString SvgFilter = QStringLiteral("SVG drawing (*.svg)");

// With autoDefault off, a button that takes focus does not become the default button that Enter
// presses.
QPushButton* Button(const QString& Text, const QString& Name) {
  auto* Made = new QPushButton(Text);
  Made->setObjectName(Name);
  Made->setAutoDefault(false);
  return Made;
}

// Converts to ScreenRect, the form PlaceWindow takes.
ScreenRect ScreenRectOf(const QRect& Rect) {
  return {Rect.x(), Rect.y(), Rect.width(), Rect.height()};
}

// As wide as the widest of the schemes' legends, so that the chart keeps its place as the
// scheme changes.
int WidestLegend(const ChartData& Data, bool EstimatesLighter, const QFont& Font) {
  // Builds every scheme's view over the data only to measure its legend; the widest width, rounded
  // up, becomes the legend's preferred width.
  double Widest = 0;
  for (const ChartScheme Scheme : ChartSchemes())
    Widest = std::max(
        Widest, LegendSize(BuildChartView(Data, Scheme, EstimatesLighter).Legend, Font).width());
  return static_cast<int>(std::ceil(Widest));
}

// Any problem with Error set turns the status text red; notes without it leave the usual colour.
bool AnyError(const ChartData& Data) {
  for (const StatusNote& Problem : Data.Problems)
    if (Problem.Error) return true;
  return false;
}

}  // namespace

// Example: available area 1920×1040 at 0,0, main frame 800×600 at 0,0, preferred 1000×700, minimum
// 480×360. Beside = 1120, Width = 1000, Height = 700, and 800 + 1000 fits, so Left = 800 and Top =
// clamp(0, 0, 340) = 0. With a 1600-wide main frame, Width becomes 480 and Left = 1440.
QRect ChartGeometry(QRect Available, QRect MainFrame, QSize Preferred, QSize Minimum) {
  const int Beside = Available.width() - MainFrame.width();
  // The outer min keeps the width within the area even where Minimum is wider than the area.
  const int Width =
      std::min(std::max(std::min(Preferred.width(), Beside), Minimum.width()), Available.width());
  const int Height = std::min(Preferred.height(), Available.height());
  const int RightOfMain = MainFrame.right() + 1;
  const int Left =
      RightOfMain + Width <= Available.right() + 1 ? RightOfMain : Available.right() + 1 - Width;
  // Height never exceeds the area's height, so the clamp's lower bound never passes its upper
  // bound, and the window's bottom stays inside the area.
  const int Top = std::clamp(MainFrame.top(), Available.top(), Available.bottom() + 1 - Height);
  return QRect(Left, Top, Width, Height);
}

std::unique_ptr<ChartReading> StartChartReading(std::optional<std::string> TableDirectory) {
  // The directory is moved into the lambda, so the reading keeps its own copy for as long as it
  // runs.
  return std::make_unique<ChartReading>([Directory = std::move(TableDirectory)] {
    SystemFileInput Files(Directory);
    return ReadChartData(Files);
  });
}

QtChartWindow::QtChartWindow(std::optional<std::string> TableDirectory)
    : TableDirectory_(std::move(TableDirectory)) {
  setWindowTitle(QStringLiteral("Chart of nuclides — Velkora"));
  // Closing the main window ends the program even while the chart is open.
  setAttribute(Qt::WA_QuitOnClose, false);

  auto* SchemeLabel = new QLabel(QStringLiteral("&Colour:"));
  Schemes_ = new QComboBox;
  Schemes_->setObjectName(QStringLiteral("cboScheme"));
  // Items are added in ChartSchemes() order, so the combo's index maps straight back to a scheme
  // in the handler below.
  for (const ChartScheme Scheme : ChartSchemes()) Schemes_->addItem(ToQString(SchemeName(Scheme)));
  // As wide as its usual names; its list opens wider. The chart keeps room beside a window.
  Schemes_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  Schemes_->setMinimumContentsLength(SchemeNameLength);
  SchemeLabel->setBuddy(Schemes_);
  ShowLegend_ = new QCheckBox(QStringLiteral("&Legend"));
  ShowLegend_->setObjectName(QStringLiteral("chkLegend"));
  ShowLegend_->setToolTip(QStringLiteral("Show the legend beside the chart (L)"));
  ShowLegend_->setChecked(true);
  QPushButton* Fit = Button(QStringLiteral("&Fit"), QStringLiteral("cmdFit"));
  Reload_ = Button(QStringLiteral("&Reload"), QStringLiteral("cmdReload"));
  QPushButton* Export = Button(QStringLiteral("&Export…"), QStringLiteral("cmdExport"));

  auto* Controls = new QHBoxLayout;
  Controls->addWidget(SchemeLabel);
  Controls->addWidget(Schemes_);
  Controls->addWidget(ShowLegend_);
  Controls->addStretch();
  Controls->addWidget(Fit);
  Controls->addWidget(Reload_);
  Controls->addWidget(Export);

  Canvas_ = new QtChartCanvas;
  Canvas_->setObjectName(QStringLiteral("ChartCanvas"));
  // After the canvas, as it stands after it on screen: the tab order follows.
  LighterEstimates_ = new QCheckBox(QStringLiteral("Lig&hter estimates"));
  LighterEstimates_->setObjectName(QStringLiteral("chkLighterEstimates"));
  LighterEstimates_->setToolTip(
      QStringLiteral("Draw the cells of estimated values (# in the tables) lighter"));
  // Set for the first scheme, which is the combo's current item at the start.
  LighterEstimates_->setEnabled(EstimatesShown(ChartSchemes().front()));
  Status_ = new QLabel;
  Status_->setObjectName(QStringLiteral("lblChartStatus"));
  Status_->setWordWrap(true);

  auto* Layout = new QVBoxLayout(this);
  Layout->addLayout(Controls);
  Legend_ = new QtChartLegend;
  Legend_->setObjectName(QStringLiteral("ChartLegend"));
  auto* ChartRow = new QHBoxLayout;
  // Stretch 1 gives the canvas all the spare width; the legend keeps its sizeHint width.
  ChartRow->addWidget(Canvas_, 1);
  ChartRow->addWidget(Legend_);
  // Under the legend, where it takes no room from the chart.
  auto* StatusRow = new QHBoxLayout;
  StatusRow->addWidget(Status_, 1);
  // Aligned to the top, so the check box stays level with the first line when the status text
  // wraps.
  StatusRow->addWidget(LighterEstimates_, 0, Qt::AlignTop);
  Layout->addLayout(ChartRow, 1);
  Layout->addLayout(StatusRow);

  // Both handlers set the canvas first and then copy its view's legend. The legend comes from the
  // canvas's rebuilt view, so the reverse order would show the previous scheme's legend.
  connect(Schemes_, &QComboBox::currentIndexChanged, this, [this](int Index) {
    const ChartScheme Scheme = ChartSchemes()[static_cast<std::size_t>(Index)];
    Canvas_->SetScheme(Scheme);
    Legend_->SetLegend(Canvas_->View().Legend);
    LighterEstimates_->setEnabled(EstimatesShown(Scheme));
  });
  connect(LighterEstimates_, &QCheckBox::toggled, this, [this](bool Lighter) {
    Canvas_->SetEstimatesLighter(Lighter);
    Legend_->SetLegend(Canvas_->View().Legend);
  });
  // The L command below toggles this same check box, so the key and the box stay in agreement.
  connect(ShowLegend_, &QCheckBox::toggled, Legend_, &QWidget::setVisible);
  connect(Fit, &QPushButton::clicked, this, [this] { Canvas_->Fit(); });
  connect(Reload_, &QPushButton::clicked, this, [this] { Reload(); });
  connect(Export, &QPushButton::clicked, this, [this] { ExportPicked(); });

  // Each command becomes an action of this window, so its shortcuts work while the window is
  // active, without a menu.
  const auto AddCommand = [this](const QString& Text, QList<QKeySequence> Keys, auto Handler) {
    auto* Command = new QAction(Text, this);
    Command->setShortcuts(Keys);
    connect(Command, &QAction::triggered, this, Handler);
    addAction(Command);
  };
  // Ctrl+= zooms in too, beside the platform's standard zoom-in keys.
  AddCommand(QStringLiteral("Zoom in"),
             {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
             [this] { Canvas_->ZoomBy(ZoomStep); });
  AddCommand(QStringLiteral("Zoom out"), {QKeySequence::ZoomOut},
             [this] { Canvas_->ZoomBy(1 / ZoomStep); });
  AddCommand(QStringLiteral("Fit"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
             [this] { Canvas_->Fit(); });
  AddCommand(QStringLiteral("Legend"), {QKeySequence(Qt::Key_L)},
             [this] { ShowLegend_->toggle(); });

  QSize Size = PreferredSize;
  // screen() may be null before the window is shown; the preferred size is then kept unbounded.
  if (const QScreen* Screen = screen()) Size = Size.boundedTo(Screen->availableSize());
  resize(Size);
  // The canvas starts with focus, so the arrow keys and Enter work on the selection straight away.
  Canvas_->setFocus(Qt::OtherFocusReason);
}

void QtChartWindow::PlaceBeside(const QWidget& Main) {
  const QScreen* Screen = Main.screen();
  // With no screen, the window keeps its current geometry.
  if (Screen == nullptr) return;
  // The main window first, then every other window of the program on show: the reaction box.
  std::vector<ScreenRect> Frames{ScreenRectOf(Main.frameGeometry())};
  // Only visible top-level windows and dialogs count; the main window, already first in the list,
  // and this window itself are skipped.
  for (const QWidget* Other : QApplication::topLevelWidgets())
    if (Other != &Main && Other != this && Other->isVisible() && Other->isWindow() &&
        (Other->windowType() == Qt::Window || Other->windowType() == Qt::Dialog))
      Frames.push_back(ScreenRectOf(Other->frameGeometry()));
  // Never narrower than its controls need, or Qt would widen it past the screen's edge.
  const QSize Least = MinimumSize.expandedTo(minimumSizeHint());
  const ScreenRect Placed =
      PlaceWindow(ScreenRectOf(Screen->availableGeometry()), Frames,
                  {PreferredSize.width(), PreferredSize.height()}, {Least.width(), Least.height()});
  setGeometry(Placed.Left, Placed.Top, Placed.Width, Placed.Height);
}

// A reading still going is waited for; what it posts to this window is dropped with it.
QtChartWindow::~QtChartWindow() = default;

void QtChartWindow::Reload() {
  // Ignored while a reading is running; the Reload button is also disabled then.
  if (!Reading_) ReadFrom(StartChartReading(TableDirectory_));
}

void QtChartWindow::ReadFrom(std::unique_ptr<ChartReading> Started) {
  Reading_ = std::move(Started);
  Reload_->setEnabled(false);
  // Resets to the window's palette, clearing any red left by an earlier error.
  Status_->setPalette(palette());
  Status_->setText(QStringLiteral("Reading the tables…"));
  // The callback posts TablesRead onto this window's event loop through a queued call, so the
  // widgets are touched only there.
  Reading_->WhenRead([this](std::shared_ptr<const ChartData> Data) {
    QMetaObject::invokeMethod(
        this, [this, Data = std::move(Data)] { TablesRead(Data); }, Qt::QueuedConnection);
  });
}

void QtChartWindow::TablesRead(std::shared_ptr<const ChartData> Data) {
  // Cleared first, so Reading() turns false and Reload can start another reading.
  Reading_.reset();
  Reload_->setEnabled(true);
  QPalette Palette = palette();
  if (AnyError(*Data)) Palette.setColor(QPalette::WindowText, ToQColor(Red));
  Status_->setPalette(Palette);
  Status_->setText(ToQString(ChartStatusText(*Data)));
  // The legend's preferred width is set before its content, measured with lighter estimates on, so
  // the column keeps one width across schemes.
  Legend_->SetPreferredWidth(WidestLegend(*Data, true, LegendFont(Legend_->font())));
  Canvas_->SetData(std::move(Data));
  // Must come after SetData, since the canvas's view is rebuilt from the new data.
  Legend_->SetLegend(Canvas_->View().Legend);
}

FileWritten QtChartWindow::ExportPng(const QString& Path, double Scale) const {
  return WriteChartPng(*Canvas_, Path, Scale);
}

FileWritten QtChartWindow::ExportSvg(const QString& Path) const {
  return WriteChartSvg(*Canvas_, Path, Schemes_->currentText());
}

std::optional<double> QtChartWindow::AskPngScale() {
  // The size at scale 1; each choice shows its own scale and pixel size.
  const QSize View = Canvas_->ExportSize();
  QStringList Choices;
  for (const int Scale : PngScales) {
    const QSize Size = ScaledSize(View, Scale);
    Choices << QStringLiteral("%1× the view, %2 × %3 pixels")
                   .arg(Scale)
                   .arg(Size.width())
                   .arg(Size.height());
  }
  Choices << QStringLiteral("A width of my choice…");
  bool Chosen = false;
  const QString Choice = QInputDialog::getItem(
      this, QStringLiteral("Export as PNG"), QStringLiteral("&Size:"), Choices, 0, false, &Chosen);
  if (!Chosen) return std::nullopt;
  // The index of the chosen text; the last entry's index equals PngScales.size(), which leads to
  // asking for a width.
  const auto Index = static_cast<std::size_t>(Choices.indexOf(Choice));
  if (Index < PngScales.size()) return PngScales[Index];
  // Offers twice the view's width by default, within 1 to LargestPngWidth.
  const int Width = QInputDialog::getInt(this, QStringLiteral("Export as PNG"),
                                         QStringLiteral("&Width in pixels:"), View.width() * 2, 1,
                                         LargestPngWidth, 1, &Chosen);
  if (!Chosen) return std::nullopt;
  // The scale is the ratio of the widths: 3000 pixels for a 1000-pixel view gives 3.0.
  return static_cast<double>(Width) / View.width();
}

void QtChartWindow::ExportPicked() {
  QString Filter = PngFilter;
  // Filter starts as PNG, and the dialog sets it to whichever filter the user leaves chosen.
  QString Path = QFileDialog::getSaveFileName(
      this, QStringLiteral("Export the chart"), QStringLiteral("chart.png"),
      PngFilter + QStringLiteral(";;") + SvgFilter, &Filter);
  if (Path.isEmpty()) return;
  const bool Named = Path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ||
                     Path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
  // Only a name without either extension takes the chosen filter's extension: "chart" under the
  // SVG filter becomes "chart.svg". A name already ending in .svg stays SVG whatever the filter.
  if (!Named) Path += Filter == SvgFilter ? QStringLiteral(".svg") : QStringLiteral(".png");
  const bool Svg = Path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
  // SVG needs no scale; 1.0 only fills the optional so the check below passes.
  const std::optional<double> Scale = Svg ? 1.0 : AskPngScale();
  if (!Scale) return;
  const FileWritten Written = Svg ? ExportSvg(Path) : ExportPng(Path, *Scale);
  // An unwritten file shows a warning with the path and the failure's text; a written one shows
  // nothing.
  if (!Written)
    QMessageBox::warning(this, QStringLiteral("Export"),
                         QStringLiteral("The chart could not be written to %1: %2.")
                             .arg(Path, ToQString(Written.Failure)));
}

}  // namespace velkora
