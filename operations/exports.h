// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include "formats/export_formats.h"
#include "operations/catalogue_reader.h"

#include <string>
#include <string_view>
#include <vector>

namespace catalog {

// Writes every record of the catalogue, in file order, as the layout says, after the
// layout's preamble, and flushes; returns the count of what could not be written as it
// was (dates left empty, bytes replaced). Output is anything with Write(string_view),
// Room(size) (room for at least MaxRecordLineBytes), Commit(end) and Flush() that
// raise on failure: the tool's standard output, or a file's writer.
template <typename Output>
TExportTally ExportRecords(TCatalogueReader& reader, const TExportLayout& layout, Output& out) {
    TExportTally tally;
    out.Write(ExportPreamble(layout));
    reader.ForEachRecord([&](TRecordView record) {
        out.Commit(WriteRecordLine(out.Room(MaxRecordLineBytes), record, layout, tally));
    });
    out.Flush();
    return tally;
}

// The same into an open file handle (a file being replaced, say), written in large
// blocks; a failure to write raises EFileError naming file_name.
TExportTally ExportRecords(TCatalogueReader& reader, const TExportLayout& layout, int handle,
                           const std::string& file_name);

// One warning for each kind of what the tally counts ("2 records with a release date
// that cannot be read; the date is left empty").
std::vector<std::string> ExportWarnings(const TExportTally& tally, const TExportLayout& layout);

} // namespace catalog
