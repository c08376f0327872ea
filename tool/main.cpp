// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// catalog-tool: export, import, check and the three searches of the catalogue from a
// shell.
#include "storage/process_start.h"
#include "storage/stop_signals.h"
#include "storage/system_calls.h"
#include "tool/command_line.h"
#include "tool/exit_status.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    catalog::PrepareProcess();
    // A reader of the output that went away is an error of the write, not a signal: it
    // ends no change part way or after it is made; the error frame gives a search or an
    // export whose reader left the status of the signal.
    catalog::IgnoreBrokenPipe();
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
        const int status = catalog::tool::RunTool(static_cast<int>(arguments.size()),
                                                  pointers.data(), out, diagnostics);
        // Ended by a signal, as if it had never been caught: the shell shows the status
        // it shows for that signal, and a script's loop stops at Ctrl-C.
        if (const int signal_number = catalog::tool::exit_status::SignalOf(status))
            catalog::EndBySignal(signal_number);
        return status;
    } catch (...) {
        constexpr char Message[] = "catalog-tool: out of memory or another failure of the "
                                   "system; nothing more could be done\n";
        static_cast<void>(catalog::WriteStream(StandardError, Message, sizeof Message - 1));
        return catalog::tool::exit_status::Failure;
    }
}
