#pragma once

#include "diagnostics.h"
#include "output.h"

#include <optional>
#include <string>
#include <string_view>

namespace catalog::tool {

// The three searches of the program's windows on the named catalogue, printing what the
// windows show. A failure prints what the program's error box would show and gives
// status 1. Texts are UTF-8.

// The product's release date, developer and memory size, as the products window shows
// them, under the window's labels; nothing when no record has the name.
int RunFind(const std::string& catalogue, std::string_view name, TOutput& out,
            TDiagnostics& diagnostics);

// The lines the small-programs window lists. A year that is not a number is reported
// with the window's own message, "Неверный ввод!", and status 1.
int RunSmall(const std::string& catalogue, std::string_view year, TOutput& out,
             TDiagnostics& diagnostics);

// A date as the developer window's three boxes hold it.
struct TDateBoxes {
    std::string Day, Month, Year;
};

// "D.M.YYYY" split at its two dots into the three boxes' texts, which the search
// converts; nothing unless there are exactly two dots.
std::optional<TDateBoxes> SplitDottedDate(std::string_view text);

// The lines the developer's programs window lists for a period, both ends included.
int RunDeveloper(const std::string& catalogue, std::string_view developer, const TDateBoxes& start,
                 const TDateBoxes& end, TOutput& out, TDiagnostics& diagnostics);

} // namespace catalog::tool
