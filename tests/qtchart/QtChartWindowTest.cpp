// SPDX-License-Identifier: MIT
// The chart window on the fixture's tables under the offscreen platform: reading, colours as
// drawn, picking by click and by keys, zoom and pan, tooltips, and export to PNG and SVG.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QXmlStreamReader>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <vector>

#include "chart/ChartScheme.h"
#include "qtchart/QtChartWindow.h"

namespace velkora {
namespace {

namespace fs = std::filesystem;
// The fixture tables' directory, made by joining the build's VELKORA_CHART_FIXTURES literal with
// "/tables" at compile time.
const QString Fixtures = QStringLiteral(VELKORA_CHART_FIXTURES "/tables");

// Keys are written {Z, A}, as the picks below read them back: Helium4 is Z 2, A 4.
constexpr NuclideKey Iron56{26, 56}, Nickel56{28, 56}, Tritium{1, 3}, Helium4{2, 4};

// Makes an opaque QColor from the core's Rgb, so it compares equal to a pixel read back from an
// RGB32 image.
QColor Colour(Rgb Value) {
  return QColor(Value.R, Value.G, Value.B);
}

// The root element's name of a well-formed XML file; empty if it is not well-formed.
QString XmlRoot(const QString& Path) {
  QFile File(Path);
  if (!File.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader Xml(&File);
  QString Root;
  // The reader runs to the end rather than stopping at the root, so a fault anywhere in the file
  // sets hasError and the result is empty.
  while (!Xml.atEnd()) {
    Xml.readNext();
    // Only the first start element is kept; nested elements leave Root as it is.
    if (Xml.isStartElement() && Root.isEmpty()) Root = Xml.name().toString();
  }
  return Xml.hasError() ? QString() : Root;
}

}  // namespace

// Each test slot gets its own window from init, and cleanup destroys it; Picked collects every key
// the window reports through SetPicked during one test.
class QtChartWindowTest : public QObject {
  Q_OBJECT

 private:
  // Owned here; resetting or replacing it destroys the window along with its canvas.
  std::unique_ptr<QtChartWindow> Chart;
  std::vector<NuclideKey> Picked;

  QtChartCanvas& Canvas() { return Chart->Canvas(); }
  QLabel* Status() { return Chart->findChild<QLabel*>(QStringLiteral("lblChartStatus")); }

  // Opens the chart on the tables of Directory and waits until they are read.
  [[nodiscard]] bool OpenOn(const QString& Directory) {
    // OpenOn can run twice in one test, so picks from the earlier window are dropped.
    Picked.clear();
    Chart = std::make_unique<QtChartWindow>(Directory.toStdString());
    Chart->SetPicked([this](NuclideKey Key) { Picked.push_back(Key); });
    Chart->resize(800, 600);
    Chart->show();
    // Reload runs only once the window is exposed, so the status and the canvas are measured at
    // the real 800 by 600 size.
    if (!QTest::qWaitForWindowExposed(Chart.get())) return false;
    Chart->Reload();
    // Right after Reload the status must already say it is reading, so the tables are not read
    // before Reload returns; the read must then end within 5000 ms.
    const bool SaysSo = Status()->text() == QStringLiteral("Reading the tables…");
    return SaysSo && QTest::qWaitFor([this] { return !Chart->Reading(); }, 5000);
  }

  // Draws through the canvas's own Render into an offscreen image of the canvas's size, so pixels
  // are read without grabbing the screen.
  QImage Drawn() {
    QImage Image(Canvas().size(), QImage::Format_RGB32);
    QPainter Painter(&Image);
    Canvas().Render(Painter, Image.size());
    return Image;
  }
  // Reads the pixel under the cell's centre; a key with no cell gives an invalid QColor, which
  // equals no colour drawn.
  QColor DrawnAt(const QImage& Image, NuclideKey Key) {
    const auto Centre = Canvas().CellCentre(Key);
    if (!Centre) return {};
    return Image.pixelColor(Centre->toPoint());
  }
  // A key with no cell falls back to the point (0, 0).
  QPoint CentreOf(NuclideKey Key) { return Canvas().CellCentre(Key).value_or(QPointF()).toPoint(); }

