// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "operations/export_file.h"

#include "operations/file_error.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace catalog {
namespace {

// Names why the file cannot be written.
[[noreturn]] void FailToSave(const std::string& name, int error) {
    throw EFileError(name, 0, std::strerror(error));
}

// Names why the file cannot be opened.
[[noreturn]] void FailToOpen(const std::string& name, int error) {
    if (error == EISDIR)
        throw EFileError(name, 0, "names a folder; give a file name");
    // Looked at only once opening has failed, so this check just picks the wording. A bare name
    // such as "list.csv" has an empty parent path and goes straight to the system's own message.
    const std::filesystem::path folder = std::filesystem::path(name).parent_path();
    std::error_code unknown;
    if (!folder.empty() && !std::filesystem::is_directory(folder, unknown))
        throw EFileError(name, 0, "there is no folder " + folder.string() + "/");
    FailToSave(name, error);
}

} // namespace

TExportFile::TExportFile(const std::string& output_file, const std::string& catalogue)
    : name_(output_file) {
    std::error_code unknown;
    // Compares the files themselves, not their names, so a link to the catalogue or another
    // spelling of its path is refused too. An output file that does not exist yet gives false
    // rather than an exception, and the export goes on. This must come before the file is opened
    // for saving.
    if (std::filesystem::equivalent(output_file, catalogue, unknown))
        throw EFileError(output_file, 0,
                         "is the catalogue itself; give another file to export into");
    if (const int error = file_.OpenForSaving(output_file); error != 0)
        FailToOpen(output_file, error);
}

void TExportFile::PutInPlace() {
    if (const int error = file_.PutInPlace(file_.FoundOwnership(), true); error != 0)
        FailToSave(name_, error);
}

} // namespace catalog
