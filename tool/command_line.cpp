#include "command_line.h"

#include "catalogue_file.h"
#include "change_commands.h"
#include "check_command.h"
#include "exit_status.h"
#include "export_command.h"
#include "import_command.h"
#include "list_command.h"
#include "search_commands.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <map>
#include <optional>

namespace catalog::tool {
namespace {

constexpr const char* Description =
    "Exports, imports, lists, edits and checks a product catalogue and runs its three "
    "searches from a shell. The catalogue is baza.dat in the working folder unless --file names "
    "another.";

constexpr const char* Footer =
    R"(Exit status: 0 done, 1 failed (the message is on standard error) or
check found damage, 2 the command line is wrong.

Examples:
  catalog-tool export > products.csv
  catalog-tool --file backup/baza.dat export --format json
  catalog-tool import products.csv
  catalog-tool check
  catalog-tool list
  catalog-tool edit 3 --name Editor --date 15.6.2005
  catalog-tool delete 4-9 12
  catalog-tool replace products.csv
  catalog-tool find Editor
  catalog-tool small 2005
  catalog-tool developer Soft 1.1.2000 31.12.2009)";

// What the command line asked for.
struct TRequest {
    std::optional<std::string> Catalogue;
    TExportFormat Format = TExportFormat::Csv;
    std::string CsvFile;
    std::string Name;
    std::string Year;
    std::string Developer;
    std::string Start;
    std::string End;
    TListFormat ListFormat = TListFormat::Lines;
    std::string RecordNumber;
    TEditTexts Edit;
    std::vector<std::string> Ranges;
};

// A usage error in the tool's own words, with the way to the help.
int UsageError(TDiagnostics& diagnostics, const std::string& message) {
    diagnostics.Error(message);
    diagnostics.Error("run 'catalog-tool --help' for how to use it");
    return exit_status::Usage;
}

} // namespace

int RunTool(int argc, const char* const* argv, TOutput& out, TDiagnostics& diagnostics) {
    CLI::App app(Description, ToolName);
    app.footer(Footer);
    app.set_version_flag("--version", std::string(ToolName) + " " + CATALOG_VERSION);
    app.require_subcommand(1);
    app.fallthrough();
    TRequest request;
    app.add_option("--file", request.Catalogue, "The catalogue to work on (default: baza.dat)")
        ->type_name("PATH");

    CLI::App* export_command =
        app.add_subcommand("export", "Write every record to standard output: CSV with a "
                                     "header line, or JSON lines with --format json");
    const std::map<std::string, TExportFormat> formats{{"csv", TExportFormat::Csv},
                                                       {"json", TExportFormat::JsonLines}};
    export_command->add_option("--format", request.Format, "csv (the default) or json")
        ->transform(CLI::CheckedTransformer(formats, CLI::ignore_case))
        ->type_name("FORMAT");

    CLI::App* import_command = app.add_subcommand(
        "import", "Append the rows of a CSV file as export writes it; all or nothing");
    import_command->add_option("csv", request.CsvFile, "The CSV file")
        ->required()
        ->type_name("FILE.csv");

    CLI::App* replace_command = app.add_subcommand(
        "replace", "Make the catalogue exactly the rows of a CSV file as export writes it; "
                   "all or nothing, the old catalogue kept as its name with ~ added");
    replace_command->add_option("csv", request.CsvFile, "The CSV file")
        ->required()
        ->type_name("FILE.csv");

    CLI::App* list_command = app.add_subcommand(
        "list", "Write every record with its number (the first is 1), as the windows' list "
                "lines, or with --format csv|json as export writes them");
    const std::map<std::string, TListFormat> list_formats{{"csv", TListFormat::Csv},
                                                          {"json", TListFormat::JsonLines}};
    list_command->add_option("--format", request.ListFormat, "csv or json (lines by default)")
        ->transform(CLI::CheckedTransformer(list_formats, CLI::ignore_case))
        ->type_name("FORMAT");

    CLI::App* edit_command = app.add_subcommand(
        "edit", "Set fields of record N (as list numbers it), the others kept; the old "
                "catalogue kept as its name with ~ added");
    edit_command->add_option("number", request.RecordNumber, "The record's number")
        ->required()
        ->type_name("N");
    edit_command->add_option("--name", request.Edit.Name, "The program's name")->type_name("NAME");
    edit_command->add_option("--date", request.Edit.Date, "The release date")
        ->type_name("D.M.YYYY");
    edit_command->add_option("--developer", request.Edit.Developer, "The developer")
        ->type_name("NAME");
    edit_command->add_option("--memory", request.Edit.Memory, "The memory size in KB")
        ->type_name("KB");

    CLI::App* delete_command = app.add_subcommand(
        "delete", "Remove records by number or range (4-9), the rest kept in order; the old "
                  "catalogue kept as its name with ~ added");
    delete_command->add_option("records", request.Ranges, "Record numbers and ranges")
        ->required()
        ->type_name("N|N-M");

    CLI::App* check_command = app.add_subcommand(
        "check", "Report the record count, stray bytes and each damaged record; change nothing");

    CLI::App* find_command =
        app.add_subcommand("find", "Show the product with exactly this name, as the "
                                   "products window shows it");
    find_command->add_option("name", request.Name, "The program's name")
        ->required()
        ->type_name("NAME");

    CLI::App* small_command = app.add_subcommand(
        "small", "List the programs of a year that need less than 64 KB, as the <64K window");
    small_command->add_option("year", request.Year, "The year")->required()->type_name("YEAR");

    CLI::App* developer_command = app.add_subcommand(
        "developer", "List a developer's programs released in a period, both ends included, as "
                     "the developer's programs window");
    developer_command->add_option("developer", request.Developer, "The developer")
        ->required()
        ->type_name("NAME");
    developer_command->add_option("start", request.Start, "First day of the period")
        ->required()
        ->type_name("D.M.YYYY");
    developer_command->add_option("end", request.End, "Last day of the period")
        ->required()
        ->type_name("D.M.YYYY");

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& shown) {
        return app.exit(shown, std::cout, std::cerr);
    } catch (const CLI::ParseError& error) {
        return UsageError(diagnostics, error.what());
    }

    const std::string catalogue = request.Catalogue.value_or(CatalogueFileName);
    if (*export_command)
        return RunExport(catalogue, request.Format, out, diagnostics);
    if (*import_command)
        return RunImport(catalogue, request.CsvFile, out, diagnostics);
    if (*replace_command)
        return RunImport(catalogue, request.CsvFile, out, diagnostics, TImportMode::Replace);
    if (*list_command)
        return RunList(catalogue, request.ListFormat, out, diagnostics);
    if (*edit_command)
        return RunEdit(catalogue, request.RecordNumber, request.Edit, out, diagnostics);
    if (*delete_command)
        return RunDelete(catalogue, request.Ranges, out, diagnostics);
    if (*check_command)
        return RunCheck(catalogue, out, diagnostics);
    if (*find_command)
        return RunFind(catalogue, request.Name, out, diagnostics);
    if (*small_command)
        return RunSmall(catalogue, request.Year, out, diagnostics);
    const std::optional<TDateBoxes> start = SplitDottedDate(request.Start);
    const std::optional<TDateBoxes> end = SplitDottedDate(request.End);
    if (!start || !end)
        return UsageError(diagnostics, "developer: '" + (start ? request.End : request.Start) +
                                           "' is not a date of the form D.M.YYYY");
    return RunDeveloper(catalogue, request.Developer, *start, *end, out, diagnostics);
}

} // namespace catalog::tool
