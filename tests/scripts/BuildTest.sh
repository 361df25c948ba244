#!/usr/bin/env bash
# build_preset on a small project of its own: a changed preset is configured anew, an unchanged one is not,
# and a setting made of another follows it until it is set itself, as in a new build.
source "$(dirname "$0")/../../scripts/lib/common.sh"
settings=$ROOT/cmake/Settings.cmake
ROOT=$(mktemp -d)
trap 'rm -rf "$ROOT"' EXIT

cat >"$ROOT/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.25)
project(probe NONE)
include($settings)
vx_setting(VX_WEB_HOST "maker.example" "")
vx_setting(VX_UPDATE_HOST "updates.\${VX_WEB_HOST}" "")
file(APPEND \${PROJECT_BINARY_DIR}/configured "\${VX_WEB_HOST} \${VX_UPDATE_HOST} \${VX_COLOUR}\n")
EOF
# write_presets COLOUR
write_presets() {
    cat >"$ROOT/CMakePresets.json" <<EOF
{"version": 6, "configurePresets": [{"name": "probe", "generator": "Ninja",
 "binaryDir": "\${sourceDir}/build/\${presetName}", "cacheVariables": {"VX_COLOUR": "$1"}}]}
EOF
}

failures=0
# expect LINE...: the configure steps so far, one line each.
expect() {
    local seen
    seen=$(<"$ROOT/build/probe/configured")
    [ "$seen" = "$(printf '%s\n' "$@")" ] || {
        say "FAILED: configured as"$'\n'"$seen"$'\n'"not as"$'\n'"$(printf '%s\n' "$@")"
        failures=$((failures + 1))
    }
}
build() { build_preset probe >/dev/null; }
configure() { (cd "$ROOT" && cmake --preset probe "$@" >/dev/null); }

write_presets red
build
build
expect "maker.example updates.maker.example red"
write_presets blue
build
expect "maker.example updates.maker.example red" "maker.example updates.maker.example blue"

configure -DVX_WEB_HOST=other.example
configure -DVX_UPDATE_HOST=mine.example
configure -DVX_WEB_HOST=third.example
build
expect "maker.example updates.maker.example red" "maker.example updates.maker.example blue" \
    "other.example updates.other.example blue" "other.example mine.example blue" \
    "third.example mine.example blue"

# A setting set to the very value that it follows is set all the same.
rm -rf "$ROOT/build"
configure -DVX_WEB_HOST=other.example
configure -DVX_UPDATE_HOST=updates.other.example
configure -DVX_WEB_HOST=third.example
expect "other.example updates.other.example blue" "other.example updates.other.example blue" \
    "third.example updates.other.example blue"

[ "$failures" = 0 ] || exit 1
echo "build_preset: all passed"
