#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

# catalog-tool.exe under wine does what the Linux catalog-tool does: the same commands
# on the same files in two folders give the same standard output, standard error and
# exit status, and leave the same files, byte for byte.
# Usage: same_output_test.sh LINUX-TOOL WINDOWS-TOOL.exe WINE-RUNNER WINE-PREFIX
set -uo pipefail

linux_tool=$1
windows_tool=$2
wine_runner=$3
wine_prefix=$4
source_folder=$(cd "$(dirname "$0")/../.." && pwd)

if [[ ! -x $linux_tool ]]; then
    echo "no Linux build of the tool at $linux_tool (cmake --preset default first)"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/linux" "$work/windows"
for side in linux windows; do
    cp "$source_folder/examples/products.csv" "$work/$side/"
    printf 'name,release_date,developer,memory_kb\nBad,2005-02-30,Soft,1\nX,1.1.2001,Y,12a\n' \
        >"$work/$side/bad.csv"
done

failures=0
# Standard input for the next command run: the file of that name in each folder.
input=/dev/null
run() {
    local linux_input=$input windows_input=$input
    if [[ $input != /dev/null ]]; then
        linux_input=$work/linux/$input
        windows_input=$work/windows/$input
    fi
    input=/dev/null
    (cd "$work/linux" && "$linux_tool" "$@" <"$linux_input" >../linux.out 2>../linux.err)
    local linux_status=$?
    (cd "$work/windows" && "$wine_runner" "$wine_prefix" "$windows_tool" "$@" \
        <"$windows_input" >../windows.out 2>../windows.err)
    local windows_status=$?
    local what="catalog-tool $*"
    if [[ $linux_status != "$windows_status" ]]; then
        echo "$what: exit status $windows_status on Windows, $linux_status on Linux"
        failures=$((failures + 1))
    fi
    for stream in out err; do
        if ! cmp -s "$work/linux.$stream" "$work/windows.$stream"; then
            echo "$what: standard ${stream/err/error} differs (Linux, then Windows):"
            diff <(od -c "$work/linux.$stream") <(od -c "$work/windows.$stream") | head -20
            failures=$((failures + 1))
        fi
    done
    if ! diff -r "$work/linux" "$work/windows" >/dev/null; then
        echo "$what: the files differ afterwards:"
        diff -r "$work/linux" "$work/windows" | head -5
        failures=$((failures + 1))
        # The next command starts from the same files again.
        rm -rf "$work/windows" && cp -a "$work/linux" "$work/windows"
    fi
}

run import products.csv
run list
run edit 1 --name Editor
run delete 3
run edit 2 --developer Фирма --memory 64
run check
run find Editor
run find Редактор
run find Nothing
run small 2005
run small 2005 --format csv
run developer Soft 1.1.2000 31.12.2009
run developer Фирма 1.1.2000 31.12.2009 --format json
run export
run export --format json
run export -o products-out.csv
run export --format json -o products.jsonl
run export --spreadsheet -o for-excel.csv
run replace for-excel.csv
run --file copy.dat import for-excel.csv
input=products.csv
run --file piped.dat import -
run import bad.csv
run export -o отчёт.csv
run --file каталог.dat import products.csv
run --file каталог.dat list
run --file missing.dat list
run --file nowhere/baza.dat check
run small XX
run frobnicate

if ((failures > 0)); then
    echo "$failures differences between the Windows and the Linux tool"
    exit 1
fi
echo "the Windows tool did as the Linux tool did"
