// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "operations/searches.h"
#include "storage/catalogue_file.h"
#include "support/recording_output.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace catalog::fuzzing {

// A fuzz input for a search: the typed texts, one a line, then a NUL byte, then the
// bytes of the catalogue file. Without a NUL the whole input is the file. Texts not
// given are empty.
struct TSearchInput {
    std::vector<std::string> Texts;
    std::string_view FileBytes;
};
TSearchInput SplitSearchInput(const std::uint8_t* data, std::size_t size, std::size_t text_count);

// A search run on the catalogue object, reporting into the recording output.
using TSearch = std::function<void(TCatalogueFile&, testing::TRecordingOutput&)>;

// Runs search in a working folder of its own that holds file_bytes as "baza.dat",
// through one catalogue object kept for the whole run, as the program keeps it, and
// requires the file to be closed and unchanged afterwards and the outcome to be the
// expected one; a difference is a finding that shows both.
void RequireSearchGives(std::string_view file_bytes, const TSearch& search,
                        const testing::TOutcome& expected);

// The three searches written as plainly as they are described, record by record,
// over the whole records of file_bytes: what the real searches must match.
testing::TOutcome ReferenceFind(std::string_view file_bytes, std::string_view name);
testing::TOutcome ReferenceSmallPrograms(std::string_view file_bytes, std::string_view year);
testing::TOutcome ReferenceDeveloperPrograms(std::string_view file_bytes,
                                             std::string_view developer,
                                             const TPeriodTexts& period);

} // namespace catalog::fuzzing
