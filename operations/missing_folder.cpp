// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "operations/missing_folder.h"

#include <filesystem>
#include <system_error>

namespace catalog {

// Splits off the parent path of a file name and asks the file system whether it is a directory.
std::optional<std::string> MissingFolderOf(const std::string& file_name) {
    const std::filesystem::path folder = std::filesystem::path(file_name).parent_path();
    std::error_code unknown;
    // An empty parent ends the test before any lookup; the error_code form reports a failed lookup
    // without throwing.
    if (folder.empty() || std::filesystem::is_directory(folder, unknown))
        return std::nullopt;
    return folder.string();
}

} // namespace catalog
