// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// The time from pressing "Поиск" in a list window to the list shown (the model
// filled, the view laid out and painted), for a catalogue of 10^6 records of which
// 10^5 are listed. The search alone, into a sink that keeps nothing, is timed beside
// it, so the difference is what the window adds, and so is finding the widest of the
// lines, which the window does to let them be scrolled sideways.
#include "list_catalogue.h"
#include "operations/appending.h"
#include "operations/outputs.h"
#include "operations/searches.h"
#include "storage/catalogue_file.h"
#include "window_benchmarks.h"
#include "windows/developer_window.h"
#include "windows/list_box.h"
#include "windows/small_programs_window.h"
#include "windows/widest_line.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr std::int64_t RecordCount = 1'000'000;

catalog::bench::TMessageNoter Messages;

void ShowListAfterSearch(benchmark::State& state, QWidget& window, const QString& list_name) {
    auto* search = window.findChild<QPushButton*>(u"Button2"_s);
    auto* list = window.findChild<QListView*>(list_name);
    for ([[maybe_unused]] auto _ : state) {
        search->click();
        // The view lays its items out when the event loop comes round, then paints.
        QCoreApplication::processEvents();
        list->viewport()->repaint();
    }
    const auto lines = list->model()->rowCount();
    if (!Messages.First.isEmpty())
        state.SkipWithError(qPrintable(u"message box: "_s + Messages.First));
    else if (lines != RecordCount / catalog::bench::ListedEvery)
        state.SkipWithError("wrong number of lines listed");
    state.counters["lines"] = static_cast<double>(lines);
}

void BM_SmallProgramsWindow(benchmark::State& state) {
    catalog::TCatalogueFile catalogue_file;
    catalog::TSmallProgramsWindow window(catalogue_file);
    window.findChild<QLineEdit*>(u"Edit1"_s)
        ->setText(QString::fromUtf8(catalog::bench::ListedYear));
    window.ShowWindow();
    QCoreApplication::processEvents();
    ShowListAfterSearch(state, window, u"ListBox2"_s);
}

void BM_DeveloperWindow(benchmark::State& state) {
    catalog::TCatalogueFile catalogue_file;
    catalog::TDeveloperWindow window(catalogue_file);
    const auto set = [&](const QString& edit, const QString& text) {
        window.findChild<QLineEdit*>(edit)->setText(text);
    };
    set(u"Edit3"_s, QString::fromUtf8(catalog::bench::ListedDeveloper));
    set(u"Edit2"_s, u"1"_s);
    set(u"Edit5"_s, u"1"_s);
    set(u"Edit6"_s, u"2005"_s);
    set(u"Edit1"_s, u"31"_s);
    set(u"Edit4"_s, u"12"_s);
    set(u"Edit7"_s, u"2005"_s);
    window.ShowWindow();
    QCoreApplication::processEvents();
    ShowListAfterSearch(state, window, u"ListBox1"_s);
}

// The small-programs search alone, its lines counted and dropped.
class TCountingSink : public catalog::TLineSink {
  public:
    void Clear() override { Lines = 0; }
    void AddLine(const std::string& line) override {
        benchmark::DoNotOptimize(line.data());
        ++Lines;
    }
    void ReportInvalidInput() override { Messages.First = u"invalid input"_s; }
    std::int64_t Lines = 0;
};

void BM_SmallProgramsSearchAlone(benchmark::State& state) {
    catalog::TCatalogueFile catalogue_file;
    TCountingSink sink;
    for ([[maybe_unused]] auto _ : state)
        catalog::ListSmallProgramsOfYear(catalogue_file, catalog::bench::ListedYear, sink);
    if (!Messages.First.isEmpty())
        state.SkipWithError(qPrintable(Messages.First));
    state.counters["lines"] = static_cast<double>(sink.Lines);
}

// Finding the widest of the lines the small-programs window lists, in its list's font.
void BM_WidestLineAlone(benchmark::State& state) {
    catalog::TCatalogueFile catalogue_file;
    catalog::TSmallProgramsWindow window(catalogue_file);
    window.findChild<QLineEdit*>(u"Edit1"_s)
        ->setText(QString::fromUtf8(catalog::bench::ListedYear));
    window.findChild<QPushButton*>(u"Button2"_s)->click();
    const auto* list = window.findChild<catalog::TListBox*>(u"ListBox2"_s);
    const QStringList lines = list->Lines();
    const QFont font = list->font();
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(catalog::FindWidestLine(lines, font));
    if (!Messages.First.isEmpty())
        state.SkipWithError(qPrintable(Messages.First));
    state.counters["lines"] = static_cast<double>(lines.size());
}

BENCHMARK(BM_SmallProgramsSearchAlone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SmallProgramsWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DeveloperWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WidestLineAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char* argv[]) {
    return catalog::bench::RunWindowBenchmarks(argc, argv, Messages, [] {
        catalog::bench::WriteListCatalogue(catalog::CatalogueFileName, RecordCount);
        benchmark::RunSpecifiedBenchmarks();
    });
}
