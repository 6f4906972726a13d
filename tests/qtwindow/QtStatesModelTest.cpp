// SPDX-License-Identifier: MIT
// The model behind the list of a nuclide's other states: its cells, colours, tooltips and
// captions, and a fresh start for each nuclide.
#include <QAbstractItemModelTester>
#include <QBrush>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

#include "qtwindow/QtStatesModel.h"

namespace velkora {
namespace {

// Compared against the colour of each cell's foreground brush.
const QColor RedText(255, 0, 0);
const QColor BlackText(0, 0, 0);

// Two states as a find of a nuclide lists them: the first with order marks that its name's
// tooltip explains and an excitation energy from systematics, the second plain.
std::vector<StateRow> TwoStates() {
  // A StateRow is filled by column; cells not set keep their default and show as an empty cell
  // with black text.
  StateRow Marked{};
  // The tooltip is written with \r\n, and the data rows expect it with \n alone.
  Marked[StateNameColumn] = {"⁷⁰ᵐCo *&", Black, "* uncertain\r\n& reversed"};
  // Red marks the value as an estimate; with no tooltip given, the cell's tooltip is expected to
  // be its text.
  Marked[ExcitationColumn] = {"0 ± 100 keV", Red};
  Marked[HalfLifeColumn] = {"112 ± 7 ms", Black, "112 ± 7 ms = 0.112 s ± 7 × 10⁻³ s"};
  Marked[DecayColumn] = {"β⁻ 100 %; IT ?; β⁻n ?; β⁻2n ?"};
  StateRow Plain{};
  Plain[StateNameColumn] = {"⁷⁰ⁿCo"};
  Plain[ExcitationColumn] = {"775.0 ± 0.1 keV"};
  Plain[AbundanceColumn] = {"0.01201(32) %"};
  return {Marked, Plain};
}

}  // namespace

class QtStatesModelTest : public QObject {
  Q_OBJECT

 private slots:
  // Where a cell has no tooltip of its own its text is expected instead, and every colour but the
  // estimate's is black.
  void eachCellGivesItsTextColourAndTooltip_data() {
    QTest::addColumn<int>("Row");
    QTest::addColumn<int>("Column");
    QTest::addColumn<QString>("Text");
    QTest::addColumn<QColor>("Colour");
    QTest::addColumn<QString>("ToolTip");
    QTest::newRow("marks explained")
        << 0 << int{StateNameColumn} << "⁷⁰ᵐCo *&" << BlackText << "* uncertain\n& reversed";
    QTest::newRow("estimate red") << 0 << int{ExcitationColumn} << "0 ± 100 keV" << RedText
                                  << "0 ± 100 keV";
    QTest::newRow("own tooltip") << 0 << int{HalfLifeColumn} << "112 ± 7 ms" << BlackText
                                 << "112 ± 7 ms = 0.112 s ± 7 × 10⁻³ s";
    QTest::newRow("whole text") << 0 << int{DecayColumn} << "β⁻ 100 %; IT ?; β⁻n ?; β⁻2n ?"
                                << BlackText << "β⁻ 100 %; IT ?; β⁻n ?; β⁻2n ?";
    QTest::newRow("empty cell") << 0 << int{AbundanceColumn} << "" << BlackText << "";
    QTest::newRow("plain name") << 1 << int{StateNameColumn} << "⁷⁰ⁿCo" << BlackText << "⁷⁰ⁿCo";
    QTest::newRow("measured") << 1 << int{ExcitationColumn} << "775.0 ± 0.1 keV" << BlackText
                              << "775.0 ± 0.1 keV";
    QTest::newRow("abundance") << 1 << int{AbundanceColumn} << "0.01201(32) %" << BlackText
                               << "0.01201(32) %";
  }

  void eachCellGivesItsTextColourAndTooltip() {
    QFETCH(int, Row);
    QFETCH(int, Column);
    QtStatesModel Model;
    // Two states give two rows and one column per state column.
    Model.Show(TwoStates());
    QCOMPARE(Model.rowCount(), 2);
    QCOMPARE(Model.columnCount(), StateColumnCount);
    const QModelIndex Index = Model.index(Row, Column);
    QVERIFY(Index.isValid());
    QTEST(Index.data().toString(), "Text");
    QTEST(Index.data(Qt::ForegroundRole).value<QBrush>().color(), "Colour");
    QTEST(Index.data(Qt::ToolTipRole).toString(), "ToolTip");
    // No cell carries an icon.
    QVERIFY(!Index.data(Qt::DecorationRole).isValid());
  }

  // Read from a model with no rows, so the captions do not depend on any states shown.
  void theHeaderGivesTheCaptions() {
    QtStatesModel Model;
    QStringList Captions;
    for (int Column = 0; Column < StateColumnCount; ++Column)
      Captions << Model.headerData(Column, Qt::Horizontal).toString();
    QCOMPARE(Captions, QStringList({"Other states", "Excitation", "Half-life", "Spin, parity",
                                    "Abundance", "Decay modes"}));
  }

  void noStatesGiveNoRows() {
    QtStatesModel Model;
    QCOMPARE(Model.rowCount(), 0);
    Model.Show(TwoStates());
    // An empty list after two rows leaves none, and an index past the end is invalid and gives no
    // data.
    Model.Show({});
    QCOMPARE(Model.rowCount(), 0);
    QVERIFY(!Model.index(0, 0).isValid());
    QVERIFY(!Model.data(Model.index(0, 0)).isValid());
    // A table: no cell has rows or columns beneath it.
    Model.Show(TwoStates());
    QCOMPARE(Model.rowCount(Model.index(0, 0)), 0);
    QCOMPARE(Model.columnCount(Model.index(0, 0)), 0);
  }

  // Another nuclide's states: the views start afresh, nothing of the last one selected.
  void newStatesResetTheModelAndTheSelection() {
    QtStatesModel Model;
    // The tester checks the model's signals and counts while Show runs, reporting each failure as
    // a test failure.
    QAbstractItemModelTester Tester(&Model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTreeView View;
    View.setModel(&Model);
    Model.Show(TwoStates());
    // Row 1 is made current so that the reset below has a selection to clear.
    View.setCurrentIndex(Model.index(1, 0));
    QCOMPARE(View.selectionModel()->selectedRows(), QModelIndexList{Model.index(1, 0)});
    QSignalSpy Reset(&Model, &QAbstractItemModel::modelReset);
    std::vector<StateRow> One = {TwoStates().back()};
    Model.Show(One);
    // Each Show is one model reset, which is what drops the view's current index and selection on
    // row 1.
    QCOMPARE(Reset.size(), 1);
    QCOMPARE(Model.rowCount(), 1);
    QCOMPARE(Model.index(0, 0).data().toString(), QStringLiteral("⁷⁰ⁿCo"));
    QVERIFY(!View.selectionModel()->hasSelection());
    QVERIFY(!View.currentIndex().isValid());
    // Rows gives back exactly the rows last passed to Show.
    QCOMPARE(Model.Rows(), One);
  }
};

}  // namespace velkora

QTEST_MAIN(velkora::QtStatesModelTest)
#include "QtStatesModelTest.moc"
