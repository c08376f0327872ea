// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// Replays a fuzz target's seed corpus without libFuzzer, so that the ordinary and the
// sanitizer builds run every seed on each test run: each file of the folders (or each
// file) named on the command line goes to the target's entry point, in name order, in
// a buffer of exactly its size. A broken promise aborts as it does under libFuzzer; no
// input at all fails too, since an empty replay would prove nothing.
#include "support/temp_folder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (!fs::is_directory(argv[i])) {
            inputs.emplace_back(argv[i]);
            continue;
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(argv[i])) {
            if (entry.is_regular_file())
                inputs.push_back(entry.path());
        }
    }
    std::sort(inputs.begin(), inputs.end());
    if (inputs.empty()) {
        std::cerr << "no inputs to replay\n";
        return 1;
    }
    for (const fs::path& input : inputs) {
        if (!fs::is_regular_file(input)) {
            std::cerr << "no input " << input.string() << '\n';
            return 1;
        }
        const std::vector<unsigned char> bytes = catalog::testing::ReadAllBytes(input);
        const auto exact = std::make_unique<std::uint8_t[]>(bytes.size());
        std::copy(bytes.begin(), bytes.end(), exact.get());
        std::cout << input.filename().string() << '\n';
        LLVMFuzzerTestOneInput(exact.get(), bytes.size());
    }
    std::cout << inputs.size() << " inputs replayed\n";
    return 0;
}
