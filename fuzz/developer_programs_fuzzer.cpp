// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// The developer's programs list over any catalogue file: input is the developer, the
// start day, month and year and the end day, month and year, one a line, then a NUL,
// then the file.
#include "search_harness.h"

#include <cstddef>
#include <cstdint>

using namespace catalog::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TSearchInput input = SplitSearchInput(data, size, 7);
    const auto& texts = input.Texts;
    const catalog::TPeriodTexts period{texts[1], texts[2], texts[3], texts[4], texts[5], texts[6]};
    RequireSearchGives(
        input.FileBytes,
        [&](catalog::TCatalogueFile& file, catalog::testing::TRecordingOutput& output) {
            catalog::ListDeveloperPrograms(file, texts[0], period, output);
        },
        ReferenceDeveloperPrograms(input.FileBytes, texts[0], period));
    return 0;
}
