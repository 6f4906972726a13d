// SPDX-License-Identifier: MIT
// The window under a dark desktop palette, on a screen smaller than it: its texts stay legible
// against what is behind them, and all of its content can be scrolled to.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>
#include <cmath>
#include <memory>

#include "qtwindow/QtProgram.h"
#include "window/EnergyPanel.h"
#include "window/NubasePanel.h"

namespace velkora {
namespace {

// The least contrast of normal text that reads well for most readers.
constexpr double LegibleContrast = 4.5;
// The screen the offscreen platform is given, smaller than the window at any font size.
constexpr QSize SmallScreen(480, 360);

// Relative luminance of an sRGB colour.
double Luminance(const QColor& Colour) {
  const auto Linear = [](double Channel) {
    return Channel <= 0.04045 ? Channel / 12.92 : std::pow((Channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * Linear(Colour.redF()) + 0.7152 * Linear(Colour.greenF()) +
         0.0722 * Linear(Colour.blueF());
}

double Contrast(const QColor& One, const QColor& Other) {
  const double Lighter = std::max(Luminance(One), Luminance(Other));
  const double Darker = std::min(Luminance(One), Luminance(Other));
  return (Lighter + 0.05) / (Darker + 0.05);
}

// A desktop's dark theme: light texts on dark windows, boxes and buttons.
QPalette DarkPalette() {
  QPalette Dark;
  const QColor Ground(45, 45, 45), Light(230, 230, 230);
  for (const QPalette::ColorRole Role :
       {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase})
    Dark.setColor(Role, Ground);
  for (const QPalette::ColorRole Role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
    Dark.setColor(Role, Light);
  return Dark;
}

// Pixels inside a widget's frame or border, where only its background and text are painted.
constexpr int Border = 3;

// The colour behind a widget's text: a point inside its frame or border, away from any text.
QColor PaintedBehind(QWidget& Widget) {
  return Widget.grab().toImage().pixelColor(Border + 1, Border + 1);
}

// The painted colour inside the frame that stands out most from the background: the text's.
double PaintedContrast(QWidget& Widget) {
  const QImage Image = Widget.grab().toImage();
  const QColor Behind = Image.pixelColor(Border + 1, Border + 1);
  double Most = 1;
  for (int Y = Border; Y < Image.height() - Border; ++Y)
    for (int X = Border; X < Image.width() - Border; ++X)
      Most = std::max(Most, Contrast(Image.pixelColor(X, Y), Behind));
  return Most;
}

}  // namespace

class QtFormLookTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QtProgram> Program;

  QWidget& Window() { return Program->Window(); }
  template <typename T>
  T* Named(const QString& Name) {
    return Window().findChild<T*>(Name);
  }
  void FindNuclide(const char* Z, const char* A) {
    Named<QLineEdit>(QStringLiteral("txtZ"))->setText(QString::fromLatin1(Z));
    Named<QLineEdit>(QStringLiteral("txtA"))->setText(QString::fromLatin1(A));
    QTest::mouseClick(Named<QPushButton>(QStringLiteral("cmdFind")), Qt::LeftButton);
  }

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::primaryScreen()->size(), SmallScreen);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(DarkPalette());
  }

  void init() {
    Program = std::make_unique<QtProgram>(std::string(VELKORA_DATA_DIR));
    Window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window()));
    FindNuclide("26", "56");  // measured throughout: every value in the boxes' own colour
  }
  void cleanup() { Program.reset(); }

  void textsReadAgainstWhatIsBehindThem_data() {
    QTest::addColumn<QString>("Name");
    for (const char* Name :
         {"Label1", "Label3(0)", "Label3(4)", "Label4", "txtZ", "txtValue(0)", "txtValue(4)",
          "lblEnergy(0)", "txtEnergy(0)", "lblProperty(0)", "txtProperty(0)", "txtProperty(3)"})
      QTest::newRow(Name) << QString::fromLatin1(Name);
  }

  // By the palette roles each control draws with.
  void textsReadAgainstWhatIsBehindThem() {
    QFETCH(QString, Name);
    QWidget* Widget = Named<QWidget>(Name);
    QVERIFY(Widget != nullptr);
    const bool Box =
        qobject_cast<QLineEdit*>(Widget) != nullptr || Widget->backgroundRole() == QPalette::Base;
    const QPalette& Colours = Widget->palette();
    const QColor Text = Colours.color(Box ? QPalette::Text : Widget->foregroundRole());
    const QColor Behind = Colours.color(Box ? QPalette::Base : QPalette::Window);
    QVERIFY2(Contrast(Text, Behind) >= LegibleContrast,
             qPrintable(QStringLiteral("%1 on %2").arg(Text.name(), Behind.name())));
  }

