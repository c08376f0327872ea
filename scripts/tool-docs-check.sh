#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

# Checks the installed catalog-tool's manual page and bash completion against what the
# tool's own --help lists: the page describes every command and option, and the
# completion, loaded as bash-completion loads it, completes every command, every option
# of each command, the values of --format and file names after --file and import.
set -euo pipefail

tool=catalog-tool

fail() {
    echo "tool docs check: $*" >&2
    exit 1
}

# The lines of one section of a help ("Options:"), up to a blank or unindented line.
section_lines() {
    awk -v section="$1" '
        tolower($0) == tolower(section) ":" { inside = 1; next }
        /^[^ ]/ || /^$/ { inside = 0 }
        inside'
}

# The commands the tool's help lists, one a line.
commands=$("$tool" --help | { section_lines Commands; } | awk '/^  [a-z]/ { print $1 }')
if [[ -z $commands ]]; then
    commands=$("$tool" --help | section_lines Subcommands | awk '/^  [a-z]/ { print $1 }')
fi
[[ -n $commands ]] || fail "$tool --help lists no commands"

# The long options of the tool, or of one of its commands, from the start of their lines.
long_options() {
    "$tool" "$@" --help | section_lines Options |
        grep -oE '^ +(-[A-Za-z], *)?--[a-z][a-z0-9-]*' | grep -oE -- '--[a-z][a-z0-9-]*' || true
}

echo "-- the manual page describes every command and option"
page=$(MANWIDTH=200 man "$tool" 2>/dev/null) || fail "man $tool failed"
for command in $commands; do
    grep -qE "^ +$command( |$)" <<<"$page" || fail "man $tool does not describe '$command'"
    for option in $(long_options "$command"); do
        grep -qF -- "$option" <<<"$page" || fail "man $tool does not name $command $option"
    done
done
for option in $(long_options); do
    grep -qF -- "$option" <<<"$page" || fail "man $tool does not name $option"
done

echo "-- the bash completion completes them"
# shellcheck disable=SC1091
source /usr/share/bash-completion/bash_completion
__load_completion "$tool" || fail "bash-completion finds no completion for $tool"
registration=$(complete -p "$tool") || fail "no completion is set for $tool"
function=${registration##*-F }
function=${function%% *}

# Prints, one a line, what the completion offers for the words of a command line, the
# last being the word the cursor is on.
complete_words() {
    COMP_WORDS=("$tool" "$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="${COMP_WORDS[*]}"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    "$function" "$tool" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort
}

expected=$(LC_ALL=C sort <<<"$commands")
offered=$(complete_words "")
[[ $offered == "$expected" ]] ||
    fail "completing a command offers: $(echo $offered); --help lists: $(echo $expected)"
for command in $commands; do
    offered=$(complete_words "$command" --)
    for option in $(long_options "$command") --file; do
        grep -qxF -- "$option" <<<"$offered" ||
            fail "completing options of $command misses $option (offers: $(echo $offered))"
    done
done
offered=$(complete_words export --format "")
[[ $offered == $'csv\njson' ]] || fail "completing --format offers: $(echo $offered)"

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
touch "$folder/products.csv"
cd "$folder"
for words in "--file pro" "import pro"; do
    read -r -a split <<<"$words"
    offered=$(complete_words "${split[@]}")
    [[ $offered == products.csv ]] || fail "completing '$words' offers: $(echo $offered)"
done
echo "the manual page and the completion cover every command and option of $tool --help"
