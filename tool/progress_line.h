// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "tool/diagnostics.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace catalog::tool {

// A progress line on standard error for work that reads a file and may take long: once
// the work has run for a second, how far it has read is shown a few times a second until
// the object goes, which wipes the line. Every command counts progress so, by the read
// position of the file it reads. Nothing at all happens when standard error is not a
// terminal. position() runs on the object's own thread, so it reads only atomics.
class TProgressLine {
  public:
    TProgressLine(TDiagnostics& diagnostics, std::string verb,
                  std::function<std::int64_t()> position, std::int64_t total_bytes);
    ~TProgressLine();
    TProgressLine(const TProgressLine&) = delete;
    TProgressLine& operator=(const TProgressLine&) = delete;

  private:
    void Run(const std::stop_token& stop) noexcept;

    TDiagnostics& diagnostics_;
    std::string verb_;
    std::function<std::int64_t()> position_;
    std::int64_t total_bytes_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::jthread thread_;
};

// "export: 12.5 of 48.0 MB (26%)", or "import: 3.1 MB read" when the total is not known.
std::string ProgressText(std::string_view verb, std::int64_t done_bytes, std::int64_t total_bytes);

} // namespace catalog::tool
