// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "tool/diagnostics.h"
#include "tool/output.h"

#include <string>
#include <string_view>

namespace catalog::tool {

// The three searches of the program's windows on the named catalogue. Texts are UTF-8.
// Each returns 0 when it found something and 1 when not; a failure raises.

// How the searches print what they found: the windows' texts, or the columns export
// writes (name, release_date, developer, memory_kb) as CSV with a header line or as
// JSON lines, which a name holding " - " cannot make ambiguous.
enum class TResultFormat { Text, Csv, Json };

// The product's release date, developer and memory size, as the products window shows
// them, under the window's labels; nothing when no record has the name.
int RunFind(const std::string& catalogue, std::string_view name, TResultFormat format, TOutput& out,
            TDiagnostics& diagnostics);

// The lines the small-programs window lists. A year that is not a number is a usage
// error with the window's own message, "Неверный ввод!".
int RunSmall(const std::string& catalogue, std::string_view year, TResultFormat format,
             TOutput& out, TDiagnostics& diagnostics);

// The lines the developer's programs window lists for a period, both ends included;
// the dates are D.M.YYYY, split at their dots into the window's three boxes. A date
// the window would refuse is a usage error naming it.
int RunDeveloper(const std::string& catalogue, std::string_view developer, std::string_view start,
                 std::string_view end, TResultFormat format, TOutput& out,
                 TDiagnostics& diagnostics);

} // namespace catalog::tool
