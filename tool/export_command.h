#pragma once

#include "diagnostics.h"
#include "output.h"

#include <string>

namespace catalog::tool {

enum class TExportFormat { Csv, JsonLines };

// Writes every record of the catalogue to out, in file order: CSV with a header line or
// one JSON object a line. Dates that cannot be read are left empty and counted in a
// warning. Returns the exit status; failures are reported through diagnostics.
int RunExport(const std::string& catalogue, TExportFormat format, TOutput& out,
              TDiagnostics& diagnostics);

} // namespace catalog::tool
