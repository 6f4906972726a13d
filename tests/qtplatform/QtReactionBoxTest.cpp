// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QtTest>
#include <memory>

#include "qtplatform/MessageAnswerer.h"
#include "qtplatform/QtProgram.h"

namespace velkora {

// The reaction box opened from the window, on the shipped tables.
class QtReactionBoxTest : public QObject {
  Q_OBJECT

 private:
  // The answerer answers any message box the reaction box opens; End counts EndProgram calls.
  std::unique_ptr<MessageAnswerer> Answerer;
  std::unique_ptr<QtProgram> Program;
  RecordingEnd End;

  QtForm1Window& Window() { return Program->Window(); }
  // Valid only after init has opened the reaction box.
  QtReactionBox& Box() { return *Window().ReactionBox(); }
  void Calculate(const QString& Reaction, const QString& Beam) {
    Box().ReactionEdit()->setText(Reaction);
    Box().BeamEdit()->setText(Beam);
    // Return in the reaction field runs the calculation.
    QTest::keyClick(Box().ReactionEdit(), Qt::Key_Return);
  }
  // The colour the label draws its text in, read from its foreground role.
  QColor TextColour(QLabel* Label) { return Label->palette().color(Label->foregroundRole()); }

 private slots:
  void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

  void init() {
    Answerer = std::make_unique<MessageAnswerer>();
    Program = std::make_unique<QtProgram>(std::string(VELKORA_DATA_DIR), &End);
    Window().show();
    QVERIFY(QTest::qWaitForWindowActive(&Window()));
    // The reaction box does not exist until the energy panel's reaction button is clicked; the
    // click creates it and it must be exposed before use.
    QVERIFY(Window().ReactionBox() == nullptr);
    QTest::mouseClick(Window().EnergyPanel().ReactionButton(), Qt::LeftButton);
    QVERIFY(Window().ReactionBox() != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(&Box()));
  }

  void cleanup() {
    // The program goes first, then the answerer.
    Program.reset();
    Answerer.reset();
  }

  void showsTheReactionItsEnergiesAndWhereTheyComeFrom() {
    // With no beam the box shows Q and the threshold; the third row stays hidden.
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

  void anEstimateIsRedAndCopiedAsOne() {
    // An estimated Q draws red and its copy ends with "(estimated)".
    Calculate(QStringLiteral("75Fe(γ,n)"), QString());
    QCOMPARE(TextColour(Box().Value(0)), QColor(255, 0, 0));
    QTest::mouseClick(Box().CopyButton(0), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("-2.112 ± 0.781 MeV (estimated)"));
  }

  void aBeamAddsTheCentreOfMassAndCompoundEnergies() {
    // A beam energy of 0.5 MeV replaces the threshold row with E(cm) and adds the compound
    // nucleus's excitation energy in the third row.
    Calculate(QStringLiteral("59Co(n,g)"), QStringLiteral("0.5"));
    QCOMPARE(Box().Caption(1)->text(), QStringLiteral("E(cm)"));
    QCOMPARE(Box().Caption(2)->text(), QStringLiteral("E* of ⁶⁰Co"));
    QCOMPARE(Box().Value(2)->text(), QStringLiteral("7.983500 ± 0.000071 MeV"));
  }

  void aReactionThatDoesNotBalanceIsSaidAndClearsTheResults() {
    Calculate(QStringLiteral("7Li(p,n)"), QString());
    // The second reaction does not balance in Z: 7 + 2 = 9 before, 1 + 9 = 10 after. The earlier
    // results are hidden and no nucleus buttons stay.
    Calculate(QStringLiteral("14N(a,p)17F"), QString());
    QVERIFY(Box().Problem()->isVisible());
    QCOMPARE(Box().Problem()->text(), QStringLiteral("Z does not balance: 9 before, 10 after"));
    QVERIFY(!Box().Value(0)->isVisible());
    QVERIFY(!Box().Written()->isVisible());
    QVERIFY(Box().NucleusButtons().empty());
  }

  void eachNucleusOpensInTheWindowWithOneClick() {
    // The three buttons are the target, the light particles left out, and the isomer product
    // written last.
    Calculate(QStringLiteral("59Co(n,γ)60mCo"), QString());
    const auto& Buttons = Box().NucleusButtons();
    QCOMPARE(Buttons.size(), std::size_t{3});
    QCOMPARE(Buttons[0]->text(), QStringLiteral("⁵⁹Co"));
    QTest::mouseClick(Buttons[0], Qt::LeftButton);
    QCOMPARE(static_cast<QLineEdit*>(Window().Control({ControlName::txtZ}))->text(), "27");
    QCOMPARE(static_cast<QLineEdit*>(Window().Control({ControlName::txtA}))->text(), "59");
    QCOMPARE(Buttons[2]->text(), QStringLiteral("⁶⁰ᵐCo"));
    // A click on the isomer puts its Z and A into the window and selects its state in the NUBASE
    // panel.
    QTest::mouseClick(Buttons[2], Qt::LeftButton);
    QCOMPARE(static_cast<QLineEdit*>(Window().Control({ControlName::txtA}))->text(), "60");
    QTreeView* States = Window().NubasePanel().States();
    QVERIFY(States != nullptr && States->currentIndex().isValid());
    QVERIFY(States->currentIndex().siblingAtColumn(0).data().toString().startsWith(
        QStringLiteral("⁶⁰ᵐCo")));
  }
};

}  // namespace velkora

// QTEST_MAIN makes the QApplication and runs every private slot as a test.
QTEST_MAIN(velkora::QtReactionBoxTest)
#include "QtReactionBoxTest.moc"
