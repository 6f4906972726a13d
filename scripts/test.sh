#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, the same suite
# under AddressSanitizer and UndefinedBehaviorSanitizer, and a bounded run of each fuzzer.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/build.sh"
ctest --test-dir "$root/build" --output-on-failure
"$root/scripts/sanitize.sh"
"$root/scripts/fuzz.sh"
