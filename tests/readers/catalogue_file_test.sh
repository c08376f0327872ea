#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

# The catalogue file as a Free Pascal program declares it (a packed record of 48 bytes):
# what the program writes, the tool lists and searches as written; what the tool's import
# writes, the program reads back with the same values, byte for byte the same file.
# Usage: catalogue_file_test.sh CATALOG_TOOL FPC
set -euo pipefail

tool=$1
fpc=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
    echo "catalogue file test: $*" >&2
    exit 1
}

# Compares what a command printed with what it should have, naming the command.
expect() {
    local what=$1 expected=$2 actual=$3
    [[ $actual == "$expected" ]] ||
        fail "$what gave:"$'\n'"$actual"$'\n'"where it should give:"$'\n'"$expected"
}

"$fpc" -v0 -FE"$work" -o"$work/catalogue_record" "$here/catalogue_record.pas" >/dev/null ||
    fail "the Pascal program does not compile"
./catalogue_record write pascal.dat

expect "list" "1: Editor - Soft - 15.6.2005 - 48
2: Редактор - Фирма - 31.12.2005 - 12
3: Fifteen letters - Soft - 1.1.1 - -2147483648
4: Last - Fifteen letters - 31.12.9999 - 2147483647
5: First day - Soft - 30.12.1899 - 0
6: Small - Soft - 1.1.2005 - 63
7: Big - Soft - 1.3.2005 - 64" "$("$tool" --file pascal.dat list)"
expect "find" "Дата выпуска: 31.12.2005
Разработчик: Фирма
Объем памяти (KB): 12" "$("$tool" --file pascal.dat find Редактор)"
expect "small" "Editor - Soft - 15.6.2005 - 48
Редактор - Фирма - 31.12.2005 - 12
Small - Soft - 1.1.2005 - 63" "$("$tool" --file pascal.dat small 2005)"
expect "developer" "Last - Fifteen letters - 31.12.9999 - 2147483647" \
    "$("$tool" --file pascal.dat developer 'Fifteen letters' 1.1.9999 31.12.9999)"
expect "developer" "Fifteen letters - Soft - 1.1.1 - -2147483648
First day - Soft - 30.12.1899 - 0" "$("$tool" --file pascal.dat developer Soft 1.1.1 31.12.1899)"

printf '%s\r\n' "name,release_date,developer,memory_kb" "Editor,2005-06-15,Soft,48" \
    "Редактор,31.12.2005,Фирма,12" "Fifteen letters,0001-01-01,Soft,-2147483648" \
    "Last,9999-12-31,Fifteen letters,2147483647" "First day,1899-12-30,Soft,0" \
    "Small,2005-01-01,Soft,63" "Big,1.3.2005,Soft,64" >products.csv
"$tool" --file tool.dat import products.csv >/dev/null
expect "the Pascal program reading the import" "Editor|2005-6-15|Soft|48|0
Редактор|2005-12-31|Фирма|12|0
Fifteen letters|1-1-1|Soft|-2147483648|0
Last|9999-12-31|Fifteen letters|2147483647|0
First day|1899-12-30|Soft|0|0
Small|2005-1-1|Soft|63|0
Big|2005-3-1|Soft|64|0" "$(./catalogue_record read tool.dat | iconv -f windows-1251 -t utf-8)"
cmp pascal.dat tool.dat || fail "the tool's import and the Pascal program wrote different bytes"
echo "catalogue file test: passed"
