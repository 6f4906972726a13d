// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

#include "sheet/Rgb.h"

namespace velkora {

// What the chart and its legend are drawn on, and the line round a cell or a swatch.
inline const QColor ChartBackground(255, 255, 255);
inline const QColor CellOutline(150, 150, 150);

inline QColor ToQColor(Rgb Colour) {
  return QColor(Colour.R, Colour.G, Colour.B);
}

}  // namespace velkora
