// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "storage/system_calls.h"

#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace catalog {
namespace {

// EINVAL and EROFS: the handle names something that cannot be synced (a device, a
// pipe, a folder on some file systems), which holds nothing to lose.
int SyncError(int result) noexcept {
    if (result == 0 || errno == EINVAL || errno == EROFS)
        return 0;
    return errno;
}

// Calls write_from(done), a write of the bytes from done on, until size bytes are
// written, going on after short and interrupted writes. Error is the errno that stopped
// it, ENOSPC for a write that made no progress.
template <typename WriteFrom>
TWriteResult WriteUntilDone(std::size_t size, WriteFrom&& write_from) noexcept {
    TWriteResult result;
    while (result.Done < size) {
        const ssize_t put = RetryOnInterrupt([&] { return write_from(result.Done); });
        if (put <= 0) {
            result.Error = put < 0 ? errno : ENOSPC;
            break;
        }
        result.Done += static_cast<std::size_t>(put);
    }
    return result;
}

} // namespace

TWriteResult WriteWhole(int handle, const std::byte* data, std::size_t size, std::int64_t offset) {
    return WriteUntilDone(size, [&](std::size_t done) {
        return ::pwrite(handle, data + done, size - done, offset + static_cast<std::int64_t>(done));
    });
}

int WriteStream(int handle, const void* data, std::size_t size) noexcept {
    const auto* const bytes = static_cast<const std::byte*>(data);
    return WriteUntilDone(
               size, [&](std::size_t done) { return ::write(handle, bytes + done, size - done); })
        .Error;
}

std::int64_t ReadWhole(int handle, std::byte* data, std::size_t size, std::int64_t offset) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = RetryOnInterrupt([&] {
            return ::pread(handle, data + done, size - done,
                           offset + static_cast<std::int64_t>(done));
        });
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<std::int64_t>(done);
}

int OpenFile(const std::string& name, int flags, unsigned mode) {
    return RetryOnInterrupt([&] { return ::open(name.c_str(), flags | O_CLOEXEC, mode); });
}

TFileHandle& TFileHandle::operator=(TFileHandle&& other) noexcept {
    if (this != &other)
        Reset(other.Release());
    return *this;
}

int TFileHandle::Release() noexcept {
    const int handle = handle_;
    handle_ = -1;
    return handle;
}

void TFileHandle::Reset(int handle) noexcept {
    // close is not retried: Linux frees the handle even when a signal interrupts it.
    if (handle_ >= 0)
        ::close(handle_);
    handle_ = handle;
}

int TFileHandle::Close() noexcept {
    // Not retried when interrupted, as in Reset; Linux has freed the handle by then.
    if (handle_ < 0)
        return 0;
    const int result = ::close(Release());
    return result == 0 ? 0 : errno;
}

std::string FolderOf(const std::string& file_name) {
    const auto slash = file_name.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : file_name.substr(0, slash);
}

std::string RealPathOf(const std::string& file_name) {
    const std::unique_ptr<char, decltype(&std::free)> resolved(
        ::realpath(file_name.c_str(), nullptr), &std::free);
    return resolved == nullptr ? std::string() : std::string(resolved.get());
}

int SyncFolder(const std::string& folder) noexcept {
    const TFileHandle handle(OpenFile(folder, O_RDONLY | O_DIRECTORY));
    if (!handle.IsOpen())
        return errno;
    return SyncError(RetryOnInterrupt([&] { return ::fsync(handle.Get()); }));
}

int SyncData(int handle) noexcept {
    return SyncError(RetryOnInterrupt([&] { return ::fdatasync(handle); }));
}

int SyncAll(int handle) noexcept {
    return SyncError(RetryOnInterrupt([&] { return ::fsync(handle); }));
}

} // namespace catalog
