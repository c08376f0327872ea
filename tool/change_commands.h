// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include "tool/diagnostics.h"
#include "tool/output.h"

#include <optional>
#include <string>
#include <vector>

namespace catalog::tool {

// The texts of an edit's options, as typed; the date as D.M.YYYY.
struct TEditTexts {
    std::optional<std::string> Name;
    std::optional<std::string> Date;
    std::optional<std::string> Developer;
    std::optional<std::string> Memory;
};

// Sets the given fields of record number (as list numbers them), through the add
// window's conversions and messages. Returns the exit status.
int RunEdit(const std::string& catalogue, const std::string& number, const TEditTexts& texts,
            TOutput& out, TDiagnostics& diagnostics);

// Removes the records the arguments name ("4", "4-9"), keeping the rest in order.
int RunDelete(const std::string& catalogue, const std::vector<std::string>& ranges, TOutput& out,
              TDiagnostics& diagnostics);

// Each change keeps the catalogue as it was as the name with "~" added, writes nothing
// when it would alter nothing, and is whole or absent at every instant.

} // namespace catalog::tool
