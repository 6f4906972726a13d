#!/usr/bin/env bash
# Builds and runs the benchmarks: the table search against a bare std::getline scan, the peak
# heap of one search, and the start-up time against a minimal Qt window (in a private Xvfb).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/lib/xsession.sh"
"$root/scripts/build.sh" >/dev/null
"$root/build/bench/search_bench" --benchmark_repetitions=1
echo

start_session
"$root/build/bench/startup_bench" "$root/build/src/app/velkora" "$root/build/bench/minimal_window" 21
"$root/build/bench/lookup_bench" "$root/build/src/app/velkora-lookup" "$root/data/mass.mas20.txt"
