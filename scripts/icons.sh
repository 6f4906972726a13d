#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the program's icon from its SVG into the PNG sizes that are committed beside it:
# run after changing the SVG (a test checks that the PNGs still match it).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/lib/icons.sh"
for size in "${icon_sizes[@]}"; do
  png=$(icon_png "$root" "$size")
  mkdir -p "$(dirname "$png")"
  rsvg-convert --width "$size" --height "$size" "$(icon_svg "$root")" --output "$png"
  echo "wrote ${png#"$root"/}"
done
