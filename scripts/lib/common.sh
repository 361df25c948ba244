# Sourced by every script.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

say() { echo "$*" >&2; }
die() { say "${0##*/}: $*"; exit 1; }

# build_preset PRESET [TARGET...]
build_preset() {
    local preset=$1
    shift
    (
        cd "$ROOT"
        [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >/dev/null
        cmake --build --preset "$preset" ${1:+--target "$@"}
    )
}
