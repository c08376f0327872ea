#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT
#
# Takes the catalogue window's picture for the README and the AppStream metadata: the
# built program on a virtual X server (with a window manager where one is installed),
# a sample catalogue, the window opened from the main menu's menu bar (Ctrl+L).
#   bash scripts/catalogue-screenshot.sh build/windows/Catalog CATALOGUE OUTPUT.png
# Needs xvfb-run, xdotool and imagemagick's import.
set -euo pipefail

if [[ "${1:-}" != --inside ]]; then
    program=$(realpath "$1")
    catalogue=$(realpath "$2")
    output=$(realpath -m "$3")
    exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" --inside "$program" "$catalogue" "$output"
fi
program=$2
catalogue=$3
output=$4

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$catalogue" "$folder/baza.dat"
cd "$folder"
# A held key would repeat into the window that the shortcut opens.
if command -v xset >/dev/null; then
    xset r off
fi
if command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    sleep 1
fi
QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
program_pid=$!
menu=$(xdotool search --sync --onlyvisible --name '^Меню$' | head -n 1)
xdotool windowactivate --sync "$menu" 2>/dev/null || xdotool windowfocus --sync "$menu"
xdotool key --window "$menu" ctrl+l
window=$(xdotool search --sync --onlyvisible --name '^Каталог$' | head -n 1)
sleep 1
# The window with the window manager's frame around it.
import -frame -window "$window" "$output"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
