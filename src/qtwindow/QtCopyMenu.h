// SPDX-License-Identifier: MIT
#pragma once

#include <QMenu>
#include <QWidget>
#include <functional>

#include "window/Form1.h"

namespace velkora {

// The menu of the ways a value may be copied: as shown, with its uncertainty and unit, or the
// whole nuclide; each action calls Copy with its form.
QMenu* MakeCopyMenu(QWidget* Parent, const std::function<void(CopyForm)>& Copy);

// Gives Box that menu as its context menu, and Ctrl+C the value with its uncertainty where no
// part of its text is selected (a selection copies as the box itself copies it).
void AddCopyMenu(QWidget& Box, std::function<void(CopyForm)> Copy);

}  // namespace velkora