 private slots:
  // Fusion is set once for the whole run, before any window is made.
  void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

  // A failed or slow read fails the test before its body runs.
  void init() { QVERIFY(OpenOn(Fixtures)); }
  void cleanup() { Chart.reset(); }

  void readsTheTablesThenDrawsDecayModesFirst() {
    QCOMPARE(Status()->text(), QStringLiteral("20 nuclides"));
    auto* Schemes = Chart->findChild<QComboBox*>(QStringLiteral("cboScheme"));
    QVERIFY(Schemes != nullptr);
    QCOMPARE(Schemes->count(), static_cast<int>(ChartSchemes().size()));
    QCOMPARE(Schemes->currentText(), QStringLiteral("Decay mode"));
    // Fe-56 draws black, H-3 in the β⁻ colour, and Ni-56 white, because it has no decay mode.
    const QImage Image = Drawn();
    QCOMPARE(DrawnAt(Image, Iron56), QColor(0, 0, 0));
    QCOMPARE(DrawnAt(Image, Tritium), Colour(DecayColour(DecayClass::BetaMinus)));
    QCOMPARE(DrawnAt(Image, Nickel56), QColor(255, 255, 255));  // not in NUBASE: outlined

    // Changing the combo's index alone switches the scheme; Drawn is called again to see the new
    // colours.
    Schemes->setCurrentIndex(Schemes->findText(QStringLiteral("Measured or estimated mass")));
    QCOMPARE(DrawnAt(Drawn(), Nickel56), Colour(MeasuredColour));
  }

  void clickingACellPicksItsNuclide() {
    QTest::mouseClick(&Canvas(), Qt::LeftButton, Qt::NoModifier, CentreOf(Helium4));
    QCOMPARE(Picked.size(), std::size_t{1});
    QCOMPARE(Picked[0].Z, 2);
    QCOMPARE(Picked[0].A, 4);
    // The click selects the cell as well as reporting it through the pick callback.
    QCOMPARE(Canvas().Selected()->A, 4);
    // Beside the chart's cells nothing is picked.
    QTest::mouseClick(&Canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(Canvas().width() - 3, 3));
    QCOMPARE(Picked.size(), std::size_t{1});
  }

  void arrowKeysMoveTheSelectionAndEnterPicksIt() {
    Canvas().setFocus();
    QTest::keyClick(&Canvas(), Qt::Key_Up);  // the first key selects the table's first nuclide
    // The first nuclide of the fixture's table is the neutron, Z 0, A 1.
    QCOMPARE(Canvas().Selected()->A, 1);
    QCOMPARE(Canvas().Selected()->Z, 0);
    // Up raises Z and keeps N, so n (Z 0, N 1) goes to H-2 (Z 1, N 1); Right raises N and keeps Z,
    // so H-2 goes to H-3 (N 2).
    QTest::keyClick(&Canvas(), Qt::Key_Up);     // n to H-2
    QTest::keyClick(&Canvas(), Qt::Key_Right);  // to H-3
    QTest::keyClick(&Canvas(), Qt::Key_Return);
    // Arrow keys only move the selection; Return alone reports a pick, so three moves and one
    // Return give exactly one key.
    QCOMPARE(Picked.size(), std::size_t{1});
    QCOMPARE(Picked[0].A, 3);
    QCOMPARE(Picked[0].Z, 1);
    QTest::keyClick(&Canvas(), Qt::Key_Down);  // no nuclide below H-3: the selection stays
    QCOMPARE(Canvas().Selected()->A, 3);
  }

