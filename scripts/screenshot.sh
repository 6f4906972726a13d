#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes docs/screenshot.png from a real run: the demonstration table, Li-3 found.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/lib/xsession.sh"
"$root/scripts/build.sh" >/dev/null

start_session
cp "$root/build/src/app/velkora" "$work/"
cp "$root/data/mass.mas20.txt" "$work/MassTable.dat"
"$work/velkora" 2>/dev/null &
app_pid=$!
window=$(wait_for_window)
find_nuclide "$window" 3 3
xdotool mousemove 700 500
sleep 0.5
import -window "$window" "$root/docs/screenshot.png"
echo "wrote docs/screenshot.png"
