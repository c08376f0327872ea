// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include "tool/diagnostics.h"
#include "tool/export_command.h"
#include "tool/output.h"

#include <string>

namespace catalog::tool {

// Writes every record with its number (the first is 1, as check numbers them): as the
// windows' list line after "N: " by default, or as export writes it with a first
// "number" column (CSV) or member (JSON lines). Returns the exit status.
enum class TListFormat { Lines, Csv, JsonLines };
int RunList(const std::string& catalogue, TListFormat format, TOutput& out,
            TDiagnostics& diagnostics);

} // namespace catalog::tool
