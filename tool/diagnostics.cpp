// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "tool/diagnostics.h"

#include "storage/system_calls.h"
#include "tool/exit_status.h"

namespace catalog::tool {
namespace {

// Carriage return, then erase to the end of the line.
constexpr std::string_view WipeLine = "\r\x1b[K";

} // namespace

TDiagnostics::TDiagnostics(int handle)
    : handle_(handle), is_terminal_(catalog::IsTerminal(handle)) {}

void TDiagnostics::Error(std::string_view text) {
    const std::lock_guard lock(mutex_);
    ClearProgressLocked();
    WriteLocked(std::string(ToolName) + ": " + std::string(text) + "\n");
}

void TDiagnostics::Warning(std::string_view text) {
    Error("warning: " + std::string(text));
}

void TDiagnostics::Plain(std::string_view text) {
    const std::lock_guard lock(mutex_);
    ClearProgressLocked();
    WriteLocked(std::string(text) + "\n");
}

void TDiagnostics::ShowProgress(std::string_view line) {
    if (!is_terminal_)
        return;
    const std::lock_guard lock(mutex_);
    std::string text = "\r";
    text += line;
    text += "\x1b[K";
    WriteLocked(text);
    progress_shown_ = true;
}

void TDiagnostics::ClearProgress() {
    const std::lock_guard lock(mutex_);
    ClearProgressLocked();
}

void TDiagnostics::ClearProgressLocked() {
    if (progress_shown_) {
        WriteLocked(WipeLine);
        progress_shown_ = false;
    }
}

// Standard error has nowhere to report its own failures; what cannot be written is lost.
void TDiagnostics::WriteLocked(std::string_view text) {
    static_cast<void>(WriteStream(handle_, text.data(), text.size()));
}

} // namespace catalog::tool
