// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "operations/record_pass.h"
#include "storage/catalogue_file.h"
#include "storage/product_record.h"

#include <cstdint>
#include <string>

namespace catalog {

// A catalogue read once from front to back by the searches' pass, opened for reading
// only, so that a catalogue on read-only media can be exported and checked.
// Memory stays the same whatever the size of the file. Failures raise EInOutError with
// the codes and messages the program shows.
class TCatalogueReader {
  public:
    explicit TCatalogueReader(const std::string& file_name);

    // The file's length when it was opened, and how far the pass has read; safe to read
    // from another thread (a progress line).
    std::int64_t BytesAtOpening() const noexcept { return bytes_at_opening_; }
    std::int64_t ReadPosition() const noexcept { return file_.ReadPosition(); }

    // Hands every whole record to examine, in file order, up to the end of the file.
    template <typename Examine> void ForEachRecord(Examine&& examine) {
        catalog::ForEachRecord(
            file_, [](const std::byte*) { return true; },
            [&](TRecordView record) {
                examine(record);
                return true;
            });
        stray_bytes_ = static_cast<std::size_t>(file_.Length() % record_layout::Size);
    }

    // Bytes after the last whole record, known once ForEachRecord has returned.
    std::size_t StrayBytes() const noexcept { return stray_bytes_; }

  private:
    TCatalogueFile file_;
    std::int64_t bytes_at_opening_ = 0;
    std::size_t stray_bytes_ = 0;
};

} // namespace catalog
