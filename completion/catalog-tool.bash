# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

# bash completion for catalog-tool: its commands, each command's options and their
# values, and file names where a file is wanted.

# The options of a command, or the tool's own for none; every command takes the tool's
# own too.
_catalog_tool_options() {
    local common="--file --help --version"
    case $1 in
    "") echo "$common" ;;
    export) echo "--output -o --format --spreadsheet -s --delimiter --encoding --bom --date-format --no-header $common" ;;
    import | replace) echo "--delimiter --encoding --no-header $common" ;;
    list | find | small | developer) echo "--format $common" ;;
    edit) echo "--name --date --developer --memory $common" ;;
    *) echo "$common" ;;
    esac
}

# What follows an option of a command: a list of values, "FILE" for a file name, "TEXT"
# for a text of the user's own, or nothing for an option that takes no value.
_catalog_tool_values() {
    case $2 in
    --file | --output | -o) echo FILE ;;
    --format)
        case $1 in
        export) echo "csv json" ;;
        *) echo "text csv json" ;;
        esac
        ;;
    --delimiter) echo "; , tab" ;;
    --encoding)
        case $1 in
        import | replace) echo "utf-8 windows-1251 utf-16" ;;
        *) echo "utf-8 windows-1251" ;;
        esac
        ;;
    --date-format) echo "iso dmy" ;;
    --name | --date | --developer | --memory) echo TEXT ;;
    esac
}

# What a command's arguments are: "FILE" where each is a file name, or nothing.
_catalog_tool_arguments() {
    case $1 in
    import | replace) echo FILE ;;
    esac
}

_catalog_tool() {
    local current=${COMP_WORDS[COMP_CWORD]}
    local commands="export import replace list edit delete check find small developer"

    # The command is the first word that is neither an option nor an option's value.
    local command="" index word
    for ((index = 1; index < COMP_CWORD; index++)); do
        word=${COMP_WORDS[index]}
        case $word in
        -*)
            # "--format=json" comes as three words, the "=" in the middle.
            if [[ ${COMP_WORDS[index + 1]-} == "=" ]]; then
                ((index += 2))
            elif [[ -n $(_catalog_tool_values "$command" "$word") ]]; then
                ((index++))
            fi
            ;;
        *)
            if [[ -z $command ]]; then
                command=$word
            fi
            ;;
        esac
    done

    # The value of the option before the cursor.
    local previous=${COMP_WORDS[COMP_CWORD - 1]}
    if [[ $previous == "=" ]] && ((COMP_CWORD >= 2)); then
        previous=${COMP_WORDS[COMP_CWORD - 2]}
    elif [[ $current == "=" ]]; then
        current=""
    fi
    if [[ $previous == -* ]]; then
        local values
        values=$(_catalog_tool_values "$command" "$previous")
        if [[ $values == FILE ]]; then
            _catalog_tool_files "$current"
            return
        elif [[ $values == TEXT ]]; then
            return
        elif [[ -n $values ]]; then
            # Quoted for the shell, so that a ';' completed is the delimiter, not the
            # end of the command.
            local value
            while IFS= read -r value; do
                COMPREPLY+=("$(printf '%q' "$value")")
            done < <(compgen -W "$values" -- "$current")
            return
        fi
    fi

    if [[ $current == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$(_catalog_tool_options "$command")" -- "$current")
    elif [[ -z $command ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$commands" -- "$current")
    elif [[ $(_catalog_tool_arguments "$command") == FILE ]]; then
        _catalog_tool_files "$current"
    fi
}

# File and folder names beginning with the word, shown and quoted as file names.
_catalog_tool_files() {
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -f -- "$1")
}

complete -F _catalog_tool catalog-tool
