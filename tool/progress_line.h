#pragma once

#include "diagnostics.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace catalog::tool {

// A progress line on standard error for work that may take long: once the work has run
// for a second, what describe() returns is shown a few times a second until the object
// goes, which wipes the line. Nothing at all happens when standard error is not a
// terminal. describe() runs on the object's own thread, so it reads only atomics.
class TProgressLine {
  public:
    TProgressLine(TDiagnostics& diagnostics, std::function<std::string()> describe);
    ~TProgressLine();
    TProgressLine(const TProgressLine&) = delete;
    TProgressLine& operator=(const TProgressLine&) = delete;

  private:
    void Run(const std::stop_token& stop);

    TDiagnostics& diagnostics_;
    std::function<std::string()> describe_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::jthread thread_;
};

// "12345 of 1000000 records (1%)", or without the total when it is not known.
std::string CountLine(std::string_view verb, std::int64_t done, std::int64_t total,
                      std::string_view unit);

} // namespace catalog::tool