  void buttonTextsReadOnTheirFaces_data() {
    QTest::addColumn<QString>("Name");
    for (const char* Name : {"cmdFind", "cmdEnd", "cmdCopy(0)", "cmdChart", "cmdCopyEnergy(0)",
                             "cmdCopyProperty(0)", "cmdCopyState"})
      QTest::newRow(Name) << QString::fromLatin1(Name);
  }

  void buttonTextsReadOnTheirFaces() {
    QFETCH(QString, Name);
    auto* Button = Named<QPushButton>(Name);
    QVERIFY(Button != nullptr);
    const QColor Text = Button->palette().color(QPalette::ButtonText);
    const QColor Face = PaintedBehind(*Button);
    QVERIFY2(Contrast(Text, Face) >= LegibleContrast,
             qPrintable(QStringLiteral("%1 on %2").arg(Text.name(), Face.name())));
    QVERIFY(PaintedContrast(*Button) >= LegibleContrast);
  }

  // As grabbed: a caption on the yellow, a value in a box of the form and of a panel.
  void paintedTextsReadAgainstTheirBackground_data() {
    QTest::addColumn<QString>("Name");
    for (const char* Name : {"Label3(0)", "txtValue(0)", "lblEnergy(0)", "txtEnergy(0)"})
      QTest::newRow(Name) << QString::fromLatin1(Name);
  }

  void paintedTextsReadAgainstTheirBackground() {
    QFETCH(QString, Name);
    QWidget* Widget = Named<QWidget>(Name);
    QVERIFY(Widget != nullptr);
    QVERIFY(PaintedContrast(*Widget) >= LegibleContrast);
  }

  void theWindowKeepsItsDesignedBackgrounds() {
    QCOMPARE(PaintedBehind(*Named<QWidget>(QStringLiteral("Label3(0)"))), QColor(255, 255, 192));
    QCOMPARE(PaintedBehind(*Named<QWidget>(QStringLiteral("cmdFind"))), QColor(255, 224, 192));
    QCOMPARE(PaintedBehind(*Named<QWidget>(QStringLiteral("txtEnergy(0)"))), QColor(Qt::white));
  }

  void theStatesListReadsOnItsBase() {
    FindNuclide("43", "99");
    auto* States = Named<QTreeView>(QStringLiteral("tblStates"));
    QVERIFY(States != nullptr);
    const QPalette& Colours = States->palette();
    QVERIFY(Contrast(Colours.color(QPalette::Text), Colours.color(QPalette::Base)) >=
            LegibleContrast);
    const QPalette& Header = States->header()->palette();
    QVERIFY(Contrast(Header.color(QPalette::ButtonText), Header.color(QPalette::Button)) >=
            LegibleContrast);
  }

  // No common font has a raised q: drawn on the baseline, its tail would reach below the symbol's.
  void aStateLetterIsRaisedWithTheMassNumber() {
    FindNuclide("41", "90");
    auto* States = Named<QTreeView>(QStringLiteral("tblStates"));
    QVERIFY(States != nullptr);
    const QModelIndexList Found =
        States->model()->match(States->model()->index(0, 0), Qt::DisplayRole,
                               QStringLiteral("⁹⁰qNb"), -1, Qt::MatchExactly);
    QCOMPARE(Found.size(), 1);
    States->clearSelection();
    States->setCurrentIndex({});
    const QRect Cell =
        States->visualRect(Found.front())
            .intersected(QRect(States->header()->sectionPosition(0), 0,
                               States->header()->sectionSize(0), States->viewport()->height()));
    const QImage Image = States->viewport()->grab(Cell).toImage();
    const QColor Behind = Image.pixelColor(0, 0);
    int Left = Image.width(), Right = -1, Lowest = -1;
    const auto Ink = [&](int X, int Y) { return Contrast(Image.pixelColor(X, Y), Behind) > 1.5; };
    for (int Y = 0; Y < Image.height(); ++Y)
      for (int X = 0; X < Image.width(); ++X)
        if (Ink(X, Y)) {
          Left = std::min(Left, X);
          Right = std::max(Right, X);
          Lowest = std::max(Lowest, Y);
        }
    QVERIFY(Right > Left);
    // The symbol's own columns: its letters stand on the baseline.
    const int SymbolLeft =
        Right + 1 - States->fontMetrics().horizontalAdvance(QStringLiteral("Nb"));
    int SymbolLowest = -1;
    for (int Y = 0; Y < Image.height(); ++Y)
      for (int X = std::max(SymbolLeft, Left); X <= Right; ++X)
        if (Ink(X, Y)) SymbolLowest = std::max(SymbolLowest, Y);
    QVERIFY(SymbolLowest > 0);
    QCOMPARE(Lowest, SymbolLowest);
  }