  void theFirstKeySelectsTheNuclideTheMainWindowShows() {
    // With nothing selected yet, the first arrow key takes the found nuclide as the selection
    // instead of moving away from it: after Left, Fe-56 is still selected.
    Chart->ShowFound(Iron56);
    QCOMPARE(Canvas().Found()->A, 56);
    QTest::keyClick(&Canvas(), Qt::Key_Left);
    QCOMPARE(Canvas().Selected()->Z, 26);
    QCOMPARE(Canvas().Selected()->A, 56);
  }

  void theFoundNuclideIsOutlined() {
    const QPoint Corner = Canvas().CellCentre(Iron56)->toPoint();
    // Clearing the found nuclide first gives a drawing with no outline to compare against.
    Chart->ShowFound(std::nullopt);
    const QImage Before = Drawn();
    Chart->ShowFound(Iron56);
    const QImage After = Drawn();
    // Around the cell, not inside it: the cell's own black stays.
    QCOMPARE(DrawnAt(After, Iron56), QColor(0, 0, 0));
    // The square reaches one cell plus two pixels out from the centre on every side; at a 10-pixel
    // cell, Reach is 12 and 625 pixels are compared.
    const int Reach = static_cast<int>(Canvas().Viewport().Cell()) + 2;
    int Changed = 0;
    for (int Dy = -Reach; Dy <= Reach; ++Dy)
      for (int Dx = -Reach; Dx <= Reach; ++Dx)
        if (Before.pixelColor(Corner + QPoint(Dx, Dy)) != After.pixelColor(Corner + QPoint(Dx, Dy)))
          ++Changed;
    // The failure message gives the count of changed pixels.
    QVERIFY2(Changed >= 8, qPrintable(QString::number(Changed)));
  }

  // Fitted or zoomed, the chart stays where it is through every scheme: the legend beside it
  // keeps its width.
  void theViewStaysPutWhenTheSchemeChanges_data() {
    // Zoom 1 keeps the fitted view; 3 zooms in before the schemes are tried.
    QTest::addColumn<double>("Zoom");
    QTest::newRow("fitted") << 1.0;
    QTest::newRow("zoomed") << 3.0;
  }

  void theViewStaysPutWhenTheSchemeChanges() {
    QFETCH(double, Zoom);
    // The legend's width must first settle at its size hint, or a relayout during the loop would
    // look like a change of scheme.
    QTRY_COMPARE(Chart->Legend().width(), Chart->Legend().sizeHint().width());
    if (Zoom != 1) Canvas().ZoomBy(Zoom);
    auto* Schemes = Chart->findChild<QComboBox*>(QStringLiteral("cboScheme"));
    const int LegendWidth = Chart->Legend().width();
    const double Cell = Canvas().Viewport().Cell();
    const double Left = Canvas().Viewport().CellLeft(0), Top = Canvas().Viewport().CellTop(0);
    for (int Index = 0; Index < Schemes->count(); ++Index) {
      Schemes->setCurrentIndex(Index);
      // Lets the relayout that the scheme change posts happen before anything is measured.
      QCoreApplication::processEvents();
      QCOMPARE(Chart->Legend().width(), LegendWidth);
      QCOMPARE(Canvas().Viewport().Cell(), Cell);
      QCOMPARE(Canvas().Viewport().CellLeft(0), Left);
      QCOMPARE(Canvas().Viewport().CellTop(0), Top);
    }
    // Back to the first scheme and the fitted view.
    Schemes->setCurrentIndex(0);
    Canvas().Fit();
  }

