// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "tool/command_table.h"

#include "tool/command_handlers.h"
#include "tool/exit_status.h"

#include <algorithm>

namespace catalog::tool {
namespace {

// Opens the tool's help. The line breaks are part of the text, since nothing here wraps it.
constexpr std::string_view Description =
    "Exports, imports, lists, edits and checks a product catalogue and runs its three\n"
    "searches from a shell. The catalogue is baza.dat in the working folder unless --file\n"
    "names another.";

// Shared by the status lists below so that the wording stays the same. Being constexpr, it is
// ready before those lists are built at start-up.
constexpr TStatusMeaning WrongCommandLine{exit_status::Usage, "the command line is wrong"};

// The general meanings for the tool's own help. A command's help uses its own narrower list
// instead.
const std::vector<TStatusMeaning> ToolExitStatus{
    {exit_status::Success, "done: found, clean, exported, imported"},
    {exit_status::NothingFound, "a search found nothing, check found damage, import found no rows"},
    {exit_status::Failure, "the work failed; the message on standard error says why"},
    WrongCommandLine,
};

// Shared by list and the three searches. The choices must agree with the words that the format
// functions in the command line code compare; there a word they do not know falls back to text
// without an error.
const TOptionEntry FormatOfResults{TOptionId::Format,
                                   "--format",
                                   "",
                                   "FORMAT",
                                   "text (the windows' lines, the default), csv or json (one "
                                   "object a line)",
                                   {"text", "csv", "json"}};

// Shared by import and replace, so both read a CSV file by the same rules. A new choice here
// passes the reader at once, but it also needs a case where the import options are built.
const std::vector<TOptionEntry> CsvReading{
    {TOptionId::Delimiter,
     "--delimiter",
     "",
     "CHAR",
     "the delimiter: ',', ';' or tab",
     {",", ";", "tab"}},
    {TOptionId::Encoding,
     "--encoding",
     "",
     "NAME",
     "the encoding: utf-8, windows-1251 or utf-16",
     {"utf-8", "windows-1251", "utf-16"}},
    {TOptionId::NoHeader, "--no-header", "", "",
     "the file has no header line: the columns are name, release_date, developer, memory_kb"},
};

// Already indented and broken into lines, because CommandHelp prints argument help exactly as it
// stands.
constexpr std::string_view CsvFileHelp =
    "  FILE.csv   the CSV file, '-' for standard input. Its columns are name,\n"
    "             release_date, developer and memory_kb, named in a header line in\n"
    "             any order and case. The delimiter (',', ';' or tab) is found from\n"
    "             the first line and the encoding (UTF-8, Windows-1251, UTF-16 with a\n"
    "             byte-order mark) from the bytes; dates are 2005-06-15 or 15.6.2005.";

// For the commands that rewrite the catalogue: replace, edit and delete. Having nothing to change
// counts as success, unlike import, which reports a file without rows by a status of its own.
const std::vector<TStatusMeaning> ChangeStatus{
    {exit_status::Success, "changed or nothing to change"},
    {exit_status::Failure, "failed (nothing written)"},
    WrongCommandLine,
};

// For export and list, which have no "nothing found" status.
const std::vector<TStatusMeaning> WritingStatus{
    {exit_status::Success, "written"},
    {exit_status::Failure, "failed"},
    WrongCommandLine,
};

// A search's statuses, with what else than the command line it may find wrong.
std::vector<TStatusMeaning> SearchStatus(std::string_view wrong) {
    // The list keeps a view of the text passed in, not a copy, so it must be a literal or live as
    // long as the command table.
    return {{exit_status::Success, "found"},
            {exit_status::NothingFound, "nothing found"},
            {exit_status::Failure, "failed"},
            {exit_status::Usage, wrong}};
}

// "  0 found, 1 nothing found, ...", the status line of a command's help.
std::string StatusLine(const std::vector<TStatusMeaning>& statuses) {
    // The single space doubles as a marker: while the line is one character long nothing has been
    // added, so the first status gets a second space as indent and the later ones get a comma.
    std::string line = " ";
    for (const TStatusMeaning& status : statuses) {
        line += line.size() > 1 ? ", " : " ";
        line += std::to_string(status.Status) + " " + std::string(status.Meaning);
    }
    return line;
}

// The tool's statuses, one a line with the meanings lined up.
std::string StatusTable(const std::vector<TStatusMeaning>& statuses) {
    std::string table;
    for (const TStatusMeaning& status : statuses) {
        // Pads to column 6: "  0" is three characters and gets three spaces. The subtraction is
        // unsigned, so a status of more than four characters would wrap it to a huge count.
        std::string number = "  " + std::to_string(status.Status);
        table += number + std::string(6 - number.size(), ' ') + std::string(status.Meaning) + "\n";
    }
    return table;
}

// Four spaces stand in for a missing short form because "-o, " is four wide, so the long names
// line up in one column.
std::string OptionLabel(const TOptionEntry& option) {
    std::string label = option.Short.empty() ? "    " : std::string(option.Short) + ", ";
    label += option.Long;
    if (!option.ValueName.empty()) {
        label += ' ';
        label += option.ValueName;
    }
    return label;
}

// Adds to the text already there, so a command's own options and the common ones can follow each
// other in one aligned block.
void AppendOptions(std::string& text, const std::vector<TOptionEntry>& options) {
    for (const TOptionEntry& option : options) {
        std::string label = "  ";
        label += OptionLabel(option);
        text += label;
        // Help starts at column 26. "  -o, --output FILE" is 19 characters and gets 7 spaces. A
        // label of 26 or more would touch the help or wrap the unsigned subtraction, so its help
        // moves to the next line, indented by the same 26. The longest label now, for
        // --date-format, takes 24.
        text +=
            label.size() < 26 ? std::string(26 - label.size(), ' ') : "\n" + std::string(26, ' ');
        text += option.Help;
        text += '\n';
    }
}

// Letters that differ, as the fewest insertions, deletions, replacements and swaps of
// neighbours that turn one word into the other.
std::size_t Distance(std::string_view a, std::string_view b) {
    // Cell d[i][j] is the distance between the first i letters of one word and the first j of the
    // other. The extra row and column stand for the empty beginning, which lets the loops look
    // back without leaving the table.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    // Reducing i letters to nothing takes i deletions; the first row below is the same for
    // insertions.
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            // The cheapest of dropping a letter, adding one, and keeping or replacing the pair at
            // hand. All three cells were filled earlier in this row-by-row order.
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // Counts two swapped neighbours as one step. For "exprot" and "export" at i = j = 5
            // the letters r and o cross over, so the cell becomes d[3][3] + 1 = 1 where two
            // replacements would make 2. The bounds come first because the test looks two letters
            // back.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

} // namespace

// The reader searches this list before a command's own options, so a command option with the same
// name would be hidden. The list is built on the first call and then stays in place, which keeps
// pointers to its entries valid.
const std::vector<TOptionEntry>& CommonOptions() {
    static const std::vector<TOptionEntry> options{
        {TOptionId::File, "--file", "", "PATH", "the catalogue to work on (default: baza.dat)"},
        {TOptionId::Help, "--help", "-h", "", "show this help and exit"},
        {TOptionId::Version, "--version", "", "", "show the version and exit"},
    };
    return options;
}

// The table that parsing and help both work from. Its order is the order in which help and error
// messages show the commands. The number of Arguments decides how many words the reader demands,
// and RepeatsLast lifts the upper limit. Requests hold pointers to the entries, so the table must
// not change once built.
const std::vector<TCommandEntry>& Commands() {
    // Built on the first call, with copies of the shared lists above. Those are set up at
    // start-up, so a call from another file's static initialiser could come too early and copy
    // them empty. Designated fields must follow the order of their declaration, and a field left
    // out takes its default.
    static const std::vector<TCommandEntry> commands{
        {.Name = "export",
         .Run = RunExportRequest,
         .Summary = "Write every record as CSV (with a header line) or JSON lines",
         .Arguments = {},
         .ArgumentHelp = "",
         .Options =
             {
                 {TOptionId::Output, "--output", "-o", "FILE",
                  "write to FILE, put in place only when complete (default: standard output)"},
                 {TOptionId::Format,
                  "--format",
                  "",
                  "FORMAT",
                  "csv (the default) or json (one object a line)",
                  {"csv", "json"}},
                 {TOptionId::Spreadsheet, "--spreadsheet", "-s", "",
                  "what a Russian-locale spreadsheet opens and saves back unchanged: "
                  "--delimiter ';' --encoding windows-1251, ISO dates (it keeps their "
                  "four-digit years) and the add window's captions as the header"},
                 {TOptionId::Delimiter,
                  "--delimiter",
                  "",
                  "CHAR",
                  "between CSV fields: ',' (the default), ';' or tab",
                  {",", ";", "tab"}},
                 {TOptionId::Encoding,
                  "--encoding",
                  "",
                  "NAME",
                  "utf-8 (the default) or windows-1251",
                  {"utf-8", "windows-1251"}},
                 {TOptionId::Bom, "--bom", "", "", "start a UTF-8 CSV file with a byte-order mark"},
                 {TOptionId::DateFormat,
                  "--date-format",
                  "",
                  "FORM",
                  "iso (2005-06-15, the default) or dmy (15.6.2005, as the windows show it)",
                  {"iso", "dmy"}},
                 {TOptionId::NoHeader, "--no-header", "", "", "leave out the CSV header line"},
             },
         .ExitStatus = WritingStatus,
         .Examples = "  catalog-tool export -o products.csv\n"
                     "  catalog-tool export --spreadsheet -o for-excel.csv\n"
                     "  catalog-tool export --format json > products.jsonl"},
        {.Name = "import",
         .Run = RunImportRequest,
         .Summary = "Append the rows of a CSV file to the catalogue; all or nothing",
         .Arguments = {"FILE.csv"},
         .ArgumentHelp = CsvFileHelp,
         .Options = CsvReading,
         .ExitStatus = {{exit_status::Success, "appended"},
                        {exit_status::NothingFound, "no rows to import"},
                        {exit_status::Failure, "failed (nothing written)"},
                        WrongCommandLine},
         .Examples = "  catalog-tool import products.csv\n"
                     "  catalog-tool import --no-header --delimiter ';' rows.txt\n"
                     "  some-program | catalog-tool import -",
         .ReadsFile = true},
        {.Name = "replace",
         .Run = RunReplaceRequest,
         .Summary = "Make the catalogue exactly the rows of a CSV file; all or nothing, the "
                    "old catalogue kept as its name with ~ added",
         .Arguments = {"FILE.csv"},
         .ArgumentHelp = CsvFileHelp,
         .Options = CsvReading,
         .ExitStatus = ChangeStatus,
         .Examples = "  catalog-tool replace products.csv",
         .ReadsFile = true},
        {.Name = "list",
         .Run = RunListRequest,
         .Summary = "Write every record with its number (the first is 1), as the windows' "
                    "list lines or as export writes them",
         .Arguments = {},
         .ArgumentHelp = "",
         .Options = {FormatOfResults},
         .ExitStatus = WritingStatus,
         .Examples = "  catalog-tool list\n"
                     "  catalog-tool list --format csv"},
        {.Name = "edit",
         .Run = RunEditRequest,
         .Summary = "Set fields of record N (as list numbers it), the others kept; the old "
                    "catalogue kept as its name with ~ added",
         .Arguments = {"N"},
         .ArgumentHelp = "  N   the record's number, as list shows it",
         .Options = {{TOptionId::Name, "--name", "", "NAME", "the program's name"},
                     {TOptionId::Date, "--date", "", "D.M.YYYY", "the release date"},
                     {TOptionId::Developer, "--developer", "", "NAME", "the developer"},
                     {TOptionId::Memory, "--memory", "", "KB", "the memory size in KB"}},
         .ExitStatus = ChangeStatus,
         .Examples = "  catalog-tool edit 3 --name Editor --date 15.6.2005"},
        {.Name = "delete",
         .Run = RunDeleteRequest,
         .Summary = "Remove records by number or range (4-9), the rest kept in order; the old "
                    "catalogue kept as its name with ~ added",
         .Arguments = {"N|N-M"},
         .ArgumentHelp = "  N|N-M   record numbers and ranges, as list shows them",
         .Options = {},
         .ExitStatus = ChangeStatus,
         .Examples = "  catalog-tool delete 4-9 12",
         .RepeatsLast = true},
        {.Name = "check",
         .Run = RunCheckRequest,
         .Summary = "Report the record count, stray bytes and each damaged record; change "
                    "nothing",
         .Arguments = {},
         .ArgumentHelp = "",
         .Options = {},
         .ExitStatus = {{exit_status::Success, "clean"},
                        {exit_status::NothingFound, "damage found"},
                        {exit_status::Failure, "failed"},
                        WrongCommandLine},
         .Examples = "  catalog-tool check\n"
                     "  catalog-tool --file backup/baza.dat check"},
        {.Name = "find",
         .Run = RunFindRequest,
         .Summary = "Show the product with exactly this name, as the products window does",
         .Arguments = {"NAME"},
         .ArgumentHelp = "  NAME   the program's name, exactly",
         .Options = {FormatOfResults},
         .ExitStatus = SearchStatus("the command line is wrong"),
         .Examples = "  catalog-tool find Editor\n"
                     "  catalog-tool find Editor --format json"},
        {.Name = "small",
         .Run = RunSmallRequest,
         .Summary = "List the programs of a year that need less than 64 KB, as the <64K "
                    "window does",
         .Arguments = {"YEAR"},
         .ArgumentHelp = "  YEAR   the year, such as 2005",
         .Options = {FormatOfResults},
         .ExitStatus = SearchStatus("the command line (or the year) is wrong"),
         .Examples = "  catalog-tool small 2005\n"
                     "  catalog-tool small 2005 --format csv"},
        {.Name = "developer",
         .Run = RunDeveloperRequest,
         .Summary = "List a developer's programs released in a period, both ends included",
         .Arguments = {"NAME", "START", "END"},
         .ArgumentHelp = "  NAME    the developer, exactly\n"
                         "  START   the first day of the period, D.M.YYYY (1.1.2000)\n"
                         "  END     the last day of the period, D.M.YYYY (31.12.2009)",
         .Options = {FormatOfResults},
         .ExitStatus = SearchStatus("the command line (or a date) is wrong"),
         .Examples = "  catalog-tool developer Soft 1.1.2000 31.12.2009"},
    };
    return commands;
}

// Finds the spelling by id, in the common options first and then command by command. Several
// commands share an id, such as Format, and the first match answers for all, so an id must have
// the same long name wherever it appears. An id found nowhere gives an empty view.
std::string_view LongName(TOptionId option) {
    // Takes the list by reference because the iterator it returns must point into the caller's
    // list, to be compared with that list's end.
    const auto named = [option](const std::vector<TOptionEntry>& options) {
        return std::find_if(options.begin(), options.end(),
                            [option](const TOptionEntry& entry) { return entry.Id == option; });
    };
    if (const auto found = named(CommonOptions()); found != CommonOptions().end())
        return found->Long;
    for (const TCommandEntry& command : Commands()) {
        if (const auto found = named(command.Options); found != command.Options.end())
            return found->Long;
    }
    return {};
}

// Matches the whole name, case included. "Export" is not found, but it is one replacement away
// from "export", so the reader can still suggest it. The pointer stays valid because the table is
// static.
const TCommandEntry* FindCommand(std::string_view name) {
    const auto& commands = Commands();
    const auto found =
        std::find_if(commands.begin(), commands.end(),
                     [&](const TCommandEntry& command) { return command.Name == name; });
    return found == commands.end() ? nullptr : &*found;
}

// Compares the word with each command and keeps the closest. An empty result tells the caller that
// no suggestion is worth making.
std::string_view NearestCommand(std::string_view typed) {
    std::string_view nearest;
    // One more than the largest distance accepted: with the strict comparison below, two edits
    // pass and three do not. For "fnd" find is one away and wins; "xyz" is near nothing.
    std::size_t best = 3;
    for (const TCommandEntry& command : Commands()) {
        const std::size_t distance = Distance(typed, command.Name);
        // Strictly less, so of two equally near commands the earlier in the table is kept.
        if (distance < best) {
            best = distance;
            nearest = command.Name;
        }
    }
    return nearest;
}

// A null command stands for the tool as a whole and gives the general form.
std::string UsageLine(const TCommandEntry* command) {
    std::string line = std::string(ToolName) + " [--file PATH] ";
    if (command == nullptr)
        return line + "COMMAND [OPTIONS] [ARGUMENTS]";
    line += command->Name;
    // Shown for a command's own options; the common ones do not count, so delete has no [OPTIONS]
    // although it accepts --help.
    if (!command->Options.empty())
        line += " [OPTIONS]";
    for (const std::string_view argument : command->Arguments) {
        line += ' ';
        line += argument;
    }
    // Added without a space so that it belongs to the last argument, as in "delete N|N-M...".
    if (command->RepeatsLast)
        line += "...";
    return line;
}

// Lists the commands with their summaries but leaves their own options to CommandHelp, which the
// closing line points to.
std::string ToolHelp() {
    std::string text =
        std::string(Description) + "\n\nUsage: " + UsageLine(nullptr) + "\n\nCommands:\n";
    for (const TCommandEntry& command : Commands()) {
        // Summaries start at column 13: "  developer" is 11 characters and gets two spaces. That
        // is the longest name now; one of 11 letters would leave no gap, and a longer one would
        // wrap the unsigned subtraction.
        std::string name = "  " + std::string(command.Name);
        text += name + std::string(13 - name.size(), ' ') + std::string(command.Summary) + "\n";
    }
    text += "\nOptions:\n";
    AppendOptions(text, CommonOptions());
    text += "\nExit status:\n" + StatusTable(ToolExitStatus) + "\n";
    text += "Run '" + std::string(ToolName) +
            " COMMAND --help' for a command's arguments and "
            "options.\n";
    return text;
}

// Adds the full stop after the summary itself, so summaries in the table are written without one.
std::string CommandHelp(const TCommandEntry& command) {
    std::string text =
        "Usage: " + UsageLine(&command) + "\n\n" + std::string(command.Summary) + ".\n";
    // A command without arguments has this text empty, and the whole section is left out, heading
    // included.
    if (!command.ArgumentHelp.empty())
        text += "\nArguments:\n" + std::string(command.ArgumentHelp) + "\n";
    text += "\nOptions:\n";
    // The command's own options come first. The section is printed even for a command that has
    // none, since the common options still fill it.
    AppendOptions(text, command.Options);
    AppendOptions(text, CommonOptions());
    // One line here, unlike the table in the tool's help, as a command's meanings are short.
    text += "\nExit status:\n" + StatusLine(command.ExitStatus) + "\n";
    text += "\nExamples:\n" + std::string(command.Examples) + "\n";
    return text;
}

} // namespace catalog::tool
