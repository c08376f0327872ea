#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

# The built program on a command line without a display: --help and --version print
# and end with status 0; started to open its windows, it says in one line that there
# is no display and ends with status 1, also when the X display it is given is not
# there, rather than aborting. None of it creates a file.
set -uo pipefail
program=$1

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Runs the program with only PATH, HOME and the given variables set; sets status, out
# and err.
run() {
    local -a variables=()
    while [[ $# -gt 0 && $1 == *=* ]]; do
        variables+=("$1")
        shift
    done
    env -i PATH="$PATH" HOME="$folder" "${variables[@]}" "$program" "$@" >out 2>err
    status=$?
    out=$(cat out)
    err=$(cat err)
    rm -f out err
}

expect() { # what, expected status, actual status
    [[ $3 -eq $2 ]] || fail "$1: status $3, expected $2 (stderr: $err)"
}

run --help
expect "--help" 0 "$status"
[[ $out == "Usage: $(basename "$program") [--help] [--version]"* ]] || fail "--help printed: $out"
[[ -z $err ]] || fail "--help wrote to stderr: $err"

run QT_QPA_PLATFORM=xcb -h
expect "-h" 0 "$status"

run --version
expect "--version" 0 "$status"
[[ $out =~ ^catalog\ [0-9]+\.[0-9]+ ]] || fail "--version printed: $out"
[[ -z $err ]] || fail "--version wrote to stderr: $err"

if [[ -w /dev/full ]]; then
    env -i PATH="$PATH" "$program" --help >/dev/full 2>err
    status=$?
    expect "--help into a full disk" 1 "$status"
    [[ $(cat err) == *"standard output"* ]] || fail "--help into a full disk said: $(cat err)"
    rm -f err
fi

run
expect "no display" 1 "$status"
[[ -z $out ]] || fail "no display printed: $out"
[[ $(wc -l <<<"$err") -eq 1 && $err == *"no display"* ]] || fail "no display said: $err"

# An X display number no server listens on.
number=90
while [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]]; do
    number=$((number + 1))
done
run DISPLAY=":$number"
expect "a display that is not there" 1 "$status"
[[ $(wc -l <<<"$err") -eq 1 && $err == *"could not be opened"* ]] ||
    fail "a display that is not there said: $err"

[[ -z $(ls -A) ]] || fail "the runs created files: $(ls -A)"
if ((failures > 0)); then
    exit 1
fi
echo "help, version and a missing display are answered without a window"
