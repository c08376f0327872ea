// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// The lookup by name over any catalogue file: input is the name, a NUL, then the file.
#include "search_harness.h"

#include <cstddef>
#include <cstdint>

using namespace catalog::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TSearchInput input = SplitSearchInput(data, size, 1);
    const std::string& name = input.Texts[0];
    RequireSearchGives(
        input.FileBytes,
        [&](catalog::TCatalogueFile& file, catalog::testing::TRecordingOutput& output) {
            catalog::FindProductByName(file, name, output);
        },
        ReferenceFind(input.FileBytes, name));
    return 0;
}
