#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from this build and checks it: it holds exactly the files of an
# install into /usr, owned by root with Debian's modes; its fields name the version, the
# maintainer, the section and the computed and the font dependencies; it holds every edition
# of the evaluations as published, 2020's included; lintian finds no error.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/require_tools.sh" cpack dpkg-deb lintian dpkg-shlibdeps file
build=$1
version=$2
source=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack"; }
deb="$scratch/out/velkora_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb"); made: $(ls "$scratch/out")"
echo "ok: made $(basename "$deb")"

DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >/dev/null
installed=$(cd "$scratch/root" && find . -mindepth 1 -printf '%y %P -> %l\n' | sed 's/ -> $//' | sort)
# dpkg-deb -c: "mode owner size date time ./path[ -> target]"
listing=$(dpkg-deb -c "$deb")
packaged=$(awk '{ type = substr($1, 1, 1); path = $6; sub(/^\.\//, "", path); sub(/\/$/, "", path)
                  if (path == "") next
                  print (type == "-" ? "f" : type), path ($7 == "->" ? " -> " $8 : "") }' <<<"$listing" | sort)
diff -u <(echo "$installed") <(echo "$packaged") ||
  fail "the package's files differ from an install into /usr (- installed, + packaged)"
echo "ok: the package holds the $(wc -l <<<"$packaged") files and folders of an install into /usr"

missing=()
for sum in "$source"/data/editions/*.sha256 "$source"/data/*.sha256; do
  edition=$(basename "$sum" .sha256)
  grep -qx "f usr/share/velkora/editions/$edition" <<<"$packaged" || missing+=("$edition")
done
grep -qx "l usr/lib/velkora/editions -> ../../share/velkora/editions" <<<"$packaged" ||
  missing+=("the link usr/lib/velkora/editions")
[ ${#missing[@]} -eq 0 ] || fail "the package lacks: ${missing[*]}"
echo "ok: the package holds every edition, 2020's included, in usr/share/velkora/editions"

odd=$(awk '$2 != "root/root" ||
           (substr($1, 1, 1) == "d" && $1 != "drwxr-xr-x") ||
           (substr($1, 1, 1) == "-" && $1 != ($6 ~ /^\.\/usr\/lib\/velkora\// ? "-rwxr-xr-x" : "-rw-r--r--"))' \
  <<<"$listing")
[ -z "$odd" ] || fail "owner or mode is not Debian's for: $odd"
echo "ok: everything is root's, folders 755, the programs in usr/lib/velkora 755, other files 644"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = velkora ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = science ] || fail "Section: $(field Section)"
[ "$(field Maintainer)" = "Velkora developers <velkora@users.noreply.github.com>" ] ||
  fail "Maintainer: $(field Maintainer)"
depends=$(field Depends)
for needed in fonts-ipafont-gothic libqt6widgets6 libqt6svg6 libc6; do
  grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
[ -n "$(field Description | sed -n 2p)" ] || fail "the description has no long text"
echo "ok: velkora $version, science, Depends: $depends"

lintian --fail-on error "$deb" || fail "lintian found errors"
echo "ok: lintian finds no error"
