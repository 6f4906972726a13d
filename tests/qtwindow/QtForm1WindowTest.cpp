// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <array>
#include <filesystem>
#include <memory>

#include "masstable/TestDoubles.h"
#include "qtwindow/MessageAnswerer.h"
#include "qtwindow/QtProgram.h"
#include "window/FailedFinds.h"

namespace velkora {
namespace {

// The colour checks compare exact RGB values, so every value box and label must use pure black or
// pure red, not a near shade.
const QColor BlackText(0, 0, 0);
const QColor RedText(255, 0, 0);
using ColourList = QList<QColor>;
// Title expected on the not-found warning, while ErrorTitle is expected on the missing-table,
// overflow, damaged-record and other error messages.
const QString NotFoundTitle = QStringLiteral("** Not Found **");
const QString ErrorTitle = QStringLiteral("** Error **");

// The controls the tests use, each found by its name and checked to be of its kind.
struct Form1Widgets {
  QLineEdit* Z = nullptr;
  QLineEdit* A = nullptr;
  QPushButton* Find = nullptr;
  QPushButton* End = nullptr;
  QLabel* Note = nullptr;    // Label7
  QLabel* Symbol = nullptr;  // Label8
  // Indexed by row 0 to 4, the same row as the "(n)" in each control's name, so Captions[i],
  // Values[i] and Copies[i] belong to one quantity.
  std::array<QLabel*, 5> Captions{};
  std::array<QLineEdit*, 5> Values{};
  std::array<QPushButton*, 5> Copies{};
};

// Searches by name as QObject first and then casts, so a child with the right name but the wrong
// class yields null and a warning. Widget is written even on failure, so it is null rather than
// left holding an old pointer.
template <typename T>
bool LookUp(const QWidget& Window, const QString& Name, T*& Widget) {
  Widget = qobject_cast<T*>(Window.findChild<QObject*>(Name));
  if (Widget == nullptr) qWarning("no %s of the expected kind", qPrintable(Name));
  return Widget != nullptr;
}

// Uses &= rather than && so every lookup runs and each missing control gets its own warning; 6
// single controls plus 3 per row for 5 rows make 21 lookups.
bool LookUpAll(const QWidget& Window, Form1Widgets& W) {
  bool Found = LookUp(Window, QStringLiteral("txtZ"), W.Z);
  Found &= LookUp(Window, QStringLiteral("txtA"), W.A);
  Found &= LookUp(Window, QStringLiteral("cmdFind"), W.Find);
  Found &= LookUp(Window, QStringLiteral("cmdEnd"), W.End);
  Found &= LookUp(Window, QStringLiteral("Label7"), W.Note);
  Found &= LookUp(Window, QStringLiteral("Label8"), W.Symbol);
  for (int Row = 0; Row < 5; ++Row) {
    Found &= LookUp(Window, QStringLiteral("Label3(%1)").arg(Row), W.Captions[Row]);
    Found &= LookUp(Window, QStringLiteral("txtValue(%1)").arg(Row), W.Values[Row]);
    Found &= LookUp(Window, QStringLiteral("cmdCopy(%1)").arg(Row), W.Copies[Row]);
  }
  return Found;
}

}  // namespace

// Qt Test runs init before and cleanup after each test slot, so each slot gets a new program and
// window, and any message the slot leaves unconsumed fails it.
class QtForm1WindowTest : public QObject {
  Q_OBJECT

 private:
  // Recreated in init before the program starts; the tests read the messages it records in Shown,
  // ExpectOneMessage consumes them, and cleanup requires none left over.
  std::unique_ptr<MessageAnswerer> Answerer;
  std::unique_ptr<QtProgram> Program;
  // Handed to each QtProgram; its Calls count is reset only in init, not in StartWith, so a slot
  // that restarts the program still counts calls from before the restart.
  RecordingEnd End;
  // Holds pointers into the current Program's window only; StartWith refills it, and replacing or
  // resetting Program leaves it dangling.
  Form1Widgets W;

  // Starts the program on the table in Directory; false unless its window comes up active
  // with every control the tests use.
  [[nodiscard]] bool StartWith(const QString& Directory) {
    // Cleared first so that a failed lookup cannot leave pointers into the previous window, which
    // the next line destroys.
    W = {};
    // The new program is built before the assignment destroys the old one and its window.
    Program = std::make_unique<QtProgram>(Directory.toStdString(), &End);
    Program->Window().show();
    // The && stops the lookups when the window never becomes active; W then stays empty and the
    // caller's QVERIFY fails.
    return QTest::qWaitForWindowActive(&Program->Window()) && LookUpAll(Program->Window(), W);
  }
  bool NoteShown() { return W.Note->isVisible(); }
  QString Symbol() { return W.Symbol->text(); }

