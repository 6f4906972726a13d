// SPDX-License-Identifier: MIT
// The chart's canvas on the fixture's tables under the offscreen platform: axis captions clear
// of the labels at every zoom, names in cells large enough to read, the long-lived state's mark,
// the found nuclide brought into view, and PNGs exported larger than the view.
#include <QApplication>
#include <QMenu>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTextItem>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <memory>
#include <vector>

#include "chart/ChartData.h"
#include "chart/ChartScheme.h"
#include "platform/SystemFileInput.h"
#include "qtchart/ChartExport.h"
#include "qtchart/QtChartLegend.h"
#include "qtchart/QtChartWindow.h"

namespace velkora {
namespace {

const QString Fixtures = QStringLiteral(VELKORA_CHART_FIXTURES "/tables");
// None of these is on a magic number's line, which would cross their cells' corners.
constexpr NuclideKey Iron56{26, 56}, Potassium40{19, 40}, Carbon11{6, 11}, Tritium{1, 3},
    Helium4{2, 4}, Gold177{79, 177};
constexpr double WheelNotch = 120, ZoomStep = 1.25;
const QColor FoundMark(230, 0, 230);

std::shared_ptr<ChartData> FixtureData() {
  SystemFileInput Files(Fixtures.toStdString());
  return std::make_shared<ChartData>(ReadChartData(Files));
}

ChartNuclide* NuclideOf(ChartData& Data, NuclideKey Key) {
  for (ChartNuclide& Nuclide : Data.Nuclides)
    if (Nuclide.Key.Z == Key.Z && Nuclide.Key.A == Key.A) return &Nuclide;
  return nullptr;
}

QImage Drawn(const QtChartCanvas& Canvas) {
  QImage Image(Canvas.size(), QImage::Format_RGB32);
  QPainter Painter(&Image);
  Canvas.Render(Painter, Image.size());
  return Image;
}

// Zooms by Factor with the wheel at the point, which stays where it is.
void WheelAt(QtChartCanvas& Canvas, QPointF At, double Factor) {
  const int Delta =
      static_cast<int>(std::lround(WheelNotch * std::log(Factor) / std::log(ZoomStep)));
  QWheelEvent Wheel(At, Canvas.mapToGlobal(At), QPoint(), QPoint(0, Delta), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&Canvas, &Wheel);
}

// The cell's rectangle as drawn, from its middle and the cell size.
QRectF CellBox(const QtChartCanvas& Canvas, NuclideKey Key) {
  const double Cell = Canvas.Viewport().Cell();
  const QPointF Centre = Canvas.CellCentre(Key).value_or(QPointF());
  return QRectF(Centre - QPointF(Cell / 2, Cell / 2), QSizeF(Cell, Cell));
}

bool DarkFill(const QColor& Fill) {
  return 299 * Fill.red() + 587 * Fill.green() + 114 * Fill.blue() < 128 * 1000;
}

// A device that paints nothing and keeps every text drawn on it with the text's pixel size.
struct DrawnText {
  QPointF At;
  QString Text;
  double Pixels = 0;
};

class TextEngine final : public QPaintEngine {
 public:
  TextEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  Type type() const override { return QPaintEngine::User; }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
  void drawRects(const QRect*, int) override {}
  void drawRects(const QRectF*, int) override {}
  void drawLines(const QLine*, int) override {}
  void drawLines(const QLineF*, int) override {}
  void drawEllipse(const QRectF&) override {}
  void drawPoints(const QPointF*, int) override {}
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
  void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
  void drawTextItem(const QPointF& At, const QTextItem& Item) override {
    const QFont Font = Item.font();
    const double Pixels =
        Font.pixelSize() > 0 ? Font.pixelSize() : Font.pointSizeF() * Dpi / PointsPerInch;
    Texts.push_back({At, Item.text(), Pixels});
  }

  static constexpr int Dpi = 96;
  static constexpr double PointsPerInch = 72;
  std::vector<DrawnText> Texts;
};

class TextDevice final : public QPaintDevice {
 public:
  explicit TextDevice(QSize Size) : Size_(Size) {}
  QPaintEngine* paintEngine() const override { return &Engine; }
  mutable TextEngine Engine;

