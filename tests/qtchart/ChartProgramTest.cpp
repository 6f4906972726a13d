// SPDX-License-Identifier: MIT
// The chart beside the real main window, under the offscreen platform: made only when opened,
// a click on a cell finds the nuclide in the main window, and the main window's nuclide is
// outlined on the chart.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "qtchart/QtChartWindow.h"
#include "qtwindow/MessageAnswerer.h"
#include "qtwindow/QtProgram.h"

namespace velkora {
namespace {

const QString Fixtures = QStringLiteral(VELKORA_CHART_FIXTURES "/tables");

bool AnyChartWindow() {
  for (QWidget* Window : QApplication::topLevelWidgets())
    if (Window->findChild<QWidget*>(QStringLiteral("ChartCanvas")) != nullptr) return true;
  return false;
}

}  // namespace

// init gives each test a fresh QtProgram on the fixture tables; cleanup then requires that no
// message was shown, End was never called, and destroying the program left no chart window.
class ChartProgramTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MessageAnswerer> Answerer;
  std::unique_ptr<QtProgram> Program;
  RecordingEnd End;

  // Looks up the main window's child of type T by object name; null when there is none.
  template <typename T>
  T* Find(const char* Name) {
    return Program->Window().findChild<T*>(QString::fromLatin1(Name));
  }
  // Returns a "(no Name)" text instead of null, so a missing widget fails QCOMPARE with a readable
  // value rather than crashing.
  QString Text(const char* Name) {
    if (auto* Box = Find<QLineEdit>(Name)) return Box->text();
    if (auto* Label = Find<QLabel>(Name)) return Label->text();
    return QStringLiteral("(no %1)").arg(QString::fromLatin1(Name));
  }
  // Opens the chart with the main window's button and waits until it has read the tables.
  [[nodiscard]] QtChartWindow* OpenChart() {
    QTest::mouseClick(Program->Window().EnergyPanel().ChartButton(), Qt::LeftButton);
    QtChartWindow* Chart = Program->Chart();
    // Null when the button made no chart or its window was never exposed.
    if (Chart == nullptr || !QTest::qWaitForWindowExposed(Chart)) return nullptr;
    // Waits up to 5000 ms for the reading to finish; on timeout returns null, so the caller's
    // QVERIFY fails.
    return QTest::qWaitFor([Chart] { return !Chart->Reading(); }, 5000) ? Chart : nullptr;
  }
  void ClickCell(QtChartWindow& Chart, NuclideKey Key) {
    const auto Centre = Chart.Canvas().CellCentre(Key);
    // A failing QVERIFY returns from this helper only, so the calling test goes on after it.
    QVERIFY(Centre.has_value());
    QTest::mouseClick(&Chart.Canvas(), Qt::LeftButton, Qt::NoModifier, Centre->toPoint());
  }

 private slots:
  // The same Fusion style on every platform, so the layout does not depend on the system's style.
  void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

