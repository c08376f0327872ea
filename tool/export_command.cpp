// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "tool/export_command.h"

#include "operations/export_file.h"
#include "operations/exports.h"
#include "tool/exit_status.h"
#include "tool/progress_line.h"

namespace catalog::tool {

int RunExport(const std::string& catalogue, const TExportOptions& options, TOutput& out,
              TDiagnostics& diagnostics) {
    TCatalogueReader reader(catalogue);
    // The progress line asks for the position through a reference to reader, so reader must be
    // declared first: it is then destroyed last.
    const TProgressLine progress(
        diagnostics, "export", [&reader] { return reader.ReadPosition(); },
        reader.BytesAtOpening());
    TExportTally tally;
    if (options.OutputFile.empty()) {
        tally = ExportRecords(reader, options.Layout, out);
    } else {
        TExportFile file(options.OutputFile, catalogue);
        TOutput file_out(file.Handle(), options.OutputFile);
        tally = ExportRecords(reader, options.Layout, file_out);
        // An exception during the export leaves the block before this call, so an incomplete file
        // is never put in place.
        file.PutInPlace();
    }
    // The tally is complete only now, so warnings come after the records.
    for (const std::string& warning : ExportWarnings(tally, options.Layout))
        diagnostics.Warning(warning);
    return exit_status::Success;
}

} // namespace catalog::tool
