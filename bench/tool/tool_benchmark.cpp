// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// Times export (CSV and JSON lines) and import of a generated catalogue of 10^6 records,
// each beside a plain sequential read of the same catalogue timed in the same iterations.
// Not a test: run it by hand from a Release build.

#include "beside_read.h"
#include "catalogue_generator.h"
#include "open_file.h"
#include "ratio_summary.h"
#include "sequential_read.h"
#include "storage/catalogue_file.h"
#include "storage/system_calls.h"
#include "support/temp_folder.h"
#include "tool/change_commands.h"
#include "tool/diagnostics.h"
#include "tool/export_command.h"
#include "tool/import_command.h"
#include "tool/output.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>

namespace catalog::tool::bench {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t RecordCount = 1'000'000;
constexpr std::uint64_t Seed = 1251;

using catalog::bench::TOpenFile;

// Where the tool's output and messages go while it is timed.
constexpr const char* NullDevice = "/dev/null";

// Where the tool's messages go while it is timed: nowhere.
struct TQuiet {
    TOpenFile NullFile{NullDevice, O_WRONLY};
    TDiagnostics Diagnostics{NullFile.Handle()};
};

void Require(int status, const char* what) {
    if (status != 0)
        throw std::runtime_error(std::string(what) + " failed");
}

// The generated catalogue and its CSV export, made once, in a folder of their own.
struct TPrepared {
    TPrepared() {
        catalog::bench::GenerateCatalogue(Catalogue, RecordCount, Seed);
        const TOpenFile csv(Csv, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        TOutput out(csv.Handle());
        TQuiet quiet;
        Require(RunExport(Catalogue.string(), {}, out, quiet.Diagnostics), "export");
    }

    catalog::testing::TTempFolder Folder{"catalog-tool-bench"};
    fs::path Catalogue = Folder.Path() / CatalogueFileName;
    fs::path Csv = Folder.Path() / "products.csv";
    fs::path Imported = Folder.Path() / "imported.dat";
    fs::path Changed = Folder.Path() / "changed.dat";
};

const TPrepared& Prepared() {
    static const TPrepared prepared;
    return prepared;
}

// Times work beside the sequential read of the catalogue, which is first read into the
// page cache; prepare runs untimed before each run of either.
template <typename Prepare, typename Work>
void TimeAgainstRead(benchmark::State& state, Prepare prepare, Work work) {
    const TPrepared& prepared = Prepared();
    const auto read = [&] {
        benchmark::DoNotOptimize(catalog::bench::ReadWholeFile(prepared.Catalogue));
    };
    read();
    catalog::bench::TimeBesideRead(state, prepare, work, read);
}

void SequentialRead(benchmark::State& state) {
    const TPrepared& prepared = Prepared();
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(catalog::bench::ReadWholeFile(prepared.Catalogue));
}

void Export(benchmark::State& state, const TExportLayout& layout) {
    TQuiet quiet;
    TimeAgainstRead(
        state, [] {},
        [&] {
            TOutput out(quiet.NullFile.Handle());
            Require(RunExport(Prepared().Catalogue.string(), {.Layout = layout, .OutputFile = {}},
                              out, quiet.Diagnostics),
                    "export");
        });
}

void ExportCsv(benchmark::State& state) {
    Export(state, {});
}

// The spreadsheet form with the windows' dates (--spreadsheet --date-format dmy): ';',
// Windows-1251, D.M.YYYY.
void ExportSpreadsheet(benchmark::State& state) {
    Export(state, {.Delimiter = ';',
                   .Encoding = TTextEncoding::Windows1251,
                   .Dates = TDateForm::DayMonthYear});
}

void ExportJsonLines(benchmark::State& state) {
    Export(state, {.Format = TExportFormat::JsonLines});
}

// Into an empty folder each time: the catalogue is made by the import. Each catalogue it
// made is checked and removed before the next run.
void ImportCsv(benchmark::State& state) {
    TQuiet quiet;
    const TPrepared& prepared = Prepared();
    bool wrong_size = false;
    const auto check_and_remove = [&] {
        if (fs::exists(prepared.Imported)) {
            wrong_size |= fs::file_size(prepared.Imported) != fs::file_size(prepared.Catalogue);
            fs::remove(prepared.Imported);
        }
    };
    TimeAgainstRead(state, check_and_remove, [&] {
        TOutput out(quiet.NullFile.Handle());
        Require(RunImport(prepared.Imported.string(), {.CsvFile = prepared.Csv.string(), .Csv = {}},
                          out, quiet.Diagnostics),
                "import");
    });
    check_and_remove();
    if (wrong_size)
        state.SkipWithError("the import made a catalogue of another size");
}

// The least a change of the whole catalogue can cost: one copy of the file, synced.
void CopyFile(benchmark::State& state) {
    const TPrepared& prepared = Prepared();
    TimeAgainstRead(
        state, [&] { fs::remove(prepared.Changed); },
        [&] {
            fs::copy_file(prepared.Catalogue, prepared.Changed);
            const TOpenFile copy(prepared.Changed, O_RDONLY);
            Require(SyncAll(copy.Handle()), "sync");
        });
    fs::remove(prepared.Changed);
}

// One record deleted from a copy of the catalogue: all the others written beside it.
void DeleteOne(benchmark::State& state) {
    TQuiet quiet;
    const TPrepared& prepared = Prepared();
    TimeAgainstRead(
        state,
        [&] {
            fs::copy_file(prepared.Catalogue, prepared.Changed,
                          fs::copy_options::overwrite_existing);
        },
        [&] {
            TOutput out(quiet.NullFile.Handle());
            Require(RunDelete(prepared.Changed.string(), {"500000"}, out, quiet.Diagnostics),
                    "delete");
        });
    fs::remove(prepared.Changed);
}

// An empty catalogue replaced by the 10^6 rows of the CSV.
void ReplaceCsv(benchmark::State& state) {
    TQuiet quiet;
    const TPrepared& prepared = Prepared();
    TimeAgainstRead(
        state, [&] { const TOpenFile empty(prepared.Changed, O_WRONLY | O_CREAT | O_TRUNC, 0644); },
        [&] {
            TOutput out(quiet.NullFile.Handle());
            Require(RunImport(
                        prepared.Changed.string(),
                        {.CsvFile = prepared.Csv.string(), .Csv = {}, .Mode = TImportMode::Replace},
                        out, quiet.Diagnostics),
                    "replace");
        });
    fs::remove(prepared.Changed);
}

struct TJob {
    const char* Name;
    void (*Function)(benchmark::State&);
    bool TimesItself; // beside the read, in a fixed number of iterations
};

constexpr TJob Jobs[] = {
    {"SequentialRead", SequentialRead, false},
    {"ExportCsv", ExportCsv, true},
    {"ExportSpreadsheet", ExportSpreadsheet, true},
    {"ExportJsonLines", ExportJsonLines, true},
    {"ImportCsv", ImportCsv, true},
    {"CopyFile", CopyFile, true},
    {"DeleteOne", DeleteOne, true},
    {"ReplaceCsv", ReplaceCsv, true},
};

void RegisterBenchmarks() {
    for (const TJob& job : Jobs) {
        benchmark::internal::Benchmark* added =
            benchmark::RegisterBenchmark(job.Name, job.Function);
        // The size, for the report.
        added->Arg(RecordCount)->Unit(benchmark::kMillisecond);
        if (job.TimesItself)
            added->UseManualTime()->Iterations(6);
    }
}

} // namespace
} // namespace catalog::tool::bench

int main(int argc, char** argv) {
    return catalog::bench::RunWithRatioSummary(argc, argv,
                                               catalog::tool::bench::RegisterBenchmarks);
}
