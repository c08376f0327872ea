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

# Clicks the main window $1 at ($2, $3) in its buttons' area, the 159 x 159 pixels below
# its menu bar where the layout places the buttons. The bar's height and the scale are
# measured from the window: it is as wide as that area, and as high plus the bar.
click_in_button_area() {
    local geometry width height
    geometry=$(xdotool getwindowgeometry --shell "$1") || fail "window $1 is gone"
    width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
    height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
    [[ $width =~ ^[0-9]+$ && $height =~ ^[0-9]+$ ]] || fail "the size of window $1 is unknown"
    local x=$(($2 * width / 159)) y=$((height - width + $3 * width / 159))
    xdotool mousemove --window "$1" "$x" "$y" click 1
}

# Presses "Добавить", at (6, 5), 148 x 25 pixels, in the main window $1.
press_add() {
    click_in_button_area "$1" 80 17
}

# Presses "Выход" in the main window $1 and expects the program (pid) to end within
# 10 s with status 0.
press_exit() {
    # "Выход" stands at (4, 126), 149 x 25 pixels, in the buttons' area.
    click_in_button_area "$1" 78 138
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
