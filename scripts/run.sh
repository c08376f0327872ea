#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

# Installs what is missing, builds the program and starts it in the folder it was
# called from, where it keeps (or will create) its catalogue, baza.dat.
set -euo pipefail
here=$(pwd)
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset default
cmake --build --preset default -j"$(nproc)" --target catalog

program="$(pwd)/build/windows/Catalog"
cd "$here"
exec "$program"
