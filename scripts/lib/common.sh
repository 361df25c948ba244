# Sourced by every script.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

say() { echo "$*" >&2; }
die() { say "${0##*/}: $*"; exit 1; }

# The presets that a configure step reads, as one text.
read_presets() { cat "$ROOT/CMakePresets.json" "$ROOT"/CMakeUserPresets.json 2>/dev/null || true; }

# configure_preset PRESET, and note the presets that it was configured with.
configure_preset() {
    (cd "$ROOT" && cmake --preset "$1" --log-level=WARNING >/dev/null)
    read_presets >"$ROOT/build/$1/configured-presets"
}

# build_preset PRESET [TARGET...]. The build runs CMake again when a CMakeLists.txt changes, but not when a
# preset does: then the preset is configured anew.
build_preset() {
    local preset=$1
    shift
    [ -f "$ROOT/build/$preset/build.ninja" ] && read_presets | cmp -s - "$ROOT/build/$preset/configured-presets" ||
        configure_preset "$preset"
    cmake --build "$ROOT/build/$preset" ${1:+--target "$@"}
}

# The version that build/windows is configured for, such as 2.3.3.
built_version() {
    sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=\(.*\)\.[0-9]*$/\1/p' "$ROOT/build/windows/CMakeCache.txt"
}
