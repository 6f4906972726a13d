#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs into a fresh prefix and checks the whole layout: each program in lib/velkora beside
# the shipped tables and the folder of every edition as published, a relative link to it in bin and its
# man page; the desktop entry, icons
# and metainfo under the one application id, each passing its own validator; the copyright
# and the changelog, whose newest entry (like the metainfo's) is this version.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/require_tools.sh" desktop-file-validate appstreamcli identify dpkg-parsechangelog
build=$1
source=$2
version=$3
shift 3
programs=("$@")
source "$source/scripts/lib/icons.sh"
id=$icon_name
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
[ ${#programs[@]} -gt 0 ] || fail "no program is installed"

# Published file and the name it has beside the programs.
tables=(mass.mas20.txt:MassTable.dat rct1.mas20.txt:ReactionTable1.dat
  rct2_1.mas20.txt:ReactionTable2.dat nubase_4.mas20.txt:NubaseTable.dat)
expected=(
  "f share/applications/$id.desktop"
  "f share/metainfo/$id.metainfo.xml"
  "f share/icons/hicolor/scalable/apps/$id.svg"
  "f share/doc/velkora/copyright"
  "f share/doc/velkora/changelog.gz"
)
for table in "${tables[@]}"; do
  expected+=("l lib/velkora/${table#*:} -> ../../share/velkora/${table#*:}" "f share/velkora/${table#*:}")
done
# Every edition's file with a published sum, byte for byte in share/velkora/editions: the
# earlier editions' and 2020's under their published names.
editions=()
for sum in "$source"/data/editions/*.sha256 "$source"/data/*.sha256; do
  editions+=("$(basename "$sum" .sha256)")
done
[ ${#editions[@]} -gt 0 ] || fail "data/editions holds no edition"
expected+=("l lib/velkora/editions -> ../../share/velkora/editions")
for edition in "${editions[@]}"; do
  expected+=("f share/velkora/editions/$edition")
done
# The Python module, where it is built, in Debian's dist-packages.
module=lib/python3/dist-packages/velkora
extension=$(cd "$build/python/velkora" 2>/dev/null && ls _velkora.*.so || true)
if [ -n "$extension" ]; then
  for file in __init__.py __init__.pyi py.typed _location.py "$extension"; do
    expected+=("f $module/$file")
  done
fi
for size in "${icon_sizes[@]}"; do
  expected+=("f share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for program in "${programs[@]}"; do
  expected+=("l bin/$program -> ../lib/velkora/$program" "f lib/velkora/$program"
    "f share/man/man1/$program.1.gz")
done
installed=$(cd "$prefix" && find . -mindepth 1 ! -type d -printf '%y %P -> %l\n' | sed 's/ -> $//' | sort)
diff -u <(printf '%s\n' "${expected[@]}" | sort) <(echo "$installed") ||
  fail "the installed files differ from the layout (- expected, + installed)"
echo "ok: the layout holds ${#expected[@]} files as expected"

for program in "${programs[@]}"; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program does not lead to an executable"
  zcat "$prefix/share/man/man1/$program.1.gz" | grep -q "^\.TH ${program^^} 1 " ||
    fail "share/man/man1/$program.1.gz is not the man page of $program"
done
echo "ok: ${programs[*]}: linked from bin, with man pages"

for table in "${tables[@]}"; do
  cmp "$prefix/lib/velkora/${table#*:}" "$source/data/${table%%:*}" ||
    fail "lib/velkora/${table#*:} is not the shipped ${table%%:*}"
done
echo "ok: lib/velkora holds the shipped tables"

for edition in "${editions[@]}"; do
  published="$source/data/editions/$edition"
  [ -f "$published" ] || published="$source/data/$edition"
  cmp "$prefix/lib/velkora/editions/$edition" "$published" ||
    fail "lib/velkora/editions/$edition is not the shipped one"
done
echo "ok: lib/velkora/editions holds the ${#editions[@]} files of every edition, 2020's included"

if [ -n "$extension" ] && [ -n "${VELKORA_PYTHON:-}" ]; then
  found=$(cd / && PYTHONPATH="$prefix/lib/python3/dist-packages" "${VELKORA_PYTHON:-python3}" -c \
    'import velkora; print(velkora.nuclide("Fe-56").mass_excess, velkora.nuclide("Pb-208", edition=1995).Z)')
  [ "$found" = "-60.607163 ± 0.000268 82" ] || fail "the installed module printed '$found'"
  echo "ok: the installed module finds Fe-56 in the installed tables and Pb-208 in the 1995 edition"
fi

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
# The entry and each of its actions start a program of bin.
for exec_name in $(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$prefix/share/applications/$id.desktop"); do
  [ -x "$prefix/bin/$exec_name" ] || fail "the desktop entry starts '$exec_name', which is not in bin"
done
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the desktop entry's icon is not $id"
echo "ok: the desktop entry is valid and starts bin/$exec_name with the icon $id"
chart_action=$(sed -n '/^\[Desktop Action chart\]$/,/^\[/s/^Exec=//p' "$prefix/share/applications/$id.desktop")
[ "$chart_action" = "velkora --chart" ] || fail "the chart action starts '$chart_action'"
echo "ok: its action \"Chart of nuclides\" starts velkora --chart"

appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metainfo does not launch $id.desktop"
echo "ok: the metainfo is valid and launches $id.desktop"

for size in "${icon_sizes[@]}"; do
  seen=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png")
  [ "$seen" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $seen"
done
echo "ok: the PNG icons have the sizes of their folders"

newest_release=$(grep -o -m 1 '<release version="[^"]*"' "$prefix/share/metainfo/$id.metainfo.xml" |
  cut -d '"' -f 2)
[ "$newest_release" = "$version" ] || fail "the metainfo's newest release is $newest_release, not $version"
zcat "$prefix/share/doc/velkora/changelog.gz" >"$prefix/changelog"
newest_entry=$(dpkg-parsechangelog -l "$prefix/changelog" -S Version)
[ "$newest_entry" = "$version" ] || fail "the changelog's newest entry is $newest_entry, not $version"
echo "ok: the metainfo and the changelog are at version $version"
