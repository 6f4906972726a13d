// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "qtwindow/MessageAnswerer.h"
#include "qtwindow/QtProgram.h"

namespace velkora {

// The reaction box opened from the window, on the shipped tables.
class QtReactionBoxTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MessageAnswerer> Answerer;
  // Built fresh in each init and reset in cleanup, so each test opens its own reaction box.
  std::unique_ptr<QtProgram> Program;
  RecordingEnd End;

  QtForm1Window& Window() { return Program->Window(); }
  // Dereferenced without a check; valid only after init has opened the box and before cleanup
  // resets the program.
  QtReactionBox& Box() { return *Window().ReactionBox(); }
  // Both texts are set without key events and one Return in the reaction edit calculates, so an
  // empty Beam means a calculation without a beam.
  void Calculate(const QString& Reaction, const QString& Beam) {
    Box().ReactionEdit()->setText(Reaction);
    Box().BeamEdit()->setText(Beam);
    QTest::keyClick(Box().ReactionEdit(), Qt::Key_Return);
  }
  // The colour the label draws its text with, taken from its palette for its own foreground role.
  QColor TextColour(QLabel* Label) { return Label->palette().color(Label->foregroundRole()); }

 private slots:
  void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

  // No reaction box exists until the energy panel's button is clicked; the wait for exposure lets
  // the tests click and read the box at once.
  void init() {
    Answerer = std::make_unique<MessageAnswerer>();
    Program = std::make_unique<QtProgram>(std::string(VELKORA_DATA_DIR), &End);
    Window().show();
    QVERIFY(QTest::qWaitForWindowActive(&Window()));
    QVERIFY(Window().ReactionBox() == nullptr);
    QTest::mouseClick(Window().EnergyPanel().ReactionButton(), Qt::LeftButton);
    QVERIFY(Window().ReactionBox() != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(&Box()));
  }

  void cleanup() {
    Program.reset();
    Answerer.reset();
  }

  void showsTheReactionItsEnergiesAndWhereTheyComeFrom() {
    Calculate(QStringLiteral("7Li(p,n)"), QString());
    QCOMPARE(Box().Written()->text(), QStringLiteral("⁷Li(p,n)⁷Be"));
    QCOMPARE(Box().Caption(0)->text(), QStringLiteral("Q"));
    QCOMPARE(Box().Value(0)->text(), QStringLiteral("-1.6442400 ± 0.0000707 MeV"));
    QCOMPARE(Box().Note(0)->text(),
             QStringLiteral("AME2020, mass table, beta-decay energy of ⁷Li"));
    QCOMPARE(Box().Caption(1)->text(), QStringLiteral("Threshold"));
    QVERIFY(Box().Value(1)->isVisible());
    QVERIFY(!Box().Value(2)->isVisible());  // no beam, no E(cm)
    QVERIFY(!Box().Problem()->isVisible());
    QCOMPARE(TextColour(Box().Value(0)), QColor(Qt::black));

    QTest::mouseClick(Box().CopyButton(0), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("-1.6442400 ± 0.0000707 MeV"));
  }

  // An estimated Q is drawn in red, and the copied text gains "(estimated)" so the estimate is
  // still marked outside the box.
  void anEstimateIsRedAndCopiedAsOne() {
    Calculate(QStringLiteral("75Fe(γ,n)"), QString());
    QCOMPARE(TextColour(Box().Value(0)), QColor(255, 0, 0));
    QTest::mouseClick(Box().CopyButton(0), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("-2.112 ± 0.781 MeV (estimated)"));
  }

  void aBeamAddsTheCentreOfMassAndCompoundEnergies() {
    Calculate(QStringLiteral("59Co(n,g)"), QStringLiteral("0.5"));
    QCOMPARE(Box().Caption(1)->text(), QStringLiteral("E(cm)"));
    QCOMPARE(Box().Caption(2)->text(), QStringLiteral("E* of ⁶⁰Co"));
    QCOMPARE(Box().Value(2)->text(), QStringLiteral("7.983500 ± 0.000071 MeV"));
  }

  // The good calculation first shows that a failing one hides the results, the written reaction
  // and the nucleus buttons left from before.
  void aReactionThatDoesNotBalanceIsSaidAndClearsTheResults() {
    Calculate(QStringLiteral("7Li(p,n)"), QString());
    Calculate(QStringLiteral("14N(a,p)17F"), QString());
    QVERIFY(Box().Problem()->isVisible());
    QCOMPARE(Box().Problem()->text(), QStringLiteral("Z does not balance: 9 before, 10 after"));
    QVERIFY(!Box().Value(0)->isVisible());
    QVERIFY(!Box().Written()->isVisible());
    QVERIFY(Box().NucleusButtons().empty());
  }

