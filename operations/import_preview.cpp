// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "operations/import_preview.h"

#include "formats/column_names.h"
#include "operations/file_error.h"
#include "storage/system_calls.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace catalog {
namespace {

std::string AtLine(const std::string& file, std::int64_t line) {
    return line > 0 ? file + ":" + std::to_string(line) : file;
}

std::int64_t RowsOfFile(const std::string& csv_file, const TCsvSettings& settings) {
    const TFileHandle file(OpenFile(csv_file, O_RDONLY));
    if (!file.IsOpen())
        throw EFileError(csv_file, 0, std::strerror(errno));
    const std::int64_t rows = CountCsvRows(file.Get(), settings.Encoding);
    return settings.Header ? std::max<std::int64_t>(rows - 1, 0) : rows;
}

} // namespace

TCsvSettings DetectCsvSettings(const std::string& csv_file) {
    TCsvSettings settings;
    try {
        const TFileHandle file(OpenFile(csv_file, O_RDONLY));
        if (!file.IsOpen())
            return settings;
        // Read as the tool reads by default, with a header: a line that is one gives the
        // delimiter that splits it into column names, any other line the one it holds most of.
        TCsvReader reader(file.Get(), settings);
        reader.ReadRows([&](const TCsvRow& row) {
            settings.Header =
                std::any_of(row.Fields.begin(), row.Fields.end(), [](const std::string& field) {
                    return ColumnNamed(field).has_value();
                });
            reader.StopAfterRow();
        });
        const TCsvFound found = reader.Found();
        settings.Delimiter = found.Delimiter;
        if (found.EncodingSettled)
            settings.Encoding = found.Encoding;
    } catch (const std::exception&) {
        // Nothing more is found; the preview says what is wrong.
    }
    return settings;
}

TImportPreview PreviewImport(const std::string& csv_file, const TCsvSettings& settings,
                             std::size_t rows) {
    TImportPreview preview;
    try {
        TImportReader csv(csv_file, settings);
        preview.Rows = csv.ReadFirstRows(rows);
        preview.Found = csv.Found();
        preview.RowCount = RowsOfFile(csv_file, settings);
        if (preview.RowCount == 0)
            preview.Problem = NothingToImportMessage(csv.ShownName());
    } catch (const ECsvError& error) {
        preview.Problem = AtLine(csv_file, error.Line()) + ": " + error.what();
    } catch (const EFileError& error) {
        preview.Problem = AtLine(error.File(), error.Line()) + ": " + error.what();
    }
    return preview;
}

} // namespace catalog