  // The window is no larger than the screen; every control is reached by scrolling, and the
  // form keeps its geometry in its own coordinates.
  void aWindowLargerThanTheScreenScrolls() {
    auto* Scroll = Named<QScrollArea>(QStringLiteral("ContentScroll"));
    QVERIFY(Scroll != nullptr);
    const QSize Available = Window().screen()->availableSize();
    QVERIFY(Window().width() <= Available.width());
    QVERIFY(Window().height() <= Available.height());
    QVERIFY(Scroll->verticalScrollBar()->isVisible());
    QVERIFY(Scroll->horizontalScrollBar()->isVisible());
    QWidget* Form = Named<QWidget>(QStringLiteral("Form1"));
    QCOMPARE(Named<QWidget>(QStringLiteral("txtValue(4)"))->geometry().topLeft(), QPoint(144, 232));
    for (const char* Name : {"cmdEnd", "cmdCopyState", "cmdChart", "txtZ"}) {
      QWidget* Control = Named<QWidget>(QString::fromLatin1(Name));
      QVERIFY(Control != nullptr);
      Scroll->ensureWidgetVisible(Control);
      const QRect Seen(Control->mapTo(Scroll->viewport(), QPoint()), Control->size());
      QVERIFY2(Scroll->viewport()->rect().contains(Seen), Name);
    }
    QCOMPARE(Form->size(), QSize(Form1Window.ClientWidth / TwipsPerPixel,
                                 Form1Window.ClientHeight / TwipsPerPixel));
  }

  // Tab moves the view to a control out of sight.
  void tabbingScrollsTheFocusedControlIntoView() {
    auto* Scroll = Named<QScrollArea>(QStringLiteral("ContentScroll"));
    auto* End = Named<QPushButton>(QStringLiteral("cmdEnd"));
    Scroll->ensureWidgetVisible(Named<QWidget>(QStringLiteral("txtZ")));
    End->setFocus(Qt::TabFocusReason);
    QTest::keyClick(End, Qt::Key_Tab, Qt::ShiftModifier);
    QWidget* Focused = QApplication::focusWidget();
    QVERIFY(Focused != nullptr);
    const QRect Seen(Focused->mapTo(Scroll->viewport(), QPoint()), Focused->size());
    QVERIFY(Scroll->viewport()->rect().intersects(Seen));
  }

  void aPanelsLineWrapsAndIsWhole_data() {
    QTest::addColumn<QString>("Text");
    QTest::newRow("short") << QStringLiteral("ReactionTable2.dat is not beside the program");
    QTest::newRow("a long line") << QStringLiteral(
        "ReactionTable1.dat: Path/File access error: "
        "/usr/lib/velkora/ReactionTable1.dat is a directory");
    QTest::newRow("two long lines") << QStringLiteral(
        "ReactionTable1.dat: line 546: The record of Z = 26, A = 56 is damaged: "
        "S(2n) \"20495.18X0\"\nReactionTable2.dat: Path/File access error: "
        "/home/someone/a/longer/folder/ReactionTable2.dat is a FIFO");
  }

