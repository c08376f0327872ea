#include "progress_line.h"

#include <chrono>

namespace catalog::tool {
namespace {

using namespace std::chrono_literals;

constexpr auto QuietTime = 1s;
constexpr auto RefreshTime = 200ms;

} // namespace

TProgressLine::TProgressLine(TDiagnostics& diagnostics, std::function<std::string()> describe)
    : diagnostics_(diagnostics), describe_(std::move(describe)) {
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

void TProgressLine::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // Waits end early only when a stop is requested, which the loop then sees.
    wake_.wait_for(lock, stop, QuietTime, [] { return false; });
    while (!stop.stop_requested()) {
        diagnostics_.ShowProgress(describe_());
        wake_.wait_for(lock, stop, RefreshTime, [] { return false; });
    }
}

std::string CountLine(std::string_view verb, std::int64_t done, std::int64_t total,
                      std::string_view unit) {
    std::string line(verb);
    line += ": ";
    line += std::to_string(done);
    if (total > 0) {
        line += " of ";
        line += std::to_string(total);
    }
    line += ' ';
    line += unit;
    if (total > 0) {
        line += " (";
        line += std::to_string(done * 100 / total);
        line += "%)";
    }
    return line;
}

} // namespace catalog::tool