  // The boxes line up as in a grid and each note starts under its box, its caption as wide as
  // the widest of the lines shown: a shorter set after a longer one is as if shown first.
  void theLinesBoxesAndNotesLineUp_data() {
    // Calculated with a beam of 10 before Reaction, so a shorter set of lines can be checked
    // against one that was longer.
    QTest::addColumn<QString>("Before");  // calculated first with a beam; empty: none
    QTest::addColumn<QString>("Reaction");
    QTest::addColumn<QString>("Beam");
    QTest::addColumn<int>("Lines");
    QTest::newRow("four lines") << ""
                                << "13C(p,n)13N"
                                << "10" << 4;
    QTest::newRow("three lines alone") << ""
                                       << "12C(d,p)13C"
                                       << "10" << 3;
    QTest::newRow("three lines after four") << "13C(p,n)13N"
                                            << "12C(d,p)13C"
                                            << "10" << 3;
    QTest::newRow("Q alone after a threshold") << "13C(p,n)13N"
                                               << "12C(d,p)13C"
                                               << "" << 1;
  }

  void theLinesBoxesAndNotesLineUp() {
    QFETCH(QString, Before);
    QFETCH(QString, Reaction);
    QFETCH(QString, Beam);
    QFETCH(int, Lines);
    if (!Before.isEmpty()) Calculate(Before, QStringLiteral("10"));
    Calculate(Reaction, Beam);
    // Waits until the last expected line is shown before reading positions.
    QVERIFY(QTest::qWaitFor([&] { return Box().Value(Lines - 1)->isVisible(); }));
    // Each row lays its parts out once the box has given it its place.
    Box().layout()->activate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Maps a point Inset pixels into a part onto the box; for notes the inset is the left contents
    // margin, where their text starts.
    const auto Left = [this](const QWidget* Part, int Inset) {
      return Part->mapTo(&Box(), QPoint(Inset, 0)).x();
    };
    const int BoxLeft = Left(Box().Value(0), 0);
    // The widest caption's right edge meets the boxes' spacing.
    int Widest = 0;
    for (int Line = 0; Line < Lines; ++Line) {
      QCOMPARE(Left(Box().Value(Line), 0), BoxLeft);
      QLabel* Note = Box().Note(Line);
      QVERIFY(!Note->text().isEmpty());
      QCOMPARE(Left(Note, Note->contentsMargins().left()), BoxLeft);
      Widest = std::max(Widest, Box().Caption(Line)->sizeHint().width());
    }
    // The first caption is as wide as the widest caption among the lines shown, so after four
    // lines a set of three shrinks back to its own width.
    QCOMPARE(Box().Caption(0)->width(), Widest);
    // Every line from Lines up to MostLines stays hidden.
    for (int Line = Lines; Line < QtReactionBox::MostLines; ++Line)
      QVERIFY(!Box().Value(Line)->isVisible());
  }

  // Three buttons for 59Co(n,γ)60mCo: the first sets the boxes to 27 and 59, and the third sets A
  // to 60 and makes ⁶⁰ᵐCo the current row in the states list.
  void eachNucleusOpensInTheWindowWithOneClick() {
    Calculate(QStringLiteral("59Co(n,γ)60mCo"), QString());
    const auto& Buttons = Box().NucleusButtons();
    QCOMPARE(Buttons.size(), std::size_t{3});
    QCOMPARE(Buttons[0]->text(), QStringLiteral("⁵⁹Co"));
    QTest::mouseClick(Buttons[0], Qt::LeftButton);
    QCOMPARE(static_cast<QLineEdit*>(Window().Control({ControlName::txtZ}))->text(), "27");
    QCOMPARE(static_cast<QLineEdit*>(Window().Control({ControlName::txtA}))->text(), "59");
    QCOMPARE(Buttons[2]->text(), QStringLiteral("⁶⁰ᵐCo"));
    QTest::mouseClick(Buttons[2], Qt::LeftButton);
    QCOMPARE(static_cast<QLineEdit*>(Window().Control({ControlName::txtA}))->text(), "60");
    QTreeView* States = Window().NubasePanel().States();
    QVERIFY(States != nullptr && States->currentIndex().isValid());
    QVERIFY(States->currentIndex().siblingAtColumn(0).data().toString().startsWith(
        QStringLiteral("⁶⁰ᵐCo")));
  }
};

}  // namespace velkora

QTEST_MAIN(velkora::QtReactionBoxTest)
#include "QtReactionBoxTest.moc"
