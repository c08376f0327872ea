#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

# Gives every file git tracks that lacks one the two-line licence header, in the file's
# comment syntax, followed by a blank line: after a first line that must stay first (a
# shebang, an XML declaration, a manual page's title), else at the top. Files
# that hold no comments (JSON, the fuzz seeds, the icon, tool settings) are left to
# .reuse/dep5. Running it again changes nothing; `reuse lint` checks the result.
set -euo pipefail
cd "$(dirname "$0")/.."

copyright_holder="2026 The Catalog developers"
license=MIT

# The comment opening and closing a header line of the file, and whether its first line
# stays first; nothing for a file that takes no header.
comment_syntax() {
    local file=$1
    case $file in
    *.cpp | *.h | *.hpp | *.cc) echo "// | |top" ;;
    *.sh | *.bash | *.cmake | CMakeLists.txt | */CMakeLists.txt | *.py | *.desktop | \
        *lintian-overrides)
        echo "# | |top"
        ;;
    *.md) echo "<!-- | -->|top" ;;
    *.xml | *.xml.in) echo "<!-- | -->|top" ;;
    *.scd) echo "; | |second" ;;
    *)
        if [[ $(head -c 2 -- "$file" | tr -d '\0') == '#!' ]]; then
            echo "# | |top"
        fi
        ;;
    esac
}

added=0
while IFS= read -r file; do
    [[ -f $file && ! -L $file ]] || continue
    # REUSE-IgnoreStart
    if head -n 5 -- "$file" | grep -q 'SPDX-License-Identifier:'; then
        continue
    fi
    syntax=$(comment_syntax "$file")
    [[ -n $syntax ]] || continue
    IFS='|' read -r opening closing place <<<"$syntax"
    closing=${closing# }
    header="${opening}SPDX-FileCopyrightText: $copyright_holder${closing:+ $closing}
${opening}SPDX-License-Identifier: $license${closing:+ $closing}"
    # REUSE-IgnoreEnd
    first_line=$(head -n 1 -- "$file")
    keep_first=0
    if [[ $place == second || $first_line == '#!'* || $first_line == '<?xml'* ]]; then
        keep_first=1
    fi
    {
        if ((keep_first)); then
            printf '%s\n' "$first_line"
        fi
        printf '%s\n' "$header"
        # A blank line between the header and what follows, unless one is there.
        next_line=$(sed -n "$((keep_first + 1))p" -- "$file")
        [[ -z $next_line ]] || printf '\n'
        tail -n +$((keep_first + 1)) -- "$file"
    } >"$file.license-header"
    chmod --reference="$file" "$file.license-header"
    mv -- "$file.license-header" "$file"
    added=$((added + 1))
done < <(git ls-files)
echo "licence header added to $added files"
