// SPDX-License-Identifier: MIT
// The plot beside the real main window, under the offscreen platform: the Plot button opens it,
// once, and a click on a point finds the nuclide in the main window.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyleFactory>
#include <QtTest>
#include <memory>

#include "qtplot/QtPlotWindow.h"
#include "qtwindow/MessageAnswerer.h"
#include "qtwindow/QtProgram.h"

namespace velkora {

class PlotProgramTest : public QObject {
  Q_OBJECT

  std::unique_ptr<MessageAnswerer> Answerer;
  std::unique_ptr<QtProgram> Program;
  RecordingEnd End;

  // Looks up a line edit in the main window by its object name. It returns "(none)" when no such
  // child exists, so a missing field shows up as a failed QCOMPARE rather than a null dereference.
  QString Text(const char* Name) {
    auto* Box = Program->Window().findChild<QLineEdit*>(QString::fromLatin1(Name));
    return Box != nullptr ? Box->text() : QStringLiteral("(none)");
  }

 private slots:
  void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

  // End is a member that outlives each test function, so its count is zeroed before every test.
  // Answerer is made before Program so that its timer is already running once the window shows.
  void init() {
    End.Calls = 0;
    Answerer = std::make_unique<MessageAnswerer>();
    Program = std::make_unique<QtProgram>(VELKORA_PROGRAM_DIR, &End);
    Program->Window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Program->Window()));
  }

  // Every test must finish without any message box having shown and without the program having
  // been asked to end. Program is destroyed here so the next init builds a fresh one.
  void cleanup() {
    QVERIFY(Answerer->Shown.empty());
    QCOMPARE(End.Calls, 0);
    Program.reset();
  }

  // Plot() stays null until the first click. The second click must hand back the very same window
  // pointer rather than open another.
  void thePlotButtonOpensThePlotOnce() {
    QVERIFY(Program->Plot() == nullptr);
    QPushButton* Button = Program->Window().EnergyPanel().PlotButton();
    QCOMPARE(Button->text(), QStringLiteral("Plot"));
    QTest::mouseClick(Button, Qt::LeftButton);
    QtPlotWindow* Plot = Program->Plot();
    QVERIFY(Plot != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(Plot));
    QVERIFY(!Plot->windowIcon().isNull());
    QTest::mouseClick(Button, Qt::LeftButton);
    QCOMPARE(Program->Plot(), Plot);
  }

  void clickingAPointFindsItInTheMainWindow() {
    Program->OpenPlot();
    QtPlotWindow* Plot = Program->Plot();
    QVERIFY(QTest::qWaitForWindowExposed(Plot));
    // Setting both First and Last to 50 leaves only the Z = 50 chain, which is why exactly one
    // line is expected below.
    Plot->First().setValue(50);
    Plot->Last().setValue(50);
    const PlotData& Data = *Plot->Canvas().Data();
    QCOMPARE(Data.Lines.size(), std::size_t(1));
    const PlotPoint* Tin132 = nullptr;
    for (const PlotPoint& Point : Data.Lines.front().Points)
      if (Point.Key.A == 132) Tin132 = &Point;
    QVERIFY(Tin132 != nullptr);
    // The click lands at the drawn centre of the A = 132 point. The main window's Z and A fields
    // must then show that nuclide.
    QTest::mouseClick(&Plot->Canvas(), Qt::LeftButton, Qt::NoModifier,
                      Plot->Canvas().PointCentre(*Tin132).toPoint());
    QCOMPARE(Text("txtZ"), QStringLiteral("50"));
    QCOMPARE(Text("txtA"), QStringLiteral("132"));
  }
};

}  // namespace velkora

QTEST_MAIN(velkora::PlotProgramTest)
#include "PlotProgramTest.moc"
