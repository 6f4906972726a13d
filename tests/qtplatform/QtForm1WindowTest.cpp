/*
 * These tests drive the program's main window, made by QtProgram over a table directory. Each test
 * types Z and A into their boxes and runs Find. It then checks the five value boxes, their text
 * colours, the symbol, the estimate note, the clipboard copies and the message boxes.
 * MessageAnswerer polls for any modal message box, records it and presses OK, so a click that
 * opens one still returns. RecordingEnd counts EndProgram calls, so nothing ends the run. Each
 * test gets a fresh answerer and program, and cleanup fails any test that leaves a message it did
 * not check.
 */
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "masstable/TestDoubles.h"
#include "qtplatform/QtProgram.h"

namespace velkora {
namespace {

// A message box as it was seen: its text, title and icon.
struct ShownMessage {
  QString Text;
  QString Title;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
};

// Answers every message box that opens, as a user pressing OK would, and keeps what it said.
class MessageAnswerer : public QObject {
 public:
  // The timer fires every 5 ms, including inside the nested loop a modal box runs, so the box is
  // answered while it is open.
  MessageAnswerer() {
    QObject::connect(&Timer_, &QTimer::timeout, this, [this] {
      auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // Polls with no modal widget, or with a modal widget that is not a message box, do nothing.
      if (Box == nullptr) return;
      Shown.push_back({Box->text(), Box->windowTitle(), Box->icon()});
      Box->button(QMessageBox::Ok)->click();
    });
    Timer_.start(5);
  }
  std::vector<ShownMessage> Shown;

 private:
  QTimer Timer_;
};

// Stands in for the program's end, counting EndProgram calls instead.
class RecordingEnd final : public ProgramEnd {
 public:
  int Calls = 0;
  void EndProgram() override { ++Calls; }
};

const QColor BlackText(0, 0, 0);
const QColor RedText(255, 0, 0);
using ColourList = QList<QColor>;
const QString NotFoundTitle = QStringLiteral("** Not Found **");
const QString ErrorTitle = QStringLiteral("** Error **");

}  // namespace

class QtForm1WindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MessageAnswerer> Answerer;
  std::unique_ptr<QtProgram> Program;
  RecordingEnd End;

  // Replacing Program destroys the earlier window; the new one must become active before it is
  // used.
  void StartWith(const QString& Directory) {
    Program = std::make_unique<QtProgram>(Directory.toStdString(), &End);
    Program->Window().show();
    QVERIFY(QTest::qWaitForWindowActive(&Program->Window()));
  }
  // A missing control aborts the whole run with qFatal rather than failing one test.
  template <typename T>
  T* Control(const QString& Name) {
    auto* Widget = Program->Window().findChild<T*>(Name);
    if (Widget == nullptr) qFatal("no control %s", qPrintable(Name));
    return Widget;
  }
  QLineEdit* Box(const QString& Name) { return Control<QLineEdit>(Name); }
  QLineEdit* Value(int Row) { return Box(QStringLiteral("txtValue(%1)").arg(Row)); }
  QPushButton* Button(const QString& Name) { return Control<QPushButton>(Name); }
  // Label7 is the note on estimated values; visibility is what is checked.
  bool NoteShown() { return Control<QLabel>(QStringLiteral("Label7"))->isVisible(); }
  QString Symbol() { return Control<QLabel>(QStringLiteral("Label8"))->text(); }

  QStringList Values() {
    QStringList Texts;
    for (int Row = 0; Row < 5; ++Row) Texts << Value(Row)->text();
    return Texts;
  }
  ColourList Colours() {
    ColourList Result;
    for (int Row = 0; Row < 5; ++Row) Result << Value(Row)->palette().color(QPalette::Text);
    return Result;
  }
  // The texts are set directly rather than typed, then Find is clicked.
  void FindNuclide(const QString& Z, const QString& A) {
    Box(QStringLiteral("txtZ"))->setText(Z);
    Box(QStringLiteral("txtA"))->setText(A);
    QTest::mouseClick(Button(QStringLiteral("cmdFind")), Qt::LeftButton);
  }
  // Exactly one message must have been shown; the record is cleared so cleanup's check passes.
  void ExpectOneMessage(const QString& Text, const QString& Title, QMessageBox::Icon Icon) {
    QCOMPARE(Answerer->Shown.size(), std::size_t{1});
    QCOMPARE(Answerer->Shown[0].Text, Text);
    QCOMPARE(Answerer->Shown[0].Title, Title);
    QCOMPARE(Answerer->Shown[0].Icon, Icon);
    Answerer->Shown.clear();
  }

