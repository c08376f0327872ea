# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

"""The spreadsheet form in LibreOffice Calc in a Russian locale: opened as Calc's text
import reads it (';', Windows-1251), its dates are date cells showing four-digit years,
its memory cells numbers and its texts as written; saved back as CSV (';', Windows-1251)
it imports without options into the same catalogue, byte for byte."""

import csv
import os
import pathlib
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

from catalogue import Tool

CAPTIONS = ["Название программы", "Дата выпуска", "Разработчик", "Объем памяти (KB)"]
ROWS = [
    ["Редактор", "2005-06-15", "Фирма", "48"],
    ["Абвгдеёжзийклмн", "0001-01-01", "Soft", "-2147483648"],
    ['Say "hi"; ok', "9999-12-31", " spaced ", "2147483647"],
    ["First day", "1899-12-30", "Semi;colon", "0"],
    ["Second day", "1899-12-31", "Soft", "-1"],
    ["Third day", "1900-01-01", "Soft", "1"],
    ["Before March", "1900-02-28", "Soft", "63"],
    ["Julian end", "1582-10-04", "Soft", "64"],
    ["Gregorian", "1582-10-15", "Soft", "65"],
]
# The filter options of Calc's CSV filter: ';' (59) between fields, '"' (34) around
# them, character set 34 (Windows-1251), from line 1.
CSV_OPTIONS = "59,34,34,1"
NS = {
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
}


def convert(soffice, folder, source, target, options=()):
    """Opens source in LibreOffice, headless, in a Russian locale and a profile of its own,
    and saves it as target (--convert-to's argument) in folder/out."""
    environment = dict(os.environ, LANG="ru_RU.UTF-8", LC_ALL="ru_RU.UTF-8",
                       HOME=str(folder))
    profile = pathlib.Path(folder, "profile").as_uri()
    subprocess.run([soffice, f"-env:UserInstallation={profile}", "--headless", "--norestore",
                    *options, "--convert-to", target, "--outdir", str(folder / "out"),
                    str(source)], env=environment, check=True, capture_output=True,
                   timeout=240)


def shown_text(cell):
    """The text a cell shows: its paragraph, a run of spaces written as <text:s text:c=n/>."""
    paragraph = cell.find("text:p", NS)
    if paragraph is None:
        return ""
    text = paragraph.text or ""
    for part in paragraph:
        if part.tag == "{%s}s" % NS["text"]:
            text += " " * int(part.get("{%s}c" % NS["text"], "1"))
        text += "".join(part.itertext()) + (part.tail or "")
    return text


def cell_of(cell):
    """A cell as (type, value, text shown)."""
    office = "{%s}" % NS["office"]
    value = cell.get(office + "date-value") or cell.get(office + "value")
    return cell.get(office + "value-type"), value, shown_text(cell)


def sheet_rows(document):
    """The rows of the first sheet, each a list of its first four cells."""
    tree = ElementTree.parse(document)
    sheet = tree.find(".//table:table", NS)
    rows = []
    for row in sheet.findall("table:table-row", NS):
        cells = [cell_of(cell) for cell in row.findall("table:table-cell", NS)][:4]
        if any(value for _, value, _ in cells) or any(text for _, _, text in cells):
            rows.append(cells)
    return rows, 'fo:language="ru" fo:country="RU"' in pathlib.Path(document).read_text()


def check_cells(document):
    """What Calc made of the file: the failures, one a line."""
    rows, russian = sheet_rows(document)
    problems = [] if russian else ["the sheet was not opened in a Russian locale"]
    header = [text for _, _, text in rows[0]]
    if header != CAPTIONS:
        problems.append(f"the header reads {header}")
    for row, (name, date, developer, memory) in zip(rows[1:], ROWS):
        expected = [("string", None, name), ("date", None, date),
                    ("string", None, developer), ("float", memory, memory)]
        shown = [(kind, value if kind == "float" else None, text) for kind, value, text in row]
        if shown != expected:
            problems.append(f"Calc shows {row} where {expected} is wanted")
    if len(rows) != len(ROWS) + 1:
        problems.append(f"the sheet has {len(rows)} rows, not {len(ROWS) + 1}")
    return problems


def main():
    tool_path, soffice = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as name:
        folder = pathlib.Path(name)
        tool = Tool(tool_path, folder)
        source = folder / "products.csv"
        with source.open("w", encoding="utf-8", newline="") as file:
            writer = csv.writer(file)
            writer.writerow(["name", "release_date", "developer", "memory_kb"])
            writer.writerows(ROWS)
        tool.run("--file", "first.dat", "import", "products.csv")
        tool.run("--file", "first.dat", "export", "--spreadsheet", "-o", "sheet.csv")

        convert(soffice, folder, folder / "sheet.csv", "fods",
                ["--infilter=CSV:" + CSV_OPTIONS])
        problems = check_cells(folder / "out" / "sheet.fods")
        convert(soffice, folder, folder / "out" / "sheet.fods",
                "csv:Text - txt - csv (StarCalc):" + CSV_OPTIONS)
        tool.run("--file", "second.dat", "import", "out/sheet.csv")
        if (folder / "second.dat").read_bytes() != (folder / "first.dat").read_bytes():
            problems.append("the file Calc saved imports into another catalogue")
        if problems:
            sys.exit("spreadsheet test:\n" + "\n".join(problems))
    print("spreadsheet test: passed")


main()
