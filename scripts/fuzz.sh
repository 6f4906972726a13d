#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang and runs each for a bounded time from the seed corpora
# in fuzz/corpus (new inputs go to a scratch folder, the seeds stay as they are).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${VELKORA_FUZZ_SECONDS:-20}
build="$root/build-fuzz"
"$root/scripts/setup.sh"
if [ ! -f "$build/build.ninja" ]; then
  CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELKORA_WITH_WINDOW=OFF -DVELKORA_WITH_BENCHMARKS=OFF -DVELKORA_WITH_FUZZERS=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" \
    >/dev/null
fi
cmake --build "$build" --target numeric_fuzz decode_fuzz search_fuzz nubase_fuzz reaction_fuzz

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for name in numeric decode search nubase reaction; do
  mkdir -p "$scratch/$name"
  echo "fuzzing $name for ${seconds}s"
  "$build/fuzz/${name}_fuzz" "$scratch/$name" "$root/fuzz/corpus/$name" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
    -artifact_prefix="$scratch/" -print_final_stats=1 2>"$scratch/$name.log" ||
    { tail -n 60 "$scratch/$name.log"; for crash in "$scratch"/crash-* "$scratch"/leak-* "$scratch"/timeout-*; do [ -e "$crash" ] && { echo "input:"; xxd "$crash" | head -20; }; done; exit 1; }
  grep -E 'stat::number_of_executed_units|Done' "$scratch/$name.log" | tr '\n' ' '
  echo
done
echo "fuzzing: no crash"
