#!/bin/bash
# Installs the built game into a scratch prefix and packs it as a .deb, checking that every file a desktop needs lands where expected
# and that lintian finds nothing wrong with the package.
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
project_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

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
    # Programs go to games/, as Debian's games do.
    for bin in quervalsk quervalsk-solve; do
        [ -x "$root/games/$bin" ] || fail "$where: games/$bin missing or not executable"
        ok "$where: games/$bin"
        # A RUNPATH would make the program search the prefix for libraries it does not ship.
        if readelf -d "$root/games/$bin" | grep -E 'R(UN)?PATH' >"$scratch/out.log"; then
            fail "$where: games/$bin carries an RPATH" "$scratch/out.log"
        fi
        ok "$where: games/$bin has no RPATH"
        # Debian's hardening, all of it but two checks: no program built on Debian 12 can carry
        # the control-flow protection mark, since the C library's start files lack it (Debian's
        # own programs lack it too); and the solver calls no C library function that fortifying
        # could check, only memcpy and the like on C++ containers' buffers of run-time size.
        local skip=(--nocfprotection)
        [ "$bin" != quervalsk-solve ] || skip+=(--nofortify)
        hardening-check "${skip[@]}" "$root/games/$bin" >"$scratch/out.log" 2>&1 ||
            fail "$where: hardening-check games/$bin" "$scratch/out.log"
        ok "$where: games/$bin hardened"
    done
    [ ! -e "$root/bin" ] || fail "$where: bin/ installed besides games/"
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
    local exec
    exec=$(sed -n 's/^Exec=//p' "$root/share/applications/$app_id.desktop")
    [ -x "$root/games/$exec" ] || fail "$where: Exec=$exec not installed in games/"
    ok "$where: desktop entry runs the installed program"
    # The menu entry and the AppStream file as installed, merged from every language's .po file:
    # both valid, each with every language's texts, and the name Quervalsk in all of them.
    local desktop=$root/share/applications/$app_id.desktop metainfo=$root/share/metainfo/$app_id.metainfo.xml
    check_run "$where: desktop-file-validate" desktop-file-validate "$desktop"
    check_run "$where: appstreamcli validate" appstreamcli validate --no-net "$metainfo"
    local language key missing=()
    for language in "${languages[@]}"; do
        for key in GenericName Comment Keywords; do
            grep -q "^$key\[$language\]=." "$desktop" || missing+=("$key[$language]")
        done
        for key in summary p caption keyword; do
            grep -q "<$key xml:lang=\"$language\">" "$metainfo" || missing+=("<$key xml:lang=$language>")
        done
    done
    [ ${#missing[@]} = 0 ] || fail "$where: no translation of ${missing[*]}"
    grep -q '^Name\[' "$desktop" && fail "$where: the menu entry's name is translated"
    grep -q '<name xml:lang' "$metainfo" && fail "$where: the AppStream name is translated"
    ok "$where: menu entry and AppStream file in all ${#languages[@]} languages, named Quervalsk in each"
    # Manual pages: compressed as Debian wants, and man itself has nothing to say about them.
    for bin in quervalsk quervalsk-solve; do
        local page=$root/share/man/man6/$bin.6.gz
        [ -s "$page" ] || fail "$where: share/man/man6/$bin.6.gz missing"
        file -b "$page" | grep -q 'max compression' || fail "$where: $bin.6.gz not compressed with gzip -9"
        LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>"$scratch/out.log" >/dev/null ||
            fail "$where: man $bin.6.gz" "$scratch/out.log"
        [ ! -s "$scratch/out.log" ] || fail "$where: man warns about $bin.6.gz" "$scratch/out.log"
        lexgrog "$page" | grep -q ": \"$bin - " || fail "$where: $bin.6.gz has no NAME line for $bin"
        ok "$where: share/man/man6/$bin.6.gz"
    done
    local doc=$root/share/doc/quervalsk
    head -n1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "$where: share/doc/quervalsk/copyright missing or not machine-readable"
    grep -q '/usr/share/common-licenses/GPL-3' "$doc/copyright" || fail "$where: copyright does not refer to GPL-3"
    ok "$where: share/doc/quervalsk/copyright"
    [ -s "$doc/changelog.gz" ] || fail "$where: share/doc/quervalsk/changelog.gz missing"
    local version
    version=$(zcat "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Version 2>"$scratch/out.log") ||
        fail "$where: changelog.gz does not parse" "$scratch/out.log"
    [ "$version" = "$project_version" ] || fail "$where: changelog.gz is for $version, not $project_version"
    ok "$where: share/doc/quervalsk/changelog.gz ($version)"
}

mapfile -t languages < <(grep -v '^#' "$source/data/po/LINGUAS")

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
dpkg-deb -f "$deb" Depends | grep -qE '(^|, )fonts-dejavu-core(,|$)' || fail "deb: no Depends on fonts-dejavu-core"
ok "dpkg-deb: depends on fonts-dejavu-core, the captions' substitute font"
dpkg-deb -f "$deb" Recommends | grep -qE '(^|, )qt6-translations-l10n(,|$)' ||
    fail "deb: no Recommends of qt6-translations-l10n"
ok "dpkg-deb: recommends qt6-translations-l10n, Qt's own words in the player's language"
check_run "dpkg -x" dpkg -x "$deb" "$scratch/root"
check_tree "$scratch/root/usr" "deb"
dpkg-deb -I "$deb" md5sums >/dev/null 2>&1 || fail "dpkg-deb: no md5sums"
ok "dpkg-deb: md5sums"
for bin in quervalsk quervalsk-solve; do
    if readelf -S "$scratch/root/usr/games/$bin" | grep -q '\.comment'; then
        fail "deb: games/$bin keeps its .comment section"
    fi
done
ok "deb: programs without .comment"
# Every lintian tag fails, pedantic ones included, but for the info tags listed here, each with
# the reason it stays (none at present). Lintian refuses to run as root without --allow-root, and
# leaves files in TMPDIR behind, so they go with the scratch directory.
declare -A info_tags_kept=()
lintian_status=0
TMPDIR=$scratch lintian --allow-root --pedantic -I "$deb" >"$scratch/lintian.log" 2>&1 || lintian_status=$?
[ $lintian_status -eq 0 ] || fail "lintian (status $lintian_status)" "$scratch/lintian.log"
while read -r severity _ tag _; do
    if [ "$severity" != I: ] || [ -z "${info_tags_kept[$tag]:-}" ]; then
        fail "lintian --pedantic -I: $severity $tag" "$scratch/lintian.log"
    fi
done < <(grep -E '^[A-Z]: ' "$scratch/lintian.log" || true)
ok "lintian --pedantic -I"

echo "all install checks passed"
