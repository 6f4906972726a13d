#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures and builds the project into build/: everything (tests and benchmarks too), or
# with --program only the program and its table, after installing only what those need.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

if [ "${1:-}" = --program ]; then
  "$root/scripts/setup.sh" run
  # Once a full build has put tests in build/, they stay: the program is built from that preset.
  preset=program
  grep -qx 'BUILD_TESTING:BOOL=ON' build/CMakeCache.txt 2>/dev/null && preset=dev
  cmake --preset "$preset" >/dev/null
  cmake --build --preset program
  exit
fi

"$root/scripts/setup.sh" run test
cmake --preset dev >/dev/null
cmake --build --preset dev
