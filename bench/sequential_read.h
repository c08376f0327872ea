// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <filesystem>

namespace catalog::bench {

// The yardstick for a search, the least any pass over the file can cost: opens the
// file, reads it from start to end in reads of 256 KiB into one buffer kept for the
// whole process, folds every byte into the returned value with vector XORs so that none
// goes unread, and closes it. Nothing is done per record.
std::uint64_t ReadWholeFile(const std::filesystem::path& file);

} // namespace catalog::bench
