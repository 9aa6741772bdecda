#!/usr/bin/env bash
# Installs the Debian packages that a make target needs and the machine lacks:
# install-packages.sh PACKAGE... [--no-install-recommends PACKAGE...]. Run as root it installs
# them with apt-get, waiting for another package manager to finish first; otherwise it prints the
# one sudo line to run and fails. Where there is no dpkg to ask, it says so and lets the build go
# on, which then finds for itself whatever is missing.
set -euo pipefail
if ! command -v dpkg-query >/dev/null; then
    echo "No dpkg here: cannot check for Debian's packages ($*); going on with the build."
    exit 0
fi
# How long to wait for the package lock: a desktop's unattended upgrades hold it for minutes
# shortly after boot.
wait_minutes=${QUERVALSK_APT_WAIT_MINUTES:-10}

missing() {
    for p in "$@"; do
        dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q 'install ok installed' ||
            echo "$p"
    done
}

with=() alone=()
for arg in "$@"; do
    if [ "$arg" = --no-install-recommends ]; then
        alone=(--)
    elif [ ${#alone[@]} -gt 0 ]; then
        alone+=("$arg")
    else
        with+=("$arg")
    fi
done
[ ${#alone[@]} -gt 0 ] && alone=("${alone[@]:1}")
mapfile -t with < <(missing "${with[@]}")
mapfile -t alone < <(missing "${alone[@]}")
[ ${#with[@]} -gt 0 ] || [ ${#alone[@]} -gt 0 ] || exit 0

if [ "$(id -u)" != 0 ]; then
    [ ${#with[@]} -eq 0 ] || echo "sudo apt-get install ${with[*]}"
    [ ${#alone[@]} -eq 0 ] || echo "sudo apt-get install --no-install-recommends ${alone[*]}"
    exit 1
fi

deadline=$(($(date +%s) + wait_minutes * 60))
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
told=

# The locks that apt and dpkg take, wherever apt's settings put them.
eval "$(apt-config shell status Dir::State::status/f lists Dir::State::Lists/d \
    archives Dir::Cache::Archives/d)"
admin=$(dirname "$status")
locks=("$admin/lock-frontend" "$admin/lock" "${lists%/}/lock" "${archives%/}/lock")

# Says once, in one line, that another program holds a package lock and that make waits for it.
tell_if_locked() {
    local holder
    [ -z "$told" ] || return 0
    holder=$(lslocks -n -r -o COMMAND,PID,PATH 2>/dev/null | awk -v locks="${locks[*]}" '
        BEGIN { n = split(locks, l, " "); for (i = 1; i <= n; i++) held[l[i]] = 1 }
        $3 in held { print $1 ", process " $2; exit }')
    [ -n "$holder" ] || return 0
    echo "Another package manager is at work ($holder): waiting up to $wait_minutes minutes for it to finish."
    told=1
}

# Runs apt-get until it no longer fails for a lock that another program holds, which it waits
# for by itself only where that is the dpkg lock; fails with a clear word once the wait runs out.
apt_get() {
    local status
    while :; do
        status=0
        DEBIAN_FRONTEND=noninteractive apt-get "$@" \
            -o DPkg::Lock::Timeout=$((deadline - $(date +%s) > 1 ? deadline - $(date +%s) : 1)) \
            2>"$errors" || status=$?
        if [ "$status" = 0 ] || ! grep -q 'Could not get lock\|Unable to acquire the dpkg' "$errors"; then
            cat "$errors" >&2
            return "$status"
        fi
        if [ "$(date +%s)" -ge "$deadline" ]; then
            cat "$errors" >&2
            echo "A package lock was still held after $wait_minutes minutes; run make again once the other package manager has finished." >&2
            exit 1
        fi
        tell_if_locked
        sleep 5
    done
}

tell_if_locked
apt_get update -qq
[ ${#with[@]} -eq 0 ] || apt_get install -y -qq "${with[@]}"
[ ${#alone[@]} -eq 0 ] || apt_get install -y -qq --no-install-recommends "${alone[@]}"
