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
} // namespace exit_status

// The name the tool calls itself in its messages.
inline constexpr const char* ToolName = "catalog-tool";

} // namespace catalog::tool
