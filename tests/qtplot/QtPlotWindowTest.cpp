// SPDX-License-Identifier: MIT
// The plot under the offscreen platform, on the shipped editions: a click on a point gives its
// nuclide, the wheel zooms about the pointer and a drag pans, the controls replot, and the export
// writes a PNG of the asked size, an SVG that parses and a CSV of every point; a bad argument is
// status 2 and says why.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QSpinBox>
#include <QStyleFactory>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <cmath>
#include <memory>
#include <sstream>

#include "platform/SystemFileInput.h"
#include "plot/EditionSets.h"
#include "qtplot/PlotExport.h"
#include "qtplot/QtPlotWindow.h"

namespace velkora {
namespace {

// Both the window and the export default to this directory; only the damaged-record test passes
// another one.
const std::string ProgramDir = VELKORA_PROGRAM_DIR;
// One mouse-wheel notch is 120 units of Qt angle delta. ZoomStep is the scale factor each notch is
// expected to give, so two notches scale distances by 1.25 × 1.25 = 1.5625.
constexpr double WheelNotch = 120, ZoomStep = 1.25;
// Every S(2n) of every isotopic chain of 2020.
constexpr std::size_t AllTwoNeutronSeparations2020 = 3321;

// Returns the name of the first start element, or an empty string if the file cannot be opened.
// The whole file is read, so a parse error anywhere, even after the root, also yields an empty
// string.
QString XmlRoot(const QString& Path) {
  QFile File(Path);
  if (!File.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader Xml(&File);
  QString Root;
  while (!Xml.atEnd()) {
    Xml.readNext();
    if (Xml.isStartElement() && Root.isEmpty()) Root = Xml.name().toString();
  }
  return Xml.hasError() ? QString() : Root;
}

// Searches every line in order and matches on Z and A only. It returns the first match, or null if
// no point has that key.
const PlotPoint* PointOf(const PlotData& Data, NuclideKey Key) {
  for (const PlotLine& Line : Data.Lines)
    for (const PlotPoint& Point : Line.Points)
      if (Point.Key.Z == Key.Z && Point.Key.A == Key.A) return &Point;
  return nullptr;
}

// Builds a vertical wheel event of Notches × 120 units at the canvas-local point At; for example,
// 2 notches give an angle delta of (0, 240). sendEvent delivers it synchronously, so the canvas
// has already zoomed when this returns.
void WheelAt(QWidget& Canvas, QPointF At, int Notches) {
  QWheelEvent Wheel(At, Canvas.mapToGlobal(At), QPoint(), QPoint(0, Notches * int(WheelNotch)),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&Canvas, &Wheel);
}

// Runs the command-line export with a string stream in place of the error output and copies what
// was written into Said, overwriting it on each call. The return value is the exit status.
int Export(const QStringList& Arguments, std::string& Said,
           const std::string& Directory = ProgramDir) {
  std::ostringstream Err;
  const int Status = RunPlotExport(Arguments, Directory, Err);
  Said = Err.str();
  return Status;
}

}  // namespace

class QtPlotWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QtPlotWindow> Window;

  // Every check goes through the one canvas owned by the window that init created.
  QtPlotCanvas& Canvas() { return Window->Canvas(); }

 private slots:
  void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

  // The fixed 1000×700 size keeps the plot geometry the same on every run. Waiting until the
  // window is exposed lets the layout settle before any PointCentre is read.
  void init() {
    Window = std::make_unique<QtPlotWindow>(ProgramDir);
    Window->resize(1000, 700);
    Window->show();
    QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
  }

  void cleanup() { Window.reset(); }

  // With no controls touched, the window must plot S(2n) for AME2020 alone, with exactly the
  // expected number of points, no problems and the status label hidden.
  void opensOnEveryIsotopicChainsS2nOf2020() {
    const PlotData* Data = Canvas().Data();
    QVERIFY(Data != nullptr);
    QCOMPARE(Data->Quantity->Name, std::string_view("two_neutron_separation_energy"));
    QCOMPARE(Data->Editions, std::vector<std::string>{"AME2020"});
    QCOMPARE(Data->PointCount(), AllTwoNeutronSeparations2020);
    QVERIFY(Data->Problems.empty());
    QVERIFY(Window->Status().isHidden());
  }

  void clickOnAPointGivesItsNuclide_data() {
    QTest::addColumn<int>("Z");
    QTest::addColumn<int>("A");
    QTest::newRow("132Sn, at the N = 82 closure") << 50 << 132;
    QTest::newRow("134Sn, after it") << 50 << 134;
    QTest::newRow("208Pb") << 82 << 208;
  }

