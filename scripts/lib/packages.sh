# The Debian 12 packages that the scripts use.
BUILD_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix googletest python3 python3-pil librsvg2-bin)
WINE_PACKAGES=(wine wine64 xvfb fonts-liberation fonts-wine)
TEST_PACKAGES=(g++ clang-format winbind) # winbind: Wine signs in with NTLM through its ntlm_auth
FUZZ_PACKAGES=(cmake ninja-build googletest g++ clang libclang-rt-14-dev llvm-14)
GUIDE_PACKAGES=(weasyprint python3-markdown fonts-liberation)
PACKAGE_PACKAGES=("${GUIDE_PACKAGES[@]}" zip unzip)
PORTRAIT_PACKAGES=(python-matplotlib-data)
BENCH_PACKAGES=(python3-opencv) # a yardstick only
SAMPLE_PORTRAIT=/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg # public domain

# need_packages PACKAGE...: installs those that are missing.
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

    say "Installing ${missing[*]}"
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=300)
    [ "$(id -u)" = 0 ] || apt=(sudo "${apt[@]}")
    "${apt[@]}" update
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >/dev/null
}
