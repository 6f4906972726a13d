#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each through ctest for a
# bounded time (VELKORA_FUZZ_SECONDS, 20 unless set) from the seed corpora in fuzz/corpus (new
# inputs go to a scratch folder, the seeds stay as they are).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
"$root/scripts/setup.sh"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
ctest --preset fuzz