 private slots:
  void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

  void init() {
    // End is a member kept across tests, so its count starts again at zero.
    End.Calls = 0;
    Answerer = std::make_unique<MessageAnswerer>();
    StartWith(QStringLiteral(VELKORA_DEMO_TABLE_DIR));
  }

  void cleanup() {
    // Any message a test did not take with ExpectOneMessage fails it here.
    QVERIFY(Answerer->Shown.empty());
    Program.reset();
  }

  void startsEmptyWithCaptionsAndFocusInZ() {
    QCOMPARE(Program->Window().windowTitle(), QStringLiteral("Velkora"));
    QCOMPARE(Program->Window().size(), QSize(372, 331));
    QCOMPARE(Box(QStringLiteral("txtZ"))->text(), QString());
    QCOMPARE(Box(QStringLiteral("txtA"))->text(), QString());
    QCOMPARE(Values(), QStringList(5, QString()));
    QCOMPARE(Symbol(), QString());
    QVERIFY(!NoteShown());
    QCOMPARE(QApplication::focusWidget(), Box(QStringLiteral("txtZ")));
    const QStringList Captions = {"Mass Excess\n(MeV)", "Binding E. [ /A]\n(MeV)",
                                  "Binding E. [total]\n(MeV)", "Beta Decay E.\n(MeV)",
                                  "Atomic Mass\n(amu)"};
    for (int Row = 0; Row < 5; ++Row)
      QCOMPARE(Control<QLabel>(QStringLiteral("Label3(%1)").arg(Row))->text(), Captions[Row]);
    QCOMPARE(Control<QLabel>(QStringLiteral("Label7"))->text(),
             QStringLiteral("赤字は実験値ではなく、estimated value である。"));
    QCOMPARE(Value(4)->geometry().topLeft(), QPoint(144, 232));
    QVERIFY(Value(0)->isReadOnly());
    QVERIFY(!Box(QStringLiteral("txtZ"))->testAttribute(Qt::WA_InputMethodEnabled));
  }

