// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyleFactory>
#include <QtTest>
#include <memory>

#include "qtwindow/MessageAnswerer.h"
#include "qtwindow/QtProgram.h"

namespace velkora {

// Each value's menu of the ways to copy it, and Ctrl+C on a value, on the shipped tables.
class QtCopyMenuTest : public QObject {
  Q_OBJECT

 private:
  // Answerer must exist while Program does, so any message box opened by the window is closed. End
  // records calls without ending the process.
  std::unique_ptr<MessageAnswerer> Answerer;
  std::unique_ptr<QtProgram> Program;
  RecordingEnd End;

  QtForm1Window& Window() { return Program->Window(); }
  // "form" gives the mass excess value box, "energy" the quadruple beta-minus decay energy, and
  // any other word the NUBASE half-life property.
  QWidget* Box(const QString& Where) {
    if (Where == QLatin1String("form"))
      return Window().Control({ControlName::txtValue, MassExcess});
    if (Where == QLatin1String("energy"))
      return Window().EnergyPanel().Energy(QuadrupleBetaMinusDecay);
    return Window().NubasePanel().Property(HalfLifeProperty);
  }
  // The casts take on trust the control types that each name stands for. Clicking Find shows the
  // nuclide given by Z and A.
  void Find(const QString& Z, const QString& A) {
    static_cast<QLineEdit*>(Window().Control({ControlName::txtZ}))->setText(Z);
    static_cast<QLineEdit*>(Window().Control({ControlName::txtA}))->setText(A);
    QTest::mouseClick(static_cast<QPushButton*>(Window().Control({ControlName::cmdFind})),
                      Qt::LeftButton);
  }
  static QString Clipboard() { return QGuiApplication::clipboard()->text(); }

 private slots:
  void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

  // Waiting for the window to be active, not just exposed, lets the Ctrl+C test give focus to a
  // control. The clipboard is cleared after 56Fe is found, so each comparison sees only what the
  // test copied.
  void init() {
    Answerer = std::make_unique<MessageAnswerer>();
    Program = std::make_unique<QtProgram>(std::string(VELKORA_DATA_DIR), &End);
    Window().show();
    QVERIFY(QTest::qWaitForWindowActive(&Window()));
    Find(QStringLiteral("26"), QStringLiteral("56"));
    QGuiApplication::clipboard()->clear();
  }

  // Program is destroyed first, while the answerer still exists to close any box it opens.
  void cleanup() {
    Program.reset();
    Answerer.reset();
  }

  void menuOffersTheValueItsUncertaintyAndTheNuclide_data() {
    QTest::addColumn<QString>("Where");
    QTest::addColumn<int>("Action");
    QTest::addColumn<QString>("Copied");
    QTest::newRow("form, as shown") << "form" << 0 << "-60.607163";
    QTest::newRow("form, with uncertainty") << "form" << 1 << "-60.607163 ± 0.000268 MeV";
    QTest::newRow("estimate, as shown") << "energy" << 0 << "-35.217";
    QTest::newRow("estimate, with uncertainty") << "energy" << 1 << "-35.217 ± 0.4 MeV (estimated)";
    QTest::newRow("property, with uncertainty") << "nubase" << 1 << "stable";
  }

  // The context-menu signal is emitted directly at the box's centre in place of a right-click. The
  // menu is found as a child of the value box. Its three actions are taken by position: 0 copies
  // the value as shown, 1 adds its uncertainty, and 2 copies the whole nuclide.
  void menuOffersTheValueItsUncertaintyAndTheNuclide() {
    QFETCH(QString, Where);
    QFETCH(int, Action);
    QFETCH(QString, Copied);
    QWidget* Value = Box(Where);
    emit Value->customContextMenuRequested(Value->rect().center());
    QMenu* Menu = Value->findChild<QMenu*>();
    QVERIFY(Menu != nullptr);
    QTRY_VERIFY(Menu->isVisible());
    QCOMPARE(Menu->actions().size(), 3);
    Menu->actions().at(Action)->trigger();
    Menu->close();
    QCOMPARE(Clipboard(), Copied);
  }

  // The whole-nuclide text starts with a heading line. Estimated values in it carry a '#', as in
  // the energy line checked here.
  void menuCopiesTheWholeNuclideAsTheCommandWritesIt() {
    QWidget* Value = Box(QStringLiteral("energy"));
    emit Value->customContextMenuRequested(Value->rect().center());
    QMenu* Menu = Value->findChild<QMenu*>();
    QVERIFY(Menu != nullptr);
    Menu->actions().at(2)->trigger();
    Menu->close();
    QVERIFY(Clipboard().startsWith(QStringLiteral("56Fe (Z = 26, A = 56)\n")));
    QVERIFY(Clipboard().contains(QStringLiteral("  Q(4β⁻)  -35.217#     ± 0.4#       MeV\n")));
  }

  // With no selection, Ctrl+C copies the value with its uncertainty, and an estimate is marked as
  // such.
  void controlCCopiesTheValueWithItsUncertainty() {
    QWidget* Value = Box(QStringLiteral("energy"));
    Value->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(Value, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Clipboard(), QStringLiteral("-35.217 ± 0.4 MeV (estimated)"));

    auto* Form = static_cast<QLineEdit*>(Box(QStringLiteral("form")));
    Form->setFocus(Qt::OtherFocusReason);
    Form->deselect();
    QTest::keyClick(Form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Clipboard(), QStringLiteral("-60.607163 ± 0.000268 MeV"));
    // A selection is copied as selected.
    Form->setSelection(1, 2);
    QTest::keyClick(Form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Clipboard(), QStringLiteral("60"));
  }
};

}  // namespace velkora

QTEST_MAIN(velkora::QtCopyMenuTest)
#include "QtCopyMenuTest.moc"
