// SPDX-License-Identifier: MIT
#include <QAbstractItemModel>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTreeView>
#include <QtTest>

#include <memory>

#include "qtwindow/MessageAnswerer.h"
#include "qtwindow/QtProgram.h"

namespace velkora {

// The name box, the nuclide named on screen, the history and the stepping keys, on the shipped
// tables.
class QtNameBoxTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MessageAnswerer> Answerer;
  // A fresh program is built in init and reset in cleanup, so no history, selection, typed name or
  // opened reaction box carries over from one test function to the next.
  std::unique_ptr<QtProgram> Program;
  // Passed by address to every program built in init; as a plain member of the test object it is
  // never reset, so it outlives each of them.
  RecordingEnd End;

  QtForm1Window& Window() { return Program->Window(); }
  // The cast holds only for controls that are line edits, such as txtZ and txtA; other names would
  // give a pointer of the wrong type.
  QLineEdit* Box(ControlName Name) { return static_cast<QLineEdit*>(Window().Control({Name})); }
  QLineEdit* Name() { return Window().NameBox().Edit(); }
  // Z and A joined by one space, for example "26 56" after a find of iron 56, the form the Boxes
  // column and the checks below compare against.
  QString Boxes() { return Box(ControlName::txtZ)->text() + ' ' + Box(ControlName::txtA)->text(); }
  // Reads every quantity slot from 0 up to QuantitySlotCount, so that two finds can be compared
  // whole rather than one value at a time.
  QStringList Values() {
    QStringList Texts;
    for (int Slot = 0; Slot < QuantitySlotCount; ++Slot)
      Texts << static_cast<QLineEdit*>(Window().Control({ControlName::txtValue, Slot}))->text();
    return Texts;
  }
  QString Named() { return Window().NameBox().Named()->text(); }
  QString Problem() { return Window().NameBox().Problem()->text(); }
  // Focus comes first so the key events reach the name box, and clearing means the typed text
  // replaces the last name instead of being appended to it.
  void Type(const QString& Text) {
    Name()->setFocus();
    Name()->clear();
    QTest::keyClicks(Name(), Text);
    // Return is what submits the name; without it the box only offers completions, as Offered
    // relies on.
    QTest::keyClick(Name(), Qt::Key_Return);
  }
  // The texts are set directly, without key events, so only the click on Find runs a search.
  void FindByBoxes(const QString& Z, const QString& A) {
    Box(ControlName::txtZ)->setText(Z);
    Box(ControlName::txtA)->setText(A);
    QTest::mouseClick(static_cast<QPushButton*>(Window().Control({ControlName::cmdFind})),
                      Qt::LeftButton);
  }
  // The shown name of the selected other state; empty: none selected.
  QString SelectedState() {
    // Empty when the panel has no list or nothing in it is selected; front() is only reached once
    // hasSelection has said there is at least one row.
    const QTreeView* States = Window().NubasePanel().States();
    if (States == nullptr || !States->selectionModel()->hasSelection()) return {};
    return States->selectionModel()->selectedRows().front().data().toString();
  }
  // What completion offers for Prefix typed into the name box.
  QStringList Offered(const QString& Prefix) {
    Name()->setFocus();
    Name()->clear();
    QTest::keyClicks(Name(), Prefix);
    QStringList Words;
    const QAbstractItemModel* Model = Name()->completer()->completionModel();
    for (int Row = 0; Row < Model->rowCount(); ++Row)
      Words << Model->index(Row, 0).data().toString();
    return Words;
  }

 private slots:
  void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

  // The answerer is made before the program so that any message box raised while the window is
  // built is already recorded in Shown; waiting for the window to be active lets the key clicks of
  // each test reach it.
  void init() {
    Answerer = std::make_unique<MessageAnswerer>();
    Program = std::make_unique<QtProgram>(std::string(VELKORA_DATA_DIR), &End);
    Window().show();
    QVERIFY(QTest::qWaitForWindowActive(&Window()));
  }

  void cleanup() {
    // Reverse of the order in init: the program goes first, while the answerer that records its
    // messages still exists.
    Program.reset();
    Answerer.reset();
  }

