// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// The Windows half of the system calls. Files are Win32 handles wrapped in C library
// descriptors, opened sharing reading, writing and deletion: a file that a search holds
// open can still be renamed, so that a change can put a new catalogue in its place.
#include "storage/system_calls.h"

#include <algorithm>
#include <atomic>
#include <cwchar>
#include <io.h>
#include <windows.h>

// After windows.h, which it needs.
#include <shellapi.h>

namespace catalog {
namespace {

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A file complete and ready to take its target's name is first given the target's name
// with this added: a target missing while this exists was being replaced when its
// program or machine stopped, and the file under this name is the target.
constexpr const char* ReadyEnding = ".replacing";

// The errno a Windows error stands for, as the code above the system calls knows them.
int ErrnoFrom(DWORD error) noexcept {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
        return EACCES;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
        return EPIPE;
    case ERROR_INVALID_HANDLE:
        return EBADF;
    case ERROR_INVALID_FUNCTION:
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_PARAMETER:
        return EINVAL;
    default:
        return EIO;
    }
}

int LastErrno() noexcept {
    return ErrnoFrom(::GetLastError());
}

HANDLE HandleOf(int handle) noexcept {
    return reinterpret_cast<HANDLE>(::_get_osfhandle(handle));
}

// A UTF-8 name as Windows takes it; empty, with errno set, for bytes that are not UTF-8.
std::wstring WideName(const std::string& name) noexcept {
    if (name.empty())
        return {};
    const int size = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name.data(),
                                           static_cast<int>(name.size()), nullptr, 0);
    if (size <= 0) {
        errno = ENOENT;
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name.data(), static_cast<int>(name.size()),
                          wide.data(), size);
    return wide;
}

std::string Utf8Name(const wchar_t* wide, std::size_t length) {
    if (length == 0)
        return {};
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(length), nullptr, 0,
                                           nullptr, nullptr);
    std::string name(static_cast<std::size_t>(std::max(size, 0)), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(length), name.data(), size, nullptr,
                          nullptr);
    return name;
}

