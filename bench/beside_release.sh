#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# This build beside an earlier one (a release built in a worktree): the window's Find of Og-295
# over the four shipped tables, velkora-lookup --all over them and 3,558 names on its standard
# input, each run of one build alternating with a run of the other; then, in a private Xvfb,
# the window's start-up with and without --chart, and its resident memory after 100 Finds.
# Prints the medians and this build's ratio to the other.
# Every run is held to one processor (VELKORA_BENCH_CPU, the last by default): the processors of
# a shared machine may differ in speed by half, and a run placed on either would be a coin toss.
#   bench/beside_release.sh EARLIER_BUILD [THIS_BUILD] [RUNS]
set -euo pipefail
earlier=$(cd "$1" && pwd)
this=$(cd "${2:-$(dirname "${BASH_SOURCE[0]}")/../build}" && pwd)
runs=${3:-11}
cpu=${VELKORA_BENCH_CPU:-$(($(nproc) - 1))}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../scripts/lib/xsession.sh"
start_session

# Milliseconds of one Find, as the build's own benchmark measures it.
measure_find() {
  taskset -c "$cpu" "$1/bench/find_bench" --benchmark_filter='FindLast/nubase:1' --benchmark_out="$work/find.csv" \
    --benchmark_out_format=csv >/dev/null 2>&1
  awk -F, '/^"FindLast/ { print $3 }' "$work/find.csv"
}

# Milliseconds of one whole velkora-lookup --all, beside its own tables.
measure_lookup() {
  local start end
  start=$(date +%s%N)
  taskset -c "$cpu" "$1/src/app/velkora-lookup" --all --format json >/dev/null 2>&1 || true
  end=$(date +%s%N)
  awk -v ns=$((end - start)) 'BEGIN { print ns / 1e6 }'
}

# Milliseconds of one velkora-lookup answering every nuclide of the table, one name a line.
measure_names() {
  local start end
  [ -f "$work/names" ] || "$this/src/app/velkora-lookup" --all --format csv 2>/dev/null |
    awk -F, 'NR > 1 { print $1 }' >"$work/names"
  start=$(date +%s%N)
  taskset -c "$cpu" "$1/src/app/velkora-lookup" - <"$work/names" >/dev/null 2>&1 || true
  end=$(date +%s%N)
  awk -v ns=$((end - start)) 'BEGIN { print ns / 1e6 }'
}

# Kilobytes resident in the window program after 100 Finds of Og-295, the last record.
measure_resident() {
  local window kb
  (cd / && exec taskset -c "$cpu" "$1/src/app/velkora") 2>"$work/program.log" &
  app_pid=$!
  window=$(wait_for_window) || { cat "$work/program.log" >&2; return 1; }
  find_nuclide "$window" 118 295
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --sync $((X + 220)) $((Y + 28)) click --repeat 99 --delay 20 1
  sleep 1
  kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$app_pid/status")
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=
  echo "$kb"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "every run on processor $cpu"
for what in find lookup names resident; do
  rounds=$runs
  [ "$what" = resident ] && rounds=$(((runs + 3) / 4))  # a count of pages, not a time
  for _ in $(seq "$rounds"); do
    "measure_$what" "$earlier" >>"$work/$what.earlier"
    "measure_$what" "$this" >>"$work/$what.this"
  done
  awk -v what="$what" -v runs="$rounds" -v old="$(median <"$work/$what.earlier")" \
    -v new="$(median <"$work/$what.this")" 'BEGIN {
      unit = what == "resident" ? "kB" : "ms"
      printf "%-8s earlier %9.3f %s   this %9.3f %s   ratio %.3f   (medians of %d alternated runs)\n",
        what, old, unit, new, unit, new / old, runs }'
done
echo "resident: the window after 100 Finds; this build's growth over the earlier's is $(
  awk -v old="$(median <"$work/resident.earlier")" -v new="$(median <"$work/resident.this")" \
    'BEGIN { printf "%.0f kB", new - old }')"
echo
echo "start-up, this build first, the earlier one second:"
"$this/bench/startup_bench" "$this/src/app/velkora" "$earlier/src/app/velkora" "$runs" 1.03
"$this/bench/startup_bench" "$this/src/app/velkora --chart" "$earlier/src/app/velkora --chart" \
  "$runs" 1.03
