# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

"""The catalogue file as these tests write and read it, and the tool they run on it."""

import datetime
import struct
import subprocess
import sys

# A record: count byte and 15 bytes, a double, count byte and 15 bytes, a 32-bit integer
# and 4 unused bytes, little-endian.
RECORD = struct.Struct("<B15sdB15si4x")
assert RECORD.size == 48

DAY_ZERO = datetime.date(1899, 12, 30)


def day_number(iso_date):
    """The catalogue's day number of a date, YYYY-MM-DD."""
    return float((datetime.date.fromisoformat(iso_date) - DAY_ZERO).days)


def record(name, date, developer, memory_kb):
    """The 48 bytes of a record; texts are Windows-1251 bytes or str, date a day number."""

    def text(value):
        data = value if isinstance(value, bytes) else value.encode("windows-1251")
        return len(data), data.ljust(15, b"\0")

    name_length, name_bytes = text(name)
    developer_length, developer_bytes = text(developer)
    return RECORD.pack(name_length, name_bytes, date, developer_length, developer_bytes,
                       memory_kb)


def records_of(data):
    """The records of a catalogue's bytes as (name, iso date, developer, memory)."""
    found = []
    for at in range(0, len(data) - len(data) % 48, 48):
        name_length, name, date, developer_length, developer, memory = RECORD.unpack_from(
            data, at)
        iso = (DAY_ZERO + datetime.timedelta(days=date)).isoformat()
        found.append((name[:name_length].decode("windows-1251"), iso,
                      developer[:developer_length].decode("windows-1251"), memory))
    return found


class Tool:
    """The built catalog-tool, run in a folder."""

    def __init__(self, path, folder):
        self.path = path
        self.folder = folder

    def run(self, *arguments, env=None):
        result = subprocess.run([self.path, *arguments], cwd=self.folder, env=env,
                                capture_output=True, check=False)
        if result.returncode != 0:
            sys.exit(f"catalog-tool {' '.join(arguments)} ended with {result.returncode}: "
                     f"{result.stderr.decode(errors='replace')}")
        return result.stdout