bool Exists(const std::wstring& name) noexcept {
    return ::GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Renames, the new name going to the disk before it returns; 0 or the errno.
int Rename(const std::wstring& from, const std::wstring& to, bool replace) noexcept {
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
    return ::MoveFileExW(from.c_str(), to.c_str(), flags) ? 0 : LastErrno();
}

// A name no other file has, beside name: its end made of the process and a count.
std::wstring UniqueBeside(const std::wstring& name, const wchar_t* ending) {
    static std::atomic<unsigned> count = 0;
    for (;;) {
        std::wstring unique = name + L"." + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                              std::to_wstring(count++) + ending;
        if (!Exists(unique))
            return unique;
    }
}

// Removes a name that a program may still hold open: the file is renamed to a name of
// its own first, so that the name is free at once even where the system keeps a removed
// file's name until its last holder closes it.
void RemoveHeld(const std::wstring& name) noexcept {
    const std::wstring away = UniqueBeside(name, L".old");
    if (Rename(name, away, false) == 0)
        ::DeleteFileW(away.c_str());
}

HANDLE OpenWide(const std::wstring& name, DWORD access, DWORD disposition) noexcept {
    // Backup semantics: a folder opens too (and is then refused by its kind).
    return ::CreateFileW(name.c_str(), access, ShareAll, nullptr, disposition,
                         FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// Opens name; where it is missing because its replacement was cut short after the old
// file went, the complete new file takes the name first.
// An opening that would create the file looks first, so as not to make an empty file
// where the complete one should be.
HANDLE OpenRecovering(const std::wstring& name, DWORD access, DWORD disposition) noexcept {
    if (!Exists(name)) {
        const std::wstring ready = name + WideName(ReadyEnding);
        // Another program may be doing the same: whichever renames, the name is there.
        if (Exists(ready))
            static_cast<void>(Rename(ready, name, false));
    }
    return OpenWide(name, access, disposition);
}

int InfoOfHandle(HANDLE handle, TFileInfo& info) noexcept {
    info = TFileInfo{};
    const DWORD type = ::GetFileType(handle);
    if (type == FILE_TYPE_UNKNOWN && ::GetLastError() != NO_ERROR)
        return LastErrno();
    if (type != FILE_TYPE_DISK)
        return 0; // a console, a pipe, a device: no length
    BY_HANDLE_FILE_INFORMATION found{};
    if (!::GetFileInformationByHandle(handle, &found))
        return LastErrno();
    info.Folder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    info.Regular = !info.Folder;
    info.Size = static_cast<std::int64_t>((static_cast<std::uint64_t>(found.nFileSizeHigh) << 32) |
                                          found.nFileSizeLow);
    info.Links = found.nNumberOfLinks;
    info.Mode = (found.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0 ? 0444 : 0666;
    return 0;
}

// The volume and file number of a file, which tell it from every other.
struct TIdentity {
    DWORD Volume = 0;
    DWORD High = 0;
    DWORD Low = 0;
};

int IdentityOf(HANDLE handle, TIdentity& identity) noexcept {
    BY_HANDLE_FILE_INFORMATION found{};
    if (!::GetFileInformationByHandle(handle, &found))
        return LastErrno();
    identity = {found.dwVolumeSerialNumber, found.nFileIndexHigh, found.nFileIndexLow};
    return 0;
}

// The Windows lock is mandatory on the bytes it covers: it covers one byte far past any
// catalogue's end, so that readers are never refused while programs that lock exclude
// each other.
OVERLAPPED LockPlace() noexcept {
    OVERLAPPED place{};
    place.Offset = MAXDWORD - 1;
    place.OffsetHigh = MAXDWORD >> 1;
    return place;
}

OVERLAPPED At(std::int64_t offset) noexcept {
    OVERLAPPED place{};
    place.Offset = static_cast<DWORD>(static_cast<std::uint64_t>(offset) & MAXDWORD);
    place.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(offset) >> 32);
    return place;
}

constexpr std::size_t MaxTransfer = 1U << 30;

// One read, at offset or (offset negative) where the handle stands; the count, 0 at the
// end, or -1 with errno set.
std::int64_t ReadOnce(int handle, void* data, std::size_t size, std::int64_t offset) noexcept {
    DWORD got = 0;
    OVERLAPPED place = At(offset);
    if (!::ReadFile(HandleOf(handle), data, static_cast<DWORD>(std::min(size, MaxTransfer)), &got,
                    offset < 0 ? nullptr : &place)) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_HANDLE_EOF || error == ERROR_BROKEN_PIPE)
            return 0;
        // A folder, which opens for reading as on POSIX, refuses reading as there.
        BY_HANDLE_FILE_INFORMATION found{};
        const bool folder = ::GetFileInformationByHandle(HandleOf(handle), &found) &&
                            (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        errno = folder ? EISDIR : ErrnoFrom(error);
        return -1;
    }
    return got;
}

// Writes all size bytes, at offset or (offset negative) where the handle stands.
TWriteResult WriteAll(int handle, const std::byte* data, std::size_t size,
                      std::int64_t offset) noexcept {
    TWriteResult result;
    while (result.Done < size) {
        DWORD put = 0;
        OVERLAPPED place = At(offset + static_cast<std::int64_t>(result.Done));
        if (!::WriteFile(HandleOf(handle), data + result.Done,
                         static_cast<DWORD>(std::min(size - result.Done, MaxTransfer)), &put,
                         offset < 0 ? nullptr : &place)) {
            result.Error = LastErrno();
            break;
        }
        if (put == 0) {
            result.Error = ENOSPC;
            break;
        }
        result.Done += put;
    }
    return result;
}

int Flush(HANDLE handle) noexcept {
    if (::FlushFileBuffers(handle))
        return 0;
    // A console, a pipe or a device holds nothing to lose.
    const int error = LastErrno();
    return error == EINVAL || error == EBADF || error == EACCES ? 0 : error;
}

} // namespace

TWriteResult WriteWhole(int handle, const std::byte* data, std::size_t size, std::int64_t offset) {
    return WriteAll(handle, data, size, offset);
}

int WriteStream(int handle, const void* data, std::size_t size) noexcept {
    return WriteAll(handle, static_cast<const std::byte*>(data), size, -1).Error;
}

std::int64_t ReadAt(int handle, std::byte* data, std::size_t size, std::int64_t offset) {
    return ReadOnce(handle, data, size, offset);
}

std::int64_t ReadStream(int handle, void* data, std::size_t size) {
    return ReadOnce(handle, data, size, -1);
}

int OpenFile(const std::string& name, int flags, unsigned /*mode*/) {
    const std::wstring wide = WideName(name);
    if (wide.empty()) {
        errno = ENOENT;
        return -1;
    }
    const int access_mode = flags & (O_RDONLY | O_WRONLY | O_RDWR);
    const DWORD access = access_mode == O_RDWR     ? GENERIC_READ | GENERIC_WRITE
                         : access_mode == O_WRONLY ? GENERIC_WRITE
                                                   : GENERIC_READ;
    DWORD disposition = OPEN_EXISTING;
    if ((flags & O_CREAT) != 0 && (flags & O_EXCL) != 0)
        disposition = CREATE_NEW;
    else if ((flags & O_CREAT) != 0)
        disposition = (flags & O_TRUNC) != 0 ? CREATE_ALWAYS : OPEN_ALWAYS;
    else if ((flags & O_TRUNC) != 0)
        disposition = TRUNCATE_EXISTING;
    HANDLE handle = OpenRecovering(wide, access, disposition);
    const int error = handle == INVALID_HANDLE_VALUE ? LastErrno() : 0;
    // A folder opens for reading alone, as on POSIX; for writing it is refused as there.
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (access != GENERIC_READ && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        if (handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle);
        errno = EISDIR;
        return -1;
    }
    if (handle == INVALID_HANDLE_VALUE) {
        errno = error;
        return -1;
    }
    const int descriptor =
        ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), access_mode | O_BINARY);
    if (descriptor < 0) {
        ::CloseHandle(handle);
        errno = EMFILE;
    }
    return descriptor;
}

