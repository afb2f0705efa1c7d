# Wine for 32-bit programs, through an emulator on machines that cannot run its loader.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

export WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='
wine_tree=$tools/wine
wine=$wine_tree/usr/lib/wine/wine
wineserver=$wine_tree/usr/lib/wine/wineserver

# Wine starts child processes through the file "wine" beside its own executable and finds its
# libraries relative to that, so the emulator has to be slipped in there, in a tree of our own.
make_wine_tree() {
    rm -rf "$wine_tree" && mkdir -p "$wine_tree"/usr/{lib/wine,share} && cd "$wine_tree"
    ln -s /usr/lib/i386-linux-gnu usr/lib/
    ln -s /usr/share/wine usr/share/
    ln -s /usr/lib/wine/wineserver64 "$wineserver"
    if /usr/lib/wine/wine --version >/dev/null 2>&1; then
        printf '#!/bin/sh\nexec /usr/lib/wine/wine "$@"\n' >"$wine"
    else
        need_private_lists
        say "this machine runs no 32-bit programs: fetching the emulator qemu-i386"
        quietly private_apt apt-get download qemu-user/bookworm-backports ||
            die "could not download qemu-user from bookworm-backports; check the network"
        dpkg-deb --fsys-tarfile qemu-user_*.deb | tar -x ./usr/bin/qemu-i386
        rm qemu-user_*.deb
        cp /usr/lib/wine/wine "$wine.elf"
        printf '#!/bin/sh\nWINELOADERNOEXEC=1 exec "${0%%/*}/../../bin/qemu-i386" -0 "$0" "$0.elf" "$@"\n' >"$wine"
    fi
    chmod +x "$wine"
}

make_prefix() {
    say "preparing the Wine prefix $WINEPREFIX"
    # The null driver lets windows and broadcast messages work without a display.
    { "$wine" wineboot -i && "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f; } \
        </dev/null >"$WINEPREFIX/prepare.log" 2>&1 || die "Wine did not start; see $WINEPREFIX/prepare.log"
    "$wineserver" -w
}

# need_prefix FOLDER
need_prefix() {
    need_packages "${wine_packages[@]}"
    once "$tools/wine.ready" make_wine_tree
    WINEPREFIX=$1 once "$1/prepared" make_prefix
}

# Never run itself, only cloned: each clone is a new Windows machine.
pristine_prefix=$tools/pristine-prefix

# clone_prefix FOLDER. Hard links make it instant. The registry is copied, because Wine saves a file
# that has several links in place, and so would change or cut it for every later clone.
clone_prefix() {
    cp -al "$pristine_prefix" "$1" 2>/dev/null || { rm -rf "$1" && cp -a "$pristine_prefix" "$1"; }
    cp --remove-destination "$pristine_prefix"/*.reg "$1"
}
