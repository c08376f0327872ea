// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "formats/export_formats.h"
#include "tool/diagnostics.h"
#include "tool/output.h"

#include <string>

namespace catalog::tool {

struct TExportOptions {
    TExportLayout Layout;
    // Where to write; standard output (out) when empty.
    std::string OutputFile;
};

// Writes every record of the catalogue, in file order, as the layout says: to out, or
// to the output file, which is put in place only once complete. Dates that cannot be
// read are left empty and texts that cannot be written as they are replaced, each kind
// counted in a warning. Returns 0; failures raise.
int RunExport(const std::string& catalogue, const TExportOptions& options, TOutput& out,
              TDiagnostics& diagnostics);

} // namespace catalog::tool
