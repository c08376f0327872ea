// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// The catalogue window over 10^6 records (48 MB, in the page cache): the time from
// opening it to its first rows painted, one keystroke in the filter box, and a sort by
// each column, each timed beside one sequential read of the same file. The resident
// memory after the window has read the catalogue is reported beside the file's size.
#include "beside_read.h"
#include "catalogue_generator.h"
#include "sequential_read.h"
#include "storage/catalogue_file.h"
#include "window_benchmarks.h"
#include "windows/catalogue_window.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <sys/resource.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr std::int64_t RecordCount = 1'000'000;
constexpr std::uint64_t Seed = 2005;

catalog::bench::TMessageNoter Messages;
catalog::TCatalogueWindow* Window = nullptr;

void ReadBeside() {
    benchmark::DoNotOptimize(catalog::bench::ReadWholeFile(catalog::CatalogueFileName));
}

// The view lays out and paints the rows in sight.
void Paint() {
    QCoreApplication::processEvents();
    Window->Table().viewport()->repaint();
}

double MaxResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Finish(benchmark::State& state) {
    if (!Messages.First.isEmpty())
        state.SkipWithError(qPrintable(u"message box: "_s + Messages.First));
    state.counters["rows"] = Window->Model().rowCount();
}

void BM_FirstRowsShown(benchmark::State& state) {
    catalog::bench::TimeBesideRead(
        state, [] { Window->hide(); },
        [] {
            Window->ShowCatalogue();
            Paint();
        },
        ReadBeside);
    state.counters["max_rss_MB"] = MaxResidentMegabytes();
    state.counters["file_MB"] =
        static_cast<double>(std::filesystem::file_size(catalog::CatalogueFileName)) / (1 << 20);
    Finish(state);
}

// One letter typed into an empty filter box: every record is looked at.
void BM_FilterKeystroke(benchmark::State& state) {
    auto* filter = Window->findChild<QLineEdit*>(u"Filter"_s);
    catalog::bench::TimeBesideRead(
        state, [&] { filter->clear(); },
        [&] {
            filter->setText(u"а"_s);
            Paint();
        },
        ReadBeside);
    Finish(state);
    filter->clear();
}

void BM_SortBy(benchmark::State& state) {
    const auto column = static_cast<int>(state.range(0));
    catalog::bench::TimeBesideRead(
        state, [] { Window->Table().sortByColumn(0, Qt::AscendingOrder); },
        [&] {
            Window->Table().sortByColumn(column, Qt::AscendingOrder);
            Paint();
        },
        ReadBeside);
    Finish(state);
}

BENCHMARK(BM_FirstRowsShown)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_SortBy)
    ->ArgName("column")
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

} // namespace

int main(int argc, char* argv[]) {
    return catalog::bench::RunWindowBenchmarks(argc, argv, Messages, [] {
        catalog::bench::GenerateCatalogue(catalog::CatalogueFileName, RecordCount, Seed);
        ReadBeside(); // into the page cache
        catalog::TCatalogueWindow window;
        Window = &window;
        benchmark::RunSpecifiedBenchmarks();
        Window = nullptr;
    });
}
