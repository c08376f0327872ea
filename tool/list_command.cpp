// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "tool/list_command.h"

#include "conversions/result_line.h"
#include "conversions/text_field.h"
#include "formats/export_formats.h"
#include "operations/catalogue_reader.h"
#include "tool/exit_status.h"
#include "tool/progress_line.h"

namespace catalog::tool {

int RunList(const std::string& catalogue, TListFormat format, TOutput& out,
            TDiagnostics& diagnostics) {
    TCatalogueReader reader(catalogue);
    // Declared after reader, so it is destroyed first and its thread has ended before the reader
    // it asks for a position goes.
    const TProgressLine progress(
        diagnostics, "list", [&reader] { return reader.ReadPosition(); }, reader.BytesAtOpening());
    TExportLayout layout;
    // Lines also maps to Csv here, without effect: that format returns before the layout is used.
    layout.Format =
        format == TListFormat::JsonLines ? TExportFormat::JsonLines : TExportFormat::Csv;
    if (format == TListFormat::Csv)
        out.Write("number," + CsvHeader() + std::string(CsvLineEnd));
    std::int64_t number = 0;
    std::string fields;
    TExportTally tally;
    char line[MaxRecordLineBytes];
    reader.ForEachRecord([&](TRecordView record) {
        const std::string shown = std::to_string(++number);
        if (format == TListFormat::Lines) {
            WriteResultLine(record, fields);
            out.Write(shown + ": " + fields + "\n");
            return;
        }
        // WriteRecordLine returns the end of what it wrote, so the difference from line is the
        // length.
        const std::string_view written(
            line, static_cast<std::size_t>(WriteRecordLine(line, record, layout, tally) - line));
        // For JSON the record's own opening brace is dropped and a new one written before the
        // number: {"name":... becomes {"number":7,"name":....
        if (format == TListFormat::Csv)
            out.Write(shown + "," + std::string(written));
        else
            out.Write("{\"number\":" + shown + "," + std::string(written.substr(1)));
    });
    // Flushing before the return lets a failed last write raise instead of ending in Success.
    out.Flush();
    return exit_status::Success;
}

} // namespace catalog::tool
