# What every script shares: messages, Debian packages and the libraries built from Debian's sources.
# Progress goes to standard error, so that a verb's standard output is its program's alone.
set -euo pipefail

root=$(dirname "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")")
build=$root/build
tools=$build/tools

say() { printf '==> %s\n' "$*" >&2; }
die() { printf 'error: %s\n' "$*" >&2 && exit 1; }

# quietly COMMAND...: shows the command's output only when it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || { printf '%s\n' "$output" >&2 && return 1; }
}

as_root() {
    if ((EUID == 0)); then
        "$@"
    else
        command -v sudo >/dev/null || die "this needs root, and sudo is missing. As root, run: $*"
        sudo "$@"
    fi
}

# once STAMP COMMAND...: runs the command unless it has succeeded before; concurrent callers wait.
once() {
    local stamp=$1
    [[ -e $stamp ]] && return
    mkdir -p "$(dirname "$stamp")"
    (
        flock 9
        [[ -e $stamp ]] && exit
        "${@:2}" 9>&-
        touch "$stamp"
    ) 9>"$stamp.lock"
}

need_packages() {
    command -v dpkg-query >/dev/null || die "these scripts need Debian 12; elsewhere install $* and use CMake"
    local package missing=()
    for package; do
        [[ $(dpkg-query -Wf '${Status}' "$package" 2>/dev/null) == *' installed' ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "installing ${missing[*]}"
    [[ ${missing[*]} != *:i386* ]] || as_root dpkg --add-architecture i386
    quietly as_root apt-get update || say "some package lists could not be refreshed"
    quietly as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}" ||
        die "could not install ${missing[*]}; check the network and apt's sources, then run this again"
}

# Source packages and backports come through package lists of our own, derived from the machine's
# Debian entries, so that its apt set-up stays as it is.
private_apt() {
    "$1" -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$tools/apt/sources" \
        -o Dir::State::Lists="$tools/apt/lists" -o Dir::Cache="$tools/apt/cache" \
        -o APT::Sandbox::User="$(id -un)" "${@:2}"
}

make_private_lists() {
    say "reading Debian's source and backport lists"
    mkdir -p "$tools"/apt/{sources,lists/partial,cache}
    machine_suites() { apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Origin: Debian' | sort -u; }
    [[ -n $(machine_suites) ]] || quietly as_root apt-get update || true
    local uri suite key='signed-by=/usr/share/keyrings/debian-archive-keyring.gpg'
    machine_suites | while read -r uri suite; do
        echo "deb-src [$key] $uri $suite main"
        [[ $suite != bookworm ]] || echo "deb [$key arch=$(dpkg --print-architecture)] $uri bookworm-backports main"
    done >"$tools/apt/sources/debian.list"
    [[ -s $tools/apt/sources/debian.list ]] || die "apt knows no Debian 12 source; add one and run apt-get update"
    quietly private_apt apt-get update || die "could not read Debian's package lists; check the network"
}

need_private_lists() { once "$tools/apt/ready" make_private_lists; }

# download_source PACKAGE: into the current folder. A listed version may be gone, so try each, newest first.
download_source() {
    local version
    for version in $(private_apt apt-cache showsrc --only-source "$1" | sed -n 's/^Version: //p' | sort -rV); do
        private_apt apt-get source --download-only --only-source "$1=$version" >/dev/null 2>&1 && return
        rm -f "$1"_*
    done
    die "could not download Debian's source package $1; check the network"
}

fetch_sources() {
    need_private_lists
    say "fetching the sources of expat and Boost.Filesystem"
    rm -rf "$tools/src" && mkdir -p "$tools/src/boost" && cd "$tools/src"
    download_source expat
    quietly dpkg-source --no-check -x expat_*.dsc expat
    download_source "$boost"
    tar -xf "$boost"_*.orig.tar.* -C boost --strip-components=1 --wildcards '*/libs/filesystem/src'
    # Which of Debian's releases, security fixes included, the DLL is built from.
    local dsc
    for dsc in expat_*.dsc "$boost"_*.dsc; do
        sed -n 's/^Source: //p; s/^Version: //p' "$dsc" | paste -sd ' '
    done >versions.txt
    rm -f expat_* "$boost"_*
}

# build_dependencies windows|native: installs them under build/tools, where CMake's presets look.
build_dependencies() {
    say "building expat, Boost.Filesystem and GoogleTest ($1)"
    local work=$tools/$1.work
    rm -rf "$work" "${tools:?}/$1"
    quietly cmake -S "$root/cmake/dependencies" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        --toolchain "$root/cmake/$1.toolchain.cmake" --install-prefix "$tools/$1" -DSOURCES="$tools/src"
    quietly cmake --build "$work" --target install
    rm -rf "$work"
}

# Debian 12's Boost: its headers, and the source of Boost.Filesystem.
boost=boost1.81
common_packages=(cmake ninja-build dpkg-dev xz-utils libasio-dev lib$boost-dev googletest locales)
windows_packages=(g++-mingw-w64-i686-posix)
native_packages=(g++ clang-19 libclang-rt-19-dev llvm-19)
wine_packages=(wine wine32:i386 wine64)
isolation_packages=(iproute2 util-linux nftables)
package_packages=(clang-19 lld-19 llvm-19)
format_packages=(clang-format-14 git)

need_isolation() {
    need_packages "${isolation_packages[@]}"
    quietly "$root/scripts/isolated" true ||
        die "this needs network and process namespaces: run as root, or allow unprivileged user namespaces"
}

# build_preset PRESET [TARGET...]
build_preset() {
    local preset=$1 system=native recipe
    [[ $preset != windows ]] || system=windows
    local -n packages=${system}_packages
    need_packages "${common_packages[@]}" "${packages[@]}"
    once "$tools/sources.ready" fetch_sources
    recipe=$(cat "$root"/cmake/{dependencies/CMakeLists.txt,expat.cmake,$system.toolchain.cmake} \
        "$tools/src/versions.txt" | cksum)
    once "$tools/$system.${recipe%% *}" build_dependencies "$system"

    say "building $preset"
    [[ -e $build/$preset/build.ninja ]] || quietly cmake -S "$root" --preset "$preset"
    cmake --build "$build/$preset" ${2:+--target "${@:2}"} >&2 || die "the $preset build failed; see above"
}
