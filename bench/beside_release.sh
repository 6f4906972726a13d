#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# This build beside an earlier one (a release built in a worktree): the window's Find of Og-295
# over the four shipped tables, and velkora-lookup --all over them, each run of one build
# alternating with a run of the other. Prints the medians and this build's ratio to the other.
# Every run is held to one processor (VELKORA_BENCH_CPU, the last by default): the processors of
# a shared machine may differ in speed by half, and a run placed on either would be a coin toss.
#   bench/beside_release.sh EARLIER_BUILD [THIS_BUILD] [RUNS]
set -euo pipefail
earlier=$1
this=${2:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build}
runs=${3:-11}
cpu=${VELKORA_BENCH_CPU:-$(($(nproc) - 1))}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Milliseconds of one Find, as the build's own benchmark measures it.
find_ms() {
  taskset -c "$cpu" "$1/bench/find_bench" --benchmark_filter='FindLast/nubase:1' --benchmark_out="$work/find.csv" \
    --benchmark_out_format=csv >/dev/null 2>&1
  awk -F, '/^"FindLast/ { print $3 }' "$work/find.csv"
}

# Milliseconds of one whole velkora-lookup --all, beside its own tables.
lookup_ms() {
  local start end
  start=$(date +%s%N)
  taskset -c "$cpu" "$1/src/app/velkora-lookup" --all --format json >/dev/null 2>&1 || true
  end=$(date +%s%N)
  awk -v ns=$((end - start)) 'BEGIN { print ns / 1e6 }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "every run on processor $cpu"
for what in find lookup; do
  for _ in $(seq "$runs"); do
    "${what}_ms" "$earlier" >>"$work/$what.earlier"
    "${what}_ms" "$this" >>"$work/$what.this"
  done
  awk -v what="$what" -v runs="$runs" -v old="$(median <"$work/$what.earlier")" \
    -v new="$(median <"$work/$what.this")" 'BEGIN {
      printf "%-7s earlier %8.3f ms   this %8.3f ms   ratio %.3f   (medians of %d alternated runs)\n",
        what, old, new, new / old, runs }'
done
