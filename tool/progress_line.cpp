// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "tool/progress_line.h"

#include <chrono>

namespace catalog::tool {
namespace {

using namespace std::chrono_literals;

constexpr auto QuietTime = 1s;
constexpr auto RefreshTime = 200ms;

// Bytes as megabytes with one decimal: "12.5".
std::string Megabytes(std::int64_t bytes) {
    const std::int64_t tenths = bytes / 100'000;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

} // namespace

TProgressLine::TProgressLine(TDiagnostics& diagnostics, std::string verb,
                             std::function<std::int64_t()> position, std::int64_t total_bytes)
    : diagnostics_(diagnostics), verb_(std::move(verb)), position_(std::move(position)),
      total_bytes_(total_bytes) {
    if (diagnostics_.IsTerminal())
        thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

TProgressLine::~TProgressLine() {
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
        diagnostics_.ClearProgress();
    }
}

// A line that cannot be made (no memory) is not shown; the work goes on without it.
void TProgressLine::Run(const std::stop_token& stop) noexcept {
    try {
        std::unique_lock lock(mutex_);
        // Waits end early only when a stop is requested, which the loop then sees.
        wake_.wait_for(lock, stop, QuietTime, [] { return false; });
        while (!stop.stop_requested()) {
            diagnostics_.ShowProgress(ProgressText(verb_, position_(), total_bytes_));
            wake_.wait_for(lock, stop, RefreshTime, [] { return false; });
        }
    } catch (...) {
    }
}

std::string ProgressText(std::string_view verb, std::int64_t done_bytes, std::int64_t total_bytes) {
    std::string line(verb);
    line += ": ";
    line += Megabytes(done_bytes);
    if (total_bytes <= 0)
        return line + " MB read";
    line += " of " + Megabytes(total_bytes) + " MB (";
    line += std::to_string(done_bytes * 100 / total_bytes);
    return line + "%)";
}

} // namespace catalog::tool
