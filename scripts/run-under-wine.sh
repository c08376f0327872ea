#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

# Runs a Windows program under wine in a Windows folder tree of its own:
#   run-under-wine.sh PREFIX PROGRAM.exe [ARGUMENT...]
# The tree is made at the first run (wineboot, quietly), once however many runs start
# together. The program's exit status is this script's.
set -euo pipefail

prefix=$1
shift
export WINEPREFIX=$prefix
# No debugging chatter, and no offer to install wine's .NET or browser parts.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)

if [[ ! -f $prefix/system.reg ]]; then
    mkdir -p "$(dirname "$prefix")"
    (
        flock 9
        if [[ ! -f $prefix/system.reg ]]; then
            "$wine" wineboot -i >/dev/null 2>&1 || true
            # wineboot returns before the server has written the tree's settings.
            "$(dirname "$wine")/wineserver" -w 2>/dev/null || wineserver -w 2>/dev/null || true
        fi
    ) 9>"$prefix.lock"
fi

exec "$wine" "$@"
