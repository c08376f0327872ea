// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include "tool/diagnostics.h"
#include "tool/exit_status.h"
#include "tool/output.h"

#include <functional>
#include <string>

namespace catalog::tool {

// What a failure is reported against: the catalogue a command works on and the file
// it reads beside it. Filled in as the command line is read.
struct TFrameContext {
    std::string Catalogue;
    std::string Input;
};

// How a command ended when nothing failed: its status, and a note for standard error
// that says why when it found nothing to do (an import of no rows).
struct TCommandEnd {
    int Status = exit_status::Success;
    std::string Note;
};

// Runs a command and returns its exit status. Every way the command ends is turned
// here, and only here, into its message on standard error and its status: a usage
// error into 64 with the usage line, a stop signal into 128 and the signal (the tool
// then ends by it), a reader of the output gone into 128 and SIGPIPE without a word,
// anything else into 2. What a command wrote to standard output before it failed is
// written out first, as a window keeps what it showed.
int RunInErrorFrame(const TFrameContext& context, TOutput& out, TDiagnostics& diagnostics,
                    const std::function<TCommandEnd()>& command);

} // namespace catalog::tool
