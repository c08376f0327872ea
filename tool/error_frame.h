// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include "tool/diagnostics.h"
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

// Runs a command and returns its exit status. Every error it raises is turned here,
// and only here, into its message on standard error and its status: a usage error
// into 64 with the usage line, anything else into 2. What a command wrote to standard
// output before it failed is written out first, as a window keeps what it showed.
int RunInErrorFrame(const TFrameContext& context, TOutput& out, TDiagnostics& diagnostics,
                    const std::function<int()>& command);

} // namespace catalog::tool