  void NameFillsTheBoxesAndFinds_data() {
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<QString>("Boxes");    // txtZ and txtA after Enter
    QTest::addColumn<QString>("Named");    // beside the box
    QTest::addColumn<QString>("State");    // the selected state's name, as the list starts it
    QTest::addColumn<QString>("Problem");  // under the box
    QTest::addColumn<int>("Messages");
    // Each row starts from hydrogen, found by NameFillsTheBoxesAndFinds, so a row whose Boxes stay
    // "1 1" shows that the typed name found nothing.
    QTest::newRow("symbol first") << "U-235"
                                  << "92 235"
                                  << "²³⁵U (uranium)"
                                  << ""
                                  << "" << 0;
    QTest::newRow("mass first") << "235U"
                                << "92 235"
                                << "²³⁵U (uranium)"
                                << ""
                                << "" << 0;
    QTest::newRow("numbers") << "26,56"
                             << "26 56"
                             << "⁵⁶Fe (iron)"
                             << ""
                             << "" << 0;
    QTest::newRow("english") << "Iron 56"
                             << "26 56"
                             << "⁵⁶Fe (iron)"
                             << ""
                             << "" << 0;
    QTest::newRow("state") << "99mTc"
                           << "43 99"
                           << "⁹⁹ᵐTc (technetium)"
                           << "⁹⁹ᵐTc"
                           << "" << 0;
    QTest::newRow("state last") << "Tc-99m"
                                << "43 99"
                                << "⁹⁹ᵐTc (technetium)"
                                << "⁹⁹ᵐTc"
                                << "" << 0;
    // The name beside the box writes the second isomer as ᵐ², while the states list starts that
    // row with ⁿ; only that prefix of the list's row is compared.
    QTest::newRow("numbered isomer") << "178m2Hf"
                                     << "72 178"
                                     << "¹⁷⁸ᵐ²Hf (hafnium)"
                                     << "¹⁷⁸ⁿHf"
                                     << "" << 0;
    // An unknown symbol is reported under the box with no message box, and the boxes and name keep
    // hydrogen.
    QTest::newRow("no element") << "Xx-56"
                                << "1 1"
                                << "¹H (hydrogen)"
                                << ""
                                << "unknown element symbol \"Xx\"" << 0;
    // Said under the box, not in a message box: only the Find button says NOT Found there.
    QTest::newRow("not in the table") << "Fe-300"
                                      << "1 1"
                                      << "¹H (hydrogen)"
                                      << ""
                                      << "³⁰⁰Fe is not in MassTable.dat; ¹H is still shown" << 0;
  }

  // Hydrogen first, so that a name that finds nothing is seen to keep it.
  void NameFillsTheBoxesAndFinds() {
    QFETCH(QString, Typed);
    QFETCH(QString, Boxes);
    QFETCH(QString, State);
    FindByBoxes(QStringLiteral("1"), QStringLiteral("1"));
    QCOMPARE(Named(), QStringLiteral("¹H (hydrogen)"));
    Type(Typed);
    // this-> is needed because the fetched QString Boxes hides the member function of the same
    // name.
    QCOMPARE(this->Boxes(), Boxes);
    QTEST(Named(), "Named");
    // Only the first State.size() characters of the selected row are compared, so an empty State
    // accepts any selection, and "⁹⁹ᵐTc" matches a row whose name carries more after it.
    QCOMPARE(SelectedState().left(State.size()), State);
    QTEST(Problem(), "Problem");
    QTEST(static_cast<int>(Answerer->Shown.size()), "Messages");
    // The values are those a Find of the same Z and A from the boxes shows.
    if (Problem().isEmpty() && Answerer->Shown.empty() && State.isEmpty()) {
      const QStringList FromName = Values();
      FindByBoxes(Box(ControlName::txtZ)->text(), Box(ControlName::txtA)->text());
      QCOMPARE(Values(), FromName);
      // Guards against the two lists matching only because both are empty.
      QVERIFY(!FromName.front().isEmpty());
    }
  }

