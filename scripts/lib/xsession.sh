# SPDX-License-Identifier: MIT
# Helpers for driving the real program in a private X server. Source this file.

# Makes the scratch folder $work and starts Xvfb on a free display (exports DISPLAY), its screen
# 800x600x24 unless VELKORA_SCREEN says otherwise. The program started as $app_pid, Xvfb and the
# folder go when the script ends.
start_session() {
  work=$(mktemp -d)
  trap end_session EXIT
  start_xvfb "$work"
  export XDG_RUNTIME_DIR=$work
}

# The test's own arguments, for running it once more.
session_arguments=("$@")

# Ends a test with its reason, what the program started in the session wrote, and the
# server's log. A server that refuses the program after it took a client of its own is the
# machine's fault, not the program's: the test runs once more, on a new server.
fail() {
  if [ -z "${VELKORA_X_RETRIED:-}" ] && grep -qs 'could not connect to display' "$work/program.log"; then
    echo "the X server refused the program ($*); the test runs once more on a new server" >&2
    end_session
    trap - EXIT
    VELKORA_X_RETRIED=1 exec "$0" "${session_arguments[@]}"
  fi
  echo "FAIL: $*" >&2
  cat "$work/program.log" "$work/xvfb.log" >&2 2>/dev/null || true
  exit 1
}

end_session() {
  if [ -n "${app_pid:-}" ]; then kill "$app_pid" 2>/dev/null || true; fi
  if [ -n "${XVFB_PID:-}" ]; then kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null || true; fi
  rm -rf "$work"
}

# A display number picked at random well above :0, where other X servers of a shared machine
# sit, and taken only once a client has connected to it: a server that cannot listen, or
# whose socket another server's exit removed, is replaced by one on another number.
start_xvfb() {
  local dir=$1 display
  for _ in 1 2 3 4 5; do
    display=$((100 + RANDOM % 900))
    Xvfb ":$display" -displayfd 3 -screen 0 "${VELKORA_SCREEN:-800x600x24}" -nolisten tcp \
      3>"$dir/display" 2>"$dir/xvfb.log" &
    XVFB_PID=$!
    for _ in $(seq 200); do
      [ -s "$dir/display" ] || ! kill -0 "$XVFB_PID" 2>/dev/null && break
      sleep 0.05
    done
    if [ -s "$dir/display" ] && DISPLAY=":$display" xdotool getdisplaygeometry >/dev/null 2>&1; then
      export DISPLAY=":$display"
      return 0
    fi
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  done
  echo "Xvfb did not start" >&2
  cat "$dir/xvfb.log" >&2
  return 1
}

# Prints the id of the program's window once it is shown; or of the window whose title
# matches the pattern given.
wait_for_window() {
  local id pattern=${1:-'^Velkora$'}
  for _ in $(seq 400); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1) || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  echo "the window did not appear" >&2
  return 1
}

# Clicks at a point of the window's client area, in pixels.
click_at() {
  local window=$1 x=$2 y=$3
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --sync $((X + x)) $((Y + y)) click 1
}

# Types text into the box at a point of the client area.
type_into() {
  click_at "$1" "$2" "$3"
  xdotool type --delay 20 "$4"
}

# Replaces the text of the box at a point of the client area.
replace_text() {
  click_at "$1" "$2" "$3"
  xdotool key ctrl+a BackSpace
  xdotool type --delay 20 "$4"
}

# Puts Z and A into their boxes and presses Find.
find_nuclide() {
  replace_text "$1" 64 28 "$2"   # txtZ
  replace_text "$1" 144 28 "$3"  # txtA
  click_at "$1" 220 28           # cmdFind
}

# Presses the copy button of a value row and waits until the clipboard holds the expected
# text; prints what it holds then.
copy_row() {
  local window=$1 row=$2 expected=$3 copied=
  click_at "$window" 316 $((84 + 40 * row))  # cmdCopy(row)
  for _ in $(seq 50); do
    copied=$(xclip -o -selection clipboard 2>/dev/null || true)
    [ "$copied" = "$expected" ] && break
    sleep 0.1
  done
  echo "$copied"
}

# The colour of one screen pixel, as "r,g,b".
pixel_at() {
  convert "$1" -format '%[fx:int(255*p{'"$2,$3"'}.r)],%[fx:int(255*p{'"$2,$3"'}.g)],%[fx:int(255*p{'"$2,$3"'}.b)]' info:
}
