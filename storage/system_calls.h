// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>

namespace catalog {

// Makes a system call again while a caught signal interrupts it; returns its last result
// (-1 with errno set on failure).
template <typename Call> auto RetryOnInterrupt(Call&& call) {
    for (;;) {
        const auto result = call();
        if (!(result < 0 && errno == EINTR))
            return result;
    }
}

// How far a write got: the bytes written, and the errno of the failure that stopped it, 0
// when all were written.
struct TWriteResult {
    std::size_t Done = 0;
    int Error = 0;
};

// Writes size bytes at offset, going on after short writes. A write that makes no
// progress means the disk is full (ENOSPC).
TWriteResult WriteWhole(int handle, const std::byte* data, std::size_t size, std::int64_t offset);

// Writes size bytes where the handle stands (a pipe, a terminal, standard output), going
// on after short writes. 0, or the errno of the failure that stopped it: ENOSPC for a
// write that made no progress.
[[nodiscard]] int WriteStream(int handle, const void* data, std::size_t size) noexcept;

// Reads up to size bytes at offset, going on after short reads; stops at the end.
// Returns the count read, or -1 with errno set.
std::int64_t ReadWhole(int handle, std::byte* data, std::size_t size, std::int64_t offset);

// Opens a file (retrying when interrupted) with O_CLOEXEC added; -1 with errno set.
int OpenFile(const std::string& name, int flags, unsigned mode = 0666);

// A file handle that is closed when it goes.
class TFileHandle {
  public:
    TFileHandle() = default;
    explicit TFileHandle(int handle) noexcept : handle_(handle) {}
    ~TFileHandle() { Reset(); }
    TFileHandle(TFileHandle&& other) noexcept : handle_(other.Release()) {}
    TFileHandle& operator=(TFileHandle&& other) noexcept;
    TFileHandle(const TFileHandle&) = delete;
    TFileHandle& operator=(const TFileHandle&) = delete;

    int Get() const noexcept { return handle_; }
    bool IsOpen() const noexcept { return handle_ >= 0; }
    // Gives the handle up without closing it.
    int Release() noexcept;
    // Closes the handle held, if any, and holds handle instead.
    void Reset(int handle = -1) noexcept;
    // Closes the handle held, for a caller that must know the close went well (a file
    // just written on a file system that reports errors late). 0 or the errno.
    [[nodiscard]] int Close() noexcept;

  private:
    int handle_ = -1;
};

// The folder a file name lies in ("." for a bare name).
std::string FolderOf(const std::string& file_name);

// The absolute name a file name ends at, links followed (realpath); empty, with errno
// set, where it cannot be found.
std::string RealPathOf(const std::string& file_name);

// Syncs a folder, so that a file created, renamed or removed in it stays so after a power
// cut. 0 or the errno of the failure. A file system that cannot sync folders counts as done.
[[nodiscard]] int SyncFolder(const std::string& folder) noexcept;

// Syncs a file's data (fdatasync) or all of it (fsync); 0 or the errno of the failure. A
// device or pipe that cannot be synced counts as done.
[[nodiscard]] int SyncData(int handle) noexcept;
[[nodiscard]] int SyncAll(int handle) noexcept;

} // namespace catalog
