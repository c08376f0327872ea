// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include "formats/csv_reader.h"
#include "operations/imports.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace catalog {

// How an import finds a CSV file to be made, from its start: its delimiter, its
// encoding where the bytes read settle it, and whether its first line is a header (a
// field of it names a column). A file that cannot be read gives the defaults, and
// PreviewImport then says why.
TCsvSettings DetectCsvSettings(const std::string& csv_file);

// The start of a CSV file as an import with the same settings reads it.
struct TImportPreview {
    TCsvFound Found;
    std::vector<TImportedRow> Rows;
    // Every row the import would try, the header line not among them.
    std::int64_t RowCount = 0;
    // Why the file cannot be imported, in the tool's words ("data.csv:3: a stray
    // quote: ..."); empty when it can be.
    std::string Problem;
};

// Reads the first rows of a CSV file, and no more of it than they take, and counts its
// rows in a pass over its bytes that decodes none (CountCsvRows).
TImportPreview PreviewImport(const std::string& csv_file, const TCsvSettings& settings,
                             std::size_t rows);

} // namespace catalog
