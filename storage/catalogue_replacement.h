// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/file_replacement.h"
#include "storage/product_record.h"
#include "storage/system_calls.h"

#include <cstdint>
#include <span>
#include <string>

namespace catalog {

class TStopSignalCatcher;

// The name of the new file a change of the catalogue file_name writes, beside the file
// the name ends at; empty when the name ends at nothing.
std::string UnfinishedFileOf(const std::string& file_name);

// Every change of more than one record (an import's batch, ...) writes the new catalogue
// beside the old one and puts it in place by renaming it over the old, so that at any
// instant, a kill and a power cut included, the catalogue is the old one or the new one
// whole; a search reading the old file meanwhile reads the old catalogue to its end.
//
// Made under the catalogue's append lock, by the holder of that lock. The new file is
// the old one's name with ".unfinished" added, in the same folder as the old file (that
// of the link's target where the catalogue is a link); one left behind by a program
// killed while it wrote is removed first. Until PutInPlace, going away removes the new
// file and leaves the catalogue as it was. Failures raise EInOutError; a stop signal noted
// by the catcher raises EStopped at the next step.
class TCatalogueReplacement {
  public:
    // old_handle is the open, locked catalogue; file_name the name it was opened by.
    TCatalogueReplacement(const std::string& file_name, int old_handle,
                          const TStopSignalCatcher& stop);
    ~TCatalogueReplacement();
    TCatalogueReplacement(const TCatalogueReplacement&) = delete;
    TCatalogueReplacement& operator=(const TCatalogueReplacement&) = delete;

    // Bytes in the new file so far.
    std::int64_t Length() const noexcept { return length_; }

    // Reads bytes of the old file at offset, all of them or raises.
    void ReadOld(std::int64_t offset, std::span<std::byte> bytes) const;
    // Appends length bytes of the old file, from offset on, to the new one.
    void CopyOld(std::int64_t offset, std::int64_t length);
    // Appends the records to the new file.
    void Write(std::span<const TProductRecord> records);

    // Gives the new file the old one's permissions and owner, syncs it, renames it over
    // the old file (from here the change stands) and syncs the folder, so that the rename
    // survives a power cut. With keep_backup, the old file stays beside it as its name
    // with "~" added (one level: an older one goes). A failure before the rename raises
    // EInOutError; folder_error is the errno of a failed folder sync, 0 when it went well.
    // Returns the handle of the new file.
    [[nodiscard]] TFileHandle PutInPlace(bool keep_backup, int& folder_error);

  private:
    int old_handle_;
    const TStopSignalCatcher& stop_;
    TFileReplacement new_file_;
    std::int64_t length_ = 0;
};

} // namespace catalog
