// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "tool/export_command.h"

#include "operations/exports.h"
#include "storage/file_replacement.h"
#include "tool/exit_status.h"
#include "tool/progress_line.h"
#include "tool/tool_errors.h"

#include <cstring>
#include <filesystem>

namespace catalog::tool {
namespace {

// Names why the file of export -o cannot be written.
[[noreturn]] void FailToSave(const std::string& name, int error) {
    throw EFileError(name, 0, std::strerror(error));
}

// Names why the file of export -o cannot be opened.
[[noreturn]] void FailToOpen(const std::string& name, int error) {
    if (error == EISDIR)
        throw EFileError(name, 0, "names a folder; give a file name");
    const std::filesystem::path folder = std::filesystem::path(name).parent_path();
    std::error_code unknown;
    if (!folder.empty() && !std::filesystem::is_directory(folder, unknown))
        throw EFileError(name, 0, "there is no folder " + folder.string() + "/");
    FailToSave(name, error);
}

} // namespace

int RunExport(const std::string& catalogue, const TExportOptions& options, TOutput& out,
              TDiagnostics& diagnostics) {
    TCatalogueReader reader(catalogue);
    const TProgressLine progress(
        diagnostics, "export", [&reader] { return reader.ReadPosition(); },
        reader.BytesAtOpening());
    TExportTally tally;
    if (options.OutputFile.empty()) {
        tally = ExportRecords(reader, options.Layout, out);
    } else {
        RefuseExportIntoCatalogue(options.OutputFile, catalogue);
        // Written beside the file and put in its place when complete, so that a failure
        // leaves neither an empty nor a half file, and a file already there as it was.
        TFileReplacement file;
        if (const int error = file.OpenForSaving(options.OutputFile); error != 0)
            FailToOpen(options.OutputFile, error);
        TOutput file_out(file.Handle(), options.OutputFile);
        tally = ExportRecords(reader, options.Layout, file_out);
        if (const int error = file.PutInPlace(file.FoundOwnership(), true); error != 0)
            FailToSave(options.OutputFile, error);
    }
    for (const std::string& warning : ExportWarnings(tally, options.Layout))
        diagnostics.Warning(warning);
    return exit_status::Success;
}

} // namespace catalog::tool
