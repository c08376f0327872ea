// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "replacing_file.h"

#include "tool_errors.h"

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
    beside_ = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    handle_ = ::mkostemp(beside_.data(), O_CLOEXEC);
    if (handle_ < 0) {
        const int error_number = errno;
        const std::filesystem::path folder = path.parent_path();
        std::error_code unknown;
        if (!folder.empty() && !std::filesystem::is_directory(folder, unknown))
            throw EFileError(target_, 0, "there is no folder " + folder.string() + "/");
        Fail(error_number);
    }
    static_cast<void>(::fchmod(handle_, NewFileMode()));
}

TReplacingFile::~TReplacingFile() {
    if (handle_ >= 0) {
        ::close(handle_);
        ::unlink(beside_.c_str());
    }
}

void TReplacingFile::PutInPlace() {
    if (::fsync(handle_) != 0)
        Fail(errno);
    if (::close(handle_) != 0) {
        handle_ = -1;
        const int error_number = errno;
        ::unlink(beside_.c_str());
        Fail(error_number);
    }
    handle_ = -1;
    if (::rename(beside_.c_str(), target_.c_str()) != 0) {
        const int error_number = errno;
        ::unlink(beside_.c_str());
        Fail(error_number);
    }
    // The new name is on the disk once its folder is.
    const std::string folder = std::filesystem::path(target_).parent_path().string();
    const int folder_handle =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_handle >= 0) {
        static_cast<void>(::fsync(folder_handle));
        ::close(folder_handle);
    }
}

void TReplacingFile::Fail(int error_number) const {
    throw EFileError(target_, 0, std::strerror(error_number));
}

} // namespace catalog::tool
