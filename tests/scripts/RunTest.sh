#!/usr/bin/env bash
# Usage: RunTest.sh BUILD: scripts/run as a newcomer meets it, on the module in BUILD (a windows build).
# It runs in a copy of the checkout's layout whose prefixes are its own, so the kept settings stay alone.
source "$(dirname "$0")/../../scripts/lib/common.sh"
source "$ROOT/scripts/lib/packages.sh"
source "$ROOT/scripts/lib/wine.sh"
source "$ROOT/scripts/lib/values.sh"
unset DISPLAY # rendering at once

checkout=$(mktemp -d)
bare=$(mktemp -d)
clean_up() {
    remove_prefix "$checkout/build/wine/run"
    remove_prefix "$checkout/build/wine/defaults"
    rm -rf "$checkout" "$bare"
    [ -z "${DISPLAY_PID:-}" ] || kill "$DISPLAY_PID" 2>/dev/null || true
}
trap clean_up EXIT
make_template_prefix
mkdir -p "$checkout/build/wine" "$checkout/build/results"
ln -s "$ROOT/scripts" "$ROOT/docs" "$checkout"
ln -s "$1" "$checkout/build/windows"
# The presets that the build was configured with, so that scripts/run takes the build as it is.
cp "$1/configured-presets" "$checkout/CMakePresets.json" || die "build $1 with scripts/build first"
ln -s "$WINE_TEMPLATE" "$checkout/build/wine"
ln -s "$ROOT/scripts" "$bare"

failures=0
fail() {
    say "FAILED: $*"
    failures=$((failures + 1))
}

# expect STATUS COMPLAINT ARGUMENT...: runs scripts/run in the checkout and looks for COMPLAINT on its error
# stream. A run that fails has neither rendered at once nor recorded the agreement.
expect() { expect_in "$checkout" "$@"; }
expect_in() {
    local status=0 errors
    "$1/scripts/run" "${@:4}" >"$checkout/out" 2>"$checkout/errors" || status=$?
    errors=$(<"$checkout/errors")
    [ "$status" = "$2" ] || fail "scripts/run ${*:4} ended with $status, not $2: $errors"
    [[ $errors == *"$3"* ]] || fail "scripts/run ${*:4} did not say \"$3\": $errors"
    [[ $status = 0 || $errors != *"No display"* ]] || fail "scripts/run ${*:4} failed after saying: $errors"
}

# At once, in a checkout where nothing was built: nothing is installed, built or made.
"$bare/scripts/run" --silent --help >"$checkout/out" || fail "--help ended with $?"
grep -q '^Usage: scripts/run' "$checkout/out" || fail "--help printed: $(<"$checkout/out")"
"$bare/scripts/run" -h | cmp -s - "$checkout/out" || fail "-h is not --help"
expect_in "$bare" 1 'unknown option --sielnt; see --help' --sielnt
expect_in "$bare" 1 '--output needs a file' --output
expect_in "$bare" 1 '--output needs a file' --output --silent
expect_in "$bare" 1 '--select takes X,Y,W,H, not 1,2' --select 1,2 stvB=20
expect_in "$bare" 1 'cannot write a.gif: its name must end in .jpg, .png or .tif' --output a.gif
expect_in "$bare" 1 'cannot read no such photo.jpg: there is no such file' stvB=20 'no such photo.jpg'
expect_in "$bare" 1 'cannot read mask.png: there is no such file' --select-mask mask.png
expect_in "$bare" 1 'zzzz=5: no value has the id zzzz; the nearest is qzBl (Softness)' zzzz=5 stvB=25
expect_in "$bare" 1 'the nearest is stvB (Threshold)' stvb=28
expect_in "$bare" 1 'stvB=abc needs a whole number' stvB=abc
expect_in "$bare" 1 'stvB=20.5 needs a whole number' stvB=20.5
expect_in "$bare" 1 '--select takes X,Y,W,H, not 0,0,99999999999,5' --select 0,0,99999999999,5
expect_in "$bare" 1 "--about shows the module's about box, and there is no display" --about
[ ! -e "$bare/build" ] || fail "a run that was refused made $(ls "$bare/build")"

