// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "tool/export_command.h"

#include "storage/file_replacement.h"
#include "tool/catalogue_reader.h"
#include "tool/counted.h"
#include "tool/exit_status.h"
#include "tool/progress_line.h"
#include "tool/tool_errors.h"

#include <cstring>
#include <filesystem>
#include <optional>

namespace catalog::tool {
namespace {

TExportTally WriteRecords(TCatalogueReader& reader, const TExportLayout& layout, TOutput& out) {
    TExportTally tally;
    out.Write(ExportPreamble(layout));
    reader.ForEachRecord([&](TRecordView record) {
        out.Commit(WriteRecordLine(out.Room(MaxRecordLineBytes), record, layout, tally));
    });
    out.Flush();
    return tally;
}

void WarnAbout(const TExportTally& tally, const TExportLayout& layout, TDiagnostics& diagnostics) {
    const std::string replaced =
        layout.Format == TExportFormat::Csv && layout.Encoding == TTextEncoding::Windows1251
            ? "'?'"
            : "U+FFFD";
    if (tally.UnreadableDates > 0)
        diagnostics.Warning(Counted(tally.UnreadableDates, "record") +
                            " with a release date that cannot be read; the date is left empty");
    if (tally.UndefinedBytes > 0)
        diagnostics.Warning(Counted(tally.UndefinedBytes, "record") +
                            " with a byte Windows-1251 leaves undefined, written as " + replaced);
    if (tally.NulBytes > 0)
        diagnostics.Warning(Counted(tally.NulBytes, "record") +
                            " with a NUL byte in a text, written as " + replaced);
}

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
        tally = WriteRecords(reader, options.Layout, out);
    } else {
        // Put in place, the export would end the catalogue it was made from.
        std::error_code unknown;
        if (std::filesystem::equivalent(options.OutputFile, catalogue, unknown))
            throw EFileError(options.OutputFile, 0,
                             "is the catalogue itself; give another file to export into");
        // Written beside the file and put in its place when complete, so that a failure
        // leaves neither an empty nor a half file, and a file already there as it was.
        TFileReplacement file;
        if (const int error = file.OpenForSaving(options.OutputFile); error != 0)
            FailToOpen(options.OutputFile, error);
        TOutput file_out(file.Handle(), options.OutputFile);
        tally = WriteRecords(reader, options.Layout, file_out);
        if (const int error = file.PutInPlace(file.FoundOwnership(), true); error != 0)
            FailToSave(options.OutputFile, error);
    }
    WarnAbout(tally, options.Layout, diagnostics);
    return exit_status::Success;
}

} // namespace catalog::tool
