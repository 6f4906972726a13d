#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds and runs the benchmarks: the table search against a bare std::getline scan, the peak
# heap of one search, the whole program's memory around a Find (in a private Xvfb) beside it,
# the start-up time against a minimal Qt window, and the chart's repaint and start-up.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/lib/xsession.sh"
"$root/scripts/build.sh" >/dev/null
start_session
"$root/build/bench/search_bench" --benchmark_repetitions=1 | tee "$work/search.txt"
echo
"$root/build/bench/find_bench"
echo

heap=$(sed -n 's/^peak heap of one search: \([0-9]*\) bytes .*, \([0-9]*\) bytes .*/\1 \2/p' \
  "$work/search.txt")
# shellcheck disable=SC2086 # two numbers, or none
"$root/bench/window_memory.sh" "$root/build/src/app/velkora" "$root/build/bench/make_table" $heap
echo

"$root/build/bench/startup_bench" "$root/build/src/app/velkora" "$root/build/bench/minimal_window" 21 1.30
echo
# The chart: one full repaint fitted to 1280x800 from the tables the build put beside the
# program, and the start-up with --chart (both windows drawn) against the same floor.
"$root/build/bench/chart_bench" "$root/build/src/app" 200
"$root/build/bench/startup_bench" "$root/build/src/app/velkora --chart" \
  "$root/build/bench/minimal_window" 21 2.0
echo
# The plot: every isotopic chain's S(2n) of 2020 repainted at 1280x800, and its window's
# opening beside the chart's.
"$root/build/bench/plot_bench" "$root/build/src/app" 200
echo
"$root/build/bench/lookup_bench" "$root/build/src/app/velkora-lookup" "$root/data/mass.mas20.txt"
echo
# Every shipped edition read and compared, against one edition.
"$root/build/bench/editions_bench" "$root/build/src/app/velkora-lookup" 11
echo
# The Python module against pandas on the same file, with Debian's python3 it is built for.
PYTHONPATH="$root/build/python" /usr/bin/python3 "$root/bench/python_bench.py"
