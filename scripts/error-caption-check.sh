#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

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
# shellcheck source=tests/windows/program_driving.sh
source "$(dirname "$0")/../tests/windows/program_driving.sh"

fail() {
    echo "error caption check: $*" >&2
    exit 1
}

enter_fresh_folder
mkdir baza.dat
"$program" &
# shellcheck disable=SC2034 # press_exit and the folder's clean-up read it
pid=$!

menu=$(window_named 'Меню') || fail "the main window did not appear"
press_add "$menu"
opened=$(window_named 'Сообщение:') || fail "the message \"Файл открыт\" did not appear"
press_ok "$opened"
error_box=$(window_named "$title") || fail "no error box captioned \"$title\" appeared"
# The search ignores case; the caption's case is the point here.
caption=$(xdotool getwindowname "$error_box")
[[ $caption == "$title" ]] || fail "the error box is captioned \"$caption\", not \"$title\""
press_ok "$error_box"
press_exit "$menu"
echo "the error box is captioned \"$title\""
