#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes docs/screenshot.png and docs/chart.png from a real run of velkora --chart: the shipped
# tables, Tc-99 found. With a build folder the program is taken from there, else build/ is built.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/lib/xsession.sh"
build=${1:-}
if [ -z "$build" ]; then
  "$root/scripts/build.sh" >/dev/null
  build="$root/build"
fi

# Room for the chart at the size it opens with.
VELKORA_SCREEN=1280x800x24 start_session
cp "$build/src/app/velkora" "$work/"
cp "$root/data/mass.mas20.txt" "$work/MassTable.dat"
cp "$root/data/rct1.mas20.txt" "$work/ReactionTable1.dat"
cp "$root/data/rct2_1.mas20.txt" "$work/ReactionTable2.dat"
cp "$root/data/nubase_4.mas20.txt" "$work/NubaseTable.dat"
"$work/velkora" --chart 2>/dev/null &
app_pid=$!
window=$(wait_for_window)
chart=$(wait_for_window '^Chart of nuclides')
xdotool windowraise "$window"
find_nuclide "$window" 43 99
xdotool mousemove 1270 790
sleep 0.5
import -window "$window" "$root/docs/screenshot.png"
echo "wrote docs/screenshot.png"
xdotool windowraise "$chart"
sleep 0.5
import -window "$chart" "$root/docs/chart.png"
echo "wrote docs/chart.png"
