// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "tool/diagnostics.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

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

// Standard output (or the file export -o writes), written in large blocks. Flush
// before the end: a failure to write is raised as EOutputError by Write, Commit or
// Flush, never lost in a destructor.
class TOutput {
  public:
    // The most a caller may ask Room for.
    static constexpr std::size_t MaxRoom = 4096;

    explicit TOutput(int handle, std::string name = "standard output");

    void Write(std::string_view text);

    // Room for at most MaxRoom bytes written in place; Commit(end) keeps what was
    // written up to end. For output made by the million, such as an export's lines.
    char* Room(std::size_t size) {
        if (used_ + size > Capacity)
            Flush();
        return buffer_.get() + used_;
    }
    void Commit(const char* end) {
        used_ = static_cast<std::size_t>(end - buffer_.get());
        if (used_ >= BlockSize)
            Flush();
    }

    void Flush();

    // Standard output shows on the same terminal as diagnostics' progress line.
    void ShareTerminalWith(TDiagnostics& diagnostics) { terminal_partner_ = &diagnostics; }

  private:
    void WriteBuffer();

    static constexpr std::size_t BlockSize = 1 << 16;
    static constexpr std::size_t Capacity = BlockSize + MaxRoom;

    int handle_;
    std::string name_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    TDiagnostics* terminal_partner_ = nullptr;
};

// Flushes what a pass wrote before it failed, as a window keeps what it showed; a
// failure to write is dropped, since the first error is the one reported.
void FlushWhatWasRead(TOutput& out) noexcept;

} // namespace catalog::tool
