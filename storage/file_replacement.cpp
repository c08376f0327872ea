// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "storage/file_replacement.h"

#include <cerrno>

namespace catalog {
namespace {

// The hidden name, with a unique end for mkostemp, of a file written beside target.
std::string HiddenNameBeside(const std::string& target) {
    const auto slash = LastSeparatorOf(target);
    const std::size_t name_start = slash == std::string::npos ? 0 : slash + 1;
    return target.substr(0, name_start) + "." + target.substr(name_start) + ".XXXXXX";
}

} // namespace

TFileReplacement::~TFileReplacement() {
    if (created_ && !in_place_) {
        new_file_.Reset();
        static_cast<void>(RemoveFile(new_name_));
    }
}

int TFileReplacement::CreateBeside(const std::string& target, std::string_view ending) {
    target_ = target;
    new_name_ = target_ + std::string(ending);
    // Left by a program killed while it wrote: only one program at a time writes it.
    if (const int error = RemoveFile(new_name_); error != 0 && error != ENOENT)
        return error;
    new_file_.Reset(OpenFile(new_name_, O_RDWR | O_CREAT | O_EXCL, 0600));
    created_ = new_file_.IsOpen();
    return created_ ? 0 : errno;
}

int TFileReplacement::OpenForSaving(const std::string& name) {
    if (name.empty() || name.back() == '/')
        return EISDIR;
    TFileInfo existing;
    const bool exists = InfoOfName(name, existing) == 0;
    if (exists && existing.Folder)
        return EISDIR;
    if (exists && !existing.Regular) {
        // A device or a pipe (/dev/stdout, a FIFO): a file put in its place would remove it.
        target_ = name;
        new_file_.Reset(OpenFile(name, O_WRONLY | O_NOCTTY));
        in_place_ = new_file_.IsOpen();
        return in_place_ ? 0 : errno;
    }
    target_ = exists ? RealPathOf(name) : name;
    if (target_.empty())
        return errno;
    found_ =
        exists
            ? TKeptOwnership{.User = existing.User, .Group = existing.Group, .Mode = existing.Mode}
            : TKeptOwnership{.Mode = NewFileMode(), .HasOwner = false};
    new_name_ = HiddenNameBeside(target_);
    // Without a name until it is complete: a kill while it is written, which no later
    // run could tell from another program's file, leaves nothing behind.
    new_file_.Reset(CreateUnnamedFile(FolderOf(target_)));
    unnamed_ = new_file_.IsOpen();
    if (unnamed_)
        return 0;
    new_file_.Reset(CreateUniqueFile(new_name_));
    created_ = new_file_.IsOpen();
    return created_ ? 0 : errno;
}

int TFileReplacement::KeepOwnership(const TKeptOwnership& ownership) const noexcept {
    TFileInfo info;
    if (const int error = InfoOf(new_file_.Get(), info); error != 0)
        return error;
    if (ownership.HasOwner && (info.User != ownership.User || info.Group != ownership.Group)) {
        const int error = SetOwner(new_file_.Get(), ownership.User, ownership.Group);
        if (error != 0 && ownership.OwnerRequired)
            return error;
    }
    // After the owner: a change of owner clears the set-id bits.
    return SetMode(new_file_.Get(), ownership.Mode);
}

int TFileReplacement::PutInPlace(const TKeptOwnership& ownership, bool close_first,
                                 const std::string& backup,
                                 const std::function<void()>& before_rename) {
    if (in_place_)
        return new_file_.Close();
    if (const int error = KeepOwnership(ownership); error != 0)
        return error;
    if (const int error = SyncAll(new_file_.Get()); error != 0)
        return error;
    if (unnamed_) {
        if (const int error = NameUnnamedFile(new_file_.Get(), new_name_); error != 0)
            return error;
        unnamed_ = false;
        created_ = true;
    }
    if (close_first) {
        if (const int error = new_file_.Close(); error != 0)
            return error;
    }
    if (before_rename)
        before_rename();
    if (const int error = PutFileInPlace(new_name_, target_, backup); error != 0)
        return error;
    in_place_ = true;
    // The new name is on the disk once its folder is.
    return SyncFolder(FolderOf(target_));
}

} // namespace catalog
