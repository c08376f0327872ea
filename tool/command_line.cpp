// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "tool/command_line.h"

#include "storage/catalogue_file.h"
#include "tool/change_commands.h"
#include "tool/check_command.h"
#include "tool/command_request.h"
#include "tool/error_frame.h"
#include "tool/exit_status.h"
#include "tool/export_command.h"
#include "tool/import_command.h"
#include "tool/list_command.h"
#include "tool/search_commands.h"
#include "tool/tool_errors.h"

namespace catalog::tool {
namespace {

// Reads the first character straight away because the reader has already held the value to ',',
// ';' or "tab", so it is not empty here. Nothing comes back when the option was not given, which
// lets export keep its layout's delimiter and import leave the choice open.
std::optional<char> DelimiterOf(const TCommandRequest& request) {
    const std::optional<std::string> delimiter = request.Option("--delimiter");
    if (!delimiter)
        return std::nullopt;
    return *delimiter == "tab" ? '\t' : (*delimiter)[0];
}

// Builds the layout in steps whose order matters: the output file for both formats, then JSON with
// an early return, then the spreadsheet preset, then the single options that may override it.
TExportOptions ExportOptionsOf(const TCommandRequest& request) {
    TExportOptions options;
    TExportLayout& layout = options.Layout;
    options.OutputFile = request.Option("--output").value_or("");
    if (request.Option("--format") == "json") {
        // An option that JSON lines cannot honour is refused rather than dropped silently, so
        // "--format json --bom" is a usage error.
        for (const char* csv_only : {"--delimiter", "--encoding", "--bom", "--date-format",
                                     "--no-header", "--spreadsheet"}) {
            if (request.Has(csv_only))
                throw EUsageError("export", std::string(csv_only) +
                                                " is for CSV; JSON lines are always UTF-8 with "
                                                "ISO dates");
        }
        layout.Format = TExportFormat::JsonLines;
        return options;
    }
    // The preset comes before the single options so that they win: "--spreadsheet --delimiter ,"
    // gives commas but keeps Windows-1251 and the window captions.
    if (request.Has("--spreadsheet")) {
        layout.Delimiter = ';';
        layout.Encoding = TTextEncoding::Windows1251;
        layout.WindowCaptions = true;
    }
    // Falls back on the value already in the layout, which is ';' after the preset and the
    // layout's own default otherwise.
    layout.Delimiter = DelimiterOf(request).value_or(layout.Delimiter);
    if (const auto encoding = request.Option("--encoding"))
        layout.Encoding =
            *encoding == "windows-1251" ? TTextEncoding::Windows1251 : TTextEncoding::Utf8;
    if (const auto dates = request.Option("--date-format"))
        layout.Dates = *dates == "dmy" ? TDateForm::DayMonthYear : TDateForm::Iso;
    layout.Header = !request.Has("--no-header");
    layout.ByteOrderMark = request.Has("--bom");
    // Tested once the encoding is settled: "--spreadsheet --bom" fails, while "--spreadsheet
    // --encoding utf-8 --bom" passes.
    if (layout.ByteOrderMark && layout.Encoding != TTextEncoding::Utf8)
        throw EUsageError("export", "--bom is for UTF-8; Windows-1251 has no byte-order mark");
    return options;
}

// Arguments[0] exists because the reader refuses import and replace without their one argument. A
// delimiter or encoding that was not given stays unset, which is distinct from choosing the
// default by name.
TImportOptions ImportOptionsOf(const TCommandRequest& request) {
    TImportOptions options;
    options.CsvFile = request.Arguments[0];
    options.Csv.Delimiter = DelimiterOf(request);
    if (const auto encoding = request.Option("--encoding")) {
        // The last case takes whatever is left, which is "utf-16" as long as the table offers
        // three encodings; a fourth choice there needs its own case here.
        options.Csv.Encoding = *encoding == "utf-8"          ? TInputEncoding::Utf8
                               : *encoding == "windows-1251" ? TInputEncoding::Windows1251
                                                             : TInputEncoding::Utf16Le;
    }
    options.Csv.Header = !request.Has("--no-header");
    options.Mode = request.Command->Name == "replace" ? TImportMode::Replace : TImportMode::Append;
    return options;
}

// Each text stays optional, so a field that was not given differs from one given as an empty
// string.
TEditTexts EditTextsOf(const TCommandRequest& request) {
    return {.Name = request.Option("--name"),
            .Date = request.Option("--date"),
            .Developer = request.Option("--developer"),
            .Memory = request.Option("--memory")};
}

// Both "text" and no option at all end in the last case, the plain lines.
TListFormat ListFormatOf(const TCommandRequest& request) {
    const std::string format = request.Option("--format").value_or("");
    return format == "csv"    ? TListFormat::Csv
           : format == "json" ? TListFormat::JsonLines
                              : TListFormat::Lines;
}

TResultFormat ResultFormatOf(const TCommandRequest& request) {
    const std::string format = request.Option("--format").value_or("text");
    return format == "csv"    ? TResultFormat::Csv
           : format == "json" ? TResultFormat::Json
                              : TResultFormat::Text;
}

// Needs a request with a command whose argument count has been checked, since the branches index
// the arguments without looking. The names compared here must match those in the command table.
int RunRequest(const TCommandRequest& request, TOutput& out, TDiagnostics& diagnostics) {
    const std::string catalogue = request.Catalogue.value_or(CatalogueFileName);
    const std::string_view name = request.Command->Name;
    const auto& arguments = request.Arguments;
    if (name == "export")
        return RunExport(catalogue, ExportOptionsOf(request), out, diagnostics);
    if (name == "import" || name == "replace")
        return RunImport(catalogue, ImportOptionsOf(request), out, diagnostics);
    if (name == "list")
        return RunList(catalogue, ListFormatOf(request), out, diagnostics);
    if (name == "edit")
        return RunEdit(catalogue, arguments[0], EditTextsOf(request), out, diagnostics);
    if (name == "delete")
        return RunDelete(catalogue, arguments, out, diagnostics);
    if (name == "check")
        return RunCheck(catalogue, out, diagnostics);
    if (name == "find")
        return RunFind(catalogue, arguments[0], ResultFormatOf(request), out, diagnostics);
    if (name == "small")
        return RunSmall(catalogue, arguments[0], ResultFormatOf(request), out, diagnostics);
    // Reached by elimination, without a test of the name. A command added to the table needs a
    // branch above, or it would land here and read three arguments it may not have.
    return RunDeveloper(catalogue, arguments[0], arguments[1], arguments[2],
                        ResultFormatOf(request), out, diagnostics);
}

} // namespace

int RunTool(int argc, const char* const* argv, TOutput& out, TDiagnostics& diagnostics) {
    // Starts with the default catalogue and no input, because reading the command line can itself
    // fail before either is known.
    TFrameContext context{.Catalogue = CatalogueFileName, .Input = {}};
    return RunInErrorFrame(context, out, diagnostics, [&] {
        // Skips the tool's own name. With argc 0 the minimum is 0 and the range is empty instead
        // of starting past its end; with argc 3 it holds two words.
        const std::vector<std::string_view> words(argv + std::min(argc, 1), argv + argc);
        const TCommandRequest request = ReadCommandLine(words);
        // Help and version are answered before anything touches the command or its arguments: with
        // either flag the command may be null and the arguments unchecked. Help wins when both are
        // given.
        if (request.Help) {
            out.Write(request.Command != nullptr ? CommandHelp(*request.Command) : ToolHelp());
            out.Flush();
            return exit_status::Success;
        }
        if (request.Version) {
            out.Write(std::string(ToolName) + " " + CATALOG_VERSION + "\n");
            out.Flush();
            return exit_status::Success;
        }
        context.Catalogue = request.Catalogue.value_or(CatalogueFileName);
        // These two commands take a file to read as their argument, so the context gets its name,
        // with '-' spelled out for messages.
        if (request.Command->Name == "import" || request.Command->Name == "replace")
            context.Input = request.Arguments[0] == "-" ? "standard input" : request.Arguments[0];
        return RunRequest(request, out, diagnostics);
    });
}

} // namespace catalog::tool
