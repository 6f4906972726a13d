#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes docs/screenshot.png from a real run: the shipped tables, Tc-99 found.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/lib/xsession.sh"
"$root/scripts/build.sh" >/dev/null

start_session
cp "$root/build/src/app/velkora" "$work/"
cp "$root/data/mass.mas20.txt" "$work/MassTable.dat"
cp "$root/data/rct1.mas20.txt" "$work/ReactionTable1.dat"
cp "$root/data/rct2_1.mas20.txt" "$work/ReactionTable2.dat"
cp "$root/data/nubase_4.mas20.txt" "$work/NubaseTable.dat"
"$work/velkora" 2>/dev/null &
app_pid=$!
window=$(wait_for_window)
find_nuclide "$window" 43 99
xdotool mousemove 700 500
sleep 0.5
import -window "$window" "$root/docs/screenshot.png"
echo "wrote docs/screenshot.png"
