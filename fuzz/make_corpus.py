#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

"""Writes the seed corpus of every fuzz target into fuzz/corpus/<target>/.

Run it again after changing a seed; the files it writes are kept in the repository.
"""
import math
import pathlib
import struct

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"


def field(text, count=None):
    data = text.encode("cp1251")[:15]
    count = len(data) if count is None else count
    return bytes([count]) + data.ljust(15, b"\0")


def record(name, day_number, developer, memory_kb, name_count=None, padding=b"\0" * 4):
    return (field(name, name_count) + struct.pack("<d", day_number) + field(developer)
            + struct.pack("<i", memory_kb) + padding)


def search_input(texts, catalogue):
    return "\n".join(texts).encode("utf-8") + b"\0" + catalogue


# A small catalogue: 15 June 2005 is day 38518, 1 January 2000 day 36526.
EDITOR = record("Editor", 38518, "Soft", 48)
CATALOGUE = (EDITOR + record("Компилятор", 36526, "Софт", 640)
             + record("Tiny", 38519, "Soft", -5) + record("Editor", 38600.5, "Other", 63))
DAMAGED = (record("Overlong", math.nan, "Soft", 1, name_count=200)
           + record("Far", 1e300, "Soft", 2) + record("Before", -693594, "Soft", 3)
           + record("Neg", -0.0, "Soft", 4, padding=b"\xff" * 4) + b"stray")

SEEDS = {
    "parse_integer_fuzzer": {
        "decimal": b"42", "spaces": b"  42", "minimum": b"-2147483648",
        "too_big": b"2147483648", "dollar": b"$FFFFFFFF", "zero_x": b"0x1F",
        "minus_hex": b"-$1", "plus": b"+7", "empty": b"", "double_sign": b"--7",
        "exponent": b"1e3", "long_hex": b"$000000001",
    },
    "release_date_fuzzer": {
        "june_2005": struct.pack("<iiid", 2005, 6, 15, 38518),
        "leap_day": struct.pack("<iiid", 2000, 2, 29, 36585.75),
        "not_leap": struct.pack("<iiid", 1900, 2, 29, -0.0),
        "wrapped_year": struct.pack("<iiid", 65537, 1, 1, math.nan),
        "year_one": struct.pack("<iiid", 1, 1, 1, -693593),
        "last_day": struct.pack("<iiid", 9999, 12, 31, 2958465),
        "infinite": struct.pack("<iiid", -1, 13, 0, math.inf),
    },
    "record_line_fuzzer": {
        "editor": EDITOR,
        "cyrillic": record("Компилятор", 36526, "Софт", -2147483648),
        "damaged": record("Overlong", math.nan, "", 0, name_count=255, padding=b"\xaa" * 4),
        "undefined_byte": record("", 1e300, "", 7)[:1] + b"\x98" + bytes(46),
    },
    "find_product_fuzzer": {
        "match": search_input(["Editor"], CATALOGUE),
        "cyrillic": search_input(["Компилятор"], CATALOGUE),
        "damaged": search_input(["Overlong"], DAMAGED),
        "empty_file": search_input(["Editor"], b""),
    },
    "small_programs_fuzzer": {
        "year_2005": search_input(["2005"], CATALOGUE),
        "year_zero": search_input(["0"], DAMAGED),
        "not_a_number": search_input(["XX"], CATALOGUE),
        "hex_year": search_input(["$7D5"], CATALOGUE),
    },
    "developer_programs_fuzzer": {
        "period": search_input(["Soft", "1", "1", "2005", "31", "12", "2005"], CATALOGUE),
        "cyrillic": search_input(["Софт", "1", "1", "1", "31", "12", "9999"], CATALOGUE),
        "bad_end": search_input(["Soft", "1", "1", "2005", "x", "12", "2005"], CATALOGUE),
        "damaged": search_input(["Soft", "1", "1", "1", "31", "12", "9999"], DAMAGED),
    },
}

for target, seeds in SEEDS.items():
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in seeds.items():
        (folder / name).write_bytes(data)
