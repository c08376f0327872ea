// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "tool/check_command.h"

#include "operations/catalogue_check.h"
#include "tool/exit_status.h"
#include "tool/progress_line.h"

namespace catalog::tool {

int RunCheck(const std::string& catalogue, TOutput& out, TDiagnostics& diagnostics) {
    TCatalogueReader reader(catalogue);
    // Declared outside the block, so the progress line is gone before the summary is written from
    // it.
    TCheckResult result;
    {
        const TProgressLine progress(
            diagnostics, "check", [&reader] { return reader.ReadPosition(); },
            reader.BytesAtOpening());
        // Damaged records are written as the pass meets them, not collected first.
        result = CheckCatalogue(reader, [&](const TDamagedRecord& record) {
            out.Write(DamagedRecordMessage(record) + "\n");
        });
    }
    for (const std::string& line : CheckSummaryLines(result))
        out.Write(line + "\n");
    // The report is flushed ahead of a possible warning, which does not affect the status returned
    // below.
    out.Flush();
    if (const auto warning = UnfinishedChangeWarning(catalogue))
        diagnostics.Warning(*warning);
    return result.Sound() ? exit_status::Success : exit_status::NothingFound;
}

} // namespace catalog::tool
