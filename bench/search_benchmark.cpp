// Times each search over generated catalogues of 10^4, 10^5 and 10^6 records, side
// by side with a plain sequential read of the same file.

#include "appending.h"
#include "catalogue_file.h"
#include "catalogue_generator.h"
#include "kept_outputs.h"
#include "ratio_summary.h"
#include "searches.h"
#include "sequential_read.h"
#include "temp_folder.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

namespace catalog::bench {
namespace {

constexpr std::uint64_t Seed = 1251;
constexpr std::int64_t Sizes[] = {10'000, 100'000, 1'000'000};

// A year of the generated range, and a period of twenty years.
constexpr const char* SearchedYear = "1999";
constexpr TPeriodTexts SearchedPeriod{"1", "1", "1990", "31", "12", "2009"};

struct TPreparedCatalogue {
    std::filesystem::path Folder;
    TCatalogueSample Sample;
};

// Makes the catalogue of a size (once, in its own folder), makes that folder the
// working folder, as the searches open "baza.dat" there, and reads the file once so
// that every timed read finds it in the page cache.
const TPreparedCatalogue& EnterCatalogue(std::int64_t record_count) {
    static testing::TTempWorkingFolder root;
    static std::map<std::int64_t, TPreparedCatalogue> prepared;
    auto found = prepared.find(record_count);
    if (found == prepared.end()) {
        const std::filesystem::path folder = root.Path() / std::to_string(record_count);
        std::filesystem::create_directory(folder);
        TCatalogueSample sample = GenerateCatalogue(folder / CatalogueFileName, record_count, Seed);
        found = prepared.emplace(record_count, TPreparedCatalogue{folder, std::move(sample)}).first;
    }
    std::filesystem::current_path(found->second.Folder);
    benchmark::DoNotOptimize(ReadWholeFile(CatalogueFileName));
    return found->second;
}

template <typename Action> double SecondsOf(Action&& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void SequentialRead(benchmark::State& state) {
    EnterCatalogue(state.range(0));
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(ReadWholeFile(CatalogueFileName));
    state.SetBytesProcessed(
        state.iterations() *
        static_cast<std::int64_t>(std::filesystem::file_size(CatalogueFileName)));
}

// Times search, and in the same iterations the sequential read, taking turns which
// goes first, so that whatever else the machine is doing weighs on both alike.
// search returns how many results it found.
template <typename Search> void TimeAgainstRead(benchmark::State& state, Search search) {
    const TPreparedCatalogue& catalogue = EnterCatalogue(state.range(0));
    TCatalogueFile file;
    std::int64_t found = 0;
    const auto run_search = [&] { found = search(file, catalogue.Sample); };
    const auto run_read = [] { benchmark::DoNotOptimize(ReadWholeFile(CatalogueFileName)); };
    run_search(); // sets up whatever is made once per process
    double search_seconds = 0;
    double read_seconds = 0;
    bool search_first = false;
    for ([[maybe_unused]] auto _ : state) {
        search_first = !search_first;
        double this_search = 0;
        if (search_first) {
            this_search = SecondsOf(run_search);
            read_seconds += SecondsOf(run_read);
        } else {
            read_seconds += SecondsOf(run_read);
            this_search = SecondsOf(run_search);
        }
        search_seconds += this_search;
        state.SetIterationTime(this_search);
    }
    state.counters["found"] = static_cast<double>(found);
    state.counters[BaselineCounter] =
        benchmark::Counter(read_seconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters[RatioCounter] = read_seconds > 0 ? search_seconds / read_seconds : 0;
}

void FindProduct(benchmark::State& state) {
    TKeptProduct view;
    TimeAgainstRead(state, [&](TCatalogueFile& file, const TCatalogueSample& sample) {
        FindProductByName(file, sample.Name, view);
        return std::int64_t{view.Shown() ? 1 : 0};
    });
}

void ListSmallPrograms(benchmark::State& state) {
    TKeptLines sink;
    TimeAgainstRead(state, [&](TCatalogueFile& file, const TCatalogueSample&) {
        ListSmallProgramsOfYear(file, SearchedYear, sink);
        return static_cast<std::int64_t>(sink.Lines().size());
    });
}

void ListDeveloper(benchmark::State& state) {
    TKeptLines sink;
    TimeAgainstRead(state, [&](TCatalogueFile& file, const TCatalogueSample& sample) {
        ListDeveloperPrograms(file, sample.Developer, SearchedPeriod, sink);
        return static_cast<std::int64_t>(sink.Lines().size());
    });
}

struct TBenchmarkEntry {
    const char* Name;
    void (*Function)(benchmark::State&);
    bool TimesItself; // sets its own iteration times
};

constexpr TBenchmarkEntry Benchmarks[] = {
    {"SequentialRead", SequentialRead, false},
    {"FindProductByName", FindProduct, true},
    {"ListSmallProgramsOfYear", ListSmallPrograms, true},
    {"ListDeveloperPrograms", ListDeveloper, true},
};

// Grouped by size, the read first, so that each size's figures stand together.
void RegisterBenchmarks() {
    for (const std::int64_t size : Sizes) {
        for (const TBenchmarkEntry& entry : Benchmarks) {
            benchmark::internal::Benchmark* added =
                benchmark::RegisterBenchmark(entry.Name, entry.Function);
            added->Arg(size)->Unit(benchmark::kMillisecond);
            if (entry.TimesItself)
                added->UseManualTime();
        }
    }
}

} // namespace
} // namespace catalog::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    catalog::bench::RegisterBenchmarks();
    catalog::bench::TRatioSummary reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable(std::cout);
    benchmark::Shutdown();
    return 0;
}
