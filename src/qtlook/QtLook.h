// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QString>
#include <optional>
#include <string_view>

#include "sheet/Rgb.h"

// The core's texts and colours as Qt takes them, and the colours the Qt layer adds of its own.
namespace velkora {

// The core writes UTF-8.
QString ToQString(std::string_view Text);

QColor ToQColor(Rgb Colour);

// Whether black text would not read on the colour.
bool IsDark(Rgb Colour);

// Black or white, whichever reads on the fill; black where there is none.
QColor InkOn(const std::optional<Rgb>& Fill);

// The face of list headers and scroll bars: the light grey of Fusion's own palette.
inline const QColor ControlFace(239, 239, 239);
// A flat button's border, and its border while it has the focus.
inline const QColor ButtonBorder(0x70, 0x70, 0x70);
inline const QColor FocusedButtonBorder(0x40, 0x40, 0x40);

// What the chart and its legend are drawn on, and the line round a cell or a swatch.
inline const QColor ChartBackground(255, 255, 255);
inline const QColor CellOutline(150, 150, 150);
// The chart's magic-number lines, axes, the found nuclide's mark and the selected one's.
inline const QColor MagicLines(70, 70, 70);
inline const QColor AxisColour(40, 40, 40);
inline const QColor FoundMark(230, 0, 230);
inline const QColor SelectionMark(0, 140, 220);

}  // namespace velkora
