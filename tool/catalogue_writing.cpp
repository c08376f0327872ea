// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "tool/catalogue_writing.h"

namespace catalog::tool {

void ReportMade(TOutput& out, TDiagnostics& diagnostics, const std::string& line,
                const std::string& made) {
    try {
        out.Write(line);
        // Flushing inside the try lets a late print failure become the warning too; exceptions
        // other than EOutputError still reach the caller.
        out.Flush();
    } catch (const EOutputError& error) {
        diagnostics.Warning(std::string(error.what()) + "; " + made);
    }
}

} // namespace catalog::tool
