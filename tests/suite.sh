#!/usr/bin/env bash
# Runs the whole suite in a build folder, each case up to twice, and names before ctest's closing
# summary every case that passed only on its second try, so that a retry never hides a flaky case:
# suite.sh BUILD [CTEST ARGUMENTS...]. A case that fails twice fails the run.
set -euo pipefail
build=$1
shift
cd "$build"
status=0
ctest --output-on-failure -j "$(nproc)" --repeat until-pass:2 "$@" | awk '
    # A result line: "12/94 Test #12: name ....   Passed  1.0 sec", the count left out on a retry.
    match($0, /Test +#[0-9]+: [^ ]+ /) {
        name = substr($0, RSTART, RLENGTH)
        sub(/^Test +#[0-9]+: /, "", name)
        sub(/ $/, "", name)
        if ($0 ~ /\*\*\*/) failed[name] = 1
        else if ($0 ~ / Passed /) passed[name] = 1
    }
    # The summary is held back and printed last, as ctest ends its output with it.
    /^[0-9]+% tests passed, / { holding = 1 }
    holding { held[++lines] = $0; next }
    { print; fflush() }
    END {
        retried = ""
        for (name in passed)
            if (name in failed) retried = retried (retried == "" ? "" : ", ") name
        print "Passed only on a second try: " (retried == "" ? "none" : retried)
        print ""
        for (i = 1; i <= lines; i++) print held[i]
    }' || status=$?
exit "$status"