 protected:
  int metric(PaintDeviceMetric Metric) const override {
    switch (Metric) {
      case PdmWidth:
        return Size_.width();
      case PdmHeight:
        return Size_.height();
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return TextEngine::Dpi;
      case PdmDepth:
        return 32;
      case PdmNumColors:
        return 0;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return QPaintDevice::metric(Metric);
    }
  }

 private:
  QSize Size_;
};

// The colour a cell is filled with, white for an outlined one.
QColor FillOf(const QtChartCanvas& Canvas, NuclideKey Key) {
  const ChartCell* Cell = Canvas.View().CellAt(Key.A - Key.Z, Key.Z);
  const Rgb Fill = Cell != nullptr && Cell->Fill ? *Cell->Fill : Rgb{255, 255, 255};
  return QColor(Fill.R, Fill.G, Fill.B);
}

}  // namespace
}  // namespace velkora

Q_DECLARE_METATYPE(velkora::NuclideKey)

namespace velkora {

class QtChartCanvasTest : public QObject {
  Q_OBJECT

 private:
  std::shared_ptr<ChartData> Data;
  std::unique_ptr<QtChartCanvas> Canvas;

  // A canvas of the given size on the fixture's tables (with Data's marks), fitted.
  void MakeCanvas(QSize Size) {
    Canvas = std::make_unique<QtChartCanvas>();
    Canvas->resize(Size);
    Canvas->SetData(Data);
    Canvas->Fit();
  }
  // Zooms until cells are at least Pixels wide, about the nuclide's cell.
  void ZoomOnto(NuclideKey Key, double Pixels) {
    Canvas->SetFound(Key);
    WheelAt(*Canvas, *Canvas->CellCentre(Key), Pixels / Canvas->Viewport().Cell() * 1.01);
    Canvas->SetFound(Key);  // back into view if the zoom took it out
    Canvas->SetFound(std::nullopt);
  }

 private slots:
  void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }
  void init() {
    Data = FixtureData();
    QCOMPARE(Data->Nuclides.size(), std::size_t{20});
    // Outlined: as if NUBASE had no entry of it.
    NuclideOf(*Data, Potassium40)->Nubase = nullptr;
  }

  void captionsStayClearOfTheLabels_data() {
    QTest::addColumn<double>("Factor");
    QTest::newRow("fitted") << 1.0;
    QTest::newRow("zoomed in a little") << 1.25;
    QTest::newRow("twice") << 2.0;
    QTest::newRow("four times") << 4.0;
    QTest::newRow("cells with names") << 10.0;
    QTest::newRow("as far as it goes") << 100.0;
  }

  // About the lower left corner, where the first labels meet the captions.
  void captionsStayClearOfTheLabels() {
    QFETCH(double, Factor);
    MakeCanvas(QSize(800, 600));
    const QRectF Plot = Canvas->PlotRect(Canvas->size());
    const ChartViewport& Viewport = Canvas->Viewport();
    WheelAt(*Canvas, QPointF(Viewport.CellLeft(0) + 1, Viewport.CellTop(-1) - 1), Factor);
    const AxisTexts Texts = Canvas->LayOutAxes(Canvas->size());
    QVERIFY(!Texts.ZLabels.empty());
    QVERIFY(!Texts.NLabels.empty());
    QVERIFY2(!Texts.NCaption.Box.intersects(Texts.NLabels.front().Box),
             qPrintable(Texts.NLabels.front().Text));
    QVERIFY2(!Texts.ZCaption.Box.intersects(Texts.ZLabels.back().Box),
             qPrintable(Texts.ZLabels.back().Text));
    const AxisText* Before = nullptr;
    for (const AxisText& Label : Texts.NLabels) {
      QVERIFY(!Label.Box.intersects(Texts.NCaption.Box));
      QVERIFY(!Label.Box.intersects(Texts.ZCaption.Box));
      if (Before != nullptr) QVERIFY2(!Label.Box.intersects(Before->Box), qPrintable(Label.Text));
      Before = &Label;
    }
    Before = nullptr;
    for (const AxisText& Label : Texts.ZLabels) {
      QVERIFY(!Label.Box.intersects(Texts.ZCaption.Box));
      QVERIFY(!Label.Box.intersects(Texts.NCaption.Box));
      QVERIFY2(Label.Box.left() >= 0, qPrintable(Label.Text));  // the margin holds it
      QVERIFY(Label.Box.right() < Plot.left());
      if (Before != nullptr) QVERIFY2(!Label.Box.intersects(Before->Box), qPrintable(Label.Text));
      Before = &Label;
    }
  }