  void init() {
    // Reset so each test counts only its own calls.
    End.Calls = 0;
    Answerer = std::make_unique<MessageAnswerer>();
    Program = std::make_unique<QtProgram>(Fixtures.toStdString(), &End);
    Program->Window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Program->Window()));
  }

  void cleanup() {
    QVERIFY(Answerer->Shown.empty());
    QCOMPARE(End.Calls, 0);
    Program.reset();
    // The chart window must go with the program that owns it.
    QVERIFY(!AnyChartWindow());
  }

  void nothingOfTheChartIsMadeUntilItIsOpened() {
    QVERIFY(Program->Chart() == nullptr);
    QVERIFY(!AnyChartWindow());
    QtChartWindow* Chart = OpenChart();
    QVERIFY(Chart != nullptr);
    QVERIFY(AnyChartWindow());
    QVERIFY(Chart->isVisible());
    QCOMPARE(Chart->windowTitle(), QStringLiteral("Chart of nuclides — Velkora"));
    // The program's icon, as the main window has it.
    QVERIFY(!Chart->windowIcon().isNull());
    QCOMPARE(Chart->windowIcon().availableSizes(), Program->Window().windowIcon().availableSizes());
    QCOMPARE(Chart->findChild<QLabel*>(QStringLiteral("lblChartStatus"))->text(),
             QStringLiteral("20 nuclides"));
    QCOMPARE(OpenChart(), Chart);  // the button again shows the same chart
  }

  void clickingACellFindsItInTheMainWindow() {
    QtChartWindow* Chart = OpenChart();
    QVERIFY(Chart != nullptr);
    // A click on a cell fills txtZ and txtA as typing would and runs the find, so the values and
    // the neutron separation energy show in the main window.
    ClickCell(*Chart, {26, 56});
    QCOMPARE(Text("txtZ"), QStringLiteral("26"));
    QCOMPARE(Text("txtA"), QStringLiteral("56"));
    QCOMPARE(Text("Label8"), QStringLiteral("Fe"));
    QCOMPARE(Text("txtValue(1)"), QStringLiteral("8.7903563"));
    QCOMPARE(Program->Window().EnergyPanel().Energy(NeutronSeparation)->text(),
             QStringLiteral("11.1970596"));
    QCOMPARE(Chart->Canvas().Found()->A, 56);

    ClickCell(*Chart, {3, 3});  // an estimate: the note shows, as after typing Li-3
    QCOMPARE(Text("txtZ"), QStringLiteral("3"));
    QCOMPARE(Text("txtA"), QStringLiteral("3"));
    QCOMPARE(Text("txtValue(0)"), QStringLiteral("28.667"));
    QVERIFY(Find<QLabel>("Label7")->isVisible());
    QCOMPARE(Chart->Canvas().Found()->Z, 3);
  }

  void aReadingStartedBeforeIsWhatTheChartShows() {
    QTemporaryDir Folder;
    QVERIFY(QFile::copy(Fixtures + QStringLiteral("/MassTable.dat"),
                        Folder.filePath(QStringLiteral("MassTable.dat"))));
    // The reading here comes from a folder holding only MassTable.dat, and the chart shows its
    // result, not a reading of its own.
    Program->OpenChart(StartChartReading(Folder.path().toStdString()));
    QtChartWindow* Chart = Program->Chart();
    QVERIFY(Chart != nullptr);
    QTRY_VERIFY(!Chart->Reading());
    const QString Status = Chart->findChild<QLabel*>(QStringLiteral("lblChartStatus"))->text();
    QVERIFY2(Status.contains(QStringLiteral("NubaseTable.dat is not beside the program")),
             qPrintable(Status));
    // Reload reads the program's own tables.
    QTest::mouseClick(Chart->findChild<QPushButton*>(QStringLiteral("cmdReload")), Qt::LeftButton);
    QTRY_VERIFY(!Chart->Reading());
    // After Reload the fixture folder's full tables give the 20 nuclides again.
    QCOMPARE(Chart->findChild<QLabel*>(QStringLiteral("lblChartStatus"))->text(),
             QStringLiteral("20 nuclides"));
  }

  void theMainWindowsNuclideIsOutlinedOnTheChart() {
    Find<QLineEdit>("txtZ")->setText(QStringLiteral("2"));
    Find<QLineEdit>("txtA")->setText(QStringLiteral("4"));
    QTest::mouseClick(Find<QPushButton>("cmdFind"), Qt::LeftButton);
    QtChartWindow* Chart = OpenChart();  // opened after the Find, it knows of it
    QVERIFY(Chart != nullptr);
    QCOMPARE(Chart->Canvas().Found()->Z, 2);
    QCOMPARE(Chart->Canvas().Found()->A, 4);

    Find<QLineEdit>("txtZ")->setText(QStringLiteral("79"));
    Find<QLineEdit>("txtA")->setText(QStringLiteral("177"));
    // Return in txtA finds as cmdFind does, and the chart already open follows without being
    // reopened.
    QTest::keyClick(Find<QLineEdit>("txtA"), Qt::Key_Return);
    QCOMPARE(Chart->Canvas().Found()->Z, 79);
    QCOMPARE(Chart->Canvas().Found()->A, 177);
  }
};

}  // namespace velkora

QTEST_MAIN(velkora::ChartProgramTest)
#include "ChartProgramTest.moc"
