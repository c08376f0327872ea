// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/system_calls.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace catalog {

// The owner and permissions a new file takes from the file it replaces. OwnerRequired
// says whether a change of owner that fails is a failure (the catalogue, which would
// otherwise change hands) or leaves the file this user's (a file the user saves).
struct TKeptOwnership {
    std::uint32_t User = 0;
    std::uint32_t Group = 0;
    std::uint32_t Mode = 0600;
    bool OwnerRequired = false;
    bool HasOwner = true; // false: a file new to its folder stays this user's
};

// A file written beside the file it replaces, in the same folder under a name of its own,
// and put in its place by rename only when complete: until then the target stays as it
// was, and going away removes the new file. A device or a pipe, which a rename would
// remove, is instead written as it is. Every step returns 0 or the errno that stopped
// it; the caller names the failure. A failure leaves nothing behind once the object goes.
class TFileReplacement {
  public:
    TFileReplacement() = default;
    ~TFileReplacement();
    TFileReplacement(const TFileReplacement&) = delete;
    TFileReplacement& operator=(const TFileReplacement&) = delete;

    // Creates the new file as target (an absolute name, links followed) with ending
    // added, removing first one a killed program left under that name.
    [[nodiscard]] int CreateBeside(const std::string& target, std::string_view ending);

    // Opens a file the user named for writing. A device or a pipe is opened as it is; a
    // link is followed to the file it names, which keeps its owner and permissions; an
    // existing or new regular file is written beside, without a name where the system
    // allows (named only to be put in place), else under a hidden name with a unique
    // end. EISDIR where the name is a folder or ends in '/'; a missing folder gives the
    // errno of the creation (ENOENT, ENOTDIR).
    [[nodiscard]] int OpenForSaving(const std::string& name);

    int Handle() const noexcept { return new_file_.Get(); }
    // The file replaced (links followed).
    const std::string& Target() const noexcept { return target_; }
    // Whether the file is where it belongs: written as it is, or renamed into place.
    bool InPlace() const noexcept { return in_place_; }
    // The ownership an opening for saving found: the old file's, or this user's with
    // the permissions the umask leaves.
    const TKeptOwnership& FoundOwnership() const noexcept { return found_; }

    // Gives the new file the owner and permissions, syncs it, closes it when close_first
    // (so that a file system that reports write errors late reports them here), runs
    // before_rename (which may raise, leaving the target as it was), renames the new file
    // over the target (the old file kept as backup, where one is named) and syncs the
    // folder. After a failed folder sync the file is in
    // place (InPlace) but a power cut could still take the rename back. A file written
    // as it is is only closed.
    [[nodiscard]] int PutInPlace(const TKeptOwnership& ownership, bool close_first,
                                 const std::string& backup = {},
                                 const std::function<void()>& before_rename = {});

    // Gives up the new file's handle (the file in place after PutInPlace).
    TFileHandle TakeHandle() noexcept { return std::move(new_file_); }

  private:
    [[nodiscard]] int KeepOwnership(const TKeptOwnership& ownership) const noexcept;

    std::string target_;
    std::string new_name_;
    TFileHandle new_file_;
    TKeptOwnership found_;
    bool created_ = false; // the new file is ours to remove until in place
    bool unnamed_ = false; // the new file has no name until it is put in place
    bool in_place_ = false;
};

} // namespace catalog
