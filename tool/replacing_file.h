// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/system_calls.h"

#include <string>

namespace catalog::tool {

// A file written beside its target under a name of its own and put in the target's
// place only when complete, so that a failed write leaves neither an empty nor a half
// file, and a file already there stays as it was until then. A link is followed to the
// file it names, which keeps its permissions and owner; a device or a pipe is written
// directly. Raises EFileError naming the target.
class TReplacingFile {
  public:
    explicit TReplacingFile(std::string target);
    // Removes what was written unless it was put in place.
    ~TReplacingFile();
    TReplacingFile(const TReplacingFile&) = delete;
    TReplacingFile& operator=(const TReplacingFile&) = delete;

    int Handle() const noexcept { return handle_.Get(); }

    // Writes what was written to the disk and puts it in the target's place.
    void PutInPlace();

  private:
    [[noreturn]] void Fail(int error_number) const;

    std::string target_;
    std::string place_; // the file replaced: the target, links followed
    std::string beside_;
    bool written_in_place_ = false;
    TFileHandle handle_;
};

} // namespace catalog::tool
