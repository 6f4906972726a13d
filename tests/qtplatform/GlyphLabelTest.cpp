// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QRawFont>
#include <QtTest>

#include "qtplatform/GlyphLabel.h"

namespace velkora {
namespace {

// Every label is drawn in this same area, so the two drawings are compared in one frame.
const QSize Box(80, 23);
const Qt::Alignment Caption = Qt::AlignRight | Qt::AlignVCenter;

// The smallest rectangle holding every pixel of the label's drawing that is not its background.
QRect Ink(QLabel& Label) {
  // The label is sized to Box and drawn onto white; every pixel darker than grey 160 joins the
  // rectangle, and a label that draws nothing gives a null rectangle.
  Label.resize(Box);
  QImage Image(Box, QImage::Format_RGB32);
  Image.fill(Qt::white);
  Label.render(&Image);
  QRect Found;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X)
      if (qGray(Image.pixel(X, Y)) < 160) Found |= QRect(X, Y, 1, 1);
  return Found;
}

}  // namespace

// Each row draws a GlyphLabel and a plain QLabel with the same text and alignment, then compares
// where their ink falls and their size hints.
class GlyphLabelTest : public QObject {
  Q_OBJECT

 private slots:
  void drawsWhereALabelDrawsTheSameText_data() {
    QTest::addColumn<QString>("Text");
    QTest::addColumn<int>("Align");
    QTest::newRow("latin") << QStringLiteral("S(2n)") << int(Caption);
    QTest::newRow("greek") << QStringLiteral("Q(α)") << int(Caption);
    QTest::newRow("greek and superscript") << QStringLiteral("Q(2β⁻)") << int(Caption);
    QTest::newRow("reaction") << QStringLiteral("Q(d,α)") << int(Caption);
    QTest::newRow("left, top") << QStringLiteral("Q(εp)") << int(Qt::AlignLeft | Qt::AlignTop);
    QTest::newRow("centred") << QStringLiteral("Q(β⁻n)") << int(Qt::AlignCenter);
  }

  void drawsWhereALabelDrawsTheSameText() {
    QFETCH(QString, Text);
    QFETCH(int, Align);
    GlyphLabel Glyphs(Text);
    QLabel Plain(Text);
    // The cast gives both entries the type QLabel*, so the initializer list can hold them.
    for (QLabel* Label : {static_cast<QLabel*>(&Glyphs), &Plain})
      Label->setAlignment(Qt::Alignment(Align));
    // Run has a value here, so the GlyphLabel draws a glyph run of its own.
    QVERIFY(Glyphs.Run().has_value());
    const QRect Drawn = Ink(Glyphs);
    const QRect Expected = Ink(Plain);
    QVERIFY2(!Expected.isEmpty(), "the plain label drew nothing");
    // Kerning, which the glyph run leaves out, may move an edge by a pixel.
    const auto Near = [](int A, int B) { return std::abs(A - B) <= 1; };
    QVERIFY2(Near(Drawn.left(), Expected.left()) && Near(Drawn.right(), Expected.right()) &&
                 Near(Drawn.top(), Expected.top()) && Near(Drawn.bottom(), Expected.bottom()),
             qPrintable(QStringLiteral("drawn at %1,%2 %3x%4, a label draws at %5,%6 %7x%8")
                            .arg(Drawn.x())
                            .arg(Drawn.y())
                            .arg(Drawn.width())
                            .arg(Drawn.height())
                            .arg(Expected.x())
                            .arg(Expected.y())
                            .arg(Expected.width())
                            .arg(Expected.height())));
    // Its size holds its text as a label's does.
    QVERIFY(Near(Glyphs.sizeHint().width(), Plain.sizeHint().width()));
    // The glyph label may be at most one pixel taller than the plain label's size hint.
    QVERIFY(Glyphs.sizeHint().height() <= Plain.sizeHint().height() + 1);
  }

  void aTextTheFaceCannotSetIsDrawnAsALabelDrawsIt() {
    const QString Text = QStringLiteral("Q(漢)");
    // The test is skipped when the default face can set the character, since the other path would
    // then be taken.
    if (QRawFont::fromFont(QFont()).supportsCharacter(U'漢'))
      QSKIP("the default face has this character");
    GlyphLabel Glyphs(Text);
    QLabel Plain(Text);
    // With no run, the GlyphLabel must match the plain label exactly, in size hint and in ink.
    QVERIFY(!Glyphs.Run().has_value());
    QCOMPARE(Glyphs.sizeHint(), Plain.sizeHint());
    QCOMPARE(Ink(Glyphs), Ink(Plain));
  }

  void anEmptyTextDrawsNothing() {
    GlyphLabel Empty;
    // A label with no text gives a null rectangle from Ink.
    QVERIFY(Ink(Empty).isEmpty());
  }
};

}  // namespace velkora

QTEST_MAIN(velkora::GlyphLabelTest)
#include "GlyphLabelTest.moc"
