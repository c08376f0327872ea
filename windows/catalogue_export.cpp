// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "windows/catalogue_export.h"

#include "operations/exports.h"
#include "storage/catalogue_file.h"
#include "storage/in_out_error.h"
#include "storage/system_calls.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace catalog {
namespace {

[[noreturn]] void ThrowErrno() {
    throw EInOutError(CodeFromErrno(errno));
}

} // namespace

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
    RefuseExportIntoCatalogue(file_name, CatalogueFileName);
    TCatalogueReader reader(CatalogueFileName);
    const std::string unfinished = file_name + ".unfinished";
    TFileHandle file(OpenFile(unfinished, O_WRONLY | O_CREAT | O_TRUNC, 0666));
    if (!file.IsOpen())
        ThrowErrno();
    try {
        const TExportTally tally =
            ExportRecords(reader, ExportLayoutOf(form), file.Get(), file_name);
        if (const int code = SyncAll(file.Get()); code != 0)
            throw EInOutError(code);
        if (const int code = file.Close(); code != 0)
            throw EInOutError(CodeFromErrno(code));
        if (::rename(unfinished.c_str(), file_name.c_str()) != 0)
            ThrowErrno();
        if (const int code = SyncFolder(FolderOf(file_name)); code != 0)
            throw EInOutError(code);
        return ExportWarnings(tally, ExportLayoutOf(form));
    } catch (...) {
        file.Reset();
        ::unlink(unfinished.c_str());
        throw;
    }
}

} // namespace catalog
