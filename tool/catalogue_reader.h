#pragma once

#include "catalogue_file.h"
#include "product_record.h"
#include "record_pass.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace catalog::tool {

// A catalogue read once from front to back by the searches' pass, opened for reading
// only, so that a catalogue on read-only media can be exported and checked.
// Memory stays the same whatever the size of the file. Failures raise EInOutError with
// the codes and messages the program shows.
class TCatalogueReader {
  public:
    explicit TCatalogueReader(const std::string& file_name);

    // Whole records in the file when it was opened (for a progress line).
    std::int64_t RecordsAtOpening() const noexcept { return records_at_opening_; }

    // Hands every whole record to examine, in file order, up to the end of the file.
    template <typename Examine> void ForEachRecord(Examine&& examine) {
        std::int64_t handed = 0;
        catalog::ForEachRecord(
            file_, [](const std::byte*) { return true; },
            [&](TRecordView record) {
                examine(record);
                // One thread writes it: a plain store, not a read-modify-write.
                records_read_.store(++handed, std::memory_order_relaxed);
                return true;
            });
        stray_bytes_ = static_cast<std::size_t>(file_.Length() % record_layout::Size);
    }

    // Whole records handed out so far; safe to read from another thread.
    std::int64_t RecordsRead() const noexcept {
        return records_read_.load(std::memory_order_relaxed);
    }
    // Bytes after the last whole record, known once ForEachRecord has returned.
    std::size_t StrayBytes() const noexcept { return stray_bytes_; }

  private:
    TCatalogueFile file_;
    std::int64_t records_at_opening_ = 0;
    std::size_t stray_bytes_ = 0;
    std::atomic<std::int64_t> records_read_ = 0;
};

} // namespace catalog::tool
