// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace catalog::tool {

struct TCommandRequest;
struct TCommandEnd;
class TOutput;
class TDiagnostics;

// Every option of the tool, as a command's handler asks for it; the table below gives
// each its long and short names.
enum class TOptionId {
    File,
    Help,
    Version,
    Output,
    Format,
    Spreadsheet,
    Delimiter,
    Encoding,
    Bom,
    DateFormat,
    NoHeader,
    Name,
    Date,
    Developer,
    Memory,
};

// One option of a command: "--format FORMAT" or a flag such as "--bom".
struct TOptionEntry {
    TOptionId Id;
    std::string_view Long;      // "--format"
    std::string_view Short;     // "-o", or empty
    std::string_view ValueName; // "FORMAT"; empty for a flag
    std::string_view Help;
    // The values it takes, lower case (any case is accepted); empty when any text does.
    std::vector<std::string_view> Choices = {};
};

// What one exit status of a command means, for its help.
struct TStatusMeaning {
    int Status;
    std::string_view Meaning;
};

// Does what a command line asks of a command, its arguments checked against its entry in
// the table.
using TCommandHandler = TCommandEnd (*)(const TCommandRequest& request, TOutput& out,
                                        TDiagnostics& diagnostics);

// One subcommand: its name, what it does, its arguments and options, the texts of its
// help, and the handler that runs it.
struct TCommandEntry {
    std::string_view Name;
    TCommandHandler Run;
    std::string_view Summary;
    std::vector<std::string_view> Arguments; // "FILE.csv"; each is required
    std::string_view ArgumentHelp;           // lines explaining them
    std::vector<TOptionEntry> Options;
    std::vector<TStatusMeaning> ExitStatus;
    std::string_view Examples;
    // Whether the last argument may be given more than once.
    bool RepeatsLast = false;
    // Whether the first argument is a file the command reads, named in its messages.
    bool ReadsFile = false;
};

// The options every command takes, before or after its name.
const std::vector<TOptionEntry>& CommonOptions();

// Every subcommand, in the order the help lists them.
const std::vector<TCommandEntry>& Commands();

// The long name of an option ("--delimiter"), for messages.
std::string_view LongName(TOptionId option);

// The subcommand of that name; nullptr when there is none.
const TCommandEntry* FindCommand(std::string_view name);

// The command a mistyped name most likely meant (one or two letters off, or swapped);
// empty when none is close.
std::string_view NearestCommand(std::string_view typed);

// "catalog-tool [--file PATH] import [OPTIONS] FILE.csv"; the tool's own usage line
// when command is nullptr.
std::string UsageLine(const TCommandEntry* command);

// What --help prints: the tool's help, or a command's.
std::string ToolHelp();
std::string CommandHelp(const TCommandEntry& command);

} // namespace catalog::tool
