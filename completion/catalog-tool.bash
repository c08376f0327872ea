# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

# bash completion for catalog-tool: its commands, each command's options and their
# values, and file names where a file is wanted.

_catalog_tool() {
    local current=${COMP_WORDS[COMP_CWORD]}
    local previous=${COMP_WORDS[COMP_CWORD - 1]}
    # "--format=json" comes as three words, the "=" in the middle.
    if [[ $previous == "=" ]] && ((COMP_CWORD >= 2)); then
        previous=${COMP_WORDS[COMP_CWORD - 2]}
    fi
    local global_options="--file --help --version"
    local commands="export import check find small developer"

    # The value an option takes.
    case $previous in
    --file)
        _catalog_tool_files "$current"
        return
        ;;
    --format)
        mapfile -t COMPREPLY < <(compgen -W "csv json" -- "$current")
        return
        ;;
    esac

    # The command is the first word that is neither an option nor an option's value.
    local command="" index word
    for ((index = 1; index < COMP_CWORD; index++)); do
        word=${COMP_WORDS[index]}
        case $word in
        --file) ((index++)) ;;
        -*) ;;
        *)
            command=$word
            break
            ;;
        esac
    done

    local options=""
    case $command in
    "")
        if [[ $current == -* ]]; then
            mapfile -t COMPREPLY < <(compgen -W "$global_options" -- "$current")
        else
            mapfile -t COMPREPLY < <(compgen -W "$commands" -- "$current")
        fi
        return
        ;;
    export) options="--format" ;;
    import)
        if [[ $current != -* ]]; then
            _catalog_tool_files "$current"
            return
        fi
        ;;
    esac
    if [[ $current == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$options --file --help" -- "$current")
    fi
}

# File and folder names beginning with the word, shown and quoted as file names.
_catalog_tool_files() {
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -f -- "$1")
}

complete -F _catalog_tool catalog-tool
