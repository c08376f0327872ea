// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "formats/csv_reader.h"
#include "operations/imports.h"
#include "tool/diagnostics.h"
#include "tool/output.h"

#include <string>

namespace catalog::tool {

struct TImportOptions {
    // The CSV file; "-" for standard input.
    std::string CsvFile;
    // What is not given is found from the file's first bytes.
    TCsvSettings Csv;
    TImportMode Mode = TImportMode::Append;
};

// Appends the rows of a CSV file to the catalogue, all or nothing: every row is
// converted as the add window converts its boxes before anything is written; a failing
// row is reported with its line number and message, and then nothing is written. The
// records go in with one hold of the program's append lock, after the last whole record
// of the catalogue as it is then, so a running program loses nothing. A missing
// catalogue is created, never cut, and only when there is something to write.
// Returns 0, or 1 when the file has no rows; failures raise, nested in ENothingWritten
// once the catalogue was found usable. With Replace, the catalogue becomes the rows
// instead, none included (the old one kept as the name with "~" added; nothing written
// if it holds them already).
int RunImport(const std::string& catalogue, const TImportOptions& options, TOutput& out,
              TDiagnostics& diagnostics);

} // namespace catalog::tool