  void theZAxisNamesNumberAndSymbol() {
    MakeCanvas(QSize(800, 600));
    WheelAt(*Canvas, *Canvas->CellCentre(Iron56), 10);
    QStringList Texts;
    for (const AxisText& Label : Canvas->LayOutAxes(Canvas->size()).ZLabels) Texts << Label.Text;
    QVERIFY2(Texts.contains(QStringLiteral("26 Fe")), qPrintable(Texts.join(QLatin1Char('|'))));
  }

  void cellTextIsNeverSmallerThanNinePixels_data() {
    QTest::addColumn<double>("Cell");
    QTest::addColumn<bool>("Named");
    QTest::newRow("fitted") << 5.0 << false;
    QTest::newRow("too small for 9 px") << 29.0 << false;
    QTest::newRow("just large enough") << 30.0 << true;
    QTest::newRow("large") << 45.0 << true;
    QTest::newRow("largest") << ChartViewport::LargestCell << true;
  }

  void cellTextIsNeverSmallerThanNinePixels() {
    QFETCH(double, Cell);
    QFETCH(bool, Named);
    const int Pixels = CellTextPixels(Cell);
    QCOMPARE(Pixels > 0, Named);
    if (Named) QVERIFY2(Pixels >= 9, qPrintable(QString::number(Pixels)));

    // Every text the canvas draws among the cells, as drawn.
    MakeCanvas(QSize(800, 600));
    ZoomOnto(Iron56, Cell);
    TextDevice Device(Canvas->size());
    {
      QPainter Painter(&Device);
      Canvas->Render(Painter, Canvas->size());
    }
    const QRectF Iron = CellBox(*Canvas, Iron56);
    bool Mass = false, Symbol = false;
    for (const DrawnText& Text : Device.Engine.Texts) {
      if (!Canvas->PlotRect(Canvas->size()).contains(Text.At)) continue;
      QVERIFY2(Text.Pixels >= 9, qPrintable(Text.Text + QStringLiteral(" %1").arg(Text.Pixels)));
      if (!Iron.contains(Text.At)) continue;
      Mass = Mass || Text.Text == QStringLiteral("56");
      Symbol = Symbol || Text.Text == QStringLiteral("Fe");
    }
    QCOMPARE(Mass, Named);
    QCOMPARE(Symbol, Named);
  }

  // Black on light fills, white on dark ones.
  void cellTextReadsOnItsFill_data() {
    QTest::addColumn<NuclideKey>("Key");
    QTest::newRow("stable, black") << Iron56;
    QTest::newRow("outlined") << Potassium40;
    QTest::newRow("beta-plus") << Carbon11;
  }

  void cellTextReadsOnItsFill() {
    QFETCH(NuclideKey, Key);
    MakeCanvas(QSize(800, 600));
    ZoomOnto(Key, 40);
    const QImage Image = Drawn(*Canvas);
    const QRect Box = CellBox(*Canvas, Key).toRect().adjusted(3, 3, -3, -3);
    const QColor Fill = FillOf(*Canvas, Key);
    QCOMPARE(Image.pixelColor(Box.topLeft()), Fill);
    const QColor Ink = DarkFill(Fill) ? QColor(Qt::white) : QColor(Qt::black);
    int Top = Box.bottom(), Bottom = Box.top();
    for (int Y = Box.top(); Y <= Box.bottom(); ++Y)
      for (int X = Box.left(); X <= Box.right(); ++X)
        if (Image.pixelColor(X, Y) == Ink) {
          Top = std::min(Top, Y);
          Bottom = std::max(Bottom, Y);
        }
    // Two lines of text in the ink: the mass number over the symbol.
    QVERIFY2(Bottom - Top >= 9, qPrintable(QStringLiteral("%1 to %2").arg(Top).arg(Bottom)));
  }

