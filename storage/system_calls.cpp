// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "storage/system_calls.h"

#include <unistd.h>

// What the POSIX and Windows halves share.
namespace catalog {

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

std::int64_t ReadWhole(int handle, std::byte* data, std::size_t size, std::int64_t offset) {
    std::size_t done = 0;
    while (done < size) {
        const std::int64_t got =
            ReadAt(handle, data + done, size - done, offset + static_cast<std::int64_t>(done));
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<std::int64_t>(done);
}

std::string FolderOf(const std::string& file_name) {
    const auto slash = LastSeparatorOf(file_name);
    if (slash == std::string::npos)
        return ".";
    // The root: "/", or a drive's ("C:/").
    if (slash == 0 || (slash == 2 && file_name[1] == ':'))
        return file_name.substr(0, slash + 1);
    return file_name.substr(0, slash);
}

} // namespace catalog
