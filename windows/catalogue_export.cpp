// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "windows/catalogue_export.h"

#include "operations/export_file.h"
#include "operations/exports.h"
#include "storage/catalogue_file.h"

namespace catalog {
TExportLayout ExportLayoutOf(TExportForm form) {
    TExportLayout layout;
    switch (form) {
    case TExportForm::Spreadsheet:
        layout.Delimiter = ';';
        layout.Encoding = TTextEncoding::Windows1251;
        layout.WindowCaptions = true;
        break;
    case TExportForm::CsvUtf8:
        break;
    case TExportForm::JsonLines:
        layout.Format = TExportFormat::JsonLines;
        break;
    }
    return layout;
}

std::vector<std::string> ExportCatalogueInto(const std::string& file_name, TExportForm form) {
    TExportFile file(file_name, CatalogueFileName);
    TCatalogueReader reader(CatalogueFileName);
    const TExportTally tally =
        ExportRecords(reader, ExportLayoutOf(form), file.Handle(), file_name);
    file.PutInPlace();
    return ExportWarnings(tally, ExportLayoutOf(form));
}

} // namespace catalog
