// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "windows/catalogue_export.h"

#include "operations/export_file.h"
#include "operations/exports.h"
#include "storage/catalogue_file.h"

namespace catalog {
// Writes the catalogue's records through a TExportFile in the layout of the chosen form.
// PutInPlace comes last, so an export that raises midway never puts its output in place.
std::vector<std::string> ExportCatalogueInto(const std::string& file_name, TExportForm form) {
    TExportFile file(file_name, CatalogueFileName);
    TCatalogueReader reader(CatalogueFileName);
    const TExportLayout layout = ExportLayoutOf(form);
    const TExportTally tally = ExportRecords(reader, layout, file.Handle(), file_name);
    file.PutInPlace();
    return ExportWarnings(tally, layout);
}

} // namespace catalog
