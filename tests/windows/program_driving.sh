# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# What the scripts that drive the built program on an X display share (sourced, not run;
# needs xdotool). The sourcing script defines fail MESSAGE, which says what went wrong
# and ends it.

# Makes a fresh folder the working folder; when the script ends, the program started
# there (its id in pid) is killed if it still runs, and the folder removed.
enter_fresh_folder() {
    folder=$(mktemp -d)
    pid=
    trap 'status=$?
          if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
          rm -rf "$folder"
          exit "$status"' EXIT
    cd "$folder" || exit 1
}

# The id of the visible window whose caption is exactly $1, waiting up to 20 s.
window_named() {
    timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

# Presses Return in a message box: its focused button is OK.
press_ok() {
    xdotool windowfocus --sync "$1" key Return
}

# Presses "Выход" in the main window $1 and expects the program (pid) to end within
# 10 s with status 0.
press_exit() {
    # "Выход" stands at (4, 126), 149 x 25 pixels, in the main window's client area.
    xdotool mousemove --window "$1" 78 138 click 1
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end after Выход"
    local status=0
    wait "$pid" || status=$?
    pid=
    ((status == 0)) || fail "the program ended with status $status"
}
