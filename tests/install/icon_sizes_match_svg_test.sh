#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The committed PNG icons are renderings of the SVG as it is now (scripts/icons.sh makes them):
# a changed SVG without new PNGs fails. The bound leaves room for a different renderer version.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/require_tools.sh" rsvg-convert compare
source=$1
source "$source/scripts/lib/icons.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for size in "${icon_sizes[@]}"; do
  rsvg-convert --width "$size" --height "$size" "$(icon_svg "$source")" --output "$scratch/$size.png"
  # RMSE prints "absolute (normalised)" and exits 1 when the images differ at all.
  distance=$(compare -metric RMSE "$(icon_png "$source" "$size")" "$scratch/$size.png" null: 2>&1 || true)
  normalised=$(sed -n 's/.*(\([0-9.e+-]*\)).*/\1/p' <<<"$distance")
  [ -n "$normalised" ] || { echo "FAIL: compare printed '$distance'" >&2; exit 1; }
  awk -v d="$normalised" 'BEGIN { exit !(d <= 0.02) }' ||
    { echo "FAIL: the ${size}x${size} PNG is not the SVG (RMSE $normalised); run scripts/icons.sh" >&2; exit 1; }
  echo "ok: ${size}x${size} matches the SVG (RMSE $normalised)"
done
