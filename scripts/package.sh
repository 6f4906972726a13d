#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package build-package/velkora_<version>_<arch>.deb with Debian's hardening
# flags, checks it with lintian (any error fails) and prints its path.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-package"
"$root/scripts/setup.sh" run test
if [ ! -f "$build/build.ninja" ]; then
  eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
  CXXFLAGS="$CPPFLAGS $CXXFLAGS" cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DVELKORA_WITH_BENCHMARKS=OFF >/dev/null
fi
cmake --build "$build"
rm -f "$build"/velkora_*.deb
(cd "$build" && cpack >/dev/null)
deb=$(ls "$build"/velkora_*.deb)
lintian --display-info "$deb"
echo "$deb"
