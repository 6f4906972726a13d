#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program started with --chart in a real X server: the chart beside the window shows
# the valley of the stable nuclides in black between the beta emitters, and a nuclide picked
# with the keys is found in the window.
set -euo pipefail
program=$1
data=$2  # the folder of the shipped tables
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../scripts/lib/xsession.sh"

# A laptop's screen: the chart opens beside the main window at the size left for it.
export VELKORA_SCREEN=${VELKORA_SCREEN:-1366x768x24}
start_session

cp "$program" "$work/velkora"
cp "$data/mass.mas20.txt" "$work/MassTable.dat"
cp "$data/rct1.mas20.txt" "$work/ReactionTable1.dat"
cp "$data/rct2_1.mas20.txt" "$work/ReactionTable2.dat"
cp "$data/nubase_4.mas20.txt" "$work/NubaseTable.dat"
(cd / && exec "$work/velkora" --chart) 2>"$work/program.log" &
app_pid=$!
window=$(wait_for_window) || fail "no main window"
chart=$(wait_for_window '^Chart of nuclides') || fail "no chart window"
echo "ok: velkora --chart shows the main window and the chart"

# Of the chart's pixels of a colour, those inside a patch of it (their four neighbours alike):
# text and lines have few. Prints "lo hi" of their x range, then "count mean-x mean-y" of each
# third of it; or of each third of the range given.
patches() {  # r,g,b [lo hi]
  convert "$work/chart.png" -depth 8 txt:- | awk -F'[:(), ]+' -v want="$1" -v lo="${2:-}" -v hi="${3:-}" '
    NR > 1 && $3 "," $4 "," $5 == want { on[$1 "," $2] = 1; xs[++n] = $1; ys[n] = $2 }
    END {
      given = lo != ""
      for (i = 1; i <= n; i++) {
        x = xs[i]; y = ys[i]
        if (!on[(x - 1) "," y] || !on[(x + 1) "," y] || !on[x "," (y - 1)] || !on[x "," (y + 1)]) continue
        m++; px[m] = x; py[m] = y
        if (!given && (m == 1 || x < lo)) lo = x
        if (!given && (m == 1 || x > hi)) hi = x
      }
      printf "%d %d ", lo, hi
      for (i = 1; i <= m; i++) {
        if (px[i] < lo || px[i] > hi) continue
        t = hi > lo ? int(3 * (px[i] - lo) / (hi - lo + 1)) : 0
        c[t]++; sx[t] += px[i]; sy[t] += py[i]
      }
      for (t = 0; t < 3; t++) printf "%d %d %d ", c[t], c[t] ? sx[t] / c[t] : 0, c[t] ? sy[t] / c[t] : 0
      print ""
    }'
}

# The tables are read away from the window's thread: the cells come once they are read.
for _ in $(seq 50); do
  import -window "$chart" "$work/chart.png"
  read -r lo hi n1 x1 y1 n2 x2 y2 n3 x3 y3 <<<"$(patches 0,0,0)"
  [ $((n1 + n2 + n3)) -gt 150 ] && break
  sleep 0.2
done
black=$((n1 + n2 + n3))
[ "$black" -gt 150 ] || fail "the chart shows no black cells of stable nuclides ($black pixels)"
# The valley rises from light to heavy nuclides: Z up (y down on the screen) as N goes right.
[ "$n1" -gt 0 ] && [ "$n3" -gt 0 ] || fail "the black cells do not reach across the chart: $n1 $n2 $n3"
[ "$y1" -gt "$y2" ] && [ "$y2" -gt "$y3" ] ||
  fail "the black cells do not rise to the right: mean y $y1, $y2, $y3 at mean x $x1, $x2, $x3"
echo "ok: the valley of $black black pixels rises across the chart (mean y $y1, $y2, $y3)"

# Over the middle third of the valley, beta-minus emitters (neutron-rich) lie below it and
# beta-plus emitters above.
read -r _ _ _ _ _ b2 _ by2 _ _ _ <<<"$(patches 40,100,230 "$lo" "$hi")"
read -r _ _ _ _ _ r2 _ ry2 _ _ _ <<<"$(patches 220,40,40 "$lo" "$hi")"
[ "$b2" -gt 100 ] && [ "$r2" -gt 100 ] || fail "too few beta-minus ($b2) or beta-plus ($r2) cells"
[ "$by2" -gt "$y2" ] && [ "$ry2" -lt "$y2" ] ||
  fail "beta-minus at mean y $by2 and beta-plus at $ry2 do not lie either side of the valley at $y2"
echo "ok: beta-minus emitters below the valley (y $by2), beta-plus above it (y $ry2)"

# Keys on the chart: the first Up selects the first nuclide (the neutron), the next H-2 above
# it; Enter finds it in the window.
xdotool windowfocus --sync "$chart"
xdotool key --window "$chart" Up Up Return
xdotool windowraise "$window"
expected=13.135722895
copied=$(copy_row "$window" 0 "$expected")
[ "$copied" = "$expected" ] || fail "the window's mass excess after the pick is '$copied', not $expected"
echo "ok: H-2 picked on the chart is found in the window (mass excess $expected MeV)"

click_at "$window" 320 288  # cmdEnd
status=0
for _ in $(seq 400); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$app_pid" 2>/dev/null && fail "End did not end the program with the chart open"
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "ok: End ended the program and its chart with status 0"
