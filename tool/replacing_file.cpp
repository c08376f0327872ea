// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "tool/replacing_file.h"

#include "tool/tool_errors.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace catalog::tool {
namespace {

// What the process would give a new file: read and write for all, less the umask.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

TReplacingFile::TReplacingFile(std::string target) : target_(std::move(target)) {
    const std::filesystem::path path(target_);
    if (path.filename().empty())
        throw EFileError(target_, 0, "names a folder; give a file name");
    struct stat existing {};
    const bool exists = ::stat(target_.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        throw EFileError(target_, 0, "names a folder; give a file name");
    if (exists && !S_ISREG(existing.st_mode)) {
        // A device or a pipe (/dev/stdout, a FIFO) is written as it is: a file put in its
        // place would remove it.
        handle_.Reset(::open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
        if (!handle_.IsOpen())
            Fail(errno);
        written_in_place_ = true;
        return;
    }
    // An existing file is replaced where a link to it leads, and keeps its permissions.
    place_ = exists ? RealPathOf(target_) : target_;
    if (place_.empty())
        Fail(errno);
    // A hidden name of the file's with a unique end, made by mkostemp.
    const std::filesystem::path place(place_);
    std::string name = ".";
    name += place.filename().string();
    name += ".XXXXXX";
    beside_ = (place.parent_path() / name).string();
    handle_.Reset(::mkostemp(beside_.data(), O_CLOEXEC));
    if (!handle_.IsOpen()) {
        const int error_number = errno;
        const std::filesystem::path folder = path.parent_path();
        std::error_code unknown;
        if (!folder.empty() && !std::filesystem::is_directory(folder, unknown))
            throw EFileError(target_, 0, "there is no folder " + folder.string() + "/");
        Fail(error_number);
    }
    if (exists) {
        // Where this user may (root); elsewhere the file becomes this user's, as any
        // program's save would leave it.
        [[maybe_unused]] const int owner_kept =
            ::fchown(handle_.Get(), existing.st_uid, existing.st_gid);
    }
    static_cast<void>(::fchmod(handle_.Get(), exists ? existing.st_mode & 07777 : NewFileMode()));
}

TReplacingFile::~TReplacingFile() {
    if (handle_.IsOpen()) {
        handle_.Reset();
        if (!written_in_place_)
            ::unlink(beside_.c_str());
    }
}

void TReplacingFile::PutInPlace() {
    if (written_in_place_) {
        if (const int error_number = handle_.Close(); error_number != 0)
            Fail(error_number);
        return;
    }
    if (const int error_number = SyncAll(handle_.Get()); error_number != 0)
        Fail(error_number);
    if (const int error_number = handle_.Close(); error_number != 0) {
        ::unlink(beside_.c_str());
        Fail(error_number);
    }
    if (::rename(beside_.c_str(), place_.c_str()) != 0) {
        const int error_number = errno;
        ::unlink(beside_.c_str());
        Fail(error_number);
    }
    // The new name is on the disk once its folder is.
    if (const int error_number = SyncFolder(FolderOf(place_)); error_number != 0)
        Fail(error_number);
}

void TReplacingFile::Fail(int error_number) const {
    throw EFileError(target_, 0, std::strerror(error_number));
}

} // namespace catalog::tool
