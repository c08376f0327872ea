// Times export (CSV and JSON lines) and import of a generated catalogue of 10^6 records,
// each beside a plain sequential read of the same catalogue timed in the same iterations.
// Not a test: run it by hand from a Release build.

#include "catalogue_file.h"
#include "catalogue_generator.h"
#include "diagnostics.h"
#include "export_command.h"
#include "import_command.h"
#include "output.h"
#include "sequential_read.h"
#include "temp_folder.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <stdexcept>
#include <unistd.h>

namespace catalog::tool::bench {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t RecordCount = 1'000'000;
constexpr std::uint64_t Seed = 1251;
constexpr const char* ReadCounter = "read_ms";
constexpr const char* RatioCounter = "x_read";

class TNullHandle {
  public:
    TNullHandle() : handle_(::open("/dev/null", O_WRONLY | O_CLOEXEC)) {
        if (handle_ < 0)
            throw std::runtime_error("cannot open /dev/null");
    }
    ~TNullHandle() { ::close(handle_); }
    TNullHandle(const TNullHandle&) = delete;
    TNullHandle& operator=(const TNullHandle&) = delete;
    int Get() const { return handle_; }

  private:
    int handle_;
};

void Require(int status, const char* what) {
    if (status != 0)
        throw std::runtime_error(std::string(what) + " failed");
}

// The generated catalogue and its CSV export, made once, in a folder of their own.
struct TPrepared {
    TPrepared() {
        catalog::bench::GenerateCatalogue(Catalogue, RecordCount, Seed);
        const int csv = ::open(Csv.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        TOutput out(csv);
        const TNullHandle null;
        TDiagnostics quiet(null.Get());
        Require(RunExport(Catalogue.string(), TExportFormat::Csv, out, quiet), "export");
        ::close(csv);
    }

    catalog::testing::TTempFolder Folder{"catalog-tool-bench"};
    fs::path Catalogue = Folder.Path() / CatalogueFileName;
    fs::path Csv = Folder.Path() / "products.csv";
    fs::path Imported = Folder.Path() / "imported.dat";
};

const TPrepared& Prepared() {
    static const TPrepared prepared;
    return prepared;
}

template <typename Action> double SecondsOf(Action&& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times work and, in the same iterations, the sequential read of the catalogue, taking
// turns which goes first; prepare runs untimed before each turn of work.
template <typename Prepare, typename Work>
void TimeAgainstRead(benchmark::State& state, Prepare prepare, Work work) {
    const TPrepared& prepared = Prepared();
    const auto read = [&] {
        benchmark::DoNotOptimize(catalog::bench::ReadWholeFile(prepared.Catalogue));
    };
    read(); // into the page cache
    double work_seconds = 0;
    double read_seconds = 0;
    bool work_first = false;
    for ([[maybe_unused]] auto _ : state) {
        work_first = !work_first;
        prepare();
        if (!work_first)
            read_seconds += SecondsOf(read);
        const double this_work = SecondsOf(work);
        if (work_first)
            read_seconds += SecondsOf(read);
        work_seconds += this_work;
        state.SetIterationTime(this_work);
    }
    state.counters[ReadCounter] =
        benchmark::Counter(read_seconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters[RatioCounter] = read_seconds > 0 ? work_seconds / read_seconds : 0;
}

void SequentialRead(benchmark::State& state) {
    const TPrepared& prepared = Prepared();
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(catalog::bench::ReadWholeFile(prepared.Catalogue));
}

void Export(benchmark::State& state, TExportFormat format) {
    const TNullHandle null;
    TDiagnostics quiet(null.Get());
    TimeAgainstRead(
        state, [] {},
        [&] {
            TOutput out(null.Get());
            Require(RunExport(Prepared().Catalogue.string(), format, out, quiet), "export");
        });
}

void ExportCsv(benchmark::State& state) {
    Export(state, TExportFormat::Csv);
}

void ExportJsonLines(benchmark::State& state) {
    Export(state, TExportFormat::JsonLines);
}

// Into an empty folder each time: the catalogue is made by the import.
void ImportCsv(benchmark::State& state) {
    const TNullHandle null;
    TDiagnostics quiet(null.Get());
    const TPrepared& prepared = Prepared();
    TimeAgainstRead(
        state, [&] { fs::remove(prepared.Imported); },
        [&] {
            TOutput out(null.Get());
            Require(RunImport(prepared.Imported.string(), prepared.Csv.string(), out, quiet),
                    "import");
        });
    if (fs::file_size(prepared.Imported) != fs::file_size(prepared.Catalogue))
        state.SkipWithError("the import made a catalogue of another size");
}

// The console report, then a table of each job's time beside the read's.
class TSummary : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions, the medians.
            const bool wanted = run.repetitions > 1 ? run.run_type == Run::RT_Aggregate &&
                                                          run.aggregate_name == "median"
                                                    : run.run_type == Run::RT_Iteration;
            if (!wanted || run.error_occurred)
                continue;
            const double to_ms = benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                                 benchmark::GetTimeUnitMultiplier(run.time_unit);
            const auto counter = [&](const char* name) {
                const auto found = run.counters.find(name);
                return found == run.counters.end() ? 0.0 : found->second.value;
            };
            rows_.push_back({run.run_name.function_name, run.GetAdjustedRealTime() * to_ms,
                             counter(ReadCounter), counter(RatioCounter)});
        }
    }

    void PrintTable(std::ostream& out) const {
        out << std::fixed << std::setprecision(1) << "\n"
            << std::left << std::setw(18) << "Job (10^6 records)" << std::right << std::setw(12)
            << "Time, ms" << std::setw(12) << "Read, ms" << std::setw(8) << "Ratio"
            << "\n";
        for (const TRow& row : rows_) {
            out << std::left << std::setw(18) << row.Name << std::right << std::setw(12)
                << row.Milliseconds;
            if (row.ReadMilliseconds > 0)
                out << std::setw(12) << row.ReadMilliseconds << std::setw(8) << row.Ratio;
            out << "\n";
        }
        out << "Read: the same catalogue read in large blocks in the same iterations (warm "
               "cache).\n";
    }

  private:
    struct TRow {
        std::string Name;
        double Milliseconds = 0;
        double ReadMilliseconds = 0;
        double Ratio = 0;
    };
    std::vector<TRow> rows_;
};

struct TJob {
    const char* Name;
    void (*Function)(benchmark::State&);
    bool TimesItself; // beside the read, in a fixed number of iterations
};

constexpr TJob Jobs[] = {
    {"SequentialRead", SequentialRead, false},
    {"ExportCsv", ExportCsv, true},
    {"ExportJsonLines", ExportJsonLines, true},
    {"ImportCsv", ImportCsv, true},
};

void RegisterBenchmarks() {
    for (const TJob& job : Jobs) {
        benchmark::internal::Benchmark* added =
            benchmark::RegisterBenchmark(job.Name, job.Function);
        added->Unit(benchmark::kMillisecond);
        if (job.TimesItself)
            added->UseManualTime()->Iterations(6);
    }
}

} // namespace
} // namespace catalog::tool::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    catalog::tool::bench::RegisterBenchmarks();
    catalog::tool::bench::TSummary reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable(std::cout);
    benchmark::Shutdown();
    return 0;
}
