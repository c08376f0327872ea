// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "storage/system_calls.h"

#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <random>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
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

std::int64_t ReadAt(int handle, std::byte* data, std::size_t size, std::int64_t offset) {
    return RetryOnInterrupt([&] { return ::pread(handle, data, size, offset); });
}

std::int64_t ReadStream(int handle, void* data, std::size_t size) {
    return RetryOnInterrupt([&] { return ::read(handle, data, size); });
}

int OpenFile(const std::string& name, int flags, unsigned mode) {
    return RetryOnInterrupt([&] { return ::open(name.c_str(), flags | O_CLOEXEC, mode); });
}

int CreateUniqueFile(std::string& name) {
    return RetryOnInterrupt([&] { return ::mkostemp(name.data(), O_CLOEXEC); });
}

int CreateUnnamedFile(const std::string& folder) {
#ifdef O_TMPFILE
    // Named later through /proc: without it, a file that could never be named.
    if (::access("/proc/self/fd", X_OK) == 0)
        return OpenFile(folder, O_RDWR | O_TMPFILE, 0600);
#endif
    static_cast<void>(folder);
    errno = EOPNOTSUPP;
    return -1;
}

int NameUnnamedFile(int handle, std::string& name) {
    constexpr std::size_t Wildcards = 6;
    if (name.size() < Wildcards)
        return EINVAL;
    constexpr std::string_view Letters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, Letters.size() - 1);
    const std::string unnamed = "/proc/self/fd/" + std::to_string(handle);
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (std::size_t i = name.size() - Wildcards; i < name.size(); ++i)
            name[i] = Letters[pick(random)];
        if (::linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return 0;
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

int RemoveFile(const std::string& name) noexcept {
    return ::unlink(name.c_str()) == 0 ? 0 : errno;
}

namespace {

TFileInfo InfoFrom(const struct stat& status) noexcept {
    return {S_ISREG(status.st_mode), S_ISDIR(status.st_mode), status.st_size,
            status.st_nlink,         status.st_uid,           status.st_gid,
            status.st_mode & 07777U};
}

} // namespace

int InfoOf(int handle, TFileInfo& info) noexcept {
    struct stat status {};
    if (::fstat(handle, &status) != 0)
        return errno;
    info = InfoFrom(status);
    return 0;
}

int InfoOfName(const std::string& name, TFileInfo& info) noexcept {
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0)
        return errno;
    info = InfoFrom(status);
    return 0;
}

int NamesSameFile(const std::string& name, int handle, bool& same) noexcept {
    struct stat named {};
    struct stat held {};
    if (::fstat(handle, &held) != 0 || ::stat(name.c_str(), &named) != 0)
        return errno;
    same = named.st_dev == held.st_dev && named.st_ino == held.st_ino;
    return 0;
}

int SetOwner(int handle, std::uint32_t user, std::uint32_t group) noexcept {
    return ::fchown(handle, user, group) == 0 ? 0 : errno;
}

int SetMode(int handle, std::uint32_t mode) noexcept {
    return ::fchmod(handle, mode) == 0 ? 0 : errno;
}

std::uint32_t NewFileMode() noexcept {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666U & ~static_cast<std::uint32_t>(mask);
}

int Truncate(int handle, std::int64_t length) noexcept {
    return RetryOnInterrupt([&] { return ::ftruncate(handle, length); }) == 0 ? 0 : errno;
}

int LockWhole(int handle) noexcept {
    return RetryOnInterrupt([&] { return ::flock(handle, LOCK_EX); }) == 0 ? 0 : errno;
}

void UnlockWhole(int handle) noexcept {
    ::flock(handle, LOCK_UN);
}

void AdviseSequential(int handle) noexcept {
    static_cast<void>(::posix_fadvise(handle, 0, 0, POSIX_FADV_SEQUENTIAL));
}

std::int64_t CopyInside(int from, std::int64_t& from_offset, int to, std::int64_t& to_offset,
                        std::size_t size) {
    loff_t in = from_offset;
    loff_t out = to_offset;
    const ssize_t copied =
        RetryOnInterrupt([&] { return ::copy_file_range(from, &in, to, &out, size, 0); });
    from_offset = in;
    to_offset = out;
    return copied;
}

int PutFileInPlace(const std::string& new_name, const std::string& target,
                   const std::string& backup) noexcept {
    if (!backup.empty()) {
        // A second name for the old file, so that the rename takes only the first: made
        // beside the backup and renamed over it, so that at every instant the backup is
        // the earlier one or this one, never none. One left by a killed program goes first.
        const std::string spare = backup + ".unfinished";
        if (::unlink(spare.c_str()) != 0 && errno != ENOENT)
            return errno;
        if (::link(target.c_str(), spare.c_str()) != 0)
            return errno;
        const int error = ::rename(spare.c_str(), backup.c_str()) == 0 ? 0 : errno;
        // Gone either way: a rename between two names of one file leaves both.
        ::unlink(spare.c_str());
        if (error != 0)
            return error;
    }
    return ::rename(new_name.c_str(), target.c_str()) == 0 ? 0 : errno;
}

std::size_t LastSeparatorOf(const std::string& file_name) noexcept {
    return file_name.rfind('/');
}

bool IsTerminal(int handle) noexcept {
    return ::isatty(handle) == 1;
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    return {argv, argv + argc};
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