// Windows has no file without a name: the caller names one.
int CreateUnnamedFile(const std::string& /*folder*/) {
    errno = ENOSYS;
    return -1;
}

int NameUnnamedFile(int /*handle*/, std::string& /*name*/) {
    return ENOSYS;
}

int CreateUniqueFile(std::string& name) {
    static std::atomic<unsigned> count = 0;
    constexpr std::size_t Wildcards = 6;
    if (name.size() < Wildcards) {
        errno = EINVAL;
        return -1;
    }
    for (int attempt = 0; attempt < 1000; ++attempt) {
        unsigned seed = static_cast<unsigned>(::GetTickCount64()) * 7919U +
                        ::GetCurrentProcessId() * 104729U + count++ * 15485863U;
        for (std::size_t k = name.size() - Wildcards; k < name.size(); ++k) {
            name[k] = "abcdefghijklmnopqrstuvwxyz0123456789"[seed % 36];
            seed /= 36;
        }
        const int handle = OpenFile(name, O_RDWR | O_CREAT | O_EXCL);
        if (handle >= 0 || errno != EEXIST)
            return handle;
    }
    errno = EEXIST;
    return -1;
}

int RemoveFile(const std::string& name) noexcept {
    const std::wstring wide = WideName(name);
    if (wide.empty())
        return ENOENT;
    return ::DeleteFileW(wide.c_str()) ? 0 : LastErrno();
}

int InfoOf(int handle, TFileInfo& info) noexcept {
    const HANDLE held = HandleOf(handle);
    if (held == INVALID_HANDLE_VALUE)
        return EBADF;
    return InfoOfHandle(held, info);
}

int InfoOfName(const std::string& name, TFileInfo& info) noexcept {
    const std::wstring wide = WideName(name);
    if (wide.empty())
        return ENOENT;
    const HANDLE handle = OpenWide(wide, FILE_READ_ATTRIBUTES, OPEN_EXISTING);
    if (handle == INVALID_HANDLE_VALUE)
        return LastErrno();
    const int error = InfoOfHandle(handle, info);
    ::CloseHandle(handle);
    return error;
}

int NamesSameFile(const std::string& name, int handle, bool& same) noexcept {
    const std::wstring wide = WideName(name);
    if (wide.empty())
        return ENOENT;
    TIdentity held;
    if (const int error = IdentityOf(HandleOf(handle), held); error != 0)
        return error;
    const HANDLE named_handle = OpenWide(wide, FILE_READ_ATTRIBUTES, OPEN_EXISTING);
    if (named_handle == INVALID_HANDLE_VALUE)
        return LastErrno();
    TIdentity named;
    const int error = IdentityOf(named_handle, named);
    ::CloseHandle(named_handle);
    same = error == 0 && named.Volume == held.Volume && named.High == held.High &&
           named.Low == held.Low;
    return error;
}

// Windows gives a new file its folder's permissions; owners and modes do not apply.
int SetOwner(int /*handle*/, std::uint32_t /*user*/, std::uint32_t /*group*/) noexcept {
    return 0;
}

int SetMode(int /*handle*/, std::uint32_t /*mode*/) noexcept {
    return 0;
}