  // The line of what is missing or wrong: whole, above the Reaction and Chart buttons, wrapped
  // within the panel rather than widening it, in the energies' panel and in NUBASE's.
  void aPanelsLineWrapsAndIsWhole() {
    QFETCH(QString, Text);
    auto* Scroll = Named<QScrollArea>(QStringLiteral("ContentScroll"));
    QWidget* Content = Scroll->widget();
    QWidget* Energies = Named<QWidget>(QStringLiteral("EnergyPanel"));
    QWidget* Nubase = Named<QWidget>(QStringLiteral("NubasePanel"));
    // The panels' other texts as they are, so that only the line can change the width.
    EnergyPanelView Energy;
    for (int Row = 0; Row < EnergyRows; ++Row)
      Energy.Captions[Row] =
          Named<QLabel>(QStringLiteral("lblEnergy(%1)").arg(Row))->text().toStdString();
    Program->Window().ShowEnergies(Energy);
    QTRY_COMPARE(Named<QLabel>(QStringLiteral("lblEnergyStatus"))->height(), 0);
    const int EnergiesWidth = Energies->width();
    Energy.Status = {Text.toStdString(), Red};
    Program->Window().ShowEnergies(Energy);
    NubasePanelView Properties;
    Properties.Status = {Text.toStdString(), Red};
    Program->Window().ShowNubase(Properties);
    auto* EnergyLine = Named<QLabel>(QStringLiteral("lblEnergyStatus"));
    auto* NubaseLine = Named<QLabel>(QStringLiteral("lblNubaseStatus"));
    const auto Whole = [](const QLabel* Line) {
      return Line->height() >= Line->heightForWidth(Line->width());
    };
    QTRY_VERIFY(Whole(EnergyLine) && Whole(NubaseLine));
    QCOMPARE(EnergyLine->text(), Text);
    QVERIFY(EnergyLine->geometry().bottom() <
            Named<QWidget>(QStringLiteral("cmdReaction"))->geometry().top());
    QVERIFY(EnergyLine->geometry().bottom() <
            Named<QWidget>(QStringLiteral("cmdChart"))->geometry().top());
    QCOMPARE(Energies->width(), EnergiesWidth);
    QVERIFY(NubaseLine->geometry().bottom() < Nubase->height());
    // All of both panels lies in the content that scrolls.
    for (const QWidget* Panel : {Energies, Nubase})
      QVERIFY(Content->rect().contains(QRect(Panel->mapTo(Content, QPoint()), Panel->size())));
    // Wrapped: a long text takes more lines than it has.
    const int Lines = static_cast<int>(Text.count(QLatin1Char('\n'))) + 1;
    if (Text.size() > 60)
      QVERIFY(EnergyLine->height() > Lines * EnergyLine->fontMetrics().lineSpacing());
  }

  void windowSizeFollowsTheScreen_data() {
    QTest::addColumn<QSize>("Content");
    QTest::addColumn<QSize>("Available");
    QTest::addColumn<QSize>("Expected");
    QTest::newRow("fits: all of it, no bars")
        << QSize(740, 620) << QSize(1366, 728) << QSize(740, 620);
    QTest::newRow("just fits") << QSize(740, 620) << QSize(740, 620) << QSize(740, 620);
    QTest::newRow("too tall: a vertical bar beside it")
        << QSize(740, 620) << QSize(960, 500) << QSize(756, 500);
    QTest::newRow("too wide: a horizontal bar below it")
        << QSize(740, 400) << QSize(600, 728) << QSize(600, 416);
    QTest::newRow("the bar beside still fits: none below")
        << QSize(580, 620) << QSize(600, 610) << QSize(596, 610);
    QTest::newRow("too large both ways") << QSize(1238, 1290) << QSize(960, 510) << QSize(960, 510);
  }

  void windowSizeFollowsTheScreen() {
    QFETCH(QSize, Content);
    QFETCH(QSize, Available);
    QFETCH(QSize, Expected);
    QCOMPARE(FittedWindowSize(Content, Available, 16), Expected);
  }
};

}  // namespace velkora

// The offscreen platform takes its screens from a file named on the platform's options.
int main(int argc, char* argv[]) {
  QTemporaryDir Folder;
  const QString Config = Folder.filePath(QStringLiteral("screens.json"));
  QFile File(Config);
  if (!File.open(QIODevice::WriteOnly)) return 1;
  File.write(QStringLiteral(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": %1,)"
                            R"( "height": %2, "logicalDpi": 96}]})")
                 .arg(velkora::SmallScreen.width())
                 .arg(velkora::SmallScreen.height())
                 .toUtf8());
  File.close();
  qputenv("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=%1").arg(Config).toUtf8());
  QApplication App(argc, argv);
  velkora::QtFormLookTest Test;
  return QTest::qExec(&Test, argc, argv);
}

#include "QtFormLookTest.moc"
