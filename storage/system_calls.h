// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <fcntl.h>
#include <string>
#include <vector>

// The system calls the project makes, with a POSIX half and a Windows half
// (system_calls_posix.cpp, system_calls_win32.cpp): the code above them is the same on
// both. Files are held by C library descriptors on both; on Windows every file is opened
// sharing reading, writing and deletion, so that a file held open can still be renamed.

// Opening flags that only POSIX has mean nothing on Windows.
#ifndef O_NONBLOCK
#define O_NONBLOCK 0
#endif
#ifndef O_NOCTTY
#define O_NOCTTY 0
#endif
#ifndef O_CLOEXEC
#define O_CLOEXEC 0
#endif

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

// Reads up to size bytes at offset in one read (retried only when a signal interrupted
// it). Returns the count read, or -1 with errno set.
std::int64_t ReadAt(int handle, std::byte* data, std::size_t size, std::int64_t offset);

// Reads up to size bytes where the handle stands (a pipe, standard input, a file read
// through), in one read. Returns the count read, 0 at the end, or -1 with errno set.
std::int64_t ReadStream(int handle, void* data, std::size_t size);

// Opens a file (retrying when interrupted) with O_CLOEXEC added; -1 with errno set. A
// name is UTF-8.
int OpenFile(const std::string& name, int flags, unsigned mode = 0666);

// Creates a new file of a unique name: the name's last six characters, XXXXXX, are
// replaced (mkostemp). The handle, or -1 with errno set.
int CreateUniqueFile(std::string& name);

// Creates a file with no name in a folder, which goes away with its last handle: a
// program killed while it writes one leaves nothing behind. -1 with errno set where the
// system or the folder's file system has no such file; the caller then names one.
int CreateUnnamedFile(const std::string& folder);

// Gives a file made by CreateUnnamedFile a name: name's last six characters, XXXXXX,
// are replaced by ones no file of its folder has. 0 or the errno.
[[nodiscard]] int NameUnnamedFile(int handle, std::string& name);

// Removes a file's name; 0 or the errno (ENOENT where there is none).
[[nodiscard]] int RemoveFile(const std::string& name) noexcept;

// What an open file or a name is.
struct TFileInfo {
    bool Regular = false; // a file of its own, not a device, a pipe or a folder
    bool Folder = false;
    std::int64_t Size = 0;
    std::uint64_t Links = 1; // names the file has: 0 for a removed folder still open
    // Owner and permissions, where the system has them (0 elsewhere).
    std::uint32_t User = 0;
    std::uint32_t Group = 0;
    std::uint32_t Mode = 0;
};
[[nodiscard]] int InfoOf(int handle, TFileInfo& info) noexcept;
// Links followed.
[[nodiscard]] int InfoOfName(const std::string& name, TFileInfo& info) noexcept;

// Whether name names the file the handle holds: same device and file number. 0 or the
// errno; a name that names nothing gives ENOENT.
[[nodiscard]] int NamesSameFile(const std::string& name, int handle, bool& same) noexcept;

// Gives a file an owner and permissions; where the system has no such thing, nothing
// is done. 0 or the errno.
[[nodiscard]] int SetOwner(int handle, std::uint32_t user, std::uint32_t group) noexcept;
[[nodiscard]] int SetMode(int handle, std::uint32_t mode) noexcept;
// The permissions a new file gets: read and write for all, less the umask.
std::uint32_t NewFileMode() noexcept;

// Cuts or extends a file to length bytes; 0 or the errno.
[[nodiscard]] int Truncate(int handle, std::int64_t length) noexcept;

// Takes the exclusive advisory lock on a whole file, waiting for other programs to let
// go of it, and lets go of it; 0 or the errno. Programs that take it exclude each other;
// readers that do not are never kept out.
[[nodiscard]] int LockWhole(int handle) noexcept;
void UnlockWhole(int handle) noexcept;

// A hint that the file will be read from start to end.
void AdviseSequential(int handle) noexcept;

// Copies up to size bytes from one file to another inside the system, at the offsets,
// which advance. The count copied, or -1 with errno set; ENOSYS and the like where the
// system cannot, and the caller copies through a buffer.
std::int64_t CopyInside(int from, std::int64_t& from_offset, int to, std::int64_t& to_offset,
                        std::size_t size);

// Puts the file new_name in target's place in one step, whatever holds either open:
// from the instant it returns 0 the target's name gives the new file, while programs
// that opened the old one read it on as it was. With a backup name, the old file stays
// under that name too (an older file of that name goes). A program killed or a machine
// stopped part way leaves the old file or the new one under the target's name, never
// none, for every later opening. 0 or the errno.
[[nodiscard]] int PutFileInPlace(const std::string& new_name, const std::string& target,
                                 const std::string& backup = {}) noexcept;

// Whether the handle is a terminal (a console on Windows).
bool IsTerminal(int handle) noexcept;

// The program's arguments as UTF-8 (on Windows, as typed, whatever the code page).
std::vector<std::string> ProgramArguments(int argc, char** argv);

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

// Where the last separator between folders stands in a name (npos where there is
// none): '/', and on Windows '\\' too.
std::size_t LastSeparatorOf(const std::string& file_name) noexcept;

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
