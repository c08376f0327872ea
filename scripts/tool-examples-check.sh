#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

# Runs the README's walk-through of catalog-tool ("### Trying it") as written, one
# command after the other, in an empty folder holding the sample CSV, and checks that
# each command succeeds and prints exactly the lines the README shows under it (CSV's
# carriage returns aside).
# Usage: scripts/tool-examples-check.sh FOLDER-OF-THE-BUILT-TOOL
set -euo pipefail

source_folder=$(cd "$(dirname "$0")/.." && pwd)
tool_folder=$(cd "${1:?give the folder of the built catalog-tool}" && pwd)
export PATH="$tool_folder:$PATH"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_folder/examples/products.csv" "$work/"
cd "$work"

# The walk-through: from its heading to the next one, the lines indented four spaces.
walk=$(awk '/^### Trying it/ { inside = 1; next } /^### / { inside = 0 } inside' \
    "$source_folder/README.md" | sed -n 's/^    //p')

failures=0
command=""
expected=""
run_command() {
    [[ -n $command ]] || return 0
    local got
    # CSV lines end in CRLF; the README shows them without the CR.
    if ! got=$(set -o pipefail; bash -c "$command" 2>&1 | tr -d '\r'); then
        echo "tool examples: '$command' failed:" >&2
        echo "$got" >&2
        failures=$((failures + 1))
    elif [[ $got != "$expected" ]]; then
        echo "tool examples: '$command' printed" >&2
        echo "$got" >&2
        echo "where the README shows" >&2
        echo "$expected" >&2
        failures=$((failures + 1))
    fi
}

while IFS= read -r line; do
    if [[ $line == '$ '* ]]; then
        run_command
        command=${line#'$ '}
        expected=""
    elif [[ -n $command ]]; then
        expected+="${expected:+$'\n'}$line"
    fi
done < <(grep -v '^mkdir /tmp/catalog-try' <<<"$walk")
run_command

[[ $failures -eq 0 ]] || exit 1
echo "tool examples: the README's walk-through runs as written"
