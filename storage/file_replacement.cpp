// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "storage/file_replacement.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace catalog {
namespace {

// What the process would give a new file: read and write for all, less the umask.
mode_t NewFileMode() noexcept {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The hidden name, with a unique end for mkostemp, of a file written beside target.
std::string HiddenNameBeside(const std::string& target) {
    const auto slash = target.rfind('/');
    const std::size_t name_start = slash == std::string::npos ? 0 : slash + 1;
    return target.substr(0, name_start) + "." + target.substr(name_start) + ".XXXXXX";
}

} // namespace

TFileReplacement::~TFileReplacement() {
    if (created_ && !in_place_) {
        new_file_.Reset();
        ::unlink(new_name_.c_str());
    }
}

int TFileReplacement::CreateBeside(const std::string& target, std::string_view ending) noexcept {
    target_ = target;
    new_name_ = target_ + std::string(ending);
    // Left by a program killed while it wrote: only one program at a time writes it.
    if (::unlink(new_name_.c_str()) != 0 && errno != ENOENT)
        return errno;
    new_file_.Reset(OpenFile(new_name_, O_RDWR | O_CREAT | O_EXCL, 0600));
    created_ = new_file_.IsOpen();
    return created_ ? 0 : errno;
}

int TFileReplacement::OpenForSaving(const std::string& name) noexcept {
    if (name.empty() || name.back() == '/')
        return EISDIR;
    struct stat existing {};
    const bool exists = ::stat(name.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return EISDIR;
    if (exists && !S_ISREG(existing.st_mode)) {
        // A device or a pipe (/dev/stdout, a FIFO): a file put in its place would remove it.
        target_ = name;
        new_file_.Reset(OpenFile(name, O_WRONLY | O_NOCTTY));
        in_place_ = new_file_.IsOpen();
        return in_place_ ? 0 : errno;
    }
    target_ = exists ? RealPathOf(name) : name;
    if (target_.empty())
        return errno;
    found_ = exists ? TKeptOwnership{existing.st_uid, existing.st_gid, existing.st_mode & 07777,
                                     false, true}
                    : TKeptOwnership{0, 0, NewFileMode(), false, false};
    new_name_ = HiddenNameBeside(target_);
    new_file_.Reset(RetryOnInterrupt([&] { return ::mkostemp(new_name_.data(), O_CLOEXEC); }));
    created_ = new_file_.IsOpen();
    return created_ ? 0 : errno;
}

int TFileReplacement::KeepOwnership(const TKeptOwnership& ownership) const noexcept {
    struct stat info {};
    if (::fstat(new_file_.Get(), &info) != 0)
        return errno;
    if (ownership.OwnerGiven && (info.st_uid != ownership.User || info.st_gid != ownership.Group) &&
        ::fchown(new_file_.Get(), ownership.User, ownership.Group) != 0 && ownership.OwnerRequired)
        return errno;
    // After the owner: a change of owner clears the set-id bits.
    return ::fchmod(new_file_.Get(), ownership.Mode) == 0 ? 0 : errno;
}

int TFileReplacement::PutInPlace(const TKeptOwnership& ownership, bool close_first,
                                 const std::function<void()>& before_rename) {
    if (in_place_)
        return new_file_.Close();
    if (const int error = KeepOwnership(ownership); error != 0)
        return error;
    if (const int error = SyncAll(new_file_.Get()); error != 0)
        return error;
    if (close_first) {
        if (const int error = new_file_.Close(); error != 0)
            return error;
    }
    if (before_rename)
        before_rename();
    if (::rename(new_name_.c_str(), target_.c_str()) != 0)
        return errno;
    in_place_ = true;
    // The new name is on the disk once its folder is.
    return SyncFolder(FolderOf(target_));
}

} // namespace catalog
