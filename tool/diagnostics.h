// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace catalog::tool {

// Standard error: messages prefixed with the tool's name, and the one progress line,
// which a message first wipes so that the two never run into each other. Safe to use from
// the progress thread and the working thread at once.
class TDiagnostics {
  public:
    explicit TDiagnostics(int handle);

    // "catalog-tool: text"
    void Error(std::string_view text);
    // "catalog-tool: warning: text"
    void Warning(std::string_view text);
    // The text as it is, on a line of its own (a usage line under a message).
    void Plain(std::string_view text);

    bool IsTerminal() const noexcept { return is_terminal_; }

    // Replaces the progress line with line (a terminal only).
    void ShowProgress(std::string_view line);
    // Wipes the progress line, if one is shown.
    void ClearProgress();

    // Runs write, which writes to another stream on the same terminal, with the
    // progress line wiped first, so that the two never run into each other.
    template <typename Write> void WriteBeside(Write&& write) {
        const std::lock_guard lock(mutex_);
        ClearProgressLocked();
        write();
    }

  private:
    void WriteLocked(std::string_view text);
    void ClearProgressLocked();

    std::mutex mutex_;
    int handle_;
    bool is_terminal_;
    bool progress_shown_ = false;
};

} // namespace catalog::tool
