#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program in a real X server: type, Find, look, copy, End.
set -euo pipefail
program=$1
table=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../scripts/lib/xsession.sh"

start_session

cp "$program" "$work/velkora"
cp "$table" "$work/MassTable.dat"
# The shipped reaction-energy tables and NUBASE stand beside the mass table in data/.
data=$(dirname "$table")
cp "$data/rct1.mas20.txt" "$work/ReactionTable1.dat"
cp "$data/rct2_1.mas20.txt" "$work/ReactionTable2.dat"
cp "$data/nubase_4.mas20.txt" "$work/NubaseTable.dat"
table_before=$(stat -c '%y %s' "$work/MassTable.dat"; sha256sum <"$work/MassTable.dat")
(cd / && exec "$work/velkora") 2>"$work/program.log" &
app_pid=$!
window=$(wait_for_window) || fail "no window"

# The window manager's task list and title bar take the icon from the window, as it is shown:
# 32 bits of width, then of height, then the pixels, for each size.
icon=$(xprop -id "$window" -notype 32c _NET_WM_ICON)
case $icon in
  *"= 16, 16, "* | *"= 32, 32, "* | *"= 48, 48, "*) echo "ok: the window has its icon" ;;
  *) fail "no icon on the window: $icon" ;;
esac

# Li-3: every value but the beta-decay energy is an estimate.
find_nuclide "$window" 3 3
eval "$(xdotool getwindowgeometry --shell "$window")"

red_in_box() {  # how many clearly red pixels a box shows: left, top, width, height (client area)
  convert "$work/shot.png" -crop "$3x$4+$((X + $1))+$((Y + $2))" +repage -depth 8 txt:- |
    awk -F'[(),]' 'NR > 1 && $3 > 200 && $4 < 90 && $5 < 90 { n++ } END { print n + 0 }'
}
red_in_mass_excess() {
  red_in_box 146 74 133 21
}
# A panel's value box, inside its frame, by the height of its copy button's centre: an energy
# box stands between x = 428 and 560, a NUBASE box between 97 and 560.
red_in_energy() {
  red_in_box 430 $(($1 - 8)) 128 16
}
red_in_property() {
  red_in_box 99 $(($1 - 8)) 459 16
}
# The estimated mass excess appears in red once the Find is done (slow under sanitizers).
for _ in $(seq 50); do
  import -window root "$work/shot.png"
  red=$(red_in_mass_excess)
  [ "$red" -gt 5 ] && break
  sleep 0.2
done
[ "$red" -gt 5 ] || fail "no red text in the estimated mass excess ($red pixels)"
echo "ok: the estimated mass excess is drawn in red ($red pixels)"

expect_pixel() {  # what, x, y (client area), expected r,g,b
  local seen
  seen=$(pixel_at "$work/shot.png" $((X + $2)) $((Y + $3)))
  [ "$seen" = "$4" ] || fail "$1 at ($2, $3) is $seen, not $4"
  echo "ok: $1 is $4"
}
expect_pixel "window background" 4 200 255,255,192
expect_pixel "Find button face" 199 23 255,224,192
expect_pixel "copy button face" 300 76 192,192,255
expect_pixel "End button face" 300 276 255,192,192
expect_pixel "estimate note background" 250 304 255,255,255

expect_copy() {  # row, expected clipboard text
  local copied
  copied=$(copy_row "$window" "$1" "$2")
  [ "$copied" = "$2" ] || fail "clipboard holds '$copied', not '$2'"
  echo "ok: copy put $2 on the clipboard"
}
expect_copy 0 28.667

# Fe-56, measured throughout: every digit of the 2020 evaluation, and no red left.
find_nuclide "$window" 26 56
expect_copy 4 55.934935537
expect_copy 1 8.7903563
import -window root "$work/shot.png"
red=$(red_in_mass_excess)
[ "$red" -eq 0 ] || fail "the measured mass excess of Fe-56 is drawn in red ($red pixels)"
echo "ok: no red for Fe-56"
# Its Q(4β⁻) is an estimate in the second reaction-energy table; its S(n) is measured.
red=$(red_in_energy 252)
[ "$red" -gt 5 ] || fail "the estimated Q(4β⁻) of Fe-56 is not drawn in red ($red pixels)"
echo "ok: the estimated Q(4β⁻) is drawn in red ($red pixels)"
red=$(red_in_energy 36)
[ "$red" -eq 0 ] || fail "the measured S(n) of Fe-56 is drawn in red ($red pixels)"
echo "ok: no red in the measured S(n)"

expect_copy_at() {  # what, x, y of a copy button (client area), expected clipboard text
  local copied=
  click_at "$window" "$2" "$3"
  for _ in $(seq 50); do
    copied=$(xclip -o -selection clipboard 2>/dev/null || true)
    [ "$copied" = "$4" ] && break
    sleep 0.1
  done
  [ "$copied" = "$4" ] || fail "the $1 copy put '$copied' on the clipboard, not '$4'"
  echo "ok: the $1 copy put $4 on the clipboard"
}
# The panels beside and below the form, filled by the same Find.
expect_copy_at "S(n)" 590 36 11.1970596
expect_copy_at "Q(n,α)" 590 333 0.3268566
# Below the Chart button under the energies.
expect_copy_at "half-life" 590 429 stable
expect_copy_at "abundance" 590 510 "91.754(106) %"
red=$(red_in_property 429)
[ "$red" -eq 0 ] || fail "the measured half-life of Fe-56 is drawn in red ($red pixels)"

# Fe-75's half-life is an estimate in NUBASE (9# ms).
find_nuclide "$window" 26 75
for _ in $(seq 50); do
  import -window root "$work/shot.png"
  red=$(red_in_property 429)
  [ "$red" -gt 5 ] && break
  sleep 0.2
done
[ "$red" -gt 5 ] || fail "the estimated half-life of Fe-75 is not drawn in red ($red pixels)"
echo "ok: the estimated half-life of Fe-75 is drawn in red ($red pixels)"

click_at "$window" 320 288         # cmdEnd
status=0
for _ in $(seq 400); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$app_pid" 2>/dev/null && fail "End did not end the program"
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "ok: End ended the program with status 0"

table_after=$(stat -c '%y %s' "$work/MassTable.dat"; sha256sum <"$work/MassTable.dat")
[ "$table_before" = "$table_after" ] || fail "the table was changed"
echo "ok: the table is unchanged"
