// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
//
// Times one press of the add window's "Добавить": a product appended to an open
// catalogue and synced to its disk, on an ordinary disk and on a file system in memory.
// Not a test: run it by hand from a Release build.
#include "operations/appending.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace catalog::bench {
namespace {

namespace fs = std::filesystem;

void AddProducts(benchmark::State& state, const char* place) {
    if (::access(place, W_OK) != 0) {
        state.SkipWithError("cannot write there");
        return;
    }
    char pattern[256];
    std::snprintf(pattern, sizeof pattern, "%s/catalog-add-bench-XXXXXX", place);
    if (::mkdtemp(pattern) == nullptr) {
        state.SkipWithError("cannot make a folder there");
        return;
    }
    const fs::path folder = pattern;
    {
        const catalog::testing::TStepInto step_into(folder);
        TCatalogueFile file;
        BeginAppending(file);
        for (auto _ : state)
            AddProduct(file, "Editor", "15", "6", "2005", "Soft", "48");
        EndAppending(file);
    }
    fs::remove_all(folder);
}

} // namespace
} // namespace catalog::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    for (const char* place : {"/var/tmp", "/dev/shm"})
        benchmark::RegisterBenchmark((std::string("AddProduct") + place).c_str(),
                                     catalog::bench::AddProducts, place)
            ->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
