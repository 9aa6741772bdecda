#!/bin/bash
# Installs the built game into a scratch prefix and packs it as a .deb, checking that every file a desktop needs lands where expected.
# Usage: install_test.sh <build dir> <source dir>
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 <build dir> <source dir>" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
app_id=io.github.quervalsk.Quervalsk
icon_sizes=(16 32 48 64 128 256)

scratch=$(mktemp -d)
# Installing rewrites the build's install_manifest.txt; keep the user's own so it still uninstalls their install.
manifest=$build/install_manifest.txt
if [ -e "$manifest" ]; then
    cp -p "$manifest" "$scratch/install_manifest.saved"
fi
cleanup() {
    if [ -e "$scratch/install_manifest.saved" ]; then
        cp -p "$scratch/install_manifest.saved" "$manifest"
    else
        rm -f "$manifest"
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

ok() { echo "ok   $1"; }
fail() {
    echo "FAIL $1"
    if [ $# -gt 1 ] && [ -f "$2" ]; then cat "$2"; fi
    exit 1
}
# Runs a command quietly; on failure names the check and shows the command's output.
check_run() {
    local what=$1
    shift
    if "$@" >"$scratch/out.log" 2>&1; then ok "$what"; else fail "$what" "$scratch/out.log"; fi
}

# PNG width and height from the IHDR chunk, as "WxH".
png_size() {
    local b
    read -r -a b < <(od -An -tu1 -j16 -N8 "$1")
    echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))x$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}

# Checks the installed tree under the given root (a prefix, or usr/ of an unpacked package).
check_tree() {
    local root=$1 where=$2 size
    for bin in quervalsk quervalsk-solve; do
        [ -x "$root/bin/$bin" ] || fail "$where: bin/$bin missing or not executable"
        ok "$where: bin/$bin"
    done
    for file in applications/$app_id.desktop metainfo/$app_id.metainfo.xml \
        icons/hicolor/scalable/apps/$app_id.svg; do
        [ -s "$root/share/$file" ] || fail "$where: share/$file missing"
        ok "$where: share/$file"
    done
    for n in "${icon_sizes[@]}"; do
        local png=$root/share/icons/hicolor/${n}x${n}/apps/$app_id.png
        [ -s "$png" ] || fail "$where: ${n}x${n} icon missing"
        size=$(png_size "$png")
        [ "$size" = "${n}x${n}" ] || fail "$where: ${n}x${n} icon is $size"
        ok "$where: ${n}x${n} icon"
    done
    # The menu entry must name an icon that is installed, or desktops show a blank one.
    local icon
    icon=$(sed -n 's/^Icon=//p' "$root/share/applications/$app_id.desktop")
    [ -s "$root/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "$where: Icon=$icon not installed"
    ok "$where: desktop entry names the installed icon"
}

check_run "desktop-file-validate" desktop-file-validate "$source/data/$app_id.desktop"
check_run "appstreamcli validate" appstreamcli validate --no-net "$source/data/$app_id.metainfo.xml"

prefix=$scratch/prefix
check_run "cmake --install" cmake --install "$build" --prefix "$prefix"
check_tree "$prefix" "install"
# The metainfo's launchable must match the installed desktop entry.
check_run "install: appstreamcli validate-tree" appstreamcli validate-tree --no-net "$prefix"

check_run "cpack -G DEB" cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/pkg"
debs=("$scratch"/pkg/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made ${#debs[@]} .deb files"
deb=${debs[0]}
package=$(dpkg-deb -f "$deb" Package)
[ "$package" = quervalsk ] || fail "package name is '$package'"
ok "dpkg-deb: Package: quervalsk"
check_run "dpkg -x" dpkg -x "$deb" "$scratch/root"
check_tree "$scratch/root/usr" "deb"

echo "all install checks passed"
