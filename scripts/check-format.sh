#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT
# Fails when a C++ file of the repository is not laid out as .clang-format says; run
# `clang-format -i FILE` to lay it out.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "format: every C++ file is laid out as .clang-format says"
