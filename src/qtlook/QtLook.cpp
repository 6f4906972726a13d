// SPDX-License-Identifier: MIT
#include "qtlook/QtLook.h"

namespace velkora {
namespace {

// Perceived brightness in thousandths, by the weights of ITU-R BT.601, and the middle of its
// range, below which a colour counts as dark.
constexpr int RedWeight = 299, GreenWeight = 587, BlueWeight = 114;
constexpr int MiddleBrightness = 128 * 1000;

}  // namespace

QString ToQString(std::string_view Text) {
  return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

QColor ToQColor(Rgb Colour) {
  return QColor(Colour.R, Colour.G, Colour.B);
}

bool IsDark(Rgb Colour) {
  return RedWeight * Colour.R + GreenWeight * Colour.G + BlueWeight * Colour.B < MiddleBrightness;
}

QColor InkOn(const std::optional<Rgb>& Fill) {
  return Fill && IsDark(*Fill) ? Qt::white : Qt::black;
}

}  // namespace velkora
