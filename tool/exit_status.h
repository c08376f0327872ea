// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

namespace catalog::tool {

// What the tool's exit status tells a script, in the habits of grep and diff: 0 and 1
// are answers, 2 and above are trouble.
namespace exit_status {
// Found something, or check found the catalogue clean; import and export done.
inline constexpr int Success = 0;
// A search found nothing, check found damage, import found no rows to import.
inline constexpr int NothingFound = 1;
// The work could not be done; the message is on standard error.
inline constexpr int Failure = 2;
// The command line could not be understood (EX_USAGE of sysexits.h).
inline constexpr int Usage = 64;
// Stopped by a signal (Ctrl-C, SIGTERM, a closed terminal) or by the reader of the
// output gone: 128 and the signal, as a shell shows a program that signal ended (130
// for Ctrl-C). The tool then ends by that signal.
inline constexpr int BySignalBase = 128;
constexpr int BySignal(int signal_number) {
    return BySignalBase + signal_number;
}
// The signal a status of BySignal names; 0 for any other status.
constexpr int SignalOf(int status) {
    return status > BySignalBase ? status - BySignalBase : 0;
}
} // namespace exit_status

// The name the tool calls itself in its messages.
inline constexpr const char* ToolName = "catalog-tool";

} // namespace catalog::tool
