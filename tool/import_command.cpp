// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "tool/import_command.h"

#include "tool/catalogue_writing.h"
#include "tool/exit_status.h"
#include "tool/progress_line.h"
#include "tool/tool_errors.h"

#include <vector>

namespace catalog::tool {

int RunImport(const std::string& catalogue, const TImportOptions& options, TOutput& out,
              TDiagnostics& diagnostics) {
    // The target is set up before the CSV reader, so anything its constructor raises comes before
    // the CSV file is touched.
    TImportTarget target(catalogue);
    TImportReader csv(options.CsvFile, options.Csv);
    const TImportDone done = WriteOrLeaveAsItWas(catalogue, diagnostics, [&] {
        std::vector<TProductRecord> records;
        {
            // The inner block ends the progress line before Apply runs: its destructor joins the
            // thread that reads csv's position and wipes the line from the terminal.
            const TProgressLine progress(
                diagnostics, "import", [&csv] { return csv.ReadPosition(); }, csv.TotalBytes());
            records = csv.ReadRecords([&](std::int64_t line, const std::string& message) {
                diagnostics.Error(RejectedRowMessage(csv.ShownName(), line, message));
            });
        }
        return target.Apply(records, options.Mode);
    });
    if (done.Outcome == TImportOutcome::NoRows) {
        diagnostics.Error(NothingToImportMessage(csv.ShownName()));
        return exit_status::NothingFound;
    }
    // The import is already made here, so the last argument words where the records are, apart
    // from the message itself.
    ReportMade(out, diagnostics, ImportDoneMessage(catalogue, done) + "\n",
               "the records are in " + catalogue);
    return exit_status::Success;
}

} // namespace catalog::tool