  // Every way of reaching a state shows it in the NUBASE panel, its name beside and in the name
  // box, and the ground state's values in the form with a line that says so.
  void StateFoundByEveryRoute_data() {
    QTest::addColumn<QString>("Route");
    QTest::addColumn<QString>("Named");
    QTest::addColumn<QString>("InBox");
    QTest::addColumn<QString>("HalfLife");
    QTest::addColumn<QString>("MassExcess");  // NUBASE's, of the state
    QTest::addColumn<QString>("Note");
    // Shared by the three routes that reach technetium 99m, so they must agree in name, half-life,
    // mass excess and note.
    const QString Tc = QStringLiteral("⁹⁹ᵐTc (technetium)");
    const QString TcNote =
        QStringLiteral("ground state of ⁹⁹Tc; ⁹⁹ᵐTc is 142.6836 ± 0.0011 keV above");
    QTest::newRow("name box") << "name" << Tc << "Tc-99m"
                              << "6.0066 ± 0.0002 h"
                              << "-87.1852" << TcNote;
    QTest::newRow("page up") << "page up" << Tc << "Tc-99m"
                             << "6.0066 ± 0.0002 h"
                             << "-87.1852" << TcNote;
    QTest::newRow("history") << "history" << Tc << "Tc-99m"
                             << "6.0066 ± 0.0002 h"
                             << "-87.1852" << TcNote;
    QTest::newRow("reaction box")
        << "reaction"
        << "⁶⁰ᵐCo (cobalt)"
        << "Co-60m"
        << "10.467 ± 0.006 min"
        << "-61.5918"
        << "ground state of ⁶⁰Co; ⁶⁰ᵐCo is 58.59 ± 0.01 keV above";
  }

