// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "operations/block_output.h"
#include "tool/diagnostics.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace catalog::tool {

// Writing to standard output failed (a full disk, a closed pipe); the message is the
// system's.
class EOutputError : public std::runtime_error {
  public:
    EOutputError(const std::string& message, int error_number)
        : std::runtime_error(message), error_number_(error_number) {}
    // The system's error number (EPIPE for a reader gone).
    int ErrorNumber() const noexcept { return error_number_; }

  private:
    int error_number_;
};

// Standard output (or the file export -o writes), written in large blocks; a failure
// to write is raised as EOutputError.
class TOutput final : public TBlockOutput {
  public:
    explicit TOutput(int handle, std::string name = "standard output")
        : TBlockOutput(handle), name_(std::move(name)) {}

    // Standard output shows on the same terminal as diagnostics' progress line.
    void ShareTerminalWith(TDiagnostics& diagnostics) { terminal_partner_ = &diagnostics; }

  private:
    void WriteBlock() override;
    [[noreturn]] void Failed(int error_number) const override;

    std::string name_;
    TDiagnostics* terminal_partner_ = nullptr;
};

// Flushes what a pass wrote before it failed, as a window keeps what it showed; a
// failure to write is dropped, since the first error is the one reported.
void FlushWhatWasRead(TOutput& out) noexcept;

} // namespace catalog::tool
