#pragma once

#include "catalogue_file.h"
#include "product_record.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace catalog::tool {

// A catalogue read once from front to back in large blocks of whole records, opened for
// reading only, so that a catalogue on read-only media can be exported and checked.
// Memory stays the same whatever the size of the file. Failures raise EInOutError with
// the codes and messages the program shows.
class TCatalogueReader {
  public:
    explicit TCatalogueReader(const std::string& file_name);

    // Whole records in the file when it was opened (for a progress line).
    std::int64_t RecordsAtOpening() const noexcept { return records_at_opening_; }

    // Hands every whole record to examine, in file order, up to the end of the file.
    template <typename Examine> void ForEachRecord(Examine&& examine) {
        const std::span<std::byte> buffer(block_.get(), BlockBytes);
        for (;;) {
            const std::size_t count = file_.ReadRecords(buffer);
            for (std::size_t i = 0; i < count; ++i)
                examine(TRecordView(block_.get() + i * record_layout::Size, record_layout::Size));
            records_read_.fetch_add(static_cast<std::int64_t>(count), std::memory_order_relaxed);
            if (count == 0)
                break;
        }
        stray_bytes_ = static_cast<std::size_t>(file_.Length() % record_layout::Size);
    }

    // Whole records handed out so far; safe to read from another thread.
    std::int64_t RecordsRead() const noexcept {
        return records_read_.load(std::memory_order_relaxed);
    }
    // Bytes after the last whole record, known once ForEachRecord has returned.
    std::size_t StrayBytes() const noexcept { return stray_bytes_; }

  private:
    static constexpr std::size_t BlockRecords = 4096;
    static constexpr std::size_t BlockBytes = BlockRecords * record_layout::Size;

    TCatalogueFile file_;
    std::int64_t records_at_opening_ = 0;
    std::unique_ptr<std::byte[]> block_;
    std::size_t stray_bytes_ = 0;
    std::atomic<std::int64_t> records_read_ = 0;
};

} // namespace catalog::tool
