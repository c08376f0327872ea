// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include <benchmark/benchmark.h>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace catalog::bench {

// Names of the counters TimeBesideRead sets.
inline constexpr const char* BaselineCounter = "read_ms";
inline constexpr const char* RatioCounter = "x_read";

// The console report, followed by a table of each benchmark's time and its ratio to the
// sequential read of the same file timed in the same iterations, with the page cache
// warm, or cold for the runs named "<benchmark>/cold". With repetitions the table takes
// the medians.
class TRatioSummary : public benchmark::ConsoleReporter {
  public:
    TRatioSummary() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void PrintTable(std::ostream& out) const;

  private:
    struct TRow {
        std::string Name;
        std::string Records;
        std::string Cache;
        double Milliseconds = 0;
        double BaselineMilliseconds = 0; // 0 for the sequential read itself
        double Ratio = 0;
    };
    std::vector<TRow> rows_;
};

// The main of a benchmark timed beside the read: takes Google Benchmark's options,
// registers the benchmarks through register_benchmarks, runs them and reports them
// through TRatioSummary, its table last. Returns the process's exit status.
int RunWithRatioSummary(int argc, char** argv, void (*register_benchmarks)());

} // namespace catalog::bench
