#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

# Installs what is missing, checks every file's licence and the layout of the C++
# files, builds everything and runs every test: the ordinary build, the Windows build of
# the core and the tool under wine, the code under clang-tidy, the core again under
# AddressSanitizer and UndefinedBehaviorSanitizer, the Debian package installed, started
# and removed, and each fuzz target for a bounded time. Each configuration is a preset of CMakePresets.json.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
jobs=$(nproc)

echo "== Licences: every file states its licence and copyright"
reuse lint

echo "== Layout of the C++ files"
scripts/check-format.sh

echo "== Build and test"
cmake --preset default
cmake --build --preset default -j"$jobs"
ctest --preset default -j"$jobs"

echo "== The README's walk-through of the tool, run as written"
scripts/tool-examples-check.sh build/tool

echo "== Windows build under wine"
cmake --preset windows-cross
cmake --build --preset windows-cross -j"$jobs"
ctest --preset windows-cross -j"$jobs"

echo "== clang-tidy over the program, the tool and the tests"
cmake --preset tidy
cmake --build --preset tidy -j"$jobs"

echo "== Core tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset sanitize
cmake --build --preset sanitize -j"$jobs"
ctest --preset sanitize -j"$jobs"

echo "== The Debian package: install, start from the menu entry's command, remove"
scripts/package-test.sh

echo "== Fuzzing"
cmake --preset fuzz
cmake --build --preset fuzz -j"$jobs"
scripts/run-fuzzers.sh build-fuzz "${FUZZ_SECONDS:-60}"
