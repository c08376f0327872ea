// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// The small-programs list over any catalogue file: input is the year text, a NUL, then
// the file.
#include "search_harness.h"

#include <cstddef>
#include <cstdint>

using namespace catalog::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TSearchInput input = SplitSearchInput(data, size, 1);
    const std::string& year = input.Texts[0];
    RequireSearchGives(
        input.FileBytes,
        [&](catalog::TCatalogueFile& file, catalog::testing::TRecordingOutput& output) {
            catalog::ListSmallProgramsOfYear(file, year, output);
        },
        ReferenceSmallPrograms(input.FileBytes, year));
    return 0;
}
