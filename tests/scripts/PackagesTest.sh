#!/usr/bin/env bash
# need_packages on a machine where nothing is installed, for a user without sudo: it installs nothing and
# names the line for root to run, with every package missing. scripts/run there answers a mistyped id before
# it asks for packages, and leaves nothing behind when it stops for them.
source "$(dirname "$0")/../../scripts/lib/common.sh"

machine=$(mktemp -d)
trap 'rm -rf "$machine"' EXIT
chmod 755 "$machine"
mkdir -p "$machine/bin" "$machine/dpkg/info" "$machine/dpkg/updates"
touch "$machine/dpkg/status"
for command in bash dpkg-query apt-get id dirname mkdir; do ln -s "$(command -v $command)" "$machine/bin"; done
# Root stands for such a user as nobody, who may not read the checkout.
as_user=()
[ "$(id -u)" != 0 ] || as_user=(runuser -u nobody --)
mkdir -p "$machine/scripts/lib"
cp "$ROOT/scripts/lib/common.sh" "$ROOT/scripts/lib/packages.sh" "$machine/scripts/lib"
checkout=$machine/checkout
mkdir -m 777 "$checkout"
cp -r "$ROOT/scripts" "$checkout"

failures=0
# expect STATUS SAID COMMAND...: runs the command as that user on that machine.
expect() {
    local status=0 said
    "${as_user[@]}" env -i PATH="$machine/bin" DPKG_ADMINDIR="$machine/dpkg" "${@:3}" >"$machine/out" 2>&1 ||
        status=$?
    said=$(<"$machine/out")
    if [ "$status" != "$1" ] || [[ $said != *$2* || $said == *Installing* ]]; then
        say "FAILED: ${*:3} ended with $status and said: $said"
        failures=$((failures + 1))
    fi
}

wanted="there is no sudo*apt-get update && apt-get install --no-install-recommends cmake wine"
expect 1 "$wanted" "$BASH" -c \
    'source "$1/scripts/lib/common.sh" && source "$1/scripts/lib/packages.sh" && need_packages cmake wine cmake' \
    check "$machine"
expect 1 "run: zzzz=5: no value has the id zzzz" "$checkout/scripts/run" zzzz=5
expect 1 "Have root run" "$checkout/scripts/run"
[ ! -e "$checkout/build" ] || {
    say "FAILED: a run that stopped for packages left $(cd "$checkout" && find build)"
    failures=$((failures + 1))
}

[ "$failures" = 0 ] || exit 1
echo "need_packages: all passed"