  // The range is narrowed to the one chain of Z before the point is found, so the click is made on
  // the view that the data describes. Picked stays empty if the callback never fires.
  void clickOnAPointGivesItsNuclide() {
    QFETCH(int, Z);
    QFETCH(int, A);
    Window->First().setValue(Z);
    Window->Last().setValue(Z);
    std::optional<NuclideKey> Picked;
    Window->SetPicked([&Picked](NuclideKey Key) { Picked = Key; });
    const PlotPoint* Point = PointOf(*Canvas().Data(), {std::int16_t(Z), std::int16_t(A)});
    QVERIFY(Point != nullptr);
    QTest::mouseClick(&Canvas(), Qt::LeftButton, Qt::NoModifier,
                      Canvas().PointCentre(*Point).toPoint());
    QVERIFY(Picked);
    QCOMPARE(int(Picked->Z), Z);
    QCOMPARE(int(Picked->A), A);
  }

  // The click falls 20 px inside the plot's top-left corner. PointAt is checked at the same spot,
  // so the hit test and the callback are both shown to find nothing there.
  void clickAwayFromEveryPointGivesNothing() {
    Window->First().setValue(50);
    Window->Last().setValue(50);
    bool Picked = false;
    Window->SetPicked([&Picked](NuclideKey) { Picked = true; });
    const QRectF Plot = Canvas().PlotRect(Canvas().size());
    // The upper left corner: high S(2n) at low N, far above tin's line.
    QTest::mouseClick(&Canvas(), Qt::LeftButton, Qt::NoModifier,
                      (Plot.topLeft() + QPointF(20, 20)).toPoint());
    QVERIFY(!Picked);
    QVERIFY(!Canvas().PointAt(Plot.topLeft() + QPointF(20, 20)));
  }

