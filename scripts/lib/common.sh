# Sourced by every script.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

say() { echo "$*" >&2; }
die() { say "${0##*/}: $*"; exit 1; }

configure_preset() {
    (cd "$ROOT" && cmake --preset "$1" --log-level=WARNING >/dev/null)
}

# build_preset PRESET [TARGET...]
build_preset() {
    local preset=$1
    shift
    [ -f "$ROOT/build/$preset/build.ninja" ] || configure_preset "$preset"
    cmake --build "$ROOT/build/$preset" ${1:+--target "$@"}
}

# The version that build/windows is configured for, such as 2.3.3.
built_version() {
    sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=\(.*\)\.[0-9]*$/\1/p' "$ROOT/build/windows/CMakeCache.txt"
}