std::uint32_t NewFileMode() noexcept {
    return 0666;
}

int Truncate(int handle, std::int64_t length) noexcept {
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = length;
    return ::SetFileInformationByHandle(HandleOf(handle), FileEndOfFileInfo, &end, sizeof end)
               ? 0
               : LastErrno();
}

int LockWhole(int handle) noexcept {
    OVERLAPPED place = LockPlace();
    return ::LockFileEx(HandleOf(handle), LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &place) ? 0
                                                                                    : LastErrno();
}

void UnlockWhole(int handle) noexcept {
    OVERLAPPED place = LockPlace();
    ::UnlockFileEx(HandleOf(handle), 0, 1, 0, &place);
}

void AdviseSequential(int /*handle*/) noexcept {}

std::int64_t CopyInside(int /*from*/, std::int64_t& /*from_offset*/, int /*to*/,
                        std::int64_t& /*to_offset*/, std::size_t /*size*/) {
    errno = ENOSYS;
    return -1;
}

// Windows renames no file over one that a program holds open, whatever it shares; it
// renames a file held open by programs that share its deletion. So the new file first
// takes a name that says it is complete, the old file then moves aside (to the backup,
// or to a name of its own that is removed), and the new file takes the target's name.
// Between the two renames the target's name is missing: every opening then finds the
// complete file and gives it the name (OpenRecovering), so that a program killed or a
// machine stopped there leaves the new catalogue in place.
int PutFileInPlace(const std::string& new_name, const std::string& target,
                   const std::string& backup) noexcept {
    const std::wstring from = WideName(new_name);
    const std::wstring to = WideName(target);
    if (from.empty() || to.empty())
        return ENOENT;
    const std::wstring ready = to + WideName(ReadyEnding);
    // Left by a program stopped before the old file moved: its change was not made.
    if (Exists(ready))
        RemoveHeld(ready);
    if (const int error = Rename(from, ready, false); error != 0)
        return error;
    std::wstring aside;
    if (!backup.empty()) {
        aside = WideName(backup);
        // An older backup that a search may still read goes first.
        if (Exists(aside))
            RemoveHeld(aside);
    } else {
        aside = UniqueBeside(to, L".old");
    }
    if (const int error = Rename(to, aside, false); error != 0 && error != ENOENT) {
        static_cast<void>(Rename(ready, from, false));
        return error;
    }
    if (const int error = Rename(ready, to, false); error != 0) {
        // An opening that found the name missing may have given it to the file already.
        if (Exists(ready) || !Exists(to)) {
            static_cast<void>(Rename(aside, to, false));
            static_cast<void>(Rename(ready, from, false));
            return error;
        }
    }
    if (backup.empty())
        ::DeleteFileW(aside.c_str());
    return 0;
}

std::size_t LastSeparatorOf(const std::string& file_name) noexcept {
    return file_name.find_last_of("/\\");
}

bool IsTerminal(int handle) noexcept {
    DWORD mode = 0;
    return ::GetConsoleMode(HandleOf(handle), &mode) != 0;
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr || count != argc) {
        if (wide != nullptr)
            ::LocalFree(wide);
        return {argv, argv + argc};
    }
    std::vector<std::string> arguments;
    arguments.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k)
        arguments.push_back(Utf8Name(wide[k], std::wcslen(wide[k])));
    ::LocalFree(wide);
    return arguments;
}

std::string RealPathOf(const std::string& file_name) {
    const std::wstring wide = WideName(file_name);
    if (wide.empty())
        return {};
    if (!Exists(wide)) {
        errno = LastErrno();
        return {};
    }
    const DWORD size = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size) {
        errno = LastErrno();
        return {};
    }
    std::string name = Utf8Name(full.data(), length);
    for (char& c : name) {
        if (c == '\\')
            c = '/';
    }
    return name;
}

int SyncFolder(const std::string& folder) noexcept {
    const std::wstring wide = WideName(folder);
    if (wide.empty())
        return ENOENT;
    const HANDLE handle = OpenWide(wide, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
    if (handle == INVALID_HANDLE_VALUE) {
        // A folder this user may not open for writing cannot be synced by it.
        const int error = LastErrno();
        return error == EACCES ? 0 : error;
    }
    const int error = Flush(handle);
    ::CloseHandle(handle);
    return error;
}

int SyncData(int handle) noexcept {
    return Flush(HandleOf(handle));
}

int SyncAll(int handle) noexcept {
    return Flush(HandleOf(handle));
}

} // namespace catalog
