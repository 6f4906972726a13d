#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installed program started as a user starts it, through bin/velkora from another folder,
# in a real X server: it finds its table through the links and a nuclide in it, and its
# window carries the installed icon. The command beside it reads the same table.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/require_tools.sh" Xvfb xdotool xclip xprop import convert
build=$1
source=$2
source "$source/scripts/lib/xsession.sh"
source "$source/scripts/lib/icons.sh"

start_session
cmake --install "$build" --prefix "$work/prefix" >/dev/null

row=$(cd / && "$work/prefix/bin/velkora-lookup" --format csv Fe-56 | tail -n 1 | tr -d '\r')
[[ "$row" == "Fe-56,1,26,56,Fe,-60.607163,0.000268,0,"* ]] || fail "bin/velkora-lookup printed '$row'"
echo "ok: bin/velkora-lookup finds Fe-56 in the installed table"

(cd / && exec "$work/prefix/bin/velkora") 2>"$work/program.log" &
app_pid=$!
window=$(wait_for_window) || fail "no window"

find_nuclide "$window" 26 56
eval "$(xdotool getwindowgeometry --shell "$window")"

symbol_pixels() {  # how many pixels of the symbol's blue Label8 shows
  convert "$work/shot.png" -crop "57x33+$((X + 280))+$((Y + 16))" +repage -depth 8 txt:- |
    awk -F'[(),]' 'NR > 1 && $3 < 60 && $4 < 60 && $5 > 150 { n++ } END { print n + 0 }'
}
message_boxes() {  # the titles of the message boxes shown ("** Not Found **", "** Error **")
  local id
  for id in $(xdotool search --onlyvisible --name '^\*\* ' 2>/dev/null); do xdotool getwindowname "$id"; done
}
for _ in $(seq 50); do
  import -window root "$work/shot.png"
  symbol=$(symbol_pixels)
  [ "$symbol" -gt 20 ] && break
  [ -z "$(message_boxes)" ] || break
  sleep 0.2
done
boxes=$(message_boxes)
[ -z "$boxes" ] || fail "a message box came up: $boxes"
[ "$symbol" -gt 20 ] || fail "no symbol is shown after Find ($symbol blue pixels)"
echo "ok: Fe-56 found through bin/velkora: the symbol is shown ($symbol pixels), no message box"

copied=$(copy_row "$window" 0 -60.607163)
[ "$copied" = "-60.607163" ] || fail "the clipboard holds '$copied', not the mass excess of Fe-56"
echo "ok: the mass excess $copied was copied"

window_icon() {  # the window's icon of one size, one "r g b a" line per pixel
  xprop -id "$window" -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/^[^=]*= //' | tr ',' '\n' |
    awk -v size="$1" '{ v[NR] = $1 } END {
      for (i = 1; i + 1 <= NR; i += 2 + v[i] * v[i + 1]) {
        if (v[i] != size || v[i + 1] != size) continue
        for (j = i + 2; j < i + 2 + size * size; j++)
          print int(v[j] / 65536) % 256, int(v[j] / 256) % 256, v[j] % 256, int(v[j] / 16777216)
      }
    }'
}
for size in 16 32 48; do
  icon=$(window_icon "$size")
  [ -n "$icon" ] || fail "the window has no ${size}x${size} icon"
  png=$(convert "$work/prefix/share/icons/hicolor/${size}x${size}/apps/$icon_name.png" -depth 8 rgba:- |
    od -An -v -tu1 -w4)
  # Colours compared as the eye sees them, weighted by their opacity.
  worst=$(paste <(echo "$icon") <(echo "$png") | awk '
    function abs(x) { return x < 0 ? -x : x }
    { n++
      for (c = 1; c <= 3; c++) { d = abs($c * $4 - $(c + 4) * $8) / 255; if (d > worst) worst = d }
      d = abs($4 - $8); if (d > worst) worst = d }
    END { print (n == '"$((size * size))"') ? worst + 0 : "count " n }')
  [[ "$worst" =~ ^[0-9.]+$ ]] && awk -v w="$worst" 'BEGIN { exit !(w <= 3) }' ||
    fail "the window's ${size}x${size} icon is not the installed one (worst difference $worst)"
  echo "ok: the window's ${size}x${size} icon is the installed one (worst difference $worst)"
done

click_at "$window" 320 288         # cmdEnd
for _ in $(seq 400); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$app_pid" 2>/dev/null && fail "End did not end the program"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "ok: End ended the program with status 0"