  // Zoom must keep the point under the pointer fixed and scale every other offset. For example, if
  // 134Sn starts 10 px right of 132Sn, two notches put it 10 × 1.25 × 1.25 = 15.625 px away.
  void theWheelZoomsAboutThePointerAndADragPans() {
    const PlotPoint* Tin132 = PointOf(*Canvas().Data(), {50, 132});
    const PlotPoint* Tin134 = PointOf(*Canvas().Data(), {50, 134});
    QVERIFY(Tin132 && Tin134);
    const QPointF Before = Canvas().PointCentre(*Tin132);
    const double Apart = Canvas().PointCentre(*Tin134).x() - Before.x();
    WheelAt(Canvas(), Before, 2);
    // The point under the pointer stays; the others move away from it.
    QVERIFY(std::abs(Canvas().PointCentre(*Tin132).x() - Before.x()) < 1e-6);
    QVERIFY(std::abs(Canvas().PointCentre(*Tin132).y() - Before.y()) < 1e-6);
    const double Zoomed = Canvas().PointCentre(*Tin134).x() - Before.x();
    QVERIFY2(std::abs(Zoomed - Apart * ZoomStep * ZoomStep) < 1e-6,
             qPrintable(QString::number(Zoomed)));
    // A point zoomed to can be told from its neighbours: a click picks it.
    std::optional<NuclideKey> Picked;
    Window->SetPicked([&Picked](NuclideKey Key) { Picked = Key; });
    // Before is still the point's centre after the zoom, so this click must pick 132Sn.
    QTest::mouseClick(&Canvas(), Qt::LeftButton, Qt::NoModifier, Before.toPoint());
    QVERIFY(Picked && Picked->A == 132);

    // A drag moves every point with the pointer, and picks nothing.
    Picked.reset();
    // The press starts 30 px below the point and the release is 60 px left and 40 px lower. The
    // point must end up shifted by exactly (−60, +40), the total pointer movement.
    const QPoint From = (Before + QPointF(0, 30)).toPoint(), To = From + QPoint(-60, 40);
    QTest::mousePress(&Canvas(), Qt::LeftButton, Qt::NoModifier, From);
    // The move events are built by hand so that they carry LeftButton as held, as a real drag
    // does, with one stop halfway and one at the end.
    QMouseEvent Move(QEvent::MouseMove, QPointF(From + QPoint(-30, 20)),
                     Canvas().mapToGlobal(QPointF(From + QPoint(-30, 20))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Canvas(), &Move);
    QMouseEvent Last(QEvent::MouseMove, QPointF(To), Canvas().mapToGlobal(QPointF(To)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Canvas(), &Last);
    QTest::mouseRelease(&Canvas(), Qt::LeftButton, Qt::NoModifier, To);
    const QPointF Moved = Canvas().PointCentre(*Tin132) - Before;
    QVERIFY2(std::abs(Moved.x() + 60) < 1e-6 && std::abs(Moved.y() - 40) < 1e-6,
             qPrintable(QStringLiteral("%1, %2").arg(Moved.x()).arg(Moved.y())));
    QVERIFY(!Picked);

    // Fit brings the whole plot back.
    Canvas().Fit();
    QVERIFY(std::abs(Canvas().PointCentre(*Tin132).x() - Before.x()) < 1e-6);
  }

  // The quantity index is taken as the named entry's offset within PlotQuantities, so the test
  // follows that list's order rather than a fixed number. Setting First and Last to 82 on isotones
  // leaves the single N = 82 chain.
  void theControlsReplot() {
    Window->Quantities().setCurrentIndex(
        int(PlotQuantityNamed("delta_2n") - &PlotQuantities().front()));
    Window->Kinds().setCurrentIndex(1);  // isotones
    Window->Axes().setCurrentIndex(1);   // Z
    Window->First().setValue(82);
    Window->Last().setValue(82);
    Window->EditionBox(0).setChecked(true);  // 1983 beside 2020
    const PlotData* Data = Canvas().Data();
    QCOMPARE(Data->Quantity->Name, std::string_view("delta_2n"));
    QCOMPARE(Data->X, PlotAxis::Z);
    QCOMPARE(Data->Editions, (std::vector<std::string>{"AME1983", "AME2020"}));
    // One line per ticked edition; each point must have N = A − Z = 82 and its x equal to its Z.
    QCOMPARE(Data->Lines.size(), std::size_t(2));
    for (const PlotLine& Line : Data->Lines)
      for (const PlotPoint& Point : Line.Points) {
        QCOMPARE(Point.Key.A - Point.Key.Z, 82);
        QCOMPARE(Point.X, int(Point.Key.Z));
      }
    // No edition ticked: nothing drawn, and the window says why.
    for (std::size_t I = 0; I < ShippedEditions.size(); ++I)
      Window->EditionBox(I).setChecked(false);
    // With every edition unticked there is nothing to plot, and the status label must be shown
    // with the reason.
    QCOMPARE(Canvas().Data()->PointCount(), std::size_t(0));
    QVERIFY(!Window->Status().isHidden());
    QVERIFY(Window->Status().text().contains(QStringLiteral("Tick an edition")));
  }

  void theWindowExportsEachKind_data() {
    QTest::addColumn<QString>("Name");
    QTest::newRow("png") << QStringLiteral("plot.png");
    QTest::newRow("svg") << QStringLiteral("plot.svg");
    QTest::newRow("csv") << QStringLiteral("plot.csv");
  }

  // The file's extension chooses the format. A PNG must match the canvas's pixel size and an SVG
  // must parse with an svg root. Writing into a subfolder that does not exist must make Export
  // return false.
  void theWindowExportsEachKind() {
    QFETCH(QString, Name);
    QTemporaryDir Folder;
    const QString Path = Folder.filePath(Name);
    QVERIFY(Window->Export(Path));
    QVERIFY(QFileInfo(Path).size() > 0);
    if (Name.endsWith(QStringLiteral("png"))) QCOMPARE(QImage(Path).size(), Canvas().size());
    if (Name.endsWith(QStringLiteral("svg"))) QCOMPARE(XmlRoot(Path), QStringLiteral("svg"));
    QVERIFY(!Window->Export(Folder.filePath(QStringLiteral("none/")) + Name));
  }

  // The default figure is 1280×800 pixels, and --scale multiplies both sides: 2 gives 2560×1600.
  // Only the SVG row names the editions 2003 and 2020 that the test body then looks for.
  void theExportWritesEachKindOffscreen_data() {
    QTest::addColumn<QStringList>("Arguments");
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QSize>("Size");
    QTest::newRow("the default figure, PNG") << QStringList() << "s2n.png" << QSize(1280, 800);
    QTest::newRow("PNG twice as fine")
        << QStringList{"--scale", "2", "--chains", "Z=50..56"} << "tin.png" << QSize(2560, 1600);
    QTest::newRow("SVG of two editions")
        << QStringList{"--y",       "delta_2n", "--chains",  "Z=50..56",
                       "--edition", "2003",     "--edition", "2020"}
        << "delta.svg" << QSize(1280, 800);
    QTest::newRow("atomic mass shifts from 2003, PNG")
        << QStringList{"--y",      "edition_shift", "--against", "2003",      "--chains",
                       "Z=50..56", "--edition",     "2012",      "--edition", "2020"}
        << "shift.png" << QSize(1280, 800);
    QTest::newRow("half-lives of isobars, PNG")
        << QStringList{"--y", "half_life_seconds", "--x", "Z", "--chains", "A=100..110"}
        << "half.png" << QSize(1280, 800);
  }

  // The export needs no window and runs through RunPlotExport alone. Success is status 0 with
  // nothing written to the error stream. For an SVG, the viewBox must equal the figure size, and
  // the drawing must name both editions.
  void theExportWritesEachKindOffscreen() {
    QFETCH(QStringList, Arguments);
    QFETCH(QString, Name);
    QFETCH(QSize, Size);
    QTemporaryDir Folder;
    const QString Path = Folder.filePath(Name);
    std::string Said;
    QCOMPARE(Export(QStringList{"--export-plot", Path} + Arguments, Said), 0);
    QVERIFY2(Said.empty(), Said.c_str());
    QVERIFY(QFileInfo(Path).size() > 0);
    if (Name.endsWith(QStringLiteral(".png"))) {
      const QImage Image(Path);
      QCOMPARE(Image.size(), Size);
    } else {
      QCOMPARE(XmlRoot(Path), QStringLiteral("svg"));
      QSvgRenderer Renderer(Path);
      QVERIFY(Renderer.isValid());
      QCOMPARE(Renderer.viewBox().size(), Size);
      QFile Text(Path);
      QVERIFY(Text.open(QIODevice::ReadOnly));
      const QByteArray Drawing = Text.readAll();
      QVERIFY(Drawing.contains("AME2003"));
      QVERIFY(Drawing.contains("AME2020"));
    }
  }

  // Rows end in CRLF, so splitting on '\n' leaves a '\r' on each piece. Because the file ends with
  // a line ending, the last piece is empty: 3321 rows + header + empty piece = 3323.
  void theCsvExportHoldsEveryPoint() {
    QTemporaryDir Folder;
    const QString Path = Folder.filePath(QStringLiteral("all.csv"));
    std::string Said;
    QCOMPARE(Export({"--export-plot", Path}, Said), 0);
    QFile File(Path);
    QVERIFY(File.open(QIODevice::ReadOnly));
    const QList<QByteArray> Lines = File.readAll().split('\n');
    QCOMPARE(Lines.front(), QByteArray("chain,x,y,uncertainty,estimated,edition\r"));
    // The header, a row per point, and nothing after the last line's end.
    QCOMPARE(std::size_t(Lines.size()), AllTwoNeutronSeparations2020 + 2);
    QVERIFY(Lines.back().isEmpty());
  }

  // Each message is matched as a substring. The lists of quantities and editions are checked only
  // for their start, so adding entries does not break the test.
  void aBadArgumentIsStatus2AndSaysWhy_data() {
    QTest::addColumn<QStringList>("Arguments");
    QTest::addColumn<QString>("Said");
    QTest::newRow("unknown quantity") << QStringList{"--y", "S2n"}
                                      << "no quantity is named 'S2n'; the quantities are: "
                                         "mass_excess,";
    QTest::newRow("unknown axis") << QStringList{"--x", "Q"} << "--x takes N, Z or A, not 'Q'";
    QTest::newRow("range backwards")
        << QStringList{"--chains", "Z=56..50"} << "'Z=56..50' is no range of chains";
    QTest::newRow("range of no kind") << QStringList{"--chains", "B=5"} << "'B=5' is no range";
    QTest::newRow("unshipped year") << QStringList{"--edition", "1990"}
                                    << "No edition of 1990 is shipped; the shipped editions are "
                                       "of 1983, 1993";
    QTest::newRow("scale too large")
        << QStringList{"--scale", "9"} << "--scale takes a whole number from 1 to 8, not '9'";
    QTest::newRow("a value missing") << QStringList{"--y"} << "--y needs a value";
    QTest::newRow("unknown option")
        << QStringList{"--colour", "decay"} << "unknown argument '--colour' beside --export-plot";
  }

  // A bad argument must give status 2 and an error naming the problem, and no file may be created
  // at the given path.
  void aBadArgumentIsStatus2AndSaysWhy() {
    QFETCH(QStringList, Arguments);
    QFETCH(QString, Said);
    QTemporaryDir Folder;
    const QString Path = Folder.filePath(QStringLiteral("plot.png"));
    std::string Err;
    QCOMPARE(Export(QStringList{"--export-plot", Path} + Arguments, Err), 2);
    QVERIFY2(QString::fromStdString(Err).contains(Said), Err.c_str());
    QVERIFY(!QFileInfo::exists(Path));
  }

  // An unknown extension and a missing folder must each name their cause. /dev/full accepts the
  // open but fails on write, and for it only status 2 is checked.
  void aFileOfNoKindOrThatCannotBeWrittenIsStatus2() {
    QTemporaryDir Folder;
    std::string Err;
    QCOMPARE(Export({"--export-plot", Folder.filePath(QStringLiteral("plot.txt"))}, Err), 2);
    QVERIFY2(QString::fromStdString(Err).contains(QStringLiteral("ends in .png, .svg or .csv")),
             Err.c_str());
    QCOMPARE(Export({"--export-plot", Folder.filePath(QStringLiteral("none/plot.csv"))}, Err), 2);
    QVERIFY2(QString::fromStdString(Err).contains(QStringLiteral("could not be written to")),
             Err.c_str());
    QCOMPARE(Export({"--export-plot", QStringLiteral("/dev/full")}, Err), 2);
  }

  // The four files of the newest shipped edition are copied into a temporary program directory,
  // and one reaction-file value is damaged. The export must still write the other points, name the
  // file and line, and return status 2.
  void aDamagedRecordIsNamedTheRestWrittenAndStatus2() {
    // A program directory whose 2020 edition has a damaged record.
    QTemporaryDir Tables;
    const QDir Published(QString::fromStdString(ProgramDir + "/editions"));
    QVERIFY(QDir(Tables.path()).mkdir(QStringLiteral("editions")));
    const Edition& Latest = ShippedEditions.back();
    for (const std::string_view Name :
         {Latest.MassFile, Latest.ReactionFiles[0], Latest.ReactionFiles[1], Latest.NubaseFile}) {
      const QString File = QString::fromUtf8(Name.data(), qsizetype(Name.size()));
      QVERIFY(QFile::copy(Published.filePath(File),
                          Tables.filePath(QStringLiteral("editions/") + File)));
    }
    QFile Rct1(Tables.filePath(QStringLiteral("editions/rct1.mas20.txt")));
    QVERIFY(Rct1.open(QIODevice::ReadOnly));
    QList<QByteArray> Lines = Rct1.readAll().split('\n');
    Rct1.close();
    // Line 1684, 132Sn: a letter in its S(2n).
    QVERIFY(Lines[1683].contains("12556.9730"));
    // Replacing a digit with a letter keeps the line's length, so only the value fails to read and
    // every column keeps its place.
    Lines[1683].replace("12556.9730", "12556.9x30");
    QVERIFY(Rct1.open(QIODevice::WriteOnly | QIODevice::Truncate));
    Rct1.write(Lines.join('\n'));
    Rct1.close();
    const QString Path = Tables.filePath(QStringLiteral("tin.csv"));
    std::string Err;
    QCOMPARE(Export({"--export-plot", Path, "--chains", "Z=50"}, Err, Tables.path().toStdString()),
             2);
    QVERIFY2(QString::fromStdString(Err).contains(QStringLiteral("rct1.mas20.txt: line 1684")),
             Err.c_str());
    QFile Written(Path);
    QVERIFY(Written.open(QIODevice::ReadOnly));
    const QByteArray Csv = Written.readAll();
    // For a Z = 50 chain, x is N. The rows for N = 80 and N = 84 survive, while the damaged 132Sn
    // row (N = 82) is left out.
    QVERIFY(Csv.contains("\nZ=50,80,"));
    QVERIFY(!Csv.contains("\nZ=50,82,"));
    QVERIFY(Csv.contains("\nZ=50,84,"));
  }

  // A range of chains with no data at all gives status 1, unlike the status 2 for bad arguments,
  // and writes no file.
  void chainsWithNoValueAreStatus1() {
    QTemporaryDir Folder;
    const QString Path = Folder.filePath(QStringLiteral("plot.csv"));
    std::string Err;
    QCOMPARE(Export({"--export-plot", Path, "--chains", "Z=200..210"}, Err), 1);
    QVERIFY2(QString::fromStdString(Err).contains(QStringLiteral("no values of")), Err.c_str());
    QVERIFY(!QFileInfo::exists(Path));
  }
};

}  // namespace velkora

QTEST_MAIN(velkora::QtPlotWindowTest)
#include "QtPlotWindowTest.moc"
