#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what building and running the program need, builds only the program, and starts it.
# With a path, that mass table is put beside the program as MassTable.dat first; without one,
# the table already there is used (the shipped 2020 evaluation on a fresh build).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ $# -gt 1 ]; then
  echo "usage: scripts/run.sh [MASS-TABLE-FILE]" >&2
  exit 2
fi
if [ $# -eq 1 ] && { [ ! -f "$1" ] || [ ! -r "$1" ]; }; then
  echo "Not a readable file: $1" >&2
  exit 1
fi
"$root/scripts/build.sh" --program
dir="$root/build/src/app"
if [ $# -eq 1 ] && [ ! "$1" -ef "$dir/MassTable.dat" ]; then
  cp -- "$1" "$dir/MassTable.dat"
  echo "MassTable.dat is now a copy of $1"
fi
exec "$dir/velkora"
