// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

// What the tool's tests share: the tool started as a process, the catalogue and folder
// helpers of all the tests, and text files written for the tool to read.
#include "storage/catalogue_file.h"
#include "support/catalogue_bytes.h"
#include "support/temp_folder.h"
#include "tool_process.h"

#include <filesystem>
#include <string_view>

namespace catalog::tool::testing {

// Writes the text to the file byte for byte, replacing what was there.
void WriteText(const std::filesystem::path& file, std::string_view text);

} // namespace catalog::tool::testing
