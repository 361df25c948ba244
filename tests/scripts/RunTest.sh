#!/usr/bin/env bash
# Usage: RunTest.sh BUILD: scripts/run as a newcomer meets it, on the module in BUILD (a windows build).
# It runs in a copy of the checkout's layout whose prefixes are its own, so the kept settings stay alone.
source "$(dirname "$0")/../../scripts/lib/common.sh"
source "$ROOT/scripts/lib/wine.sh"
unset DISPLAY # rendering at once

checkout=$(mktemp -d)
bare=$(mktemp -d)
clean_up() {
    remove_prefix "$checkout/build/wine/run"
    remove_prefix "$checkout/build/wine/defaults"
    rm -rf "$checkout" "$bare"
}
trap clean_up EXIT
make_template_prefix
mkdir -p "$checkout/build/wine" "$checkout/build/results"
ln -s "$ROOT/scripts" "$ROOT/docs" "$checkout"
ln -s "$1" "$checkout/build/windows"
ln -s "$WINE_TEMPLATE" "$checkout/build/wine"
ln -s "$ROOT/scripts" "$bare"

failures=0
fail() {
    say "FAILED: $*"
    failures=$((failures + 1))
}

# expect STATUS COMPLAINT ARGUMENT...: runs scripts/run and looks for COMPLAINT on its error stream.
expect() {
    local status=0
    "$checkout/scripts/run" "${@:3}" >"$checkout/out" 2>"$checkout/errors" || status=$?
    [ "$status" = "$1" ] || fail "scripts/run ${*:3} ended with $status, not $1: $(<"$checkout/errors")"
    grep -qF -- "$2" "$checkout/errors" ||
        fail "scripts/run ${*:3} did not say \"$2\": $(<"$checkout/errors")"
}

# At once, in a checkout where nothing was built.
"$bare/scripts/run" --silent --help >"$checkout/out" || fail "--help ended with $?"
grep -q '^Usage: scripts/run' "$checkout/out" || fail "--help printed: $(<"$checkout/out")"
[ ! -e "$bare/build" ] || fail "--help made $(ls "$bare/build")"

expect 1 'zzzz=5: no value has the id zzzz; the nearest is qzBl (Softness)' zzzz=5 stvB=25
expect 1 'the nearest is stvB (Threshold)' stvb=28
[ -z "$(ls "$checkout/build/results")" ] || fail "an unknown id rendered $(ls "$checkout/build/results")"

result=$checkout/build/results/grace_hopper-retouched.png
expect 0 'stvB=999: stvB (Threshold) goes from 0 to 40, so it is clamped to 40' stvB=999
mv "$result" "$checkout/kept.png"
[ -f "$checkout/build/plug-ins/VellumatrixPluginUsersGuide.pdf" ] || fail "the guide is not beside the module"

# The last-used settings carry stvB=40 over, unless the run starts from the defaults.
expect 0 'recorded as accepted in build/wine/defaults' --defaults
mv "$result" "$checkout/defaults.png"
expect 0 'recorded as accepted in build/wine/run'
cmp -s "$result" "$checkout/kept.png" || fail "the kept settings did not carry over"
expect 0 '' stvB=20
cmp -s "$result" "$checkout/defaults.png" || fail "--defaults did not render the defaults"
! cmp -s "$checkout/kept.png" "$checkout/defaults.png" || fail "the values made no difference"

[ "$failures" = 0 ] || exit 1
echo "scripts/run: all passed"
