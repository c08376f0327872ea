#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

# Runs every fuzz target of a build for a bounded time, each from a fresh copy of its
# seed corpus in fuzz/corpus/, and fails when any of them finds something.
#
#   scripts/run-fuzzers.sh BUILD_DIR [SECONDS]    (SECONDS per target, default 60)
#
# BUILD_DIR is a clang build configured with -DCATALOG_BUILD_FUZZERS=ON. Inputs that
# broke a target are kept in BUILD_DIR/fuzz-findings/ to replay: TARGET INPUT_FILE.
set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 ]]; then
    echo "usage: $0 BUILD_DIR [SECONDS]" >&2
    exit 2
fi
build_dir=$(cd "$1" && pwd)
seconds=${2:-60}
repo=$(cd "$(dirname "$0")/.." && pwd)
findings="$build_dir/fuzz-findings"
# The search targets write a catalogue file on every run: memory-backed storage for
# their working folders lets them run about half as fast again.
if [[ -d /dev/shm && -w /dev/shm ]]; then
    export TMPDIR=/dev/shm
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$findings"

failed=0
for seeds in "$repo"/fuzz/corpus/*/; do
    target=$(basename "$seeds")
    binary="$build_dir/fuzz/$target"
    if [[ ! -x $binary ]]; then
        echo "$target: not built in $build_dir" >&2
        failed=1
        continue
    fi
    corpus="$work/$target"
    cp -r "$seeds" "$corpus"
    log="$work/$target.log"
    # A slow input (-timeout) or a leak counts as a finding like a crash does.
    if "$binary" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$findings/$target-" "$corpus" >"$log" 2>&1; then
        runs=$(awk '/stat::number_of_executed_units:/ {print $2}' "$log")
        echo "$target: ${runs:-?} executions in ${seconds} s, nothing found"
    else
        echo "$target: FINDING (inputs kept in $findings)"
        grep -E '^(finding:|==[0-9]+==ERROR|SUMMARY)' "$log" | head -n 5 || true
        tail -n 30 "$log"
        failed=1
    fi
done
exit "$failed"
