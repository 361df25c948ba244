# Wine prefixes and X displays of our own. The user's prefix is never used.
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='
export WINEDEBUG=${WINEDEBUG:--all}
export WINEARCH=win64
export LC_ALL=C.UTF-8 # Wine maps file names through the locale
WINE_TEMPLATE=$ROOT/build/wine/template
# Wine's server makes a folder for each prefix in the temporary folder, where the user's /run/user/UID is
# missing, and leaves it there. In build/ they go with the prefixes. The folder is made, and taken as the
# temporary one, with the first prefix or server: a script that stops before either leaves nothing.
WINE_TMPDIR=$ROOT/build/wine/tmp
use_wine_tmpdir() {
    mkdir -p "$WINE_TMPDIR"
    export TMPDIR=$WINE_TMPDIR
}

# A full prefix takes 20 seconds and 700 MB, so it is made once and the others borrow from it.
make_template_prefix() {
    use_wine_tmpdir
    (
        flock 9
        [ ! -f "$WINE_TEMPLATE/.complete" ] || exit 0
        say "Making a Wine prefix in build/wine"
        rm -rf "$WINE_TEMPLATE"
        export WINEPREFIX=$WINE_TEMPLATE
        env -u DISPLAY wineboot -i >/dev/null 2>&1 9>&-
        wineserver -w
        # Wine links Documents, Desktop and the like into the user's home.
        find "$WINE_TEMPLATE/drive_c/users" -type l -delete -exec mkdir {} \;
        touch "$WINE_TEMPLATE/.complete"
    ) 9>"$ROOT/build/wine/lock"
}

# clone_prefix FOLDER: a prefix with its own registry and user folders and the template's system files.
clone_prefix() {
    make_template_prefix
    mkdir -p "$1/drive_c"
    cp -a "$WINE_TEMPLATE"/{*.reg,dosdevices} "$1"
    cp -a "$WINE_TEMPLATE"/drive_c/{users,ProgramData} "$1/drive_c"
    ln -s "$WINE_TEMPLATE"/drive_c/{windows,Program\ Files*} "$1/drive_c"
    echo disable >"$1/.update-timestamp"
    # Whatever the preferences say, no web request leaves this machine: all but those for 127.0.0.1 go to a
    # proxy on a port where nothing listens.
    printf '%s\n' '' '[Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings]' \
        '"ProxyEnable"=dword:00000001' '"ProxyServer"="127.0.0.1:9"' '"ProxyOverride"="127.0.0.1"' >>"$1/user.reg"
}

# start_wine: starts the server of $WINEPREFIX and Wine's own services, which outlive the program that
# starts them and would hold its output open until they end: here they have none of ours.
start_wine() {
    use_wine_tmpdir
    wine cmd /c exit </dev/null >/dev/null 2>&1
}

# start_display FOLDER: starts an X server on a free number; sets DISPLAY and DISPLAY_PID.
start_display() {
    local number
    mkfifo "$1/display"
    Xvfb -displayfd 3 -screen 0 "${VX_SCREEN:-1600x1000}x24" -nolisten tcp -noreset 3>"$1/display" >/dev/null 2>&1 &
    DISPLAY_PID=$!
    read -r number <"$1/display" || die "Xvfb did not start"
    export DISPLAY=:$number
}

# remove_prefix FOLDER: stops the prefix's Wine server and removes the prefix, with the folder that the
# server made for itself and leaves behind: in /run/user/UID/wine or, where that is missing, in a folder of
# the temporary folder that the prefix's file "wineserver" names.
remove_prefix() {
    [ -d "$1" ] || return 0
    local own= server
    [ ! -f "$1/wineserver" ] || own=$WINE_TMPDIR/$(<"$1/wineserver")
    server=${own:-/run/user/$(id -u)/wine}/server-$(printf '%x-%x' $(stat -c '%d %i' "$1"))
    WINEPREFIX=$1 wineserver -k 2>/dev/null || true
    rm -rf "$1"
    rm -f "$server/lock"
    rmdir "$server" ${own:+"$own"} 2>/dev/null || true
}
