// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ratio_summary.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace catalog::bench {

template <typename Action> double SecondsOf(Action&& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times work and, in the same iterations, read (the sequential read of the same file),
// taking turns which goes first, so that whatever else the machine is doing weighs on
// both alike; before runs untimed ahead of each of the two. Each iteration's time is
// work's; the counters TRatioSummary reports give read's time and the ratio.
template <typename Before, typename Work, typename Read>
void TimeBesideRead(benchmark::State& state, Before&& before, Work&& work, Read&& read) {
    double work_seconds = 0;
    double read_seconds = 0;
    bool work_first = false;
    for ([[maybe_unused]] auto _ : state) {
        work_first = !work_first;
        double this_work = 0;
        if (work_first) {
            before();
            this_work = SecondsOf(work);
            before();
            read_seconds += SecondsOf(read);
        } else {
            before();
            read_seconds += SecondsOf(read);
            before();
            this_work = SecondsOf(work);
        }
        work_seconds += this_work;
        state.SetIterationTime(this_work);
    }
    state.counters[BaselineCounter] =
        benchmark::Counter(read_seconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters[RatioCounter] = read_seconds > 0 ? work_seconds / read_seconds : 0;
}

} // namespace catalog::bench
