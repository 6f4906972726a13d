#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and runs every test: a bounded run of each fuzzer, the
# suite under AddressSanitizer and UndefinedBehaviorSanitizer, and the suite of the normal build.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/build.sh"
"$root/scripts/fuzz.sh"
"$root/scripts/sanitize.sh"
cd "$root"
ctest --preset dev
