// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "ratio_summary.h"

#include <iomanip>
#include <iostream>

namespace catalog::bench {
namespace {

// A run without the counter, such as the sequential read itself, gives 0, which PrintTable shows
// as blank columns.
double CounterOf(const benchmark::BenchmarkReporter::Run& run, const char* name) {
    const auto found = run.counters.find(name);
    return found == run.counters.end() ? 0.0 : found->second.value;
}

} // namespace

// Rows add up over calls, since the library reports the runs in groups, and wait in rows_ for
// PrintTable.
void TRatioSummary::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        const bool repeated = run.repetitions > 1;
        // With repetitions, the single runs and the other aggregates are passed over, so each
        // benchmark gives one row. The library takes the median of each counter separately, so the
        // ratio shown may differ slightly from the quotient of the two times.
        const bool wanted =
            repeated ? run.run_type == Run::RT_Aggregate && run.aggregate_name == "median"
                     : run.run_type == Run::RT_Iteration;
        if (!wanted || run.error_occurred)
            continue;
        // The adjusted time is in the run's own unit: for microseconds the factor is 1e3 / 1e6, so
        // 2500 becomes 2.5 ms.
        const double to_milliseconds = benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                                       benchmark::GetTimeUnitMultiplier(run.time_unit);
        // A benchmark's name, then "/cold" for the runs with the page cache cold.
        const std::string& name = run.run_name.function_name;
        // "FindProductByName/cold" gives that name and "cold"; without a slash, npos makes substr
        // keep the whole name.
        const std::size_t slash = name.find('/');
        rows_.push_back({name.substr(0, slash), run.run_name.args,
                         slash == std::string::npos ? "warm" : name.substr(slash + 1),
                         run.GetAdjustedRealTime() * to_milliseconds,
                         CounterOf(run, BaselineCounter), CounterOf(run, RatioCounter)});
    }
}

void TRatioSummary::PrintTable(std::ostream& out) const {
    if (rows_.empty())
        return;
    // std::fixed and the precision outlast this call, so the caller's settings are put back at the
    // end.
    const auto old_flags = out.flags();
    const auto old_precision = out.precision();
    out << std::fixed << '\n'
        << std::left << std::setw(24) << "Benchmark" << std::right << std::setw(10) << "Records"
        << std::setw(7) << "Cache" << std::setw(12) << "Time, ms" << std::setw(12) << "Read, ms"
        << std::setw(8) << "Ratio" << '\n';
    for (const TRow& row : rows_) {
        // The precision is set again for each row because the ratio column leaves it at 2.
        out << std::left << std::setw(24) << row.Name << std::right << std::setw(10) << row.Records
            << std::setw(7) << row.Cache << std::setprecision(3) << std::setw(12)
            << row.Milliseconds;
        if (row.BaselineMilliseconds > 0)
            out << std::setw(12) << row.BaselineMilliseconds << std::setprecision(2) << std::setw(8)
                << row.Ratio;
        out << '\n';
    }
    out << "Read: the file read in 256 KiB blocks, every byte folded, in the same iterations.\n"
           "Cache: warm, the file in the page cache; cold, evicted from it before every run.\n"
           "Ratio: time / read time.\n";
    out.flags(old_flags);
    out.precision(old_precision);
}

int RunWithRatioSummary(int argc, char** argv, void (*register_benchmarks)()) {
    // Initialize takes out the options it knows, so whatever is left is reported as an error
    // before anything is registered or run.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    register_benchmarks();
    TRatioSummary reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable(std::cout);
    benchmark::Shutdown();
    return 0;
}

} // namespace catalog::bench
