// SPDX-License-Identifier: MIT
// The core's texts and colours as the window and the chart draw them.
#include "qtlook/QtLook.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace velkora {
namespace {

TEST(QtLookTest, TextIsReadAsUtf8) {
  EXPECT_EQ(ToQString("\u2079\u2079Tc"), QString(QChar(0x2079)) + QChar(0x2079) + "Tc");
  EXPECT_EQ(ToQString("\u03B2\u207B 100 %"), QString(QChar(0x03B2)) + QChar(0x207B) + " 100 %");
  EXPECT_TRUE(ToQString("").isEmpty());
}

TEST(QtLookTest, TextEndsWhereTheViewEnds) {
  const std::string Line = "S(2n)|rest";
  EXPECT_EQ(ToQString(std::string_view(Line).substr(0, 5)), QStringLiteral("S(2n)"));
  // A zero byte inside the text is part of it, not its end.
  EXPECT_EQ(ToQString(std::string_view("a\0b", 3)).size(), 3);
}

TEST(QtLookTest, ColourKeepsItsThreeParts) {
  const QColor Colour = ToQColor(Rgb{12, 200, 255});
  EXPECT_EQ(Colour.red(), 12);
  EXPECT_EQ(Colour.green(), 200);
  EXPECT_EQ(Colour.blue(), 255);
  EXPECT_EQ(Colour.alpha(), 255);
  EXPECT_EQ(ToQColor(Red), QColor(Qt::red));
  EXPECT_EQ(ToQColor(Black), QColor(Qt::black));
}

struct InkCase {
  std::optional<Rgb> Fill;
  bool Dark;
};

class InkTest : public testing::TestWithParam<InkCase> {};

// White ink on a dark fill, black on a light one and where there is no fill.
TEST_P(InkTest, ReadsOnTheFill) {
  const InkCase& Case = GetParam();
  if (Case.Fill) {
    EXPECT_EQ(IsDark(*Case.Fill), Case.Dark);
  }
  EXPECT_EQ(InkOn(Case.Fill), Case.Dark ? QColor(Qt::white) : QColor(Qt::black));
}

INSTANTIATE_TEST_SUITE_P(
    Fills, InkTest,
    testing::Values(InkCase{std::nullopt, false}, InkCase{Rgb{0, 0, 0}, true},
                    InkCase{Rgb{255, 255, 255}, false},
                    // The middle grey is the first that counts as light.
                    InkCase{Rgb{127, 127, 127}, true}, InkCase{Rgb{128, 128, 128}, false},
                    // Green weighs most, blue least.
                    InkCase{Rgb{0, 255, 0}, false}, InkCase{Rgb{0, 0, 255}, true},
                    InkCase{Rgb{255, 0, 0}, true}, InkCase{Rgb{40, 90, 160}, true},
                    InkCase{Rgb{240, 170, 70}, false}));

}  // namespace
}  // namespace velkora
