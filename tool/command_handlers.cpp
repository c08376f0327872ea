// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "tool/command_handlers.h"

#include "storage/catalogue_file.h"
#include "tool/change_commands.h"
#include "tool/check_command.h"
#include "tool/export_command.h"
#include "tool/import_command.h"
#include "tool/list_command.h"
#include "tool/search_commands.h"
#include "tool/tool_errors.h"

namespace catalog::tool {
namespace {

// No value means the option was not given, and the callers treat that differently: an export keeps
// its layout's own delimiter, an import hands the absence on. The word "tab" stands for the tab
// character; otherwise the first character counts, so ";" gives ';'.
std::optional<char> DelimiterOf(const TCommandRequest& request) {
    const std::optional<std::string> delimiter = request.Option(TOptionId::Delimiter);
    if (!delimiter)
        return std::nullopt;
    return *delimiter == "tab" ? '\t' : (*delimiter)[0];
}

// Builds the layout from a named form, then lets single options override parts of it.
// Contradictory options raise EUsageError here, before the export starts.
TExportOptions ExportOptionsOf(const TCommandRequest& request) {
    TExportOptions options;
    // A reference into options, so what is set through it is part of the returned value.
    TExportLayout& layout = options.Layout;
    options.OutputFile = request.Option(TOptionId::Output).value_or("");
    // An option that was not given does not equal "json", so CSV is the default.
    if (request.Option(TOptionId::Format) == "json") {
        for (const TOptionId csv_only :
             {TOptionId::Delimiter, TOptionId::Encoding, TOptionId::Bom, TOptionId::DateFormat,
              TOptionId::NoHeader, TOptionId::Spreadsheet}) {
            // The first option found, in the order of the list above, is the one the message
            // names.
            if (request.Has(csv_only))
                throw EUsageError("export", std::string(LongName(csv_only)) +
                                                " is for CSV; JSON lines are always UTF-8 with "
                                                "ISO dates");
        }
        layout = ExportLayoutOf(TExportForm::JsonLines);
        return options;
    }
    // Replaces the whole layout, so it has to come before the single settings below; after them it
    // would wipe them out.
    layout = ExportLayoutOf(request.Has(TOptionId::Spreadsheet) ? TExportForm::Spreadsheet
                                                                : TExportForm::CsvUtf8);
    layout.Delimiter = DelimiterOf(request).value_or(layout.Delimiter);
    // Without the option the encoding of the chosen form stays. The same holds for the date form
    // below.
    if (const auto encoding = request.Option(TOptionId::Encoding))
        layout.Encoding =
            *encoding == "windows-1251" ? TTextEncoding::Windows1251 : TTextEncoding::Utf8;
    if (const auto dates = request.Option(TOptionId::DateFormat))
        layout.Dates = *dates == "dmy" ? TDateForm::DayMonthYear : TDateForm::Iso;
    layout.Header = !request.Has(TOptionId::NoHeader);
    layout.ByteOrderMark = request.Has(TOptionId::Bom);
    // Checked once both settings are final, since the encoding can come from the form as well as
    // from the option.
    if (layout.ByteOrderMark && layout.Encoding != TTextEncoding::Utf8)
        throw EUsageError("export", "--bom is for UTF-8; Windows-1251 has no byte-order mark");
    return options;
}

// Reads the first argument without checking that there is one, so the request must carry it. The
// mode is the sole difference between the import and replace commands.
TImportOptions ImportOptionsOf(const TCommandRequest& request, TImportMode mode) {
    TImportOptions options;
    options.CsvFile = request.Arguments[0];
    options.Csv.Delimiter = DelimiterOf(request);
    if (const auto encoding = request.Option(TOptionId::Encoding)) {
        // A given name other than the first two is taken as UTF-16 LE. Without the option the
        // encoding keeps the default of TImportOptions.
        options.Csv.Encoding = *encoding == "utf-8"          ? TInputEncoding::Utf8
                               : *encoding == "windows-1251" ? TInputEncoding::Windows1251
                                                             : TInputEncoding::Utf16Le;
    }
    options.Csv.Header = !request.Has(TOptionId::NoHeader);
    options.Mode = mode;
    return options;
}

// The options stay optional, because RunEdit must tell a field that was not given from one given
// as an empty text.
TEditTexts EditTextsOf(const TCommandRequest& request) {
    return {.Name = request.Option(TOptionId::Name),
            .Date = request.Option(TOptionId::Date),
            .Developer = request.Option(TOptionId::Developer),
            .Memory = request.Option(TOptionId::Memory)};
}

// A missing option counts as "text", and a name other than "csv" and "json" also ends up as plain
// lines.
TListFormat ListFormatOf(const TCommandRequest& request) {
    const std::string format = request.Option(TOptionId::Format).value_or("text");
    return format == "csv"    ? TListFormat::Csv
           : format == "json" ? TListFormat::JsonLines
                              : TListFormat::Lines;
}

// The same rule as ListFormatOf, for the separate format type that the three search commands take.
TResultFormat ResultFormatOf(const TCommandRequest& request) {
    const std::string format = request.Option(TOptionId::Format).value_or("text");
    return format == "csv"    ? TResultFormat::Csv
           : format == "json" ? TResultFormat::Json
                              : TResultFormat::Text;
}

// Wraps a bare exit status with an empty note, for the commands that return just a number.
TCommandEnd Ended(int status) {
    return {.Status = status, .Note = {}};
}

// The program's own catalogue name is used when the request names no other file.
std::string CatalogueOf(const TCommandRequest& request) {
    return request.Catalogue.value_or(CatalogueFileName);
}

} // namespace

// The options are worked out as arguments of the call, so a usage error among them is raised
// before RunExport begins.
TCommandEnd RunExportRequest(const TCommandRequest& request, TOutput& out,
                             TDiagnostics& diagnostics) {
    return Ended(RunExport(CatalogueOf(request), ExportOptionsOf(request), out, diagnostics));
}

// RunImport already returns a TCommandEnd, so its result is passed on without Ended, here and in
// the replace handler.
TCommandEnd RunImportRequest(const TCommandRequest& request, TOutput& out,
                             TDiagnostics& diagnostics) {
    return RunImport(CatalogueOf(request), ImportOptionsOf(request, TImportMode::Append), out,
                     diagnostics);
}

TCommandEnd RunReplaceRequest(const TCommandRequest& request, TOutput& out,
                              TDiagnostics& diagnostics) {
    return RunImport(CatalogueOf(request), ImportOptionsOf(request, TImportMode::Replace), out,
                     diagnostics);
}

TCommandEnd RunListRequest(const TCommandRequest& request, TOutput& out,
                           TDiagnostics& diagnostics) {
    return Ended(RunList(CatalogueOf(request), ListFormatOf(request), out, diagnostics));
}

// The record number goes on as text; RunEdit parses it and refuses a range.
TCommandEnd RunEditRequest(const TCommandRequest& request, TOutput& out,
                           TDiagnostics& diagnostics) {
    return Ended(RunEdit(CatalogueOf(request), request.Arguments[0], EditTextsOf(request), out,
                         diagnostics));
}

// Hands on the whole argument list, since a deletion may name several records and ranges.
TCommandEnd RunDeleteRequest(const TCommandRequest& request, TOutput& out,
                             TDiagnostics& diagnostics) {
    return Ended(RunDelete(CatalogueOf(request), request.Arguments, out, diagnostics));
}

TCommandEnd RunCheckRequest(const TCommandRequest& request, TOutput& out,
                            TDiagnostics& diagnostics) {
    return Ended(RunCheck(CatalogueOf(request), out, diagnostics));
}

// The handlers of the three searches index the arguments directly. This one and the next need at
// least one.
TCommandEnd RunFindRequest(const TCommandRequest& request, TOutput& out,
                           TDiagnostics& diagnostics) {
    return Ended(RunFind(CatalogueOf(request), request.Arguments[0], ResultFormatOf(request), out,
                         diagnostics));
}

TCommandEnd RunSmallRequest(const TCommandRequest& request, TOutput& out,
                            TDiagnostics& diagnostics) {
    return Ended(RunSmall(CatalogueOf(request), request.Arguments[0], ResultFormatOf(request), out,
                          diagnostics));
}

// Needs three arguments, passed on in the order they were given; their number is not checked here.
TCommandEnd RunDeveloperRequest(const TCommandRequest& request, TOutput& out,
                                TDiagnostics& diagnostics) {
    const auto& arguments = request.Arguments;
    return Ended(RunDeveloper(CatalogueOf(request), arguments[0], arguments[1], arguments[2],
                              ResultFormatOf(request), out, diagnostics));
}

} // namespace catalog::tool
