# SPDX-License-Identifier: MIT
# Where the program's icon lives, in the layout of the hicolor icon theme. Source this file.
icon_name=io.github.velkora.Velkora
icon_sizes=(16 22 24 32 48 64 128 256)

icon_svg() { echo "$1/data/icons/hicolor/scalable/apps/$icon_name.svg"; }
icon_png() { echo "$1/data/icons/hicolor/${2}x${2}/apps/$icon_name.png"; }
