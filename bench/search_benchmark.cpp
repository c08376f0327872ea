// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// Times each search over generated catalogues of 10^4, 10^5 and 10^6 records, side
// by side with the least a pass over the same file can cost: the file read in large
// blocks with every byte folded, nothing done per record. With the file in the page
// cache at every size, and once more at the largest size with the file evicted from
// the cache before every run.

#include "beside_read.h"
#include "catalogue_generator.h"
#include "kept_outputs.h"
#include "operations/searches.h"
#include "page_cache.h"
#include "ratio_summary.h"
#include "sequential_read.h"
#include "storage/catalogue_file.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace catalog::bench {
namespace {

constexpr std::uint64_t Seed = 1251;
constexpr std::int64_t Sizes[] = {10'000, 100'000, 1'000'000};
constexpr std::int64_t ColdSize = 1'000'000;

// A year of the generated range, and a period of twenty years.
constexpr const char* SearchedYear = "1999";
constexpr TPeriodTexts SearchedPeriod{"1", "1", "1990", "31", "12", "2009"};

enum class TCache { Warm, Cold };

struct TPreparedCatalogue {
    std::filesystem::path Folder;
    TCatalogueSample Sample;
};

// Makes the catalogue of a size (once, in its own folder) and makes that folder the
// working folder, as the searches open "baza.dat" there. The folder lies on the disk
// rather than in memory, so that evicting the file from the page cache means something.
const TPreparedCatalogue& EnterCatalogue(std::int64_t record_count) {
    static testing::TTempFolder root("catalog-search-bench");
    static std::map<std::int64_t, TPreparedCatalogue> prepared;
    auto found = prepared.find(record_count);
    if (found == prepared.end()) {
        const std::filesystem::path folder = root.Path() / std::to_string(record_count);
        std::filesystem::create_directory(folder);
        TCatalogueSample sample = GenerateCatalogue(folder / CatalogueFileName, record_count, Seed);
        found = prepared.emplace(record_count, TPreparedCatalogue{folder, std::move(sample)}).first;
    }
    std::filesystem::current_path(found->second.Folder);
    return found->second;
}

// What comes before every timed run: the file read into the page cache once for a
// warm cache (it stays there), or evicted from it for a cold one.
class TCacheState {
  public:
    explicit TCacheState(TCache cache) : cache_(cache) {
        if (cache_ == TCache::Warm)
            benchmark::DoNotOptimize(ReadWholeFile(CatalogueFileName));
    }

    void BeforeRun() const {
        if (cache_ == TCache::Cold)
            EvictFromPageCache(CatalogueFileName);
    }

    // False, with the benchmark skipped, where the system keeps the file in the cache
    // all the same: its cold figures would be warm ones.
    bool Holds(benchmark::State& state) const {
        if (cache_ == TCache::Warm)
            return true;
        BeforeRun();
        if (ShareInPageCache(CatalogueFileName) > 0.01) {
            state.SkipWithError("the file stays in the page cache after eviction");
            return false;
        }
        return true;
    }

  private:
    TCache cache_;
};

void SequentialRead(benchmark::State& state, TCache cache) {
    EnterCatalogue(state.range(0));
    const TCacheState cache_state(cache);
    if (!cache_state.Holds(state))
        return;
    for ([[maybe_unused]] auto _ : state) {
        cache_state.BeforeRun();
        state.SetIterationTime(
            SecondsOf([] { benchmark::DoNotOptimize(ReadWholeFile(CatalogueFileName)); }));
    }
    state.SetBytesProcessed(
        state.iterations() *
        static_cast<std::int64_t>(std::filesystem::file_size(CatalogueFileName)));
}

// Times search beside the sequential read, with the cache as asked before each run of
// either. search returns how many results it found.
template <typename Search>
void TimeAgainstRead(benchmark::State& state, TCache cache, Search search) {
    const TPreparedCatalogue& catalogue = EnterCatalogue(state.range(0));
    const TCacheState cache_state(cache);
    TCatalogueFile file;
    std::int64_t found = 0;
    const auto run_search = [&] { found = search(file, catalogue.Sample); };
    run_search(); // sets up whatever is made once per process
    if (!cache_state.Holds(state))
        return;
    TimeBesideRead(
        state, [&] { cache_state.BeforeRun(); }, run_search,
        [] { benchmark::DoNotOptimize(ReadWholeFile(CatalogueFileName)); });
    state.counters["found"] = static_cast<double>(found);
}

void FindProduct(benchmark::State& state, TCache cache) {
    TKeptProduct view;
    TimeAgainstRead(state, cache, [&](TCatalogueFile& file, const TCatalogueSample& sample) {
        FindProductByName(file, sample.Name, view);
        return std::int64_t{view.Shown() ? 1 : 0};
    });
}

void ListSmallPrograms(benchmark::State& state, TCache cache) {
    TKeptLines sink;
    TimeAgainstRead(state, cache, [&](TCatalogueFile& file, const TCatalogueSample&) {
        ListSmallProgramsOfYear(file, SearchedYear, sink);
        return static_cast<std::int64_t>(sink.Lines().size());
    });
}

void ListDeveloper(benchmark::State& state, TCache cache) {
    TKeptLines sink;
    TimeAgainstRead(state, cache, [&](TCatalogueFile& file, const TCatalogueSample& sample) {
        ListDeveloperPrograms(file, sample.Developer, SearchedPeriod, sink);
        return static_cast<std::int64_t>(sink.Lines().size());
    });
}

struct TBenchmarkEntry {
    const char* Name;
    void (*Function)(benchmark::State&, TCache);
};

constexpr TBenchmarkEntry Benchmarks[] = {
    {"SequentialRead", SequentialRead},
    {"FindProductByName", FindProduct},
    {"ListSmallProgramsOfYear", ListSmallPrograms},
    {"ListDeveloperPrograms", ListDeveloper},
};

void Register(const TBenchmarkEntry& entry, std::int64_t size, TCache cache) {
    const std::string name = std::string(entry.Name) + (cache == TCache::Cold ? "/cold" : "");
    benchmark::RegisterBenchmark(name.c_str(), entry.Function, cache)
        ->Arg(size)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
}

// Grouped by size, the read first, so that each size's figures stand together; the
// cold runs last.
void RegisterBenchmarks() {
    for (const std::int64_t size : Sizes) {
        for (const TBenchmarkEntry& entry : Benchmarks)
            Register(entry, size, TCache::Warm);
    }
    for (const TBenchmarkEntry& entry : Benchmarks)
        Register(entry, ColdSize, TCache::Cold);
}

} // namespace
} // namespace catalog::bench

int main(int argc, char** argv) {
    return catalog::bench::RunWithRatioSummary(argc, argv, catalog::bench::RegisterBenchmarks);
}
