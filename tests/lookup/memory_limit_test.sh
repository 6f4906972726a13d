#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# velkora-lookup under a 1 GiB address-space limit: a table of one 4 GB line, an endless table,
# the same as NUBASE's file, and an endless query line are each refused with a message, never by
# running out of memory.
set -uo pipefail
program=$1
table=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A sparse file: 4 GB of NUL bytes that take no room on the disk.
truncate -s 4G "$work/one-line.dat"

failed=0
# name, expected standard error, then the command's arguments; standard input comes from $input.
expect_refusal() {
  local name=$1 expected=$2 status
  shift 2
  (ulimit -v 1048576 && exec timeout 60 "$program" "$@") <"$input" >"$work/out" 2>"$work/err"
  status=$?
  if [ "$status" -ne 2 ] || [ "$(cat "$work/err")" != "$expected" ] || [ -s "$work/out" ]; then
    echo "FAIL: $name: status $status (2 wanted), standard error:" >&2
    cat "$work/err" >&2
    echo "wanted: $expected" >&2
    failed=1
    return
  fi
  echo "ok: $name: status 2, $expected"
}

input=/dev/null
expect_refusal "a 4 GB line" \
  "velkora-lookup: $work/one-line.dat: Line too long: line 1" --table "$work/one-line.dat" --all
expect_refusal "the endless /dev/zero as the table" \
  "velkora-lookup: /dev/zero: Path/File access error: /dev/zero is a character device" \
  --table /dev/zero 56Fe
expect_refusal "a 4 GB line as NUBASE's file" \
  "velkora-lookup: $work/one-line.dat: Line too long: line 1" --table "$table" \
  --nubase "$work/one-line.dat" 56Fe
expect_refusal "the endless /dev/zero as NUBASE's file" \
  "velkora-lookup: /dev/zero: Path/File access error: /dev/zero is a character device" \
  --table "$table" --nubase /dev/zero 56Fe
input=/dev/zero
expect_refusal "an endless query line" \
  "velkora-lookup: standard input: line 1: longer than 65536 bytes; no end of it within 64 MiB, the input read no further" \
  --table "$table" -
exit "$failed"
