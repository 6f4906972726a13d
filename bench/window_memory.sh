#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program's memory, measured from outside in a private Xvfb: one Find of the last
# record and the five copies on generated tables of 3,500 and 1,000,000 records, and a Find of
# a key the table lacks, which ends in the NOT Found message box. Each runs in a fresh program
# after the key is typed. The peak resident set (VmHWM) is reset just before the Find, so its
# growth is the Find's alone and not what start-up left behind; the growth of the resident set
# is split as the kernel counts it: anonymous memory (of it, the malloc heap), pages of mapped
# files (library code, fonts) and shared memory.
# Usage: window_memory.sh PROGRAM MAKE_TABLE [SEARCH-HEAP-3500 SEARCH-HEAP-1000000]
set -euo pipefail
program=$1
make_table=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../scripts/lib/xsession.sh"

# The mass excess of every generated record, as the copy button puts it on the clipboard.
copied_value=-60.607082

# kB: VmHWM VmRSS RssAnon RssFile RssShmem and the resident part of the malloc heap.
snapshot() {
  local pid=$1
  awk '/^(VmHWM|VmRSS|RssAnon|RssFile|RssShmem):/ { printf "%s ", $2 }' "/proc/$pid/status"
  awk '/^[0-9a-f]+-[0-9a-f]+ / { heap = $6 == "[heap]" }
       heap && /^Rss:/ { kb += $2 } END { print kb + 0 }' "/proc/$pid/smaps"
}

# Returns once the program has used no processor time for two looks in a row.
wait_until_idle() {
  local pid=$1 before now quiet=0
  before=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
  for _ in $(seq 300); do
    sleep 0.2
    now=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    if [ "$now" = "$before" ]; then
      quiet=$((quiet + 1))
      [ "$quiet" -ge 2 ] && return 0
    else
      quiet=0
    fi
    before=$now
  done
}

wait_for_clipboard() {
  local copied=
  for _ in $(seq 300); do
    copied=$(xclip -o -selection clipboard 2>/dev/null || true)
    [ "$copied" = "$1" ] && return 0
    sleep 0.1
  done
  echo "the clipboard holds '$copied', not '$1'" >&2
  return 1
}

wait_for_not_found() {
  for _ in $(seq 300); do
    xdotool search --onlyvisible --name '^\*\* Not Found \*\*$' >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "no NOT Found message box" >&2
  return 1
}

# One row: a fresh program on a table of RECORDS records, the key typed, then Find and what
# follows (ACTION: find or not-found).
measure() {
  local records=$1 action=$2 label=$3 dir z a window before after
  dir=$work/$records
  mkdir -p "$dir"
  [ -f "$dir/MassTable.dat" ] || "$make_table" "$records" "$dir/MassTable.dat" >"$dir/last"
  read -r z a <"$dir/last"
  [ "$action" = not-found ] && z=$((z + 1))
  cp "$program" "$dir/velkora"
  (cd / && exec "$dir/velkora") 2>"$work/program.log" &
  app_pid=$!
  window=$(wait_for_window)
  type_into "$window" 64 28 "$z"  # txtZ
  type_into "$window" 144 28 "$a" # txtA
  wait_until_idle "$app_pid"
  echo 5 >"/proc/$app_pid/clear_refs" # VmHWM starts again from VmRSS
  before=$(snapshot "$app_pid")

  click_at "$window" 220 28 # cmdFind
  if [ "$action" = find ]; then
    # The mass excess is copied last: once it is on the clipboard, the Find and copies are done.
    for row in 1 2 3 4 0; do click_at "$window" 316 $((84 + 40 * row)); done # cmdCopy
    wait_for_clipboard "$copied_value"
  else
    wait_for_not_found
  fi
  wait_until_idle "$app_pid"
  after=$(snapshot "$app_pid")
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=

  # shellcheck disable=SC2086 # the snapshots are lists of numbers
  set -- $before $after
  printf '  %-32s %7d %9d %9d %7d %7d %8d\n' "$label" $(($7 - $1)) $(($8 - $2)) $(($9 - $3)) \
    $((${12} - $6)) $((${10} - $4)) $((${11} - $5))
  peak[$records-$action]=$(($7 - $1))
}

declare -A peak
start_session
echo "the window program's memory, growth in kB, measured from outside (/proc/PID/status):"
printf '  %-32s %7s %9s %9s %7s %7s %8s\n' "" "peak" "resident" "anonymous" "heap" "files" "shared"
printf '  %-32s %7s %9s %9s %7s %7s %8s\n' "" "VmHWM" "VmRSS" "RssAnon" "[heap]" "RssFile" \
  "RssShmem"
measure 3500 find "Find and copies, 3500 records"
measure 1000000 find "Find and copies, 1000000 records"
measure 1000000 not-found "NOT Found box, 1000000 records"
small=${peak[3500-find]}
large=${peak[1000000-find]}
printf '  peak growth of Find and copies, 1000000 records against 3500: %d kB (target under 1 MB)\n' \
  $((large - small))
if [ $# -ge 4 ]; then
  printf '  the search alone, peak heap: %d bytes (3500 records), %d bytes (1000000 records)\n' \
    "$3" "$4"
fi
