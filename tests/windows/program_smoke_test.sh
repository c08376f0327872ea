#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

# Starts the built program in an empty folder on the X display it is given (run under
# xvfb-run), waits for its main window "Меню", presses "Выход" and expects the program
# to end with status 0, having created nothing.
set -euo pipefail
# shellcheck source=tests/windows/program_driving.sh
source "$(dirname "$0")/program_driving.sh"
program=$1

fail() {
    echo "$*"
    exit 1
}

enter_fresh_folder
"$program" &
# shellcheck disable=SC2034 # press_exit and the folder's clean-up read it
pid=$!

menu=$(window_named 'Меню') || fail "the main window did not appear"
press_exit "$menu"
[[ -z $(ls -A) ]] || fail "starting and ending created files: $(ls -A)"
echo "the main window appeared and the program ended cleanly"
