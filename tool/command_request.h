// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include "tool/command_table.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace catalog::tool {

// What a command line asks for: a command with its arguments and options, or help or
// the version.
struct TCommandRequest {
    const TCommandEntry* Command = nullptr;
    std::optional<std::string> Catalogue;
    std::vector<std::string> Arguments;
    bool Help = false;
    bool Version = false;

    // The option's value (its choice in lower case), or "" for a flag given; nothing
    // when the option was not given.
    std::optional<std::string> Option(TOptionId option) const;
    bool Has(TOptionId option) const { return Options.contains(option); }

    std::map<TOptionId, std::string> Options;
};

// Reads the words after the tool's name. Options may come before or after the
// command's name, "--name=value" or "--name value"; "--" ends them, and "-" is an
// argument (standard input). Raises EUsageError naming what is wrong.
TCommandRequest ReadCommandLine(const std::vector<std::string_view>& words);

} // namespace catalog::tool
