#!/bin/bash
# Builds the game a second time from a copy of its sources at another depth and checks that its Debian package is the suite's own, byte for byte, with no path of either build inside.
# Usage: reproducible_test.sh <build dir> <source dir>
#
# The suite's build is the first of the two: it was built earlier, in its own folders. The second
# is a copy of the same sources in a scratch folder of another depth, configured with the first's
# compiler, build type and flags, and built now with the game's targets alone. The first package
# takes its time from the sources (SOURCE_DATE_EPOCH unset), which the test checks; the copy has
# no git history of its own, so it is given the same time as SOURCE_DATE_EPOCH.
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 <build dir> <source dir>" >&2
    exit 2
fi
build=$(cd "$1" && pwd -P)
source=$(cd "$2" && pwd -P)
cache=$build/CMakeCache.txt

scratch=$(mktemp -d)
# Packing rewrites the build's install_manifest.txt; keep the user's own so it still uninstalls
# their install.
manifest=$build/install_manifest.txt
if [ -e "$manifest" ]; then
    cp -p "$manifest" "$scratch/install_manifest.saved"
fi
# shellcheck disable=SC2317 # The trap calls it, which shellcheck does not follow.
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
cached() { sed -n "s/^$1:[A-Z]*=//p" "$cache"; }
depth() { tr -cd / <<<"$1" | wc -c; }

# The copy: the files git knows of and would not ignore where the sources are a checkout of their
# own, so that no build folder comes along; every file but the first build's otherwise.
copy=$scratch/sources
if [ "$(git -C "$source" rev-parse --show-toplevel 2>/dev/null)" = "$source" ]; then
    git -C "$source" ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do
            [ ! -e "$source/$file" ] || printf '%s\0' "$file"
        done >"$scratch/files"
else
    (cd "$source" && find . -path "./${build#"$source"/}" -prune -o ! -type d -print0) >"$scratch/files"
fi
mkdir -p "$copy"
tar -C "$source" --null -T "$scratch/files" -cf - | tar -C "$copy" -xf -
# The second build lies inside its copy, as build/ lies in a checkout, one folder deeper than the
# first or more, so that no length of a path is the same by chance.
second=$copy/build/deb
while [ "$(depth "$second")" -le "$(depth "$build")" ]; do
    second=$second/deeper
done
ok "sources copied to $copy"

generator=$(cached CMAKE_GENERATOR)
launcher=$(cached CMAKE_CXX_COMPILER_LAUNCHER)
# The environment's flags stay out: the first build's, which it read at its first configure, are
# given here.
env -u CXXFLAGS -u CPPFLAGS -u LDFLAGS cmake -S "$copy" -B "$second" -G "$generator" \
    -DCMAKE_BUILD_TYPE="$(cached CMAKE_BUILD_TYPE)" \
    -DCMAKE_CXX_COMPILER="$(cached CMAKE_CXX_COMPILER)" \
    ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER="$launcher"} \
    -DCMAKE_CXX_FLAGS="$(cached CMAKE_CXX_FLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(cached CMAKE_EXE_LINKER_FLAGS)" \
    -DQUERVALSK_GAMES_DIR="$(cached QUERVALSK_GAMES_DIR)" \
    -DBUILD_TESTING=OFF >"$scratch/out.log" 2>&1 || fail "configure the copy" "$scratch/out.log"
ok "configured $second"
# Two jobs, as the machines that run the suite have two processors; CMake's make gets no job
# server of a make that may have started the suite.
start=$SECONDS
MAKEFLAGS="" cmake --build "$second" -j 2 >"$scratch/out.log" 2>&1 || fail "build the copy" "$scratch/out.log"
ok "built the copy in $((SECONDS - start)) s"

# The time every file of the package carries when SOURCE_DATE_EPOCH is unset: the last commit's
# where the sources are a checkout of their own, the changelog's otherwise.
if [ "$(git -C "$source" rev-parse --show-toplevel 2>/dev/null)" = "$source" ]; then
    epoch=$(git -C "$source" log -1 --format=%ct)
