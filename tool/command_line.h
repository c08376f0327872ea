#pragma once

#include "diagnostics.h"
#include "output.h"

namespace catalog::tool {

// Reads the command line, runs the subcommand it names and returns the exit status:
// 0 done, 1 failed (reported on standard error) or damage found, 2 a usage error.
int RunTool(int argc, const char* const* argv, TOutput& out, TDiagnostics& diagnostics);

} // namespace catalog::tool
