#!/usr/bin/env bash
# Starts a program on the X display it is given (run under xvfb-run) in a folder where
# baza.dat is a folder, so that "Добавить" fails, and expects the error box to be
# captioned TITLE. Closes the boxes, presses "Выход" and expects status 0.
#
#   scripts/error-caption-check.sh PROGRAM TITLE
set -euo pipefail
if [[ $# -ne 2 ]]; then
    echo "usage: $0 PROGRAM TITLE" >&2
    exit 2
fi
program=$1
title=$2

folder=$(mktemp -d)
pid=
cleanup() {
    local status=$?
    if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
    fi
    rm -rf "$folder"
    exit "$status"
}
trap cleanup EXIT
cd "$folder"
mkdir baza.dat

fail() {
    echo "error caption check: $*" >&2
    exit 1
}

# The id of the visible window whose caption is exactly $1, waiting up to 20 s.
window_named() {
    timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

# Presses Return in a message box: its focused button is OK.
press_ok() {
    xdotool windowfocus --sync "$1" key Return
}

"$program" &
pid=$!

menu=$(window_named 'Меню') || fail "the main window did not appear"
# "Добавить" stands at (6, 5), 148 x 25 pixels, in the main window's client area.
xdotool mousemove --window "$menu" 80 17 click 1
opened=$(window_named 'Сообщение:') || fail "the message \"Файл открыт\" did not appear"
press_ok "$opened"
error_box=$(window_named "$title") || fail "no error box captioned \"$title\" appeared"
# The search ignores case; the caption's case is the point here.
caption=$(xdotool getwindowname "$error_box")
[[ $caption == "$title" ]] || fail "the error box is captioned \"$caption\", not \"$title\""
press_ok "$error_box"

# "Выход" stands at (4, 126), 149 x 25 pixels.
xdotool mousemove --window "$menu" 78 138 click 1
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end after Выход"
status=0
wait "$pid" || status=$?
pid=
((status == 0)) || fail "the program ended with status $status"
echo "the error box is captioned \"$title\""
