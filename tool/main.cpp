// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// catalog-tool: export, import, check and the three searches of the catalogue from a
// shell.
#include "storage/process_start.h"
#include "storage/system_calls.h"
#include "tool/command_line.h"
#include "tool/exit_status.h"

#include <unistd.h>

int main(int argc, char** argv) {
    catalog::PrepareProcess();
    // The error frame reports every failure of a command; this is for what could fail
    // around it (no memory for the output's buffer, say), which ends with a word rather
    // than a core dump.
    try {
        catalog::tool::TOutput out(STDOUT_FILENO);
        catalog::tool::TDiagnostics diagnostics(STDERR_FILENO);
        if (diagnostics.IsTerminal() && ::isatty(STDOUT_FILENO) == 1)
            out.ShareTerminalWith(diagnostics);
        return catalog::tool::RunTool(argc, argv, out, diagnostics);
    } catch (...) {
        constexpr char Message[] = "catalog-tool: out of memory or another failure of the "
                                   "system; nothing more could be done\n";
        static_cast<void>(catalog::WriteStream(STDERR_FILENO, Message, sizeof Message - 1));
        return catalog::tool::exit_status::Failure;
    }
}
