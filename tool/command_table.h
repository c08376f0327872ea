// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace catalog::tool {

// One option of a command: "--format FORMAT" or a flag such as "--bom".
struct TOptionSpec {
    std::string_view Long;      // "--format"
    std::string_view Short;     // "-o", or empty
    std::string_view ValueName; // "FORMAT"; empty for a flag
    std::string_view Help;
    // The values it takes, lower case (any case is accepted); empty when any text does.
    std::vector<std::string_view> Choices = {};
};

// One subcommand: its name, what it does, its arguments and options, and the texts of
// its help.
struct TCommandSpec {
    std::string_view Name;
    std::string_view Summary;
    std::vector<std::string_view> Arguments; // "FILE.csv"; each is required
    std::string_view ArgumentHelp;           // lines explaining them
    std::vector<TOptionSpec> Options;
    std::string_view ExitStatus;
    std::string_view Examples;
    // Whether the last argument may be given more than once.
    bool RepeatsLast = false;
};

// The options every command takes, before or after its name.
const std::vector<TOptionSpec>& CommonOptions();

// Every subcommand, in the order the help lists them.
const std::vector<TCommandSpec>& Commands();

// The subcommand of that name; nullptr when there is none.
const TCommandSpec* FindCommand(std::string_view name);

// The command a mistyped name most likely meant (one or two letters off, or swapped);
// empty when none is close.
std::string_view NearestCommand(std::string_view typed);

// "catalog-tool [--file PATH] import [OPTIONS] FILE.csv"; the tool's own usage line
// when command is nullptr.
std::string UsageLine(const TCommandSpec* command);

// What --help prints: the tool's help, or a command's.
std::string ToolHelp();
std::string CommandHelp(const TCommandSpec& command);

} // namespace catalog::tool