  // Four routes: typing the state; typing the ground state and pressing PageUp to step to the next
  // state; going back with Alt+Left from Fe-56 to Tc-99m in the history; and clicking a nucleus in
  // the reaction box.
  void StateFoundByEveryRoute() {
    QFETCH(QString, Route);
    if (Route == QLatin1String("name")) {
      Type(QStringLiteral("Tc-99m"));
    } else if (Route == QLatin1String("page up")) {
      Type(QStringLiteral("Tc-99"));
      QTest::keyClick(Name(), Qt::Key_PageUp);
    } else if (Route == QLatin1String("history")) {
      Type(QStringLiteral("Tc-99m"));
      Type(QStringLiteral("Fe-56"));
      QTest::keyClick(Name(), Qt::Key_Left, Qt::AltModifier);
    } else {
      Window().OpenReactionBox();
      QtReactionBox& Box = *Window().ReactionBox();
      QTest::keyClicks(Box.ReactionEdit(), QStringLiteral("59Co(n,g)60mCo"));
      QTest::keyClick(Box.ReactionEdit(), Qt::Key_Return);
      // The last nucleus button is the product written after the reaction, ⁶⁰ᵐCo here, as the next
      // check confirms.
      QPushButton* Isomer = Box.NucleusButtons().back();
      QCOMPARE(Isomer->text(), QStringLiteral("⁶⁰ᵐCo"));
      QTest::mouseClick(Isomer, Qt::LeftButton);
    }
    QTEST(Named(), "Named");
    QTEST(Name()->text(), "InBox");
    const QtNubasePanel& Panel = Window().NubasePanel();
    QTEST(Panel.Property(HalfLifeProperty)->text(), "HalfLife");
    QTEST(Panel.Property(StateMassExcessRow)->text(), "MassExcess");
    QVERIFY(Panel.Property(StateMassExcessRow)->isVisibleTo(&Window()));
    QTEST(Window().NameBox().StateNote()->text(), "Note");
    QVERIFY(Window().NameBox().StateNote()->isVisibleTo(&Window()));
    QCOMPARE(Problem(), QString());
    QCOMPARE(Answerer->Shown.size(), std::size_t{0});
    // Back at the ground state the state's rows and line go.
    Window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Window()));
    // PageDown steps from the state back down to the ground state, after which the state's mass
    // excess row and the note must be hidden.
    QTest::keyClick(Name(), Qt::Key_PageDown);
    QVERIFY(!Panel.Property(StateMassExcessRow)->isVisibleTo(&Window()));
    QVERIFY(!Window().NameBox().StateNote()->isVisibleTo(&Window()));
  }

  // Completion matches element symbols and English names by their start, ignoring case: "F" offers
  // Fe and Fermium but not Iron, and "ir" offers Iron, Ir and Iridium.
  void CompletionOffersElementNamesAndSymbols() {
    const QStringList Fe = Offered(QStringLiteral("F"));
    QVERIFY2(Fe.contains(QStringLiteral("Fe")), qPrintable(Fe.join(' ')));
    QVERIFY(Fe.contains(QStringLiteral("Fermium")));
    QVERIFY(!Fe.contains(QStringLiteral("Iron")));
    const QStringList Iron = Offered(QStringLiteral("ir"));
    QVERIFY2(Iron.contains(QStringLiteral("Iron")), qPrintable(Iron.join(' ')));
    QVERIFY(Iron.contains(QStringLiteral("Ir")));
    QVERIFY(Iron.contains(QStringLiteral("Iridium")));
  }

  // History after Fe-56, Fe-57, O-16: Alt+Left works from the name box and from txtZ alike,
  // stepping back to 57 and then 56; two Alt+Right steps return to 57 and then to O-16 at the end.
  void AltLeftAndRightGoBackAndForward() {
    Type(QStringLiteral("Fe-56"));
    Type(QStringLiteral("Fe-57"));
    Type(QStringLiteral("O-16"));
    QTest::keyClick(Name(), Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(Boxes(), QStringLiteral("26 57"));
    QCOMPARE(Named(), QStringLiteral("⁵⁷Fe (iron)"));
    QTest::keyClick(Box(ControlName::txtZ), Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(Boxes(), QStringLiteral("26 56"));
    QTest::keyClick(Box(ControlName::txtZ), Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(Boxes(), QStringLiteral("26 57"));
    QTest::keyClick(Box(ControlName::txtZ), Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(Boxes(), QStringLiteral("8 16"));
    QCOMPARE(Answerer->Shown.size(), std::size_t{0});
  }

  // Up and Down change the focused box by one and find at once: A 56 goes up to 57, down twice to
  // 55, and Z 26 down to 25 gives manganese 55.
  void UpAndDownStepTheFocusedBox() {
    FindByBoxes(QStringLiteral("26"), QStringLiteral("56"));
    QLineEdit* A = Box(ControlName::txtA);
    A->setFocus();
    QTest::keyClick(A, Qt::Key_Up);
    QCOMPARE(Boxes(), QStringLiteral("26 57"));
    QCOMPARE(Named(), QStringLiteral("⁵⁷Fe (iron)"));
    QTest::keyClick(A, Qt::Key_Down);
    QTest::keyClick(A, Qt::Key_Down);
    QCOMPARE(Boxes(), QStringLiteral("26 55"));
    QLineEdit* Z = Box(ControlName::txtZ);
    Z->setFocus();
    QTest::keyClick(Z, Qt::Key_Down);
    QCOMPARE(Boxes(), QStringLiteral("25 55"));
    QCOMPARE(Named(), QStringLiteral("⁵⁵Mn (manganese)"));
    QCOMPARE(Answerer->Shown.size(), std::size_t{0});
  }

  void CtrlLPutsTheFocusInTheNameBox() {
    Box(ControlName::txtZ)->setFocus();
    QTest::keyClick(Box(ControlName::txtZ), Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), Name());
  }

  // The form keeps its own order; the name box and the panels' buttons follow it.
  void TabGoesFromTheNameBoxToThePanels() {
    Name()->setFocus();
    QTest::keyClick(Name(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(),
             static_cast<QWidget*>(Window().EnergyPanel().CopyButton(0)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), Name());
  }
};

}  // namespace velkora

QTEST_MAIN(velkora::QtNameBoxTest)
#include "QtNameBoxTest.moc"
