// SPDX-License-Identifier: MIT
// A panel's row of caption, value and copy button: what it shows, and rows of different captions
// lined up as the cells of a grid.
#include <QApplication>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>
#include <array>

#include "qtwindow/QtValueRow.h"

namespace velkora {
namespace {

QtValueRow::Names NamesOf(int Row) {
  return {QStringLiteral("lblRow(%1)").arg(Row), QStringLiteral("txtRow(%1)").arg(Row),
          QStringLiteral("cmdCopyRow(%1)").arg(Row)};
}

}  // namespace

class QtValueRowTest : public QObject {
  Q_OBJECT

 private slots:
  void ShowsCaptionValueColourAndToolTip() {
    QWidget Panel;
    QtValueRow Row(NamesOf(0), QtValueRow::BoxWidth::Designed, &Panel);
    Row.Show("Q(4\u03B2\u207B)", {"-10.6153864", Red, "estimated\r\nfrom systematics"});
    QCOMPARE(Row.Caption()->text(), QString::fromUtf8("Q(4\u03B2\u207B)"));
    QCOMPARE(Row.Value()->text(), QStringLiteral("-10.6153864"));
    QCOMPARE(Row.Value()->palette().color(QPalette::Text), QColor(Qt::red));
    QCOMPARE(Row.Value()->toolTip(), QStringLiteral("estimated\nfrom systematics"));
    // A later value in black takes the red away and leaves no tooltip behind.
    Row.Show("S(n)", {"8.9669734", Black});
    QCOMPARE(Row.Value()->palette().color(QPalette::Text), QColor(Qt::black));
    QVERIFY(Row.Value()->toolTip().isEmpty());
    QCOMPARE(Row.Caption()->objectName(), QStringLiteral("lblRow(0)"));
    QCOMPARE(Row.Value()->objectName(), QStringLiteral("txtRow(0)"));
    QCOMPARE(Row.CopyButton()->objectName(), QStringLiteral("cmdCopyRow(0)"));
  }

  void CopyButtonIsPressedOnce() {
    QWidget Panel;
    QtValueRow Row(NamesOf(0), QtValueRow::BoxWidth::Spare, &Panel);
    Panel.show();
    QSignalSpy Pressed(Row.CopyButton(), &QPushButton::clicked);
    QTest::mouseClick(Row.CopyButton(), Qt::LeftButton);
    QCOMPARE(Pressed.count(), 1);
  }

  void RowsLineUp_data() {
    QTest::addColumn<QtValueRow::BoxWidth>("Width");
    QTest::newRow("form's width") << QtValueRow::BoxWidth::Designed;
    QTest::newRow("spare width") << QtValueRow::BoxWidth::Spare;
  }

  // Whatever their captions, the boxes and the buttons of the rows start at one place; the row's
  // spare width goes to the caption beside a box of the form's width, else to the box.
  void RowsLineUp() {
    QFETCH(QtValueRow::BoxWidth, Width);
    QWidget Panel;
    auto* Column = new QVBoxLayout(&Panel);
    std::array<QtValueRow*, 3> Rows{};
    const std::array<const char*, 3> Captions{"S(n)", "Decay modes", "Q(\u03B5p)"};
    for (int Row = 0; Row < 3; ++Row) {
      Rows[Row] = new QtValueRow(NamesOf(Row), Width, &Panel);
      Column->addWidget(Rows[Row]);
      Rows[Row]->Show(Captions[Row], {"1.5"});
    }
    AlignCaptions(Rows);
    Panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Panel));
    const int Widest = Rows[1]->Caption()->sizeHint().width();
    QVERIFY(Rows[0]->Caption()->sizeHint().width() < Widest);
    for (const QtValueRow* Row : Rows) {
      QCOMPARE(Row->Value()->x(), Rows[1]->Value()->x());
      QCOMPARE(Row->CopyButton()->x(), Rows[1]->CopyButton()->x());
      QVERIFY(Row->Caption()->width() >= Widest);
    }

    const int BoxBefore = Rows[0]->Value()->width();
    const int CaptionBefore = Rows[0]->Caption()->width();
    constexpr int Wider = 200;
    Panel.resize(Panel.width() + Wider, Panel.height());
    QTRY_COMPARE(Rows[0]->Caption()->width() + Rows[0]->Value()->width(),
                 CaptionBefore + BoxBefore + Wider);
    if (Width == QtValueRow::BoxWidth::Designed)
      QCOMPARE(Rows[0]->Value()->width(), BoxBefore);
    else
      QCOMPARE(Rows[0]->Caption()->width(), CaptionBefore);
    QCOMPARE(Rows[0]->Value()->x(), Rows[1]->Value()->x());
  }
};

}  // namespace velkora

QTEST_MAIN(velkora::QtValueRowTest)
#include "QtValueRowTest.moc"