else
    epoch=$(dpkg-parsechangelog -l "$source/data/changelog" -S Timestamp)
fi

env -u SOURCE_DATE_EPOCH cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/first" \
    >"$scratch/out.log" 2>&1 || fail "cpack the suite's build" "$scratch/out.log"
SOURCE_DATE_EPOCH=$epoch cpack -G DEB --config "$second/CPackConfig.cmake" -B "$scratch/second" \
    >"$scratch/out.log" 2>&1 || fail "cpack the copy's build" "$scratch/out.log"
first_deb=$(echo "$scratch"/first/*.deb)
second_deb=$(echo "$scratch"/second/*.deb)
if [ ! -f "$first_deb" ] || [ ! -f "$second_deb" ]; then fail "cpack made no single .deb"; fi
ok "packed both"

# Every member of the package, the two archives inside and the files in them, carries that time.
stamp=$(TZ=UTC date -d "@$epoch" '+%F %T')
{
    TZ=UTC dpkg-deb --ctrl-tarfile "$first_deb" | TZ=UTC tar -tv --full-time
    TZ=UTC dpkg-deb --fsys-tarfile "$first_deb" | TZ=UTC tar -tv --full-time
} | awk -v stamp="$stamp" '$4 " " $5 != stamp' >"$scratch/out.log"
[ ! -s "$scratch/out.log" ] || fail "files in the package not at $stamp" "$scratch/out.log"
ar_stamp=$(TZ=UTC LC_ALL=C date -d "@$epoch" '+%b %_d %H:%M %Y')
TZ=UTC LC_ALL=C ar tv "$first_deb" | grep -vF " $ar_stamp " >"$scratch/out.log" || true
[ ! -s "$scratch/out.log" ] || fail "archive members not at $ar_stamp" "$scratch/out.log"
ok "every time in the package is $stamp, the sources' own"

# The last two checks both report before the test fails, as each tells something of the other.
failed=0
problem() {
    echo "FAIL $1"
    if [ $# -gt 1 ] && [ -f "$2" ]; then cat "$2"; fi
    failed=1
}

# Neither build's folders, nor either copy of the sources, in any installed file, compressed ones
# read as they are and uncompressed.
for deb in "$first_deb" "$second_deb"; do
    root=$scratch/root-$(basename "$(dirname "$deb")")
    dpkg -x "$deb" "$root"
    while IFS= read -r -d '' file; do
        for path in "$build" "$source" "$second" "$copy"; do
            if grep -qaF "$path" "$file" ||
                { [[ $file == *.gz ]] && zcat "$file" | grep -qaF "$path"; }; then
                echo "${file#"$root"}: $path" >>"$scratch/paths.log"
            fi
        done
    done < <(find "$root" -type f -print0)
done
if [ -s "$scratch/paths.log" ]; then
    problem "installed files name a folder of a build" "$scratch/paths.log"
else
    ok "no installed file names a build's or the sources' folder"
fi

sha256sum "$first_deb" "$second_deb" | sed "s|$scratch/||"
if cmp -s "$first_deb" "$second_deb"; then
    ok "the two packages are the same"
else
    {
        diff <(dpkg-deb -I "$first_deb" && dpkg-deb -c "$first_deb") \
            <(dpkg-deb -I "$second_deb" && dpkg-deb -c "$second_deb") || true
        diff -r "$scratch/root-first" "$scratch/root-second" || true
        for program in "$scratch"/root-first/usr/games/*; do
            name=${program#"$scratch/root-first/"}
            echo "strings of $name, first < > second:"
            diff <(strings -a "$program") <(strings -a "$scratch/root-second/$name") | head -n 20 || true
        done
    } >"$scratch/out.log" 2>&1
    problem "the two packages differ" "$scratch/out.log"
fi
exit "$failed"
