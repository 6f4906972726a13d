#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package build-package/velkora_<version>_<arch>.deb with Debian's hardening
# flags, checks it with lintian (any error fails) and prints its path.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-package"
cd "$root"
"$root/scripts/setup.sh" run test
# The package preset takes these flags from the environment. From the root, so that their file
# prefix map is the same on every run and changes nothing to rebuild.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
cmake --preset package >/dev/null
cmake --build --preset package
rm -f "$build"/velkora_*.deb
(cd "$build" && cpack >/dev/null)
deb=$(ls "$build"/velkora_*.deb)
lintian --display-info "$deb"
echo "$deb"