  void tabOrderFollowsTheTabIndices() {
    const QStringList Expected = {"txtZ",        "txtA",        "cmdFind",     "txtValue(0)",
                                  "txtValue(1)", "txtValue(2)", "txtValue(3)", "cmdCopy(0)"};
    // After each Tab the focus must be on the next name; the Tab sent from cmdCopy(0) is not
    // checked.
    for (const QString& Name : Expected) {
      QCOMPARE(QApplication::focusWidget()->objectName(), Name);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
  }

  void findShowsExperimentalValuesInBlack() {
    FindNuclide(QStringLiteral("26"), QStringLiteral("56"));
    QCOMPARE(Symbol(), QStringLiteral("Fe"));
    QCOMPARE(Values(),
             (QStringList{"-60.607082", "8.790354", "492.259824", "-4.56668", "55.934935617"}));
    QCOMPARE(Colours(), ColourList(5, BlackText));
    QVERIFY(!NoteShown());
    QCOMPARE(End.Calls, 0);
  }

  void enterInAKeyBoxRunsFind() {
    Box(QStringLiteral("txtZ"))->setText(QStringLiteral("8"));
    Box(QStringLiteral("txtA"))->setText(QStringLiteral("16"));
    QTest::keyClick(Box(QStringLiteral("txtA")), Qt::Key_Return);
    QCOMPARE(Symbol(), QStringLiteral("O"));
  }

  void estimatesAreRedAndTheNoteShows() {
    FindNuclide(QStringLiteral("3"), QStringLiteral("3"));
    QCOMPARE(Symbol(), QStringLiteral("Li"));
    // Li-3's first three values and its atomic mass are estimates and show red; its beta-decay
    // energy, Not Calculable, stays black.
    QCOMPARE(Values(), (QStringList{"28.667", "-2.267", "-6.801", "Not Calculable", "3.030775"}));
    QCOMPARE(Colours(), ColourList({RedText, RedText, RedText, BlackText, RedText}));
    QVERIFY(NoteShown());

    // A nuclide with no estimate hides the note and turns every value black again.
    FindNuclide(QStringLiteral("26"), QStringLiteral("56"));  // no estimate: note hidden again
    QVERIFY(!NoteShown());
    QCOMPARE(Colours(), ColourList(5, BlackText));
  }

  void notCalculableIsBlack() {
    FindNuclide(QStringLiteral("1"), QStringLiteral("2"));
    QCOMPARE(Value(3)->text(), QStringLiteral("Not Calculable"));
    QCOMPARE(Colours(), ColourList(5, BlackText));
    QVERIFY(!NoteShown());
  }

  void notFoundKeepsTheEarlierDisplay() {
    FindNuclide(QStringLiteral("2"), QStringLiteral("3"));
    const QStringList Shown = Values();
    // A key missing from the table and empty boxes give the same warning, and the He-3 display
    // stays as it was, red row and note included.
    FindNuclide(QStringLiteral("50"), QStringLiteral("120"));
    ExpectOneMessage(QStringLiteral("Such nucleus is NOT Found !!"), NotFoundTitle,
                     QMessageBox::Warning);
    FindNuclide(QString(), QString());
    ExpectOneMessage(QStringLiteral("Such nucleus is NOT Found !!"), NotFoundTitle,
                     QMessageBox::Warning);
    QCOMPARE(Values(), Shown);
    QCOMPARE(Symbol(), QStringLiteral("He"));
    QCOMPARE(Colours(), ColourList({BlackText, BlackText, BlackText, RedText, BlackText}));
    QVERIFY(NoteShown());
    QCOMPARE(End.Calls, 0);
  }

  void missingTableIsReportedAndEndsTheProgram() {
    testing_support::TemporaryDirectory Empty;
    // An empty directory has no mass table; Find reports it and ends the program once.
    StartWith(QString::fromStdString(Empty.Path()));
    FindNuclide(QStringLiteral("26"), QStringLiteral("56"));
    ExpectOneMessage(QStringLiteral("File MassTable.dat: Not Found"), ErrorTitle,
                     QMessageBox::Warning);
    QCOMPARE(End.Calls, 1);
  }

  void overflowsAreRefusedAndTheProgramGoesOn() {
    FindNuclide(QStringLiteral("26"), QStringLiteral("56"));
    // A Z or A that is too large or too small gives error 6 with no icon; the program does not
    // end.
    FindNuclide(QStringLiteral("40000"), QStringLiteral("56"));
    ExpectOneMessage(QStringLiteral("Error No.=6\nOverflow"), ErrorTitle, QMessageBox::NoIcon);
    FindNuclide(QStringLiteral("26"), QStringLiteral("-32769"));
    ExpectOneMessage(QStringLiteral("Error No.=6\nOverflow"), ErrorTitle, QMessageBox::NoIcon);

    // The absurd fixture holds an atomic mass too large to show; the Fe-56 display from before
    // stays.
    StartWith(QStringLiteral(VELKORA_FIXTURES "/absurd"));
    FindNuclide(QStringLiteral("26"), QStringLiteral("56"));
    FindNuclide(QStringLiteral("26"), QStringLiteral("57"));  // its atomic mass is 1E5 u
    ExpectOneMessage(QStringLiteral("Error No.=6\nOverflow"), ErrorTitle, QMessageBox::NoIcon);
    QCOMPARE(Symbol(), QStringLiteral("Fe"));
    QCOMPARE(Value(4)->text(), QStringLiteral("55.934935617"));
    QCOMPARE(End.Calls, 0);
  }

  void copyPutsTheRowsTrimmedTextOnTheClipboard() {
    QClipboard* Board = QGuiApplication::clipboard();
    Board->setText(QStringLiteral("earlier contents"));
    // An empty row copies its empty text, replacing what the clipboard held.
    QTest::mouseClick(Button(QStringLiteral("cmdCopy(2)")), Qt::LeftButton);
    QCOMPARE(Board->text(), QString());

    FindNuclide(QStringLiteral("1"), QStringLiteral("1"));
    QTest::mouseClick(Button(QStringLiteral("cmdCopy(3)")), Qt::LeftButton);
    QCOMPARE(Board->text(), QStringLiteral("Not Calculable"));
    QTest::mouseClick(Button(QStringLiteral("cmdCopy(4)")), Qt::LeftButton);
    QCOMPARE(Board->text(), QStringLiteral("1.00782503224"));
    QTest::mouseClick(Button(QStringLiteral("cmdCopy(0)")), Qt::LeftButton);
    QCOMPARE(Board->text(), QStringLiteral("7.28897061"));
  }

  void endButtonEndsTheProgram() {
    // The End button calls EndProgram once.
    QTest::mouseClick(Button(QStringLiteral("cmdEnd")), Qt::LeftButton);
    QCOMPARE(End.Calls, 1);
  }
};

}  // namespace velkora

// QTEST_MAIN makes the QApplication and runs every private slot as a test.
QTEST_MAIN(velkora::QtForm1WindowTest)
#include "QtForm1WindowTest.moc"
