// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace catalog::bench {

// Texts a search can be given so that it finds something in a generated catalogue.
struct TCatalogueSample {
    std::string Name;      // UTF-8 name of a record in the middle of the file
    std::string Developer; // UTF-8 name of one of the developers
};

// Writes a catalogue of record_count records to file, the same for the same seed on
// every machine: names and developers of 1 to 15 characters, about half of them
// Cyrillic; about a thousand developers; release dates from 1970 to 2024; a quarter of
// the memory sizes under 64 KB.
TCatalogueSample GenerateCatalogue(const std::filesystem::path& file, std::int64_t record_count,
                                   std::uint64_t seed);

} // namespace catalog::bench
