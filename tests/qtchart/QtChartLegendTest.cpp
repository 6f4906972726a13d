// SPDX-License-Identifier: MIT
// The chart's legend under the offscreen platform: a column beside the canvas that the Legend
// box and the L key hide, tick labels that never meet at any window size, and the dot of a
// half-life that is only a limit.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QWheelEvent>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "chart/ChartScheme.h"
#include "qtchart/QtChartLegend.h"
#include "qtchart/QtChartWindow.h"

namespace velkora {
namespace {

const QString Fixtures = QStringLiteral(VELKORA_CHART_FIXTURES "/tables");
constexpr NuclideKey Nobelium248{102, 248};  // "<2 us" in the fixture
// The legend's tick mark and the gap before its label.
constexpr double TickRoom = 7;

QColor Colour(Rgb Value) {
  return QColor(Value.R, Value.G, Value.B);
}

}  // namespace

// A pixel of a mark drawn black, smoothed at its edges.
constexpr int DarkGrey = 80;

class QtChartLegendTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QtChartWindow> Chart;

  QtChartLegend& Legend() { return Chart->Legend(); }
  QCheckBox* LegendBox() { return Chart->findChild<QCheckBox*>(QStringLiteral("chkLegend")); }

  void ShowScheme(const QString& Name) {
    auto* Schemes = Chart->findChild<QComboBox*>(QStringLiteral("cboScheme"));
    QVERIFY(Schemes != nullptr);
    const int Index = Schemes->findText(Name);
    QVERIFY2(Index >= 0, qPrintable(Name));
    Schemes->setCurrentIndex(Index);
  }

 private slots:
  void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

