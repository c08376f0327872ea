# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

"""Every line of the JSON lines export, read by Python's json, gives every value exactly."""

import json
import math
import pathlib
import sys
import tempfile

from catalogue import Tool, day_number, record

QUOTE_AND_BACKSLASH = 'Say "hi" \\ ok'
CASES = [
    (record("Редактор", day_number("2005-06-15"), "Фирма", 2147483647),
     {"name": "Редактор", "release_date": "2005-06-15", "developer": "Фирма",
      "memory_kb": 2147483647}),
    (record(QUOTE_AND_BACKSLASH, day_number("0001-01-01"), "Tab\there", -2147483648),
     {"name": QUOTE_AND_BACKSLASH, "release_date": "0001-01-01", "developer": "Tab\there",
      "memory_kb": -2147483648}),
    # 0x98 is no character of Windows-1251; a count byte past the text brings in NULs.
    (record(b"A\x98B", day_number("9999-12-31"), b"Soft\0", 0),
     {"name": "A\ufffdB", "release_date": "9999-12-31", "developer": "Soft\ufffd",
      "memory_kb": 0}),
    (record("No date", math.nan, "Soft", -1),
     {"name": "No date", "release_date": None, "developer": "Soft", "memory_kb": -1}),
    (record("Half a day", 0.5, "Soft", 1),
     {"name": "Half a day", "release_date": None, "developer": "Soft", "memory_kb": 1}),
]


def main():
    with tempfile.TemporaryDirectory() as folder:
        pathlib.Path(folder, "baza.dat").write_bytes(b"".join(bytes_ for bytes_, _ in CASES))
        lines = Tool(sys.argv[1], folder).run("export", "--format", "json").decode("utf-8")
        assert lines.endswith("\n"), "the last line is not ended"
        parsed = [json.loads(line) for line in lines.splitlines()]
        expected = [values for _, values in CASES]
        if parsed != expected:
            sys.exit(f"json read:\n{parsed}\nwhere the records hold:\n{expected}")
        for line in parsed:
            # Exact integers, never floats that would round the largest values.
            assert type(line["memory_kb"]) is int, line
    print("json lines test: passed")


main()
