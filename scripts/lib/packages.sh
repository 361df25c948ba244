# The Debian 12 packages that the scripts use.
BUILD_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix googletest python3 python3-pil librsvg2-bin)
WINE_PACKAGES=(wine wine64 xvfb x11-utils fonts-liberation fonts-wine) # x11-utils: xprop
TEST_PACKAGES=(g++ clang-format winbind) # winbind: Wine signs in with NTLM through its ntlm_auth
FUZZ_PACKAGES=(cmake ninja-build googletest g++ clang libclang-rt-14-dev llvm-14)
GUIDE_PACKAGES=(weasyprint python3-markdown fonts-liberation)
PACKAGE_PACKAGES=("${GUIDE_PACKAGES[@]}" zip unzip)
PORTRAIT_PACKAGES=(python-matplotlib-data)
BENCH_PACKAGES=(python3-opencv) # a yardstick only
SAMPLE_PORTRAIT=/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg # public domain

# need_packages PACKAGE...: installs those that are missing, with sudo unless this is root. Where sudo is
# missing or refuses, stops with the line for root to run.
need_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        say "This is not Debian: make sure that you have the equivalents of $*"
        return
    fi
    local package missing=()
    for package in "$@"; do
        [[ " ${missing[*]} " != *" $package "* ]] || continue # named twice
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=300)
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || ask_root "there is no sudo" "${missing[@]}"
        apt=(sudo "${apt[@]}")
    fi
    say "Installing ${missing[*]}"
    "${apt[@]}" update && "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >/dev/null && return
    [ "$(id -u)" = 0 ] || ask_root "sudo did not install them" "${missing[@]}"
    exit 1
}

# ask_root REASON PACKAGE...
ask_root() {
    say "${0##*/} needs packages that are missing, but $1. Have root run"
    say "    apt-get update && apt-get install --no-install-recommends ${*:2}"
    say "and try again."
    exit 1
}
