// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "tool/command_table.h"

#include "tool/exit_status.h"

#include <algorithm>

namespace catalog::tool {
namespace {

constexpr std::string_view Description =
    "Exports, imports, lists, edits and checks a product catalogue and runs its three\n"
    "searches from a shell. The catalogue is baza.dat in the working folder unless --file\n"
    "names another.";

constexpr std::string_view ToolExitStatus =
    "  0   done: found, clean, exported, imported\n"
    "  1   a search found nothing, check found damage, import found no rows\n"
    "  2   the work failed; the message on standard error says why\n"
    "  64  the command line is wrong";

const TOptionSpec FormatOfResults{"--format",
                                  "",
                                  "FORMAT",
                                  "text (the windows' lines, the default), csv or json (one "
                                  "object a line)",
                                  {"text", "csv", "json"}};

const std::vector<TOptionSpec> CsvReading{
    {"--delimiter", "", "CHAR", "the delimiter: ',', ';' or tab", {",", ";", "tab"}},
    {"--encoding",
     "",
     "NAME",
     "the encoding: utf-8, windows-1251 or utf-16",
     {"utf-8", "windows-1251", "utf-16"}},
    {"--no-header", "", "",
     "the file has no header line: the columns are name, release_date, developer, memory_kb"},
};

constexpr std::string_view CsvFileHelp =
    "  FILE.csv   the CSV file, '-' for standard input. Its columns are name,\n"
    "             release_date, developer and memory_kb, named in a header line in\n"
    "             any order and case. The delimiter (',', ';' or tab) is found from\n"
    "             the first line and the encoding (UTF-8, Windows-1251, UTF-16 with a\n"
    "             byte-order mark) from the bytes; dates are 2005-06-15 or 15.6.2005.";

constexpr std::string_view ChangeStatus =
    "  0 changed or nothing to change, 2 failed (nothing written), 64 the command line is "
    "wrong";

constexpr std::string_view SearchStatus =
    "  0 found, 1 nothing found, 2 failed, 64 the command line (or a year or date) is wrong";

std::string OptionLabel(const TOptionSpec& option) {
    std::string label = option.Short.empty() ? "    " : std::string(option.Short) + ", ";
    label += option.Long;
    if (!option.ValueName.empty()) {
        label += ' ';
        label += option.ValueName;
    }
    return label;
}

void AppendOptions(std::string& text, const std::vector<TOptionSpec>& options) {
    for (const TOptionSpec& option : options) {
        std::string label = "  ";
        label += OptionLabel(option);
        text += label;
        text +=
            label.size() < 26 ? std::string(26 - label.size(), ' ') : "\n" + std::string(26, ' ');
        text += option.Help;
        text += '\n';
    }
}

// Letters that differ, as the fewest insertions, deletions, replacements and swaps of
// neighbours that turn one word into the other.
std::size_t Distance(std::string_view a, std::string_view b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

} // namespace

const std::vector<TOptionSpec>& CommonOptions() {
    static const std::vector<TOptionSpec> options{
        {"--file", "", "PATH", "the catalogue to work on (default: baza.dat)"},
        {"--help", "-h", "", "show this help and exit"},
        {"--version", "", "", "show the version and exit"},
    };
    return options;
}

const std::vector<TCommandSpec>& Commands() {
    static const std::vector<TCommandSpec> commands{
        {.Name = "export",
         .Summary = "Write every record as CSV (with a header line) or JSON lines",
         .Arguments = {},
         .ArgumentHelp = "",
         .Options =
             {
                 {"--output", "-o", "FILE",
                  "write to FILE, put in place only when complete (default: standard output)"},
                 {"--format",
                  "",
                  "FORMAT",
                  "csv (the default) or json (one object a line)",
                  {"csv", "json"}},
                 {"--spreadsheet", "-s", "",
                  "what a Russian-locale spreadsheet opens and saves back unchanged: "
                  "--delimiter ';' --encoding windows-1251, ISO dates (it keeps their "
                  "four-digit years) and the add window's captions as the header"},
                 {"--delimiter",
                  "",
                  "CHAR",
                  "between CSV fields: ',' (the default), ';' or tab",
                  {",", ";", "tab"}},
                 {"--encoding",
                  "",
                  "NAME",
                  "utf-8 (the default) or windows-1251",
                  {"utf-8", "windows-1251"}},
                 {"--bom", "", "", "start a UTF-8 CSV file with a byte-order mark"},
                 {"--date-format",
                  "",
                  "FORM",
                  "iso (2005-06-15, the default) or dmy (15.6.2005, as the windows show it)",
                  {"iso", "dmy"}},
                 {"--no-header", "", "", "leave out the CSV header line"},
             },
         .ExitStatus = "  0 written, 2 failed, 64 the command line is wrong",
         .Examples = "  catalog-tool export -o products.csv\n"
                     "  catalog-tool export --spreadsheet -o for-excel.csv\n"
                     "  catalog-tool export --format json > products.jsonl"},
        {.Name = "import",
         .Summary = "Append the rows of a CSV file to the catalogue; all or nothing",
         .Arguments = {"FILE.csv"},
         .ArgumentHelp = CsvFileHelp,
         .Options = CsvReading,
         .ExitStatus = "  0 appended, 1 no rows to import, 2 failed (nothing written), 64 the "
                       "command line is wrong",
         .Examples = "  catalog-tool import products.csv\n"
                     "  catalog-tool import --no-header --delimiter ';' rows.txt\n"
                     "  some-program | catalog-tool import -"},
        {.Name = "replace",
         .Summary = "Make the catalogue exactly the rows of a CSV file; all or nothing, the "
                    "old catalogue kept as its name with ~ added",
         .Arguments = {"FILE.csv"},
         .ArgumentHelp = CsvFileHelp,
         .Options = CsvReading,
         .ExitStatus = ChangeStatus,
         .Examples = "  catalog-tool replace products.csv"},
        {.Name = "list",
         .Summary = "Write every record with its number (the first is 1), as the windows' "
                    "list lines or as export writes them",
         .Arguments = {},
         .ArgumentHelp = "",
         .Options = {{"--format",
                      "",
                      "FORMAT",
                      "csv or json (one object a line); the windows' lines by default",
                      {"csv", "json"}}},
         .ExitStatus = "  0 written, 2 failed, 64 the command line is wrong",
         .Examples = "  catalog-tool list\n"
                     "  catalog-tool list --format csv"},
        {.Name = "edit",
         .Summary = "Set fields of record N (as list numbers it), the others kept; the old "
                    "catalogue kept as its name with ~ added",
         .Arguments = {"N"},
         .ArgumentHelp = "  N   the record's number, as list shows it",
         .Options = {{"--name", "", "NAME", "the program's name"},
                     {"--date", "", "D.M.YYYY", "the release date"},
                     {"--developer", "", "NAME", "the developer"},
                     {"--memory", "", "KB", "the memory size in KB"}},
         .ExitStatus = ChangeStatus,
         .Examples = "  catalog-tool edit 3 --name Editor --date 15.6.2005"},
        {.Name = "delete",
         .Summary = "Remove records by number or range (4-9), the rest kept in order; the old "
                    "catalogue kept as its name with ~ added",
         .Arguments = {"N|N-M"},
         .ArgumentHelp = "  N|N-M   record numbers and ranges, as list shows them",
         .Options = {},
         .ExitStatus = ChangeStatus,
         .Examples = "  catalog-tool delete 4-9 12",
         .RepeatsLast = true},
        {.Name = "check",
         .Summary = "Report the record count, stray bytes and each damaged record; change "
                    "nothing",
         .Arguments = {},
         .ArgumentHelp = "",
         .Options = {},
         .ExitStatus = "  0 clean, 1 damage found, 2 failed, 64 the command line is wrong",
         .Examples = "  catalog-tool check\n"
                     "  catalog-tool --file backup/baza.dat check"},
        {.Name = "find",
         .Summary = "Show the product with exactly this name, as the products window does",
         .Arguments = {"NAME"},
         .ArgumentHelp = "  NAME   the program's name, exactly",
         .Options = {FormatOfResults},
         .ExitStatus = SearchStatus,
         .Examples = "  catalog-tool find Editor\n"
                     "  catalog-tool find Editor --format json"},
        {.Name = "small",
         .Summary = "List the programs of a year that need less than 64 KB, as the <64K "
                    "window does",
         .Arguments = {"YEAR"},
         .ArgumentHelp = "  YEAR   the year, such as 2005",
         .Options = {FormatOfResults},
         .ExitStatus = SearchStatus,
         .Examples = "  catalog-tool small 2005\n"
                     "  catalog-tool small 2005 --format csv"},
        {.Name = "developer",
         .Summary = "List a developer's programs released in a period, both ends included",
         .Arguments = {"NAME", "START", "END"},
         .ArgumentHelp = "  NAME    the developer, exactly\n"
                         "  START   the first day of the period, D.M.YYYY (1.1.2000)\n"
                         "  END     the last day of the period, D.M.YYYY (31.12.2009)",
         .Options = {FormatOfResults},
         .ExitStatus = SearchStatus,
         .Examples = "  catalog-tool developer Soft 1.1.2000 31.12.2009"},
    };
    return commands;
}

const TCommandSpec* FindCommand(std::string_view name) {
    const auto& commands = Commands();
    const auto found =
        std::find_if(commands.begin(), commands.end(),
                     [&](const TCommandSpec& command) { return command.Name == name; });
    return found == commands.end() ? nullptr : &*found;
}

std::string_view NearestCommand(std::string_view typed) {
    std::string_view nearest;
    std::size_t best = 3;
    for (const TCommandSpec& command : Commands()) {
        const std::size_t distance = Distance(typed, command.Name);
        if (distance < best) {
            best = distance;
            nearest = command.Name;
        }
    }
    return nearest;
}

std::string UsageLine(const TCommandSpec* command) {
    std::string line = std::string(ToolName) + " [--file PATH] ";
    if (command == nullptr)
        return line + "COMMAND [OPTIONS] [ARGUMENTS]";
    line += command->Name;
    if (!command->Options.empty())
        line += " [OPTIONS]";
    for (const std::string_view argument : command->Arguments) {
        line += ' ';
        line += argument;
    }
    if (command->RepeatsLast)
        line += "...";
    return line;
}

std::string ToolHelp() {
    std::string text =
        std::string(Description) + "\n\nUsage: " + UsageLine(nullptr) + "\n\nCommands:\n";
    for (const TCommandSpec& command : Commands()) {
        std::string name = "  " + std::string(command.Name);
        text += name + std::string(13 - name.size(), ' ') + std::string(command.Summary) + "\n";
    }
    text += "\nOptions:\n";
    AppendOptions(text, CommonOptions());
    text += "\nExit status:\n" + std::string(ToolExitStatus) + "\n\n";
    text += "Run '" + std::string(ToolName) +
            " COMMAND --help' for a command's arguments and "
            "options.\n";
    return text;
}

std::string CommandHelp(const TCommandSpec& command) {
    std::string text =
        "Usage: " + UsageLine(&command) + "\n\n" + std::string(command.Summary) + ".\n";
    if (!command.ArgumentHelp.empty())
        text += "\nArguments:\n" + std::string(command.ArgumentHelp) + "\n";
    text += "\nOptions:\n";
    AppendOptions(text, command.Options);
    AppendOptions(text, CommonOptions());
    text += "\nExit status:\n" + std::string(command.ExitStatus) + "\n";
    text += "\nExamples:\n" + std::string(command.Examples) + "\n";
    return text;
}

} // namespace catalog::tool
