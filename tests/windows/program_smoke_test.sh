#!/usr/bin/env bash
# Starts the built program in an empty folder on the X display it is given (run under
# xvfb-run), waits for its main window "Меню", presses "Выход" and expects the program
# to end with status 0, having created nothing.
set -euo pipefail
program=$1

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

"$program" &
pid=$!

if ! window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Меню$' | head -n 1); then
    echo "the main window did not appear"
    kill "$pid" 2>/dev/null || true
    exit 1
fi

# "Выход" stands at (4, 126), 149 x 25 pixels, in the main window's client area.
xdotool mousemove --window "$window" 78 138 click 1

for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "the program did not end after Выход"
    kill "$pid"
    exit 1
fi

status=0
wait "$pid" || status=$?
if [[ $status -ne 0 ]]; then
    echo "the program ended with status $status"
    exit 1
fi
if [[ -n $(ls -A) ]]; then
    echo "starting and ending created files: $(ls -A)"
    exit 1
fi
echo "the main window appeared and the program ended cleanly"