  void zoomKeysWheelAndFit() {
    const double Fitted = Canvas().Viewport().Cell();
    // Ctrl+= multiplies the cell size by 1.25 and Ctrl+- divides it by the same factor, so the
    // pair returns exactly to the fitted size.
    QTest::keyClick(Chart.get(), Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(Canvas().Viewport().Cell(), Fitted * 1.25);
    QTest::keyClick(Chart.get(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(Canvas().Viewport().Cell(), Fitted);

    const QPoint At = CentreOf(Iron56);
    const QPointF Before = *Canvas().CellCentre(Iron56);
    // An angle delta of 240 is two wheel steps of 120, each zooming by 1.25, so the cell grows by
    // 1.5625 about the pointer; a centre 4 pixels right of the pointer ends 6.25 pixels right of
    // it.
    QWheelEvent Wheel(At, Canvas().mapToGlobal(At), QPoint(), QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Canvas(), &Wheel);
    QCOMPARE(Canvas().Viewport().Cell(), Fitted * 1.25 * 1.25);
    // The point under the pointer stays under it: the cell's centre moves away from it by the
    // zoom, wherever within its pixel the centre fell.
    const QPointF After = *Canvas().CellCentre(Iron56);
    QVERIFY(std::abs((After - At).x() - (Before - At).x() * 1.25 * 1.25) < 1e-9);
    QVERIFY(std::abs((After - At).y() - (Before - At).y() * 1.25 * 1.25) < 1e-9);
    // So the cell under the pointer stays under it.
    const double Half = Canvas().Viewport().Cell() / 2;
    // The pointer sits within half a pixel of the old centre, so the grown offset stays under half
    // a cell of the new size.
    QVERIFY(std::abs(After.x() - At.x()) < Half && std::abs(After.y() - At.y()) < Half);

    // Fit restores the cell size measured before any zoom.
    QTest::mouseClick(Chart->findChild<QPushButton*>(QStringLiteral("cmdFit")), Qt::LeftButton);
    QCOMPARE(Canvas().Viewport().Cell(), Fitted);
  }

  void draggingPansAndPicksNothing() {
    const QPoint From = CentreOf(Helium4);
    const QPointF Before = *Canvas().CellCentre(Iron56);
    // Pressing on He-4, moving 40 right and 25 up, and releasing there shifts every cell by
    // exactly that offset; a press that moved is a pan and reports no pick.
    QTest::mousePress(&Canvas(), Qt::LeftButton, Qt::NoModifier, From);
    QMouseEvent Move(QEvent::MouseMove, From + QPoint(40, -25), Canvas().mapToGlobal(From),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Canvas(), &Move);
    QTest::mouseRelease(&Canvas(), Qt::LeftButton, Qt::NoModifier, From + QPoint(40, -25));
    QCOMPARE(*Canvas().CellCentre(Iron56), Before + QPointF(40, -25));
    QVERIFY(Picked.empty());
  }

  void tooltipNamesTheNuclideItsHalfLifeAndValue() {
    const QPoint At = CentreOf(Tritium);
    // The tooltip is asked for at tritium's cell, as the platform does when the pointer rests
    // there.
    QHelpEvent Help(QEvent::ToolTip, At, Canvas().mapToGlobal(At));
    QApplication::sendEvent(&Canvas(), &Help);
    // QTRY polls until the tip shows; its HTML is compared as plain text.
    QTRY_COMPARE(QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText(),
                 QStringLiteral("3H   Z = 1, N = 2\nHalf-life: 12.32 ± 0.02 y\nDecay: β⁻ (B-)"));
    QVERIFY(QToolTip::text().contains(QStringLiteral("<sup>3</sup>H")));  // drawn raised
    QVERIFY(!QToolTip::text().contains(QStringLiteral("color:")));        // nothing estimated
  }

  void exportsTheViewAsPngAndSvg() {
    QTemporaryDir Folder;
    QVERIFY(Folder.isValid());
    const QString Png = Folder.filePath(QStringLiteral("chart.png"));
    QVERIFY(Chart->ExportPng(Png));
    const QImage Image(Png);
    QVERIFY(!Image.isNull());
    // The view, with the legend's column beside it.
    QCOMPARE(Image.size(), Canvas().ExportSize());
    QCOMPARE(Image.size(), Canvas().size() + QSize(Canvas().LegendColumnWidth(), 0));
    // The canvas keeps its own coordinates in the PNG: the iron cell's centre is read at the same
    // point.
    QCOMPARE(Image.pixelColor(CentreOf(Iron56)), QColor(0, 0, 0));

    const QString Svg = Folder.filePath(QStringLiteral("chart.svg"));
    QVERIFY(Chart->ExportSvg(Svg));
    // XmlRoot returns "svg" only for a well-formed file whose root is svg.
    QCOMPARE(XmlRoot(Svg), QStringLiteral("svg"));
    QSvgRenderer Renderer(Svg);
    QVERIFY(Renderer.isValid());
    // The SVG's view box matches the PNG's size.
    QCOMPARE(Renderer.viewBox().size(), Canvas().ExportSize());
    QFile Text(Svg);
    QVERIFY(Text.open(QIODevice::ReadOnly));
    // The legend, its title wrapped or not: the drawing's texts read as one.
    const QString Drawn =
        QString::fromUtf8(Text.readAll())
            .replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral(" "))
            .simplified();
    QVERIFY(Drawn.contains(QStringLiteral("Decay mode of the ground state")));
    // Every export names its source and explains the long-lived state's mark.
    QVERIFY(Drawn.contains(QStringLiteral("AME2020 · NUBASE2020")));
    QVERIFY(Drawn.contains(QStringLiteral("isomer living ≥ 1 s")));
  }

  void anExportThatCannotBeWrittenFails() {
    QTemporaryDir Folder;
    // The folder is never created, so neither export can open its file and both return false.
    const QString Missing = Folder.filePath(QStringLiteral("no-such-folder/chart"));
    QVERIFY(!Chart->ExportPng(Missing + QStringLiteral(".png")));
    QVERIFY(!Chart->ExportSvg(Missing + QStringLiteral(".svg")));
    // A device that takes nothing: the failure says why.
    for (const FileWritten& Written : {Chart->ExportPng(QStringLiteral("/dev/full")),
                                       Chart->ExportSvg(QStringLiteral("/dev/full"))})
      QCOMPARE(Written.Failure, std::string("No space left on device"));
  }

  void missingTablesAreNamedOnTheStatusLine() {
    QTemporaryDir Folder;
    // Only the mass table is copied, so the decay data is missing.
    QVERIFY(QFile::copy(Fixtures + QStringLiteral("/MassTable.dat"),
                        Folder.filePath(QStringLiteral("MassTable.dat"))));
    QVERIFY(OpenOn(Folder.path()));
    const QStringList Lines = Status()->text().split(QLatin1Char('\n'));
    // Four lines: the nuclide count, then the notes on what could not be read.
    QCOMPARE(Lines.size(), 4);
    QCOMPARE(Lines[0], QStringLiteral("20 nuclides"));
    QVERIFY(Lines[1].startsWith(QStringLiteral("NubaseTable.dat is not beside the program")));
    // Missing decay data alone leaves the status in the window's usual text colour.
    QCOMPARE(Status()->palette().color(QPalette::WindowText),
             Chart->palette().color(QPalette::WindowText));
    // Iron has no decay mode without NUBASE, so its cell draws white.
    QCOMPARE(DrawnAt(Drawn(), Iron56), QColor(255, 255, 255));  // no decay mode: outlined

    QVERIFY(QFile::remove(Folder.filePath(QStringLiteral("MassTable.dat"))));
    QTest::mouseClick(Chart->findChild<QPushButton*>(QStringLiteral("cmdReload")), Qt::LeftButton);
    // The Reload button starts a new read and the status says so at once.
    QCOMPARE(Status()->text(), QStringLiteral("Reading the tables…"));
    QTRY_VERIFY(!Chart->Reading());
    QVERIFY(Status()->text().contains(QStringLiteral("MassTable.dat is not beside the program")));
    // With the mass table gone as well, the status turns red and no cell is drawn.
    QCOMPARE(Status()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QVERIFY(!Canvas().CellCentre(Iron56));
  }

  // Each row gives the screen's available area, the main window's frame and the chart's expected
  // frame, for a preferred size of 1000 by 700 and a minimum of 480 by 360.
  void opensBesideTheMainWindowWithinTheScreen_data() {
    QTest::addColumn<QRect>("Available");
    QTest::addColumn<QRect>("MainFrame");
    QTest::addColumn<QRect>("Expected");
    QTest::newRow("wide screen: preferred size, right of the window")
        << QRect(0, 0, 1920, 1040) << QRect(10, 20, 740, 620) << QRect(750, 20, 1000, 700);
    // Beside a frame ending at x 740 the screen leaves 626 pixels, less than 1000 but above 480,
    // so the width is 626; the height 700 fits within 728.
    QTest::newRow("1366x768: the width left beside the window")
        << QRect(0, 0, 1366, 728) << QRect(0, 0, 740, 620) << QRect(740, 0, 626, 700);
    QTest::newRow("short screen: as high as the area, moved up into it")
        << QRect(0, 30, 1366, 600) << QRect(0, 100, 700, 560) << QRect(700, 30, 666, 600);
    // A full-width main window leaves no room, so the minimum 480 stands against the right edge at
    // x 960 - 480 = 480, as high as the area.
    QTest::newRow("no room beside: the minimum width against the right edge")
        << QRect(0, 0, 960, 540) << QRect(0, 0, 960, 540) << QRect(480, 0, 480, 540);
    QTest::newRow("screen narrower than the minimum: the whole width")
        << QRect(0, 0, 400, 300) << QRect(0, 0, 400, 300) << QRect(0, 0, 400, 300);
    // The screen starts at x 1920, so the room is 1920 + 1366 - 2660 = 626, as on the single 1366
    // screen.
    QTest::newRow("second screen to the right: its own coordinates")
        << QRect(1920, 0, 1366, 728) << QRect(1920, 0, 740, 620) << QRect(2660, 0, 626, 700);
  }

  void opensBesideTheMainWindowWithinTheScreen() {
    QFETCH(QRect, Available);
    QFETCH(QRect, MainFrame);
    QFETCH(QRect, Expected);
    // The last two sizes are the preferred size and the minimum size.
    QCOMPARE(ChartGeometry(Available, MainFrame, QSize(1000, 700), QSize(480, 360)), Expected);
  }

  void placedBesideAWindowItFitsTheScreenAndCanBeResized() {
    QWidget Main;
    Main.setGeometry(0, 0, 200, 150);
    // Main is never shown; PlaceBeside is given its geometry.
    Chart->PlaceBeside(Main);
    const QRect Available = Main.screen()->availableGeometry();
    QVERIFY(Available.contains(Chart->geometry()));
    // Clear of the main window, in the largest part of the screen it leaves (here below it).
    QVERIFY(!Chart->geometry().intersects(Main.frameGeometry()));
    // The placed window can still be resized: a size 20 pixels narrower and 100 lower is taken,
    // once the window system has applied it.
    const QSize Smaller = Chart->size() - QSize(20, 100);
    Chart->resize(Smaller);
    QTRY_COMPARE(Chart->size(), Smaller);
  }

  // Another window of the program on show, as the reaction box beside the main window: the chart
  // opens clear of both.
  void placedClearOfTheOtherWindowsOnShow() {
    // Main is not shown and only its geometry is used; Box is shown and exposed, so it counts as a
    // window on show.
    QWidget Main;
    Main.setGeometry(0, 0, 200, 150);
    QWidget Box;
    Box.setGeometry(200, 0, 300, 200);
    Box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Box));
    Chart->PlaceBeside(Main);
    QVERIFY(Main.screen()->availableGeometry().contains(Chart->geometry()));
    QVERIFY(!Chart->geometry().intersects(Main.frameGeometry()));
    QVERIFY(!Chart->geometry().intersects(Box.frameGeometry()));
  }
};

}  // namespace velkora

// QTEST_MAIN makes the QApplication and runs every private slot as a test, with init before and
// cleanup after each.
QTEST_MAIN(velkora::QtChartWindowTest)
#include "QtChartWindowTest.moc"