  QStringList Values() {
    QStringList Texts;
    for (QLineEdit* Value : W.Values) Texts << Value->text();
    return Texts;
  }
  // Reads each box's palette Text colour, not painted pixels, so it shows the colour the program
  // chose whether or not the box has been repainted.
  ColourList Colours() {
    ColourList Result;
    for (QLineEdit* Value : W.Values) Result << Value->palette().color(QPalette::Text);
    return Result;
  }
  // Sets the texts directly and then clicks Find, so no key events reach the boxes;
  // enterInAKeyBoxRunsFind covers the keyboard path.
  void FindNuclide(const QString& Z, const QString& A) {
    W.Z->setText(Z);
    W.A->setText(A);
    QTest::mouseClick(W.Find, Qt::LeftButton);
  }
  // The colour a label's text is drawn in.
  static QColor Drawn(const QLabel& Label) { return Label.palette().color(Label.foregroundRole()); }
  // Both panel accessors go through Program, so their results are valid only until Program is
  // replaced or reset.
  QtEnergyPanel& Energies() { return Program->Window().EnergyPanel(); }
  QtNubasePanel& Nubase() { return Program->Window().NubasePanel(); }
  // Every value of both panels: the energies, the properties and the other states' names.
  QStringList PanelValues() {
    // Order is the energy rows, then the property rows, then column 0 of each other state. With no
    // list, or an empty one, there are exactly EnergyRows + PropertyRows entries, which the
    // Cleared case of the failed-find test relies on.
    QStringList Texts;
    for (int Row = 0; Row < EnergyRows; ++Row) Texts << Energies().Energy(Row)->text();
    for (int Row = 0; Row < PropertyRows; ++Row) Texts << Nubase().Property(Row)->text();
    if (const QTreeView* States = Nubase().States())
      for (int Row = 0; Row < States->model()->rowCount(); ++Row)
        Texts << Cell(*States, Row, 0).toString();
    return Texts;
  }
  // A cell of the list of other states as the list's model gives it; none beyond its rows.
  static QVariant Cell(const QTreeView& States, int Row, int Column, int Role = Qt::DisplayRole) {
    return States.model()->index(Row, Column).data(Role);
  }
  static QColor CellColour(const QTreeView& States, int Row, int Column) {
    // A cell with no foreground data gives a default QBrush, whose colour is black, so it compares
    // equal to BlackText.
    return Cell(States, Row, Column, Qt::ForegroundRole).value<QBrush>().color();
  }
  QStringList ToolTips() {
    QStringList Tips;
    for (QLineEdit* Value : W.Values) Tips << Value->toolTip();
    return Tips;
  }
  void ExpectOneMessage(const QString& Text, const QString& Title, QMessageBox::Icon Icon) {
    // Exactly one message, with an Ok button only, is required. A failing QCOMPARE leaves this
    // helper rather than the test slot, but the failure is still recorded.
    QCOMPARE(Answerer->Shown.size(), std::size_t{1});
    QCOMPARE(Answerer->Shown[0].Text, Text);
    QCOMPARE(Answerer->Shown[0].Title, Title);
    QCOMPARE(Answerer->Shown[0].Icon, Icon);
    QCOMPARE(Answerer->Shown[0].Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // Consumed here so later checks, and cleanup's empty check, see only messages that come after
    // it.
    Answerer->Shown.clear();
  }

 private slots:
  // Set once for all slots, so the pixel geometry checks below run under one known style whatever
  // the platform's default is.
  void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

  void init() {
    // Reset here rather than in StartWith, so every slot starts at zero calls.
    End.Calls = 0;
    Answerer = std::make_unique<MessageAnswerer>();
    QVERIFY(StartWith(QStringLiteral(VELKORA_DEMO_TABLE_DIR)));
  }

  void cleanup() {
    QVERIFY(Answerer->Shown.empty());
    // Destroys the window so the next slot's init starts from a fresh program.
    Program.reset();
  }

  void startsEmptyWithCaptionsAndFocusInZ() {
    QCOMPARE(Program->Window().windowTitle(), QStringLiteral("Velkora"));
    // The designed form keeps its size; the window holds it and the panels, all in sight on a
    // screen with room for them.
    QCOMPARE(Program->Window().findChild<QWidget*>(QStringLiteral("Form1"))->size(),
             QSize(372, 331));
    // Looks up the first scroll area without a name; the window's content must fit it with neither
    // scroll bar showing.
    const auto* Scroll = Program->Window().findChild<QScrollArea*>();
    QVERIFY(Scroll != nullptr);
    QVERIFY(!Scroll->horizontalScrollBar()->isVisible());
    QVERIFY(!Scroll->verticalScrollBar()->isVisible());
    // Equal sizes mean the content is shown whole, not cut off and not stretched.
    QCOMPARE(Scroll->viewport()->size(), Scroll->widget()->size());
    QCOMPARE(W.Z->text(), QString());
    QCOMPARE(W.A->text(), QString());
    QCOMPARE(Values(), QStringList(5, QString()));
    QCOMPARE(Symbol(), QString());
    QVERIFY(!NoteShown());
    QCOMPARE(QApplication::focusWidget(), W.Z);
    const QStringList Captions = {"Mass Excess\n(MeV)", "Binding E. [ /A]\n(MeV)",
                                  "Binding E. [total]\n(MeV)", "Beta Decay E.\n(MeV)",
                                  "Atomic Mass\n(amu)"};
    for (int Row = 0; Row < 5; ++Row) QCOMPARE(W.Captions[Row]->text(), Captions[Row]);
    QCOMPARE(W.Note->text(), QStringLiteral("赤字は実験値ではなく、estimated value である。"));
    // Geometry is relative to the parent, so this is the position within the form, and it is
    // expected to match the form's designed 372 by 331 layout.
    QCOMPARE(W.Values[4]->geometry().topLeft(), QPoint(144, 232));
    QVERIFY(W.Values[0]->isReadOnly());
    QVERIFY(!W.Z->testAttribute(Qt::WA_InputMethodEnabled));
  }

  // Set before the window is first shown, when the windowing system is told it.
  void windowHasTheProgramsIconBeforeItShows() {
    // A second program, separate from the one init started and never shown, so the icon must
    // already be set before any show(); it is destroyed when the slot returns.
    QtProgram Fresh(VELKORA_DEMO_TABLE_DIR, &End);
    QVERIFY(!Fresh.Window().isVisible());
    const QIcon Icon = Fresh.Window().windowIcon();
    QVERIFY(!Icon.isNull());
    // Each of the three sizes must be one the icon provides and must render at exactly that size,
    // not scaled from another.
    for (const int Side : {16, 32, 48}) {
      QVERIFY2(Icon.availableSizes().contains(QSize(Side, Side)),
               qPrintable(QString::number(Side)));
      QCOMPARE(Icon.pixmap(Side).size(), QSize(Side, Side));
    }
    // The window's own, not the application's stand-in.
    QVERIFY(QApplication::windowIcon().isNull());
  }

  void tabOrderFollowsTheTabIndices() {
    // Starting from the focus in txtZ, Tab goes from txtValue(3) straight to cmdCopy(0), so
    // txtValue(4) lies outside this stretch of the tab chain.
    const QStringList Expected = {"txtZ",        "txtA",        "cmdFind",     "txtValue(0)",
                                  "txtValue(1)", "txtValue(2)", "txtValue(3)", "cmdCopy(0)"};
    for (const QString& Name : Expected) {
      QVERIFY2(QApplication::focusWidget() != nullptr, qPrintable(Name));
      QCOMPARE(QApplication::focusWidget()->objectName(), Name);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
  }

  void findShowsExperimentalValuesInBlack() {
    // From the demo table, Fe-56 has only measured values: all black, no note, and no end of the
    // program.
    FindNuclide(QStringLiteral("26"), QStringLiteral("56"));
    QCOMPARE(Symbol(), QStringLiteral("Fe"));
    QCOMPARE(Values(),
             (QStringList{"-60.607082", "8.790354", "492.259824", "-4.56668", "55.934935617"}));
    QCOMPARE(Colours(), ColourList(5, BlackText));
    QVERIFY(!NoteShown());
    QCOMPARE(End.Calls, 0);
  }

  void enterInAKeyBoxRunsFind() {
    W.Z->setText(QStringLiteral("8"));
    W.A->setText(QStringLiteral("16"));
    // Return in the A box, not a click, must run Find.
    QTest::keyClick(W.A, Qt::Key_Return);
    QCOMPARE(Symbol(), QStringLiteral("O"));
  }

  void estimatesAreRedAndTheNoteShows() {
    // For Li-3, four values are estimates shown in red; the beta-decay value is "Not Calculable"
    // and stays black.
    FindNuclide(QStringLiteral("3"), QStringLiteral("3"));
    QCOMPARE(Symbol(), QStringLiteral("Li"));
    QCOMPARE(Values(), (QStringList{"28.667", "-2.267", "-6.801", "Not Calculable", "3.030775"}));
    QCOMPARE(Colours(), ColourList({RedText, RedText, RedText, BlackText, RedText}));
    QVERIFY(NoteShown());

    FindNuclide(QStringLiteral("26"), QStringLiteral("56"));  // no estimate: note hidden again
    QVERIFY(!NoteShown());
    QCOMPARE(Colours(), ColourList(5, BlackText));
  }

  void eachValueBoxTellsItsUncertaintyAsATooltip() {
    // Restarts on another table; StartWith replaces Program and refills W, and this table's
    // uncertainties are expected as tooltips.
    QVERIFY(StartWith(QStringLiteral(VELKORA_AME2020_FIXTURE_DIR)));
    FindNuclide(QStringLiteral("26"), QStringLiteral("56"));
    QStringList Tips;
    for (QLineEdit* Value : W.Values) Tips << Value->toolTip();
    // Energies carry MeV and the atomic mass carries u, each after "± ".
    QCOMPARE(Tips, (QStringList{"± 0.000268 MeV", "± 0.0000048 MeV", "± 0.0002688 MeV",
                                "± 0.0004104 MeV", "± 0.000000287 u"}));
    FindNuclide(QStringLiteral("1"), QStringLiteral("1"));  // no beta-decay energy, no uncertainty
    // H-1 has no beta-decay energy, so that box has no tooltip while the others keep theirs.
    QCOMPARE(W.Values[3]->toolTip(), QString());
    QCOMPARE(W.Values[0]->toolTip(), QStringLiteral("± 0.000000013 MeV"));
  }

  void notCalculableIsBlack() {
    FindNuclide(QStringLiteral("1"), QStringLiteral("2"));
    QCOMPARE(W.Values[3]->text(), QStringLiteral("Not Calculable"));
    QCOMPARE(Colours(), ColourList(5, BlackText));
    QVERIFY(!NoteShown());
  }

  void notFoundKeepsTheEarlierDisplay() {
    // He-3 leaves a red beta-decay value and the note showing; both must survive the two failed
    // finds below.
    FindNuclide(QStringLiteral("2"), QStringLiteral("3"));
    const QStringList Shown = Values();
    FindNuclide(QStringLiteral("50"), QStringLiteral("120"));
    ExpectOneMessage(QStringLiteral("Such nucleus is NOT Found !!"), NotFoundTitle,
                     QMessageBox::Warning);
    // Empty boxes are reported as not found, the same as an absent nuclide.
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
    // Starting succeeds on an empty folder; the missing table is reported only when Find runs, and
    // then the program is ended once.
    QVERIFY(StartWith(QString::fromStdString(Empty.Path())));
    FindNuclide(QStringLiteral("26"), QStringLiteral("56"));
    ExpectOneMessage(QStringLiteral("File MassTable.dat: Not Found"), ErrorTitle,
                     QMessageBox::Warning);
    QCOMPARE(End.Calls, 1);
  }

  void overflowsAreRefusedAndTheProgramGoesOn() {
    FindNuclide(QStringLiteral("26"), QStringLiteral("56"));
    // Z = 40000 lies above and A = -32769 lies below the signed 16-bit range -32768 to 32767. Each
    // gives error 6 with no icon, leaves the Fe-56 display, and does not end the program.
    FindNuclide(QStringLiteral("40000"), QStringLiteral("56"));
    ExpectOneMessage(QStringLiteral("Error No.=6\nOverflow"), ErrorTitle, QMessageBox::NoIcon);
    FindNuclide(QStringLiteral("26"), QStringLiteral("-32769"));
    ExpectOneMessage(QStringLiteral("Error No.=6\nOverflow"), ErrorTitle, QMessageBox::NoIcon);
    QCOMPARE(Symbol(), QStringLiteral("Fe"));
    QCOMPARE(W.Values[4]->text(), QStringLiteral("55.934935617"));
    QCOMPARE(End.Calls, 0);
  }

  // Fe-56 with its panels on screen, then a Find that fails.
  void failedFindSaysWhyThenShowsNoNuclideKeepsFe56OrEnds_data() {
    // One row per FailedFinds entry, named after it and carrying its index; the test fetches the
    // entry with at(), which checks the index.
    QTest::addColumn<int>("Case");
    for (std::size_t Case = 0; Case < testing_support::FailedFinds.size(); ++Case)
      QTest::newRow(testing_support::FailedFinds[Case].Name) << static_cast<int>(Case);
  }

  // Sequence: copy the case's MassTable.dat and the three other tables into a temporary folder,
  // start on it, find Fe-56 to fill the form and both panels, record that display, apply the
  // optional Spoil, then run the failing Find. The display must then be either cleared or Fe-56's
  // unchanged.
  void failedFindSaysWhyThenShowsNoNuclideKeepsFe56OrEnds() {
    namespace fs = std::filesystem;
    QFETCH(int, Case);
    const testing_support::FailedFind& Failed =
        testing_support::FailedFinds.at(static_cast<std::size_t>(Case));
    testing_support::TemporaryDirectory Directory;
    const fs::path Folder = Directory.Path();
    fs::copy_file(fs::path(VELKORA_TEST_DATA) / Failed.Fixture / "MassTable.dat",
                  Folder / "MassTable.dat");
    for (const char* Table : {"ReactionTable1.dat", "ReactionTable2.dat", "NubaseTable.dat"})
      fs::copy_file(fs::path(VELKORA_DATA_DIR) / Table, Folder / Table);
    QVERIFY(StartWith(QString::fromStdString(Directory.Path())));
    // Captured before any Find so the Cleared case can show that clearing the values leaves the
    // headings and status lines as loaded.
    const QString LoadedHeading = Energies().Heading()->text();
    const QString LoadedStatus = Nubase().Status()->text();

    FindNuclide(QStringLiteral("26"), QStringLiteral("56"));
    QCOMPARE(Symbol(), QStringLiteral("Fe"));
    QCOMPARE(Energies().Energy(NeutronSeparation)->text(), QStringLiteral("11.1970596"));
    QCOMPARE(Nubase().Property(0)->text(), QStringLiteral("stable"));
    QVERIFY(Nubase().States() != nullptr);
    QCOMPARE(Nubase().States()->model()->rowCount(), 1);
    // Snapshots of the Fe-56 display that the kept and ended cases must still show after the
    // failure.
    const QStringList IronValues = Values(), IronTips = ToolTips(), IronPanels = PanelValues();
    // Spoil runs after the tables were loaded and used, so it damages files the program has
    // already read once.
    if (Failed.Spoil != nullptr) Failed.Spoil(Folder);

    FindNuclide(QString::fromLatin1(Failed.Z), QString::fromLatin1(Failed.A));
    ExpectOneMessage(DisplayText(MessageIn(Failed, Directory.Path())),
                     QString::fromUtf8(Failed.Title),
                     Failed.Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon);
    // The end is called exactly once for Ended cases and never otherwise.
    QCOMPARE(End.Calls, Failed.After == testing_support::AfterFailure::Ended ? 1 : 0);
    if (Failed.After == testing_support::AfterFailure::Cleared) {
      QCOMPARE(Symbol(), QString());
      QCOMPARE(Values(), QStringList(5, QString()));
      QCOMPARE(Colours(), ColourList(5, BlackText));
      QCOMPARE(ToolTips(), QStringList(5, QString()));
      QVERIFY(!NoteShown());
      // With exactly EnergyRows + PropertyRows empty texts, the other-states list must also have
      // no rows left or be gone.
      QCOMPARE(PanelValues(), QStringList(EnergyRows + PropertyRows, QString()));
      QCOMPARE(Energies().Heading()->text(), LoadedHeading);
      QCOMPARE(Nubase().Status()->text(), LoadedStatus);
    } else {
      QCOMPARE(Symbol(), QStringLiteral("Fe"));
      QCOMPARE(Values(), IronValues);
      QCOMPARE(ToolTips(), IronTips);
      QCOMPARE(PanelValues(), IronPanels);
    }
  }

  void damagedRecordIsNamedAndClearsTheDisplay() {
    QVERIFY(StartWith(QStringLiteral(VELKORA_DAMAGED_TABLES "/letter-in-value")));
    // Co-56's record loads, so the damage is found only when the damaged Fe-56 record is read.
    FindNuclide(QStringLiteral("27"), QStringLiteral("56"));
    QCOMPARE(Symbol(), QStringLiteral("Co"));
    FindNuclide(QStringLiteral("26"), QStringLiteral("56"));
    // The message names the file, the line, the nuclide and the bad field's text.
    ExpectOneMessage(
        QStringLiteral("MassTable.dat: line 12: The record of Z = 26, A = 56 is damaged: "
                       "mass excess \"-6O607.163\""),
        ErrorTitle, QMessageBox::Warning);
    QCOMPARE(Symbol(), QString());
    QCOMPARE(Values(), QStringList(5, QString()));
    QCOMPARE(Colours(), ColourList(5, BlackText));
    for (QLineEdit* Value : W.Values) QCOMPARE(Value->toolTip(), QString());
    QVERIFY(!NoteShown());
    QCOMPARE(End.Calls, 0);
    // A damaged record clears the display but neither ends the program nor hides the window.
    QVERIFY(Program->Window().isVisible());
  }

  void copyPutsTheRowsTrimmedTextOnTheClipboard() {
    QClipboard* Board = QGuiApplication::clipboard();
    QVERIFY(Board);
    Board->setText(QStringLiteral("earlier contents"));
    QTest::mouseClick(W.Copies[2], Qt::LeftButton);
    // Copying an empty row still replaces the clipboard, leaving it empty rather than keeping the
    // earlier contents.
    QCOMPARE(Board->text(), QString());

    FindNuclide(QStringLiteral("1"), QStringLiteral("1"));
    QTest::mouseClick(W.Copies[3], Qt::LeftButton);
    // The clipboard holds exactly the row's text, with nothing around it, whether the text is a
    // number or "Not Calculable".
    QCOMPARE(Board->text(), QStringLiteral("Not Calculable"));
    QTest::mouseClick(W.Copies[4], Qt::LeftButton);
    QCOMPARE(Board->text(), QStringLiteral("1.00782503224"));
    QTest::mouseClick(W.Copies[0], Qt::LeftButton);
    QCOMPARE(Board->text(), QStringLiteral("7.28897061"));
  }

  void panelShowsTheEnergiesOfTheFoundNuclideAndCopiesThem() {
    // The full data folder includes the reaction tables, unlike the demo folder used by init.
    QVERIFY(StartWith(QStringLiteral(VELKORA_DATA_DIR)));
    QLabel* Heading = Energies().Heading();
    QLabel* Status = Energies().Status();
    QLabel* Sn = Energies().Energy(NeutronSeparation);
    QLabel* Q4b = Energies().Energy(QuadrupleBetaMinusDecay);
    QPushButton* CopyQ4b = Energies().CopyButton(QuadrupleBetaMinusDecay);
    QCOMPARE(Heading->text(), QStringLiteral("AME2020 (MeV)"));
    QCOMPARE(Energies().Caption(QuadrupleBetaMinusDecay)->text(), QStringLiteral("Q(4β⁻)"));
    QCOMPARE(Sn->textInteractionFlags(), Qt::TextSelectableByMouse);
    // The panel stands to the right of the form, its boxes as tall as the form's.
    QVERIFY(Sn->mapTo(&Program->Window(), QPoint()).x() >= 372);
    QCOMPARE(Sn->height(), W.Values[0]->height());

    FindNuclide(QStringLiteral("26"), QStringLiteral("56"));
    QCOMPARE(Sn->text(), QStringLiteral("11.1970596"));
    // The tooltip gives the uncertainty on the first line and the reaction on the second.
    QCOMPARE(Sn->toolTip(), QStringLiteral("± 0.0002291 MeV\n⁵⁶Fe → ⁵⁵Fe + n"));
    QCOMPARE(Drawn(*Sn), BlackText);
    QCOMPARE(Q4b->text(), QStringLiteral("-35.217"));
    QCOMPARE(Drawn(*Q4b), RedText);
    // The note shows even though Fe-56's form values are all measured, because the panel's red
    // Q(4β⁻) is an estimate.
    QVERIFY(NoteShown());
    QCOMPARE(Status->text(), QString());
    QTest::mouseClick(CopyQ4b, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("-35.217"));
  }

  void panelWithoutItsTablesSaysWhichAreMissing() {
    // This runs on init's demo folder, whose status line reports both reaction tables missing, in
    // grey.
    QLabel* Status = Energies().Status();
    QCOMPARE(Status->text(), QStringLiteral("ReactionTable1.dat is not beside the program\n"
                                            "ReactionTable2.dat is not beside the program"));
    QCOMPARE(Drawn(*Status), QColor(96, 96, 96));
    FindNuclide(QStringLiteral("26"), QStringLiteral("56"));
    // Find still works without the panel's tables.
    QCOMPARE(Symbol(), QStringLiteral("Fe"));
  }

  void nubaseGroupShowsTheFoundNuclideBelowTheForm() {
    QVERIFY(StartWith(QStringLiteral(VELKORA_DATA_DIR)));
    std::array<QLabel*, PropertyRows> Properties{};
    for (int Row = 0; Row < PropertyRows; ++Row) Properties[Row] = Nubase().Property(Row);
    QPushButton* CopyState = Nubase().CopyStateButton();
    QPushButton* CopyHalfLife = Nubase().CopyButton(0);
    QLabel* Heading = Nubase().Heading();
    QLabel* Status = Nubase().Status();
    // Below the designed form, which is 331 pixels high.
    QVERIFY(Properties[0]->mapTo(&Program->Window(), QPoint()).y() >= 331);
    QCOMPARE(Properties[0]->textInteractionFlags(), Qt::TextSelectableByMouse);
    QCOMPARE(Heading->text(), QStringLiteral("NUBASE2020"));
    QCOMPARE(Status->text(), QString());
    // The list is made when a nuclide first has other states, and keeps the window's size.
    const QSize Size = Program->Window().size();
    FindNuclide(QStringLiteral("2"), QStringLiteral("4"));  // a ground state alone
    // He-4 has no other states, so no tree view exists yet at all, not merely an empty one.
    QVERIFY(Program->Window().findChild<QTreeView*>() == nullptr);
    QVERIFY(Nubase().States() == nullptr);

    FindNuclide(QStringLiteral("43"), QStringLiteral("99"));
    QTreeView* States = Nubase().States();
    QVERIFY(States != nullptr);
    QVERIFY(States->mapTo(&Program->Window(), QPoint()).y() >
            Properties[3]->mapTo(&Program->Window(), QPoint()).y());
    // Adding the list must not resize the window.
    QCOMPARE(Program->Window().size(), Size);
    QCOMPARE(Properties[0]->text(), QStringLiteral("211.1 ± 1.2 ky"));
    QCOMPARE(Drawn(*Properties[0]), BlackText);
    QCOMPARE(Properties[1]->text(), QStringLiteral("9/2+*"));
    QCOMPARE(States->model()->rowCount(), 1);
    const QStringList Isomer = {"⁹⁹ᵐTc", "142.6836 ± 0.0011 keV",     "6.0066 ± 0.0002 h", "1/2-*",
                                "",      "IT ≈ 100 %; β⁻ 0.0037(6) %"};
    for (int Column = 0; Column < Isomer.size(); ++Column)
      QCOMPARE(Cell(*States, 0, Column).toString(), Isomer[Column]);
    QTest::mouseClick(CopyHalfLife, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("211.1 ± 1.2 ky"));
    const QString Captions = QStringLiteral(
        "Other states\tExcitation\tHalf-life\tSpin, parity\tAbundance\tDecay modes\n");
    QCOMPARE(States->model()->headerData(AbundanceColumn, Qt::Horizontal).toString(),
             QStringLiteral("Abundance"));
    // The copy below still includes the hidden column, as its caption and the empty cell in Isomer
    // show.
    QVERIFY(States->isColumnHidden(AbundanceColumn));  // no state of Tc-99 is abundant
    QTest::mouseClick(CopyState, Qt::LeftButton);      // the captions and every row
    QCOMPARE(QGuiApplication::clipboard()->text(), Captions + Isomer.join(QLatin1Char('\t')));

    FindNuclide(QStringLiteral("72"), QStringLiteral("178"));
    // The same States view is reused for the next nuclide, now with three rows.
    QCOMPARE(States->model()->rowCount(), 3);
    const QModelIndex Second = States->model()->index(1, 0);
    QTest::mouseClick(States->viewport(), Qt::LeftButton, {}, States->visualRect(Second).center());
    QCOMPARE(States->selectionModel()->selectedRows(), QModelIndexList{Second});
    QTest::mouseClick(CopyState, Qt::LeftButton);  // a row selected or not
    QCOMPARE(QGuiApplication::clipboard()->text().split('\n').at(2),
             QStringLiteral("¹⁷⁸ⁿHf\t2446.09 ± 0.08 keV\t31 ± 1 y\t16+\t\tIT 100 %"));
    QCOMPARE(QGuiApplication::clipboard()->text().count('\n'), 3);

    // An isomer that is part of the element: the abundance column shows.
    FindNuclide(QStringLiteral("73"), QStringLiteral("180"));
    // The column becomes visible again once a state has an abundance.
    QVERIFY(!States->isColumnHidden(AbundanceColumn));
    QCOMPARE(Cell(*States, 0, AbundanceColumn).toString(), QStringLiteral("0.01201(32) %"));
  }

  void nubaseEstimatesAreRed() {
    QVERIFY(StartWith(QStringLiteral(VELKORA_DATA_DIR)));
    QLabel* HalfLife = Nubase().Property(0);
    QLabel* Spin = Nubase().Property(1);
    // For Si-43 the half-life and spin are estimates, and NUBASE estimates also bring up the note.
    FindNuclide(QStringLiteral("14"), QStringLiteral("43"));
    QCOMPARE(HalfLife->text(), QStringLiteral("30 ms (> 260 ns)"));
    QCOMPARE(Drawn(*HalfLife), RedText);
    QCOMPARE(Drawn(*Spin), RedText);
    QVERIFY(NoteShown());
    // ⁵⁶ᵐSc's excitation energy is from systematics, the rest of its row is measured.
    FindNuclide(QStringLiteral("21"), QStringLiteral("56"));
    QCOMPARE(Drawn(*HalfLife), BlackText);
    QTreeView* States = Nubase().States();
    QVERIFY(States != nullptr);
    QVERIFY(States->model()->rowCount() >= 2);
    QCOMPARE(Cell(*States, 0, 1).toString(), QStringLiteral("0 ± 100 keV"));
    QCOMPARE(CellColour(*States, 0, 1), RedText);
    QCOMPARE(CellColour(*States, 0, 2), BlackText);
    QCOMPARE(CellColour(*States, 1, 1), BlackText);
  }

  void nubaseOrderMarksAreExplainedInTheNamesTooltip() {
    QVERIFY(StartWith(QStringLiteral(VELKORA_DATA_DIR)));
    FindNuclide(QStringLiteral("27"), QStringLiteral("70"));
    QTreeView* States = Nubase().States();
    QVERIFY(States != nullptr);
    QVERIFY(States->model()->rowCount() >= 1);
    // The order marks follow the name after a space, and the tooltip explains each mark on its own
    // line.
    QCOMPARE(Cell(*States, 0, 0).toString(), QStringLiteral("⁷⁰ᵐCo *&"));
    QCOMPARE(Cell(*States, 0, 0, Qt::ToolTipRole).toString(),
             QStringLiteral("* ground state and isomer order uncertain\n"
                            "& order reversed with respect to ENSDF"));
    // The other cells show their whole text, which a narrow column may cut.
    QCOMPARE(Cell(*States, 0, DecayColumn, Qt::ToolTipRole).toString(),
             QStringLiteral("β⁻ 100 %; IT ?; β⁻n ?; β⁻2n ?"));
    FindNuclide(QStringLiteral("43"), QStringLiteral("99"));
    // A name without marks has just the name as its tooltip; the same States view serves both
    // nuclides.
    QCOMPARE(Cell(*States, 0, 0, Qt::ToolTipRole).toString(), QStringLiteral("⁹⁹ᵐTc"));
  }

  void nubaseGroupWithoutItsTableSaysSo() {
    // On init's demo folder the NubaseTable.dat is missing, so the heading has no year and the
    // status says so in grey.
    QLabel* Heading = Nubase().Heading();
    QLabel* Status = Nubase().Status();
    QLabel* HalfLife = Nubase().Property(0);
    QCOMPARE(Heading->text(), QStringLiteral("NUBASE"));
    QCOMPARE(Status->text(), QStringLiteral("NubaseTable.dat is not beside the program"));
    QCOMPARE(Drawn(*Status), QColor(96, 96, 96));
    // The missing table gives no message box, which cleanup's empty check confirms, and leaves the
    // properties empty.
    FindNuclide(QStringLiteral("26"), QStringLiteral("56"));  // and no message box
    QCOMPARE(Symbol(), QStringLiteral("Fe"));
    QCOMPARE(HalfLife->text(), QString());
  }

  void endButtonEndsTheProgram() {
    QTest::mouseClick(W.End, Qt::LeftButton);
    QCOMPARE(End.Calls, 1);
  }
};

}  // namespace velkora

// QTEST_MAIN creates the QApplication and runs every private slot, with init and cleanup around
// each one.
QTEST_MAIN(velkora::QtForm1WindowTest)
#include "QtForm1WindowTest.moc"
