// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "list_command.h"

#include "catalogue_reader.h"
#include "exit_status.h"
#include "export_formats.h"
#include "progress_line.h"
#include "reading_pass.h"
#include "record_texts.h"
#include "result_line.h"
#include "text_field.h"

namespace catalog::tool {

int RunList(const std::string& catalogue, TListFormat format, TOutput& out,
            TDiagnostics& diagnostics) {
    return RunReadingPass(catalogue, out, diagnostics, [&] {
        TCatalogueReader reader(catalogue);
        const TProgressLine progress(diagnostics, [&reader] {
            return CountLine("list", reader.RecordsRead(), reader.RecordsAtOpening(), "records");
        });
        if (format == TListFormat::Csv)
            out.Write("number," + CsvHeader() + std::string(CsvLineEnd));
        std::int64_t number = 0;
        std::string line;
        std::string fields;
        reader.ForEachRecord([&](TRecordView record) {
            const std::string shown = std::to_string(++number);
            if (format == TListFormat::Lines) {
                WriteResultLine(record, fields);
                line = shown + ": " + fields + "\n";
            } else {
                const TExportedRecord texts{.Name = DecodeWindows1251(NameBytes(record)),
                                            .ReleaseDate = IsoDateText(ReleaseDateOf(record)),
                                            .Developer = DecodeWindows1251(DeveloperBytes(record)),
                                            .MemoryKB = MemoryKBOf(record)};
                fields.clear();
                if (format == TListFormat::Csv) {
                    AppendCsvLine(fields, texts);
                    line = shown + "," + fields;
                } else {
                    AppendJsonLine(fields, texts);
                    line = "{\"number\":" + shown + "," + fields.substr(1);
                }
            }
            out.Write(line);
        });
        out.Flush();
        return exit_status::Success;
    });
}

} // namespace catalog::tool
