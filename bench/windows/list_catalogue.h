// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <filesystem>

namespace catalog::bench {

// What both list windows are asked for, and how many lines each search finds.
inline constexpr const char* ListedYear = "2005";
inline constexpr const char* ListedDeveloper = "Разработчик";
inline constexpr std::int64_t ListedEvery = 10;

// Writes a catalogue of record_count records in which every tenth record, and no
// other, is a program of ListedDeveloper released in ListedYear that needs less than
// 64 KB: both list searches find record_count / 10 lines.
void WriteListCatalogue(const std::filesystem::path& file, std::int64_t record_count);

} // namespace catalog::bench
