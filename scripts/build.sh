#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures and builds the project into build/: everything (tests and benchmarks too), or
# with --program only the program and its table, after installing only what those need.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"
configure() {
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

if [ "${1:-}" = --program ]; then
  "$root/scripts/setup.sh" run
  [ -f "$build/build.ninja" ] || configure -DBUILD_TESTING=OFF -DVELKORA_WITH_BENCHMARKS=OFF
  cmake --build "$build" --target velkora shipped_table
  exit
fi

"$root/scripts/setup.sh" run test
# A build that run.sh began has no tests or benchmarks yet: turn them on.
if [ ! -f "$build/build.ninja" ] ||
  grep -qE '^(BUILD_TESTING|VELKORA_WITH_BENCHMARKS):BOOL=OFF$' "$build/CMakeCache.txt"; then
  configure -DBUILD_TESTING=ON -DVELKORA_WITH_BENCHMARKS=ON
fi
cmake --build "$build"