  void init() {
    Chart = std::make_unique<QtChartWindow>(Fixtures.toStdString());
    Chart->resize(800, 600);
    Chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(Chart.get()));
    Chart->Reload();
    QVERIFY(QTest::qWaitFor([this] { return !Chart->Reading(); }, 5000));
  }
  void cleanup() { Chart.reset(); }

  void standsBesideTheCanvasNotOverIt() {
    QVERIFY(Legend().isVisible());
    const QRect Canvas = Chart->Canvas().geometry();
    const QRect Column = Legend().geometry();
    QVERIFY(!Canvas.intersects(Column));
    QVERIFY(Column.left() >= Canvas.right());
    QCOMPARE(QString::fromStdString(Legend().Legend().Title),
             QStringLiteral("Decay mode of the ground state"));
    ShowScheme(QStringLiteral("S(2n) (MeV)"));
    QCOMPARE(QString::fromStdString(Legend().Legend().Title), QStringLiteral("S(2n) (MeV)"));
    QVERIFY(Legend().Legend().Scale.has_value());
  }

  void theBoxAndTheKeyHideAndShowIt() {
    QCheckBox* Box = LegendBox();
    QVERIFY(Box != nullptr);
    QVERIFY(Box->isChecked());
    const int Wide = Chart->Canvas().width();
    Box->click();
    QVERIFY(!Legend().isVisible());
    QTRY_VERIFY(Chart->Canvas().width() > Wide);  // the canvas takes the column's room
    Chart->Canvas().setFocus();
    QTest::keyClick(&Chart->Canvas(), Qt::Key_L);
    QVERIFY(Legend().isVisible());
    QVERIFY(Box->isChecked());
    QTest::keyClick(&Chart->Canvas(), Qt::Key_L);
    QVERIFY(!Legend().isVisible());
    QVERIFY(!Box->isChecked());
  }

  // The choice is there for the schemes that have estimates, and changes the cells and the legend
  // together.
  void estimatesDrawnLighterOnRequest() {
    auto* Lighter = Chart->findChild<QCheckBox*>(QStringLiteral("chkLighterEstimates"));
    QVERIFY(Lighter != nullptr);
    QVERIFY(Lighter->isVisible());
    QVERIFY(!Lighter->isChecked());
    QVERIFY(!Lighter->isEnabled());  // decay modes have no estimates
    ShowScheme(QStringLiteral("Mass excess (MeV)"));
    QVERIFY(Lighter->isEnabled());
    const ChartView Plain = Chart->Canvas().View();
    Lighter->click();
    const ChartView& Drawn = Chart->Canvas().View();
    QVERIFY(Drawn.EstimatesLighter);
    const ChartCell* Estimate = Drawn.CellAt(Nobelium248.A - Nobelium248.Z, Nobelium248.Z);
    QVERIFY(Estimate != nullptr && Estimate->Fill.has_value());
    QCOMPARE(Colour(*Estimate->Fill), Colour(LighterColour(*Plain.CellAt(146, 102)->Fill)));
    QCOMPARE(Legend().Legend().Swatches.size(), Plain.Legend.Swatches.size() + 1);
    QCOMPARE(QString::fromStdString(Legend().Legend().Swatches.front().Text),
             QStringLiteral("estimated: lighter"));
    ShowScheme(QStringLiteral("Decay mode"));  // the choice stays, and does not apply
    QVERIFY(!Lighter->isEnabled());
    QVERIFY(Lighter->isChecked());
    QCOMPARE(Legend().Legend().Swatches.size(), static_cast<std::size_t>(DecayClassCount) + 1);
  }

  void tickLabelsNeverMeet_data() {
    QTest::addColumn<QString>("Scheme");
    QTest::addColumn<QSize>("Window");
    for (const QString& Scheme :
         {QStringLiteral("S(2n) (MeV)"), QStringLiteral("Mass excess (MeV)"),
          QStringLiteral("Binding energy (MeV)")})
      for (const QSize Window : {QSize(480, 360), QSize(800, 600), QSize(1400, 1000)})
        QTest::addRow("%s at %dx%d", qPrintable(Scheme), Window.width(), Window.height())
            << Scheme << Window;
  }

  void tickLabelsNeverMeet() {
    QFETCH(QString, Scheme);
    QFETCH(QSize, Window);
    ShowScheme(Scheme);
    Chart->resize(Window);
    QTRY_COMPARE(Chart->size(), Window.expandedTo(Chart->minimumSize()));
    QTRY_COMPARE(Legend().width(), Legend().sizeHint().width());
    const LegendLayout Layout = Legend().Layout();
    QVERIFY(!Layout.Ticks.empty());
    // Measured as the legend paints them: centred on their ticks, right of the bar.
    const QFontMetricsF Metrics(LegendFont(Legend().font()));
    QRectF Below;  // the label of the tick before, lower on the bar
    for (const ScaleTick& Tick : Layout.Ticks) {
      const QString Text = QString::fromStdString(Tick.Text);
      const double Y = Layout.Bar.bottom() - Tick.Fraction * Layout.Bar.height();
      // From the bar's edge on, the tick's mark and its gap included.
      const QRectF Box(Layout.Bar.right(), Y - Metrics.height() / 2,
                       TickRoom + Metrics.horizontalAdvance(Text), Metrics.height());
      QVERIFY2(QRectF(Legend().rect()).contains(Box), qPrintable(Text));
      if (!Below.isNull()) QVERIFY2(Box.bottom() <= Below.top(), qPrintable(Text));
      Below = Box;
    }
    // The tallest windows give room for more than one.
    if (Window.height() >= 600) QVERIFY(Layout.Ticks.size() >= 3);
  }

  void aLimitIsRingedOnTheChartAndExplained() {
    ShowScheme(QStringLiteral("Half-life"));
    const auto& Marks = Legend().Legend().Marks;
    QVERIFY(std::any_of(Marks.begin(), Marks.end(),
                        [](const auto& S) { return S.Mark == CellMark::Limit; }));
    QtChartCanvas& Canvas = Chart->Canvas();
    // Zoomed in about the cell until it is large enough for the dot, without text in it.
    while (Canvas.Viewport().Cell() < 20) {
      const QPoint At = Canvas.CellCentre(Nobelium248).value_or(QPointF()).toPoint();
      QWheelEvent Wheel(At, Canvas.mapToGlobal(At), QPoint(), QPoint(0, 120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(&Canvas, &Wheel);
    }
    const QPointF Centre = Canvas.CellCentre(Nobelium248).value_or(QPointF());
    const QImage Image = Canvas.grab().toImage();
    const int Half = static_cast<int>(Canvas.Viewport().Cell() / 2) - 1;
    const QRect Cell(Centre.toPoint() - QPoint(Half, Half), QSize(2 * Half, 2 * Half));
    QVERIFY(QRect(QPoint(0, 0), Image.size()).contains(Cell));
    QCOMPARE(Image.pixelColor(Cell.bottomLeft()), Colour(HalfLifeBandColour(1)));
    // The ring, drawn smooth, in the upper left quarter, black on the band's light fill.
    int Ring = 0, Elsewhere = 0;
    for (int Y = Cell.top(); Y <= Cell.bottom(); ++Y)
      for (int X = Cell.left(); X <= Cell.right(); ++X)
        if (qGray(Image.pixel(X, Y)) < DarkGrey)
          ++(X < Cell.center().x() && Y < Cell.center().y() ? Ring : Elsewhere);
    QVERIFY2(Ring >= 4, qPrintable(QString::number(Ring)));
    QCOMPARE(Elsewhere, 0);
  }
};

}  // namespace velkora

QTEST_MAIN(velkora::QtChartLegendTest)
#include "QtChartLegendTest.moc"
