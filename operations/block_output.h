// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace catalog {

// An open file or stream written in large blocks. Flush before the end: a failure to
// write is raised (by Failed) from Write, Commit or Flush, never lost in a destructor.
class TBlockOutput {
  public:
    // The most a caller may ask Room for.
    static constexpr std::size_t MaxRoom = 4096;

    explicit TBlockOutput(int handle);
    TBlockOutput(const TBlockOutput&) = delete;
    TBlockOutput& operator=(const TBlockOutput&) = delete;
    virtual ~TBlockOutput() = default;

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

    void Flush() { WriteBlock(); }

  protected:
    // Writes what is held; a failure goes to Failed. Standard output sharing a terminal
    // wraps this.
    virtual void WriteBlock() { WriteBuffer(); }
    void WriteBuffer();
    // Raises the failure to write, with the system's error number.
    [[noreturn]] virtual void Failed(int error_number) const = 0;

  private:
    static constexpr std::size_t BlockSize = 1 << 16;
    static constexpr std::size_t Capacity = BlockSize + MaxRoom;

    int handle_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
};

} // namespace catalog
