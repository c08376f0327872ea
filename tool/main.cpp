// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// catalog-tool: export, import, check and the three searches of the catalogue from a
// shell.
#include "storage/process_start.h"
#include "storage/system_calls.h"
#include "tool/command_line.h"
#include "tool/exit_status.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    catalog::PrepareProcess();
    constexpr int StandardOutput = 1;
    constexpr int StandardError = 2;
    // The error frame reports every failure of a command; this is for what could fail
    // around it (no memory for the output's buffer, say), which ends with a word rather
    // than a core dump.
    try {
        // As typed, in UTF-8, whatever the system's code page.
        const std::vector<std::string> arguments = catalog::ProgramArguments(argc, argv);
        std::vector<const char*> pointers;
        pointers.reserve(arguments.size() + 1);
        for (const std::string& argument : arguments)
            pointers.push_back(argument.c_str());
        pointers.push_back(nullptr);
        catalog::tool::TOutput out(StandardOutput);
        catalog::tool::TDiagnostics diagnostics(StandardError);
        if (diagnostics.IsTerminal() && catalog::IsTerminal(StandardOutput))
            out.ShareTerminalWith(diagnostics);
        return catalog::tool::RunTool(static_cast<int>(arguments.size()), pointers.data(), out,
                                      diagnostics);
    } catch (...) {
        constexpr char Message[] = "catalog-tool: out of memory or another failure of the "
                                   "system; nothing more could be done\n";
        static_cast<void>(catalog::WriteStream(StandardError, Message, sizeof Message - 1));
        return catalog::tool::exit_status::Failure;
    }
}
