// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>

namespace catalog::bench {

// Drops the file's pages from the page cache (writing back any that are dirty first),
// so that the next read of it comes from the disk.
void EvictFromPageCache(const std::filesystem::path& file);

// The share of the file's pages now in the page cache, from 0 to 1.
double ShareInPageCache(const std::filesystem::path& file);

} // namespace catalog::bench
