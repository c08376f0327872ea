// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace catalog {

// The folder a file name names ("docs" of "docs/list.csv") when it is not there, for a
// message that says to make it; nothing when the name has no folder or it is there.
std::optional<std::string> MissingFolderOf(const std::string& file_name);

} // namespace catalog
