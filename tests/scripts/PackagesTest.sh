#!/usr/bin/env bash
# need_packages on a machine where nothing is installed, for a user without sudo: it installs nothing and
# names the line for root to run, with every package missing.
source "$(dirname "$0")/../../scripts/lib/common.sh"

machine=$(mktemp -d)
trap 'rm -rf "$machine"' EXIT
chmod 755 "$machine"
mkdir -p "$machine/bin" "$machine/dpkg/info" "$machine/dpkg/updates"
touch "$machine/dpkg/status"
for command in dpkg-query apt-get id dirname; do ln -s "$(command -v $command)" "$machine/bin"; done
# Root stands for such a user as nobody, who may not read the checkout.
as_user=()
[ "$(id -u)" != 0 ] || as_user=(runuser -u nobody --)
mkdir -p "$machine/scripts/lib"
cp "$ROOT/scripts/lib/common.sh" "$ROOT/scripts/lib/packages.sh" "$machine/scripts/lib"

status=0
"${as_user[@]}" env -i PATH="$machine/bin" DPKG_ADMINDIR="$machine/dpkg" "$BASH" -c \
    'source "$1/scripts/lib/common.sh" && source "$1/scripts/lib/packages.sh" && need_packages cmake wine cmake' \
    check "$machine" >"$machine/out" 2>&1 || status=$?
said=$(<"$machine/out")
wanted="apt-get update && apt-get install --no-install-recommends cmake wine"
if [ "$status" != 1 ] || [[ $said != *"there is no sudo"*"$wanted"* || $said == *Installing* ]]; then
    say "FAILED: need_packages ended with $status and said: $said"
    exit 1
fi
echo "need_packages: all passed"
