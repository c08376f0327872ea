#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

# Installs the Debian packages the program, its tests, its benchmarks and the making
# of its Debian package need, asking apt only when something is missing.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev
    fonts-dejavu-core fonts-dejavu-extra fonts-liberation
    xvfb xauth xdotool
    qt6-translations-l10n  # the toolkit's own buttons and dialogs in Russian
    clang libclang-rt-14-dev clang-format clang-tidy
    dpkg-dev file desktop-file-utils appstream  # the package: dependencies, validators
    lintian reuse scdoc bash-completion  # the package's checker, licence check, manual pages
    libcsv-dev nlohmann-json3-dev  # the command-line tool: CSV, JSON in its tests
    libreoffice-calc-nogui fp-compiler python3 locales  # the programs the formats are read by
    g++-mingw-w64-x86-64-posix wine64  # the Windows build and its tests under wine
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} > 0)); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y "${missing[@]}"
fi

# The Windows build compiles libcsv from Debian's source of the version the Linux build
# links (Debian ships no MinGW build of it), kept where Debian keeps such sources.
if [[ ! -f /usr/src/libcsv/libcsv.c ]]; then
    echo "Fetching Debian's source of libcsv into /usr/src/libcsv"
    export DEBIAN_FRONTEND=noninteractive
    # Source packages come from where the binary ones do.
    if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
            >/etc/apt/sources.list.d/catalog-source.sources
    else
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >/etc/apt/sources.list.d/catalog-source.list
    fi
    apt-get update
    unpacked=$(mktemp -d)
    chmod 755 "$unpacked" # apt fetches as its own user
    (cd "$unpacked" && apt-get source libcsv)
    rm -rf /usr/src/libcsv
    mv "$unpacked"/libcsv-*/ /usr/src/libcsv
    rm -rf "$unpacked"
fi

# The spreadsheet is tried in a Russian locale.
if ! locale -a 2>/dev/null | grep -qx 'ru_RU\.utf8'; then
    if grep -qE '^# *ru_RU\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        sed -i -E 's/^# *(ru_RU\.UTF-8 UTF-8)/\1/' /etc/locale.gen
    elif ! grep -qx 'ru_RU.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        echo 'ru_RU.UTF-8 UTF-8' >>/etc/locale.gen
    fi
    locale-gen
fi
