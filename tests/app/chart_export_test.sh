#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program asked for the chart as a file, with no display at all: it writes the whole
# chart at the size asked and ends with status 0, or says what is wrong with status 2.
set -euo pipefail
program=$1
data=$2  # the folder of the shipped tables

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  cat "$work/err" >&2 2>/dev/null || true
  exit 1
}

cp "$program" "$work/velkora"
cp "$data/mass.mas20.txt" "$work/MassTable.dat"
cp "$data/rct1.mas20.txt" "$work/ReactionTable1.dat"
cp "$data/rct2_1.mas20.txt" "$work/ReactionTable2.dat"
cp "$data/nubase_4.mas20.txt" "$work/NubaseTable.dat"
mkdir "$work/out"

# Runs the program with no display, not even a Qt platform that would need one; prints its
# status. What it writes on stderr is kept in $work/err.
velkora() {
  local status=0
  (cd / && exec env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work" \
    "$work/velkora" "$@") >"$work/out.log" 2>"$work/err" </dev/null || status=$?
  echo "$status"
}

size_of() {
  identify -format '%m %w %h' "$1" 2>/dev/null
}

# Sizes: the fitted chart at 1280 x 800, times --scale.
while IFS='|' read -r name args expected; do
  # shellcheck disable=SC2086  # the options are words
  status=$(velkora --export-chart "$work/out/$name" $args)
  [ "$status" -eq 0 ] || fail "$name $args: status $status"
  got=$(size_of "$work/out/$name")
  [ "$got" = "$expected" ] || fail "$name $args: '$got', not '$expected'"
  echo "ok: --export-chart $name $args writes $expected"
done <<'CASES'
decay.png||PNG 1280 800
halflife.png|--colour half-life|PNG 1280 800
s2n.PNG|--colour two_neutron_separation_energy --scale 2|PNG 2560 1600
excess.png|--scale 3 --colour mass_excess|PNG 3840 2400
CASES

# The stable nuclides' black is drawn: the cells are there, not an empty canvas.
black=$(convert "$work/out/decay.png" -fill white +opaque black -format '%[fx:int((1 - mean) * w * h)]' info:)
[ "$black" -gt 500 ] || fail "too few black pixels of stable nuclides: $black"
echo "ok: the PNG shows the stable nuclides ($black)"

# Lighter estimates change the cells of estimates only, so the decay colours stay as they are.
# The count of pixels that differ (newer versions print a fraction after it).
differ() {
  { compare -metric AE "$1" "$2" null: 2>&1 || true; } | awk '{ print int($1) }'
}
status=$(velkora --export-chart "$work/out/excess-lighter.png" --colour mass_excess --lighter-estimates)
[ "$status" -eq 0 ] || fail "lighter estimates: status $status"
[ "$(size_of "$work/out/excess-lighter.png")" = "PNG 1280 800" ] || fail "lighter estimates: size"
status=$(velkora --export-chart "$work/out/excess-plain.png" --colour mass_excess)
[ "$status" -eq 0 ] || fail "mass excess: status $status"
changed=$(differ "$work/out/excess-plain.png" "$work/out/excess-lighter.png")
[ "$changed" -gt 1000 ] || fail "lighter estimates changed '$changed' pixels"
status=$(velkora --lighter-estimates --export-chart "$work/out/decay-lighter.png")
[ "$status" -eq 0 ] || fail "decay, lighter estimates: status $status"
same=$(differ "$work/out/decay.png" "$work/out/decay-lighter.png")
[ "$same" = "0" ] || fail "lighter estimates changed the decay colours: '$same' pixels"
echo "ok: --lighter-estimates changes $changed pixels of the mass excess and none of the decay modes"

status=$(velkora --export-chart "$work/out/chart.svg" --colour measured)
[ "$status" -eq 0 ] || fail "svg: status $status"
grep -q '<svg' "$work/out/chart.svg" || fail "no SVG drawing written"
grep -q 'Measured or estimated mass' "$work/out/chart.svg" || fail "the SVG does not say its colours"
echo "ok: --export-chart chart.svg writes an SVG drawing"

# Mistakes: status 2, a message that says what is wrong, and no file. A file stands where a
# folder should be: nobody, not even root, can write into it.
while IFS='|' read -r what args message; do
  # shellcheck disable=SC2086
  status=$(velkora $args)
  [ "$status" -eq 2 ] || fail "$what: status $status, not 2"
  grep -qF -- "$message" "$work/err" || fail "$what: stderr does not say '$message'"
  echo "ok: $what: status 2, '$message'"
done <<CASES
a colour of no scheme|--export-chart $work/bad.png --colour rainbow|no colour scheme is named 'rainbow'; the schemes are: decay, half-life, measured, mass_excess,
a colour of no scheme lists the energies|--export-chart $work/bad.png --colour Decay|two_neutron_separation_energy
a scale of 0|--export-chart $work/bad.png --scale 0|--scale takes a whole number from 1 to 8
a scale that is no number|--export-chart $work/bad.png --scale big|--scale takes a whole number
a scale too large|--export-chart $work/bad.png --scale 9|not '9'
a file of another kind|--export-chart $work/bad.jpg|ends in .png or .svg
no file|--export-chart|--export-chart needs a value
an unknown option|--export-chart $work/bad.png --colours decay|unknown argument '--colours'
a folder that cannot be written|--export-chart $work/MassTable.dat/chart.png|could not be written to $work/MassTable.dat/chart.png
a folder that does not exist|--export-chart $work/none/chart.svg|could not be written to $work/none/chart.svg
CASES
[ ! -e "$work/bad.png" ] && [ ! -e "$work/bad.jpg" ] ||
  fail "a file was written in spite of the mistake"
echo "ok: no file written after a mistake"

# A device that takes nothing, named as a drawing: every write is checked, and the failure said.
ln -s /dev/full "$work/full.svg"
ln -s /dev/full "$work/full.png"
for name in full.svg full.png; do
  status=$(velkora --export-chart "$work/$name")
  [ "$status" -eq 2 ] || fail "$name (/dev/full): status $status, not 2"
  grep -qF "could not be written to $work/$name: No space left on device" "$work/err" ||
    fail "$name (/dev/full): the failure is not said"
  echo "ok: --export-chart $name, a link to /dev/full: status 2, no space left on device"
done

# A disk that fills up part way, as a limit on file sizes makes it: status 2, the file there
# before kept whole, and no part of the new one left beside it.
for name in kept.png kept.svg; do
  echo "the chart before" >"$work/out/$name"
  status=0
  (ulimit -f 8 && trap '' XFSZ && cd / && exec env -u DISPLAY QT_QPA_PLATFORM=xcb \
    XDG_RUNTIME_DIR="$work" "$work/velkora" --export-chart "$work/out/$name") \
    >"$work/out.log" 2>"$work/err" </dev/null || status=$?
  [ "$status" -eq 2 ] || fail "$name on a full disk: status $status, not 2"
  grep -qF "could not be written to $work/out/$name: File too large" "$work/err" ||
    fail "$name on a full disk: the failure is not said"
  [ "$(cat "$work/out/$name")" = "the chart before" ] || fail "$name on a full disk: replaced"
  echo "ok: --export-chart $name on a full disk: status 2, the file before kept"
done
leftover=$(find "$work" -name '*.part')
[ -z "$leftover" ] || fail "a part of a file was left: $leftover"
echo "ok: no part of a file left"

# A pipe takes the whole drawing, as a file does.
status=$(velkora --export-chart "$work/out/decay.svg")
[ "$status" -eq 0 ] || fail "decay.svg: status $status"
mkfifo "$work/pipe.svg"
cat "$work/pipe.svg" >"$work/out/piped.svg" &
reader=$!
status=$(velkora --export-chart "$work/pipe.svg")
wait "$reader"
[ "$status" -eq 0 ] || fail "pipe.svg: status $status"
cmp -s "$work/out/piped.svg" "$work/out/decay.svg" || fail "the piped drawing differs from the file"
echo "ok: --export-chart to a pipe writes the whole drawing"

# A file written again is replaced whole, beside a link that stays a link.
ln -s decay.png "$work/out/link.png"
status=$(velkora --export-chart "$work/out/link.png" --colour half-life)
[ "$status" -eq 0 ] || fail "link.png: status $status"
[ -L "$work/out/link.png" ] || fail "the link was replaced by a file"
cmp -s "$work/out/decay.png" "$work/out/halflife.png" || fail "the file the link names was not rewritten"
echo "ok: --export-chart through a link rewrites the file it names"
