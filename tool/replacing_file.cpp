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
    // A hidden name of the target's with a unique end, made by mkostemp.
    std::string name = ".";
    name += path.filename().string();
    name += ".XXXXXX";
    beside_ = (path.parent_path() / name).string();
    handle_.Reset(::mkostemp(beside_.data(), O_CLOEXEC));
    if (!handle_.IsOpen()) {
        const int error_number = errno;
        const std::filesystem::path folder = path.parent_path();
        std::error_code unknown;
        if (!folder.empty() && !std::filesystem::is_directory(folder, unknown))
            throw EFileError(target_, 0, "there is no folder " + folder.string() + "/");
        Fail(error_number);
    }
    static_cast<void>(::fchmod(handle_.Get(), NewFileMode()));
}

TReplacingFile::~TReplacingFile() {
    if (handle_.IsOpen()) {
        handle_.Reset();
        ::unlink(beside_.c_str());
    }
}

void TReplacingFile::PutInPlace() {
    if (RetryOnInterrupt([&] { return ::fsync(handle_.Get()); }) != 0)
        Fail(errno);
    if (const int error_number = handle_.Close(); error_number != 0) {
        ::unlink(beside_.c_str());
        Fail(error_number);
    }
    if (::rename(beside_.c_str(), target_.c_str()) != 0) {
        const int error_number = errno;
        ::unlink(beside_.c_str());
        Fail(error_number);
    }
    // The new name is on the disk once its folder is.
    static_cast<void>(SyncFolder(FolderOf(target_)));
}

void TReplacingFile::Fail(int error_number) const {
    throw EFileError(target_, 0, std::strerror(error_number));
}

} // namespace catalog::tool
