# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

"""The CSV export read by Python's csv module gives back every field, and a file that
module writes (its default dialect, CRLF or LF line ends) imports."""

import csv
import io
import pathlib
import sys
import tempfile

from catalogue import Tool, day_number, record, records_of

HEADER = ["name", "release_date", "developer", "memory_kb"]
ROWS = [
    ["Редактор", "2005-06-15", "Фирма", "48"],
    ['Say "hi", ok', "0001-01-01", " spaced ", "-2147483648"],
    ["Line\nbreak", "9999-12-31", "Semi;colon", "2147483647"],
    ["Абвгдеёжзийклмн", "1899-12-30", "'quoted'", "0"],
]


def exported_fields(tool, folder):
    """The export of a catalogue of ROWS, as Python's csv reads it."""
    pathlib.Path(folder, "baza.dat").write_bytes(b"".join(
        record(name, day_number(date), developer, int(memory))
        for name, date, developer, memory in ROWS))
    text = tool.run("export").decode("utf-8")
    return list(csv.reader(io.StringIO(text, newline="")))


def imported_records(tool, folder, line_end):
    """The catalogue import makes of ROWS as Python's csv writes them."""
    path = pathlib.Path(folder, "python.csv")
    with path.open("w", encoding="utf-8", newline="") as file:
        writer = csv.writer(file, lineterminator=line_end)
        writer.writerow(HEADER)
        writer.writerows(ROWS)
    pathlib.Path(folder, "baza.dat").unlink(missing_ok=True)
    tool.run("import", "python.csv")
    return records_of(pathlib.Path(folder, "baza.dat").read_bytes())


def main():
    with tempfile.TemporaryDirectory() as folder:
        tool = Tool(sys.argv[1], folder)
        fields = exported_fields(tool, folder)
        if fields != [HEADER] + ROWS:
            sys.exit(f"csv read:\n{fields}\nwhere the records hold:\n{[HEADER] + ROWS}")
        expected = [(name, date, developer, int(memory))
                    for name, date, developer, memory in ROWS]
        for line_end in ["\r\n", "\n"]:
            found = imported_records(tool, folder, line_end)
            if found != expected:
                sys.exit(f"import of Python's csv with {line_end!r} gave:\n{found}\n"
                         f"where the rows are:\n{expected}")
    print("csv test: passed")


main()