result=$checkout/build/results/grace_hopper-retouched.png
expect 0 'stvB=999: stvB (Threshold) goes from 0 to 40, so it is clamped to 40' stvB=999
mv "$result" "$checkout/kept.png"
# Into a file, the progress is a line a step.
grep -q '^Filtering: 100%'$'\r''$' "$checkout/errors" && ! grep -q $'\r.' "$checkout/errors" ||
    fail "the progress ran together: $(cat -A "$checkout/errors")"
[ -f "$checkout/build/plug-ins/VellumatrixPluginUsersGuide.pdf" ] || fail "the guide is not beside the module"

# The last-used settings carry stvB=40 over, unless the run starts from the defaults.
expect 0 'recorded as accepted in build/wine/defaults' --defaults
mv "$result" "$checkout/defaults.png"
expect 0 'recorded as accepted in build/wine/run'
cmp -s "$result" "$checkout/kept.png" || fail "the kept settings did not carry over"
expect 0 '' stvB=20
cmp -s "$result" "$checkout/defaults.png" || fail "--defaults did not render the defaults"
! cmp -s "$checkout/kept.png" "$checkout/defaults.png" || fail "the values made no difference"

# The photo after the options and values.
photo="$checkout/Porträt 2.jpg"
cp "$SAMPLE_PORTRAIT" "$photo"
expect 0 '' --silent stvB=20 "$photo"
cmp -s "$checkout/build/results/Porträt 2-retouched.png" "$result" || fail "the photo given last was not taken"

# What scripts/run checks before the build holds the module's ids, and names the nearest one as the module's
# values tool does, for every id mistyped in three ways, and for numbers that are whole or not.
# in_run_prefix COMMAND...: with the kept prefix of the checkout, and its server.
in_run_prefix() { WINEPREFIX=$checkout/build/wine/run TMPDIR=$checkout/build/wine/tmp "$@"; }
values_tool() { in_run_prefix wine "$1/bin/values.exe" "${@:2}" | tr -d '\r'; }
values_tool "$1" --ids | cmp -s - "$ROOT/scripts/lib/value-ids" ||
    fail "scripts/lib/value-ids is not the module's table: values --ids writes it anew"
arguments=(zzzz=5 stvB=abc stvB=20.5 stvB=+-5 stvB=++5 stvB=- stvB= stvB=2147483647 stvB=2147483648
    stvB=-2147483648 stvB=-2147483649 stvB=+0002147483647 stvB=00000000002147483648)
while read -r id label; do arguments+=("${id,,}=1" "${id^^}=1" "${id:0:2}${id:3:1}${id:2:1}=1"); done \
    <"$ROOT/scripts/lib/value-ids"
for argument in "${arguments[@]}"; do { (check_value "$argument") 2>&1 || true; } | sed "s/^${0##*/}: //"; done \
    >"$checkout/scripts-said"
values_tool "$1" "${arguments[@]}" 2>&1 >/dev/null | tr -d '\r' | grep -v '^warning: ' >"$checkout/module-said" ||
    true
cmp -s "$checkout/scripts-said" "$checkout/module-said" ||
    fail "scripts/run and the module disagree: $(diff "$checkout/scripts-said" "$checkout/module-said")"

# On a display without a window manager, Wine is told that there is none.
start_display "$checkout"
expect 0 '' --values
managed=$(in_run_prefix wine reg query 'HKCU\Software\Wine\X11 Driver' /v Managed 2>&1 | tr -d '\r' || true)
[[ $managed == *Managed*REG_SZ*N* ]] || fail "Wine was not told that there is no window manager: $managed"
unset DISPLAY

# The folders that Wine's servers make for the prefixes go with them.
for prefix in run defaults; do
    server=$checkout/build/wine/$prefix/wineserver
    [ ! -f "$server" ] || [ -d "$checkout/build/wine/tmp/$(<"$server")" ] ||
        fail "the server of $prefix has its folder outside build/: $(<"$server")"
done

[ "$failures" = 0 ] || exit 1
echo "scripts/run: all passed"
