// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "tool/diagnostics.h"
#include "tool/output.h"

namespace catalog::tool {

// Reads the command line, runs the subcommand it names and returns the exit status
// (exit_status.h). Every failure is reported through diagnostics by the error frame.
int RunTool(int argc, const char* const* argv, TOutput& out, TDiagnostics& diagnostics);

} // namespace catalog::tool