  void longLivedStatesAreMarkedInTheCorner_data() {
    QTest::addColumn<NuclideKey>("Key");
    QTest::addColumn<bool>("LongLived");
    QTest::addColumn<QSize>("Size");
    QTest::addColumn<double>("Cell");
    QTest::addColumn<bool>("Marked");
    QTest::newRow("dark cell") << Iron56 << true << QSize(800, 600) << 20.0 << true;
    QTest::newRow("outlined cell") << Potassium40 << true << QSize(800, 600) << 20.0 << true;
    QTest::newRow("coloured cell, just large enough")
        << Carbon11 << true << QSize(800, 600) << 5.5 << true;
    QTest::newRow("no long-lived state") << Iron56 << false << QSize(800, 600) << 20.0 << false;
    QTest::newRow("cells too small") << Iron56 << true << QSize(400, 300) << 0.0 << false;
  }

  void longLivedStatesAreMarkedInTheCorner() {
    QFETCH(NuclideKey, Key);
    QFETCH(bool, LongLived);
    QFETCH(QSize, Size);
    QFETCH(double, Cell);
    QFETCH(bool, Marked);
    for (ChartNuclide& Nuclide : Data->Nuclides) Nuclide.LongLivedState = false;
    NuclideOf(*Data, Key)->LongLivedState = LongLived;
    MakeCanvas(Size);
    if (Cell > 0) ZoomOnto(Key, Cell);
    QCOMPARE(Canvas->Viewport().Cell() >= 5, Cell > 0);
    const QImage Image = Drawn(*Canvas);
    // Just inside the upper right corner, less the line of background that parts large cells.
    const ChartViewport& Viewport = Canvas->Viewport();
    const int Parting = Viewport.Cell() >= 5 ? 1 : 0;
    const QPoint Corner(
        static_cast<int>(std::lround(Viewport.CellLeft(Key.A - Key.Z + 1))) - Parting - 1,
        static_cast<int>(std::lround(Viewport.CellTop(Key.Z))) + 1);
    const QColor Fill = FillOf(*Canvas, Key);
    const QColor Ink = DarkFill(Fill) ? QColor(Qt::white) : QColor(Qt::black);
    QCOMPARE(Image.pixelColor(Corner), Marked ? Ink : Fill);
    // The rest of the cell keeps its fill.
    QCOMPARE(Image.pixelColor(CellBox(*Canvas, Key).center().toPoint()), Fill);
  }

  void aFoundNuclideOffScreenIsCentredAtTheSameZoom() {
    MakeCanvas(QSize(800, 600));
    Canvas->ZoomBy(6);
    const double Cell = Canvas->Viewport().Cell();
    const QRectF Plot = Canvas->PlotRect(Canvas->size());
    QVERIFY(!Plot.contains(CellBox(*Canvas, Tritium)));
    Canvas->SetFound(Tritium);
    QCOMPARE(Canvas->Viewport().Cell(), Cell);
    const QPointF Moved = *Canvas->CellCentre(Tritium) - Plot.center();
    QVERIFY2(std::abs(Moved.x()) <= 1 && std::abs(Moved.y()) <= 1,
             qPrintable(QStringLiteral("%1, %2").arg(Moved.x()).arg(Moved.y())));
    // Its outline is drawn where it now is.
    const QImage Image = Drawn(*Canvas);
    const QRect Box = CellBox(*Canvas, Tritium).toRect();
    QCOMPARE(Image.pixelColor(Box.left(), Box.center().y()), FoundMark);
    QCOMPARE(Image.pixelColor(Box.center().x(), Box.top()), FoundMark);
  }

  void aFoundNuclideOnScreenLeavesTheViewAlone_data() {
    QTest::addColumn<double>("Factor");
    QTest::newRow("fitted") << 1.0;
    QTest::newRow("zoomed in") << 6.0;
  }

