#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program's command line: help, the version and a mistake are answered with no display
# at all; Qt's own options still reach Qt and open the window where they say.
set -euo pipefail
program=$1
version=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../scripts/lib/xsession.sh"

start_session
cp "$program" "$work/velkora"

# Runs the program with no display and no way to find one; prints its status. Its output is
# kept in $work/out and $work/err.
without_display() {
  local status=0
  (cd / && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/velkora" "$@") \
    >"$work/out" 2>"$work/err" </dev/null || status=$?
  echo "$status"
}

status=$(without_display --help)
[ "$status" -eq 0 ] || fail "--help: status $status"
grep -q '^Usage: velkora \[--chart\]' "$work/out" || fail "--help does not print the usage"
grep -q -- '--export-chart FILE' "$work/out" || fail "--help does not name --export-chart"
[ ! -s "$work/err" ] || fail "--help wrote on stderr"
echo "ok: --help prints the usage with no display"

status=$(without_display --version)
[ "$status" -eq 0 ] || fail "--version: status $status"
[ "$(cat "$work/out")" = "velkora $version" ] || fail "--version printed '$(cat "$work/out")'"
echo "ok: --version prints velkora $version"

while IFS='|' read -r what args message; do
  # shellcheck disable=SC2086  # the arguments are words
  status=$(without_display $args)
  [ "$status" -eq 2 ] || fail "$what: status $status, not 2"
  grep -qF -- "$message" "$work/err" || fail "$what: stderr does not say '$message'"
  grep -qF -- "Try 'velkora --help'" "$work/err" || fail "$what: no pointer to --help"
  [ ! -s "$work/out" ] || fail "$what: wrote on stdout"
  echo "ok: $what: status 2, '$message'"
done <<'CASES'
an unknown option|--bogus|velkora: unknown option '--bogus'
an unknown option after --chart|--chart -x|unknown option '-x'
an operand|MassTable.dat|unexpected argument 'MassTable.dat'
a Qt option without its value|-display|-display needs a value
CASES

# The window itself needs a display: without one, or with one that cannot be reached, the
# program says so with status 2 where Qt alone would abort.
status=$(without_display --chart)
[ "$status" -eq 2 ] || fail "no display: status $status, not 2"
grep -qF 'velkora: no display to open the window on' "$work/err" || fail "no display: no message"
echo "ok: no display: status 2, '$(head -n1 "$work/err")'"
status=0
(cd / && exec env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:98765 "$work/velkora") \
  >"$work/out" 2>"$work/err" </dev/null || status=$?
[ "$status" -eq 2 ] || fail "an unreachable display: status $status, not 2"
grep -qF 'velkora: the window could not be opened' "$work/err" || fail "an unreachable display: no message"
echo "ok: an unreachable display: status 2"

# Help that cannot be written is a failure too.
status=0
(cd / && exec env -u DISPLAY "$work/velkora" --help) >/dev/full 2>"$work/err" || status=$?
[ "$status" -eq 2 ] || fail "--help to a full device: status $status"
grep -q 'standard output could not be written' "$work/err" || fail "--help to a full device: no message"
echo "ok: --help to a full device: status 2"

# With a display an unknown option is still refused, and no window opens.
status=0
"$work/velkora" --bogus >/dev/null 2>"$work/err" || status=$?
[ "$status" -eq 2 ] || fail "--bogus with a display: status $status"
[ -z "$(xdotool search --name '^Velkora$' 2>/dev/null || true)" ] || fail "--bogus opened a window"
echo "ok: --bogus with a display: status 2, no window"

# Qt's options: the display named by -display, the platform by -platform, a title by -qwindowtitle.
display=$DISPLAY
(cd / && exec env -u DISPLAY "$work/velkora" -platform xcb -display "$display" \
  -qwindowtitle "Velkora") 2>"$work/program.log" &
app_pid=$!
window=$(wait_for_window) || fail "-display $display: no window"
[ -n "$window" ] || fail "no window"
echo "ok: -platform xcb -display $display opens the window there"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
