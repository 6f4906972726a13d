#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
# With a path, that mass table is put beside the program as MassTable.dat first; without one,
# the table already there is used (the demonstration table on a fresh build).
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
"$root/scripts/build.sh"
dir="$root/build/src/app"
if [ $# -eq 1 ] && [ ! "$1" -ef "$dir/MassTable.dat" ]; then
  cp -- "$1" "$dir/MassTable.dat"
  echo "MassTable.dat is now a copy of $1"
fi
exec "$dir/velkora"
