// SPDX-License-Identifier: MIT
// The whole window program on a table of one 4 GB line, run under a 1 GiB address-space limit
// (ctest starts it under `ulimit -v`): the Find reports the line, and the program goes on.
#include <sys/resource.h>
#include <unistd.h>

#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QtTest>
#include <fstream>

#include "masstable/TestDoubles.h"
#include "qtwindow/MessageAnswerer.h"
#include "qtwindow/QtProgram.h"

namespace velkora {

class QtMemoryLimitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

  void aLineOfGigabytesIsReportedUnderAMemoryLimit() {
    rlimit Limit{};
    QCOMPARE(::getrlimit(RLIMIT_AS, &Limit), 0);
    QVERIFY2(Limit.rlim_cur <= rlim_t{1} << 30, "no address-space limit of 1 GiB is in force");

    testing_support::TemporaryDirectory Directory;
    const std::string Table = Directory.Path() + "/MassTable.dat";
    { std::ofstream Create(Table); }
    QCOMPARE(::truncate(Table.c_str(), off_t{4} << 30), 0);  // sparse: no room on the disk

    MessageAnswerer Answerer;
    RecordingEnd End;
    QtProgram Program(Directory.Path(), &End);
    Program.Window().show();
    QVERIFY(QTest::qWaitForWindowActive(&Program.Window()));
    auto* Z = Program.Window().findChild<QLineEdit*>(QStringLiteral("txtZ"));
    auto* A = Program.Window().findChild<QLineEdit*>(QStringLiteral("txtA"));
    auto* Find = Program.Window().findChild<QPushButton*>(QStringLiteral("cmdFind"));
    QVERIFY(Z && A && Find);
    Z->setText(QStringLiteral("26"));
    A->setText(QStringLiteral("56"));
    // Twice: the program is still there, and answers the same, after the first report.
    for (int Round = 0; Round < 2; ++Round) {
      QTest::mouseClick(Find, Qt::LeftButton);
      QCOMPARE(Answerer.Shown.size(), std::size_t{1});
      QCOMPARE(Answerer.Shown[0].Text, QStringLiteral("Error No.=1001\nLine too long: line 1"));
      QCOMPARE(Answerer.Shown[0].Title, QStringLiteral("Error in ReadLine"));
      QCOMPARE(Answerer.Shown[0].Icon, QMessageBox::Warning);
      Answerer.Shown.clear();
    }
    QCOMPARE(End.Calls, 0);
    QVERIFY(Program.Window().isVisible());
  }
};

}  // namespace velkora

QTEST_MAIN(velkora::QtMemoryLimitTest)
#include "QtMemoryLimitTest.moc"
