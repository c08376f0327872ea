#pragma once

#include "diagnostics.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace catalog::tool {

// Writing to standard output failed (a full disk, a closed pipe); the message is the
// system's.
class EOutputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Standard output, written in large blocks. Flush before the end: a failure to write is
// raised as EOutputError by Write or Flush, never lost in a destructor.
class TOutput {
  public:
    explicit TOutput(int handle);

    void Write(std::string_view text) {
        buffer_ += text;
        if (buffer_.size() >= BlockSize)
            Flush();
    }
    void Flush();

    // Standard output shows on the same terminal as diagnostics' progress line.
    void ShareTerminalWith(TDiagnostics& diagnostics) { terminal_partner_ = &diagnostics; }

  private:
    void WriteBuffer();

    static constexpr std::size_t BlockSize = 1 << 16;

    int handle_;
    std::string buffer_;
    TDiagnostics* terminal_partner_ = nullptr;
};

// Flushes what a pass wrote before it failed, as a window keeps what it showed; a
// failure to write is dropped, since the first error is the one reported.
void FlushWhatWasRead(TOutput& out) noexcept;

} // namespace catalog::tool