  void aFoundNuclideOnScreenLeavesTheViewAlone() {
    QFETCH(double, Factor);
    MakeCanvas(QSize(800, 600));
    if (Factor != 1) ZoomOnto(Iron56, Canvas->Viewport().Cell() * Factor);
    // Away from the middle, still wholly shown.
    WheelAt(*Canvas, *Canvas->CellCentre(Iron56) + QPointF(40, 30), 1);
    const QPointF Before = *Canvas->CellCentre(Iron56);
    const double Cell = Canvas->Viewport().Cell();
    QVERIFY(Canvas->PlotRect(Canvas->size()).contains(CellBox(*Canvas, Iron56)));
    Canvas->SetFound(Iron56);
    QCOMPARE(*Canvas->CellCentre(Iron56), Before);
    QCOMPARE(Canvas->Viewport().Cell(), Cell);
  }

  void theWindowFollowsTheMainWindowsFind() {
    QtChartWindow Chart(Fixtures.toStdString());
    Chart.resize(800, 600);
    Chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Chart));
    Chart.Reload();
    QTRY_VERIFY(!Chart.Reading());
    Chart.Canvas().ZoomBy(6);
    const QRectF Plot = Chart.Canvas().PlotRect(Chart.Canvas().size());
    QVERIFY(!Plot.contains(CellBox(Chart.Canvas(), Helium4)));
    Chart.ShowFound(Helium4);
    const QPointF Moved = *Chart.Canvas().CellCentre(Helium4) - Plot.center();
    QVERIFY(std::abs(Moved.x()) <= 1 && std::abs(Moved.y()) <= 1);
  }

  // The figure is the view with the legend's column beside it, Column pixels wide at the view's
  // scale.
  void pngsAreExportedAtTheSizeAsked_data() {
    QTest::addColumn<double>("Scale");
    QTest::addColumn<int>("Width");  // 0: the figure's width at the scale
    QTest::newRow("the view") << 1.0 << 0;
    QTest::newRow("twice") << 2.0 << 0;
    QTest::newRow("four times") << 4.0 << 0;
    QTest::newRow("a width of 1234") << 0.0 << 1234;
    QTest::newRow("a width below the view's") << 0.0 << 300;
  }

  void pngsAreExportedAtTheSizeAsked() {
    QFETCH(double, Scale);
    QFETCH(int, Width);
    MakeCanvas(QSize(800, 600));
    const QSize Figure = Canvas->ExportSize();
    QCOMPARE(Figure, QSize(800 + Canvas->LegendColumnWidth(), 600));
    if (Width > 0) Scale = static_cast<double>(Width) / Figure.width();
    const QSize Expected(Width > 0 ? Width : static_cast<int>(std::lround(Figure.width() * Scale)),
                         static_cast<int>(std::lround(600 * Scale)));
    QCOMPARE(ScaledSize(Figure, Scale), Expected);
    QTemporaryDir Folder;
    const QString Path = Folder.filePath(QStringLiteral("chart.png"));
    QVERIFY(WriteChartPng(*Canvas, Path, Scale));
    const QImage Image(Path);
    QCOMPARE(Image.size(), Expected);
    // The same view, finer: Fe-56's black where its cell is, scaled. (Smaller, its cell is
    // too small to hit.)
    if (Scale < 1) return;
    const QPointF Iron = *Canvas->CellCentre(Iron56) * Scale;
    QCOMPARE(Image.pixelColor(Iron.toPoint()), QColor(0, 0, 0));
  }

  // An export of any view: the legend's column meets no cell. Every cell's rectangle, from the
  // viewport, within the plot, is clear of the column, and each cell shown keeps its fill where
  // the export is drawn.
  void noLegendPixelOverACell_data() {
    QTest::addColumn<NuclideKey>("Key");
    QTest::addColumn<double>("Cell");
    QTest::addColumn<QString>("Scheme");
    const QString Decay = QStringLiteral("decay"), HalfLife = QStringLiteral("half-life");
    QTest::newRow("fitted") << Iron56 << 0.0 << Decay;
    QTest::newRow("zoomed on the heaviest, decay") << NuclideKey{106, 271} << 12.0 << Decay;
    QTest::newRow("zoomed on No-248, half-life") << NuclideKey{102, 248} << 20.0 << HalfLife;
    QTest::newRow("zoomed on Au-177, S(2n)")
        << Gold177 << 8.0 << QStringLiteral("two_neutron_separation_energy");
    QTest::newRow("zoomed far, names and half-lives") << NuclideKey{106, 271} << 60.0 << HalfLife;
  }

  void noLegendPixelOverACell() {
    QFETCH(NuclideKey, Key);
    QFETCH(double, Cell);
    QFETCH(QString, Scheme);
    MakeCanvas(QSize(1000, 700));
    Canvas->SetScheme(*SchemeOfKey(Scheme.toStdString()));
    if (Cell > 0) ZoomOnto(Key, Cell);
    const QSize Figure = Canvas->ExportSize();
    QImage Image(Figure, QImage::Format_RGB32);
    {
      QPainter Painter(&Image);
      Canvas->Render(Painter, Figure);
    }
    const QRectF Legend = Canvas->LegendRect(Figure);
    QVERIFY(Legend.width() > 0);
    const QRectF Plot = Canvas->PlotRect(Canvas->size());
    QVERIFY(Plot.right() <= Legend.left());
    const ChartViewport& Viewport = Canvas->Viewport();
    int Shown = 0;
    for (const ChartCell& Each : Canvas->View().Cells) {
      const QRectF Box(Viewport.CellLeft(Each.N), Viewport.CellTop(Each.Z), Viewport.Cell(),
                       Viewport.Cell());
      const QRectF Visible = Box.intersected(Plot);
      if (Visible.isEmpty()) continue;
      ++Shown;
      QVERIFY2(!Visible.intersects(Legend), qPrintable(QString::number(Each.N)));
      // The middle of a cell without text keeps its fill: no legend drawn over it.
      if (!Each.Fill || Viewport.Cell() < 8 || CellTextPixels(Viewport.Cell()) > 0 ||
          Visible != Box)
        continue;
      QCOMPARE(Image.pixelColor(Box.center().toPoint()),
               QColor(Each.Fill->R, Each.Fill->G, Each.Fill->B));
    }
    QVERIFY(Shown > 0);
    // The column holds the legend: its title in it, and its bar or swatches beside no cell.
    const LegendLayout Layout =
        LayOutLegend(Canvas->View().Legend, Legend, Canvas->ExportLegendFont());
    QVERIFY(Legend.contains(Layout.Title));
    for (const QRectF& Row : Layout.Swatches) QVERIFY(Legend.contains(Row));
  }

  // The colour bar is as tall as the figure lets it be: larger figures, longer bars.
  void theColourBarScalesWithTheFigure_data() {
    QTest::addColumn<QSize>("Size");
    QTest::newRow("1280x800") << QSize(1280, 800);
    QTest::newRow("800x600") << QSize(800, 600);
    QTest::newRow("2560x1600") << QSize(2560, 1600);
  }

  void theColourBarScalesWithTheFigure() {
    QFETCH(QSize, Size);
    MakeCanvas(Size);
    Canvas->SetScheme(*SchemeOfKey("two_neutron_separation_energy"));
    QVERIFY(Canvas->View().Legend.Scale);
    const QRectF Legend = Canvas->LegendRect(Canvas->ExportSize());
    const LegendLayout Layout =
        LayOutLegend(Canvas->View().Legend, Legend, Canvas->ExportLegendFont());
    // Half the figure's height at least: not a fixed few dozen pixels.
    QVERIFY2(Layout.Bar.height() >= 0.5 * Size.height(),
             qPrintable(QString::number(Layout.Bar.height())));
    QVERIFY(Legend.contains(Layout.Bar));
  }

  // ¹⁷⁷Au's other state lives 1.193 s: a click on its mark picks the state, a click elsewhere
  // in the cell the nuclide; the menu of the cell's states offers both.
  void anIsomersMarkPicksTheState() {
    MakeCanvas(QSize(800, 600));
    ZoomOnto(Gold177, 40);
    std::vector<StatePick> States;
    std::vector<NuclideKey> Nuclides;
    Canvas->SetStatePicked([&States](const StatePick& Pick) { States.push_back(Pick); });
    Canvas->SetPicked([&Nuclides](NuclideKey Key) { Nuclides.push_back(Key); });
    const QRectF Box = CellBox(*Canvas, Gold177);
    const QPoint Mark = (Box.topRight() + QPointF(-3, 3)).toPoint();
    QCOMPARE(Canvas->StateAt(Mark), (std::optional<StatePick>(StatePick{Gold177, 1, "m"})));
    QTest::mouseClick(Canvas.get(), Qt::LeftButton, {}, Mark);
    QCOMPARE(States.size(), std::size_t{1});
    QCOMPARE(States.front(), (StatePick{Gold177, 1, "m"}));
    QVERIFY(Nuclides.empty());
    QVERIFY(Canvas->Selected());
    QCOMPARE(Canvas->Selected()->A, Gold177.A);

    QTest::mouseClick(Canvas.get(), Qt::LeftButton, {}, Box.center().toPoint());
    QCOMPARE(States.size(), std::size_t{1});
    QCOMPARE(Nuclides.size(), std::size_t{1});
    QVERIFY(!Canvas->StateAt(Box.center()));
    // Fe-56 has no long-lived state: its corner picks the nuclide.
    QVERIFY(!Canvas->StateAt(CellBox(*Canvas, Iron56).topRight() + QPointF(-2, 2)));

    const std::vector<StatePick> Menu = Canvas->MenuStates(Gold177);
    QCOMPARE(Menu.size(), std::size_t{2});
    QCOMPARE(Menu[0], (StatePick{Gold177, 0, ""}));
    QCOMPARE(Menu[1], (StatePick{Gold177, 1, "m"}));
    // Chosen from the cell's menu: the state.
    QTimer::singleShot(0, [] {
      if (auto* Popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        Popup->actions().at(1)->trigger();
        Popup->close();
      }
    });
    QContextMenuEvent Menued(QContextMenuEvent::Mouse, Box.center().toPoint(),
                             Canvas->mapToGlobal(Box.center().toPoint()));
    QApplication::sendEvent(Canvas.get(), &Menued);
    QCOMPARE(States.size(), std::size_t{2});
    QCOMPARE(States.back(), (StatePick{Gold177, 1, "m"}));
  }

  // At a zoom with room for three lines, a cell writes its half-life under its name.
  void halfLivesUnderTheNamesWhereThereIsRoom_data() {
    QTest::addColumn<NuclideKey>("Key");
    QTest::addColumn<double>("Cell");
    QTest::addColumn<QString>("HalfLife");  // empty: none drawn
    QTest::newRow("C-11 at 60 px") << Carbon11 << 60.0 << QStringLiteral("20.3 min");
    QTest::newRow("H-3 at 60 px") << Tritium << 60.0 << QStringLiteral("12.3 y");
    QTest::newRow("Fe-56 at 80 px") << Iron56 << 80.0 << QStringLiteral("stable");
    QTest::newRow("C-11 at 32 px: names alone") << Carbon11 << 32.0 << QString();
  }

  void halfLivesUnderTheNamesWhereThereIsRoom() {
    QFETCH(NuclideKey, Key);
    QFETCH(double, Cell);
    QFETCH(QString, HalfLife);
    MakeCanvas(QSize(800, 600));
    ZoomOnto(Key, Cell);
    QCOMPARE(Canvas->HalfLivesShown(), !HalfLife.isEmpty());
    TextDevice Device(Canvas->size());
    {
      QPainter Painter(&Device);
      Canvas->Render(Painter, Canvas->ExportSize());
    }
    const QRectF Box = CellBox(*Canvas, Key);
    QStringList InCell;
    double Lowest = 0;
    for (const DrawnText& Text : Device.Engine.Texts)
      if (Box.contains(Text.At)) {
        InCell << Text.Text;
        QVERIFY2(Text.Pixels >= 9, qPrintable(Text.Text));
        Lowest = std::max(Lowest, Text.At.y());
      }
    QVERIFY2(InCell.size() >= 2, qPrintable(InCell.join(QLatin1Char('|'))));
    if (HalfLife.isEmpty()) {
      QCOMPARE(InCell.size(), 2);
      return;
    }
    QCOMPARE(InCell.size(), 3);
    QCOMPARE(InCell.back(), HalfLife);
  }
};

}  // namespace velkora

QTEST_MAIN(velkora::QtChartCanvasTest)
#include "QtChartCanvasTest.moc"
