#pragma once

#include "product_record.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace catalog::tool {

// The 48 bytes of one record where they lie in a read block.
using TRecordView = std::span<const std::byte, record_layout::Size>;

// A catalogue read once from front to back in large blocks of whole records, opened for
// reading only, so that a catalogue on read-only media can be exported and checked.
// Memory stays the same whatever the size of the file. Failures raise EInOutError with
// the codes and messages the program shows.
class TCatalogueReader {
  public:
    explicit TCatalogueReader(const std::string& file_name);
    ~TCatalogueReader();
    TCatalogueReader(const TCatalogueReader&) = delete;
    TCatalogueReader& operator=(const TCatalogueReader&) = delete;

    // Whole records in the file when it was opened (for a progress line).
    std::int64_t RecordsAtOpening() const noexcept { return records_at_opening_; }

    // Hands every whole record to examine, in file order, up to the end of the file.
    template <typename Examine> void ForEachRecord(Examine&& examine) {
        for (;;) {
            const std::size_t count = ReadBlock();
            for (std::size_t i = 0; i < count; ++i)
                examine(TRecordView(block_.get() + i * record_layout::Size, record_layout::Size));
            records_read_.fetch_add(static_cast<std::int64_t>(count), std::memory_order_relaxed);
            if (count == 0)
                return;
        }
    }

    // Whole records handed out so far; safe to read from another thread.
    std::int64_t RecordsRead() const noexcept {
        return records_read_.load(std::memory_order_relaxed);
    }
    // Bytes after the last whole record, known once ForEachRecord has returned.
    std::size_t StrayBytes() const noexcept { return carried_; }

  private:
    // Fills the block from the file and returns how many whole records it holds; the
    // bytes of a part record are carried to the front of the next block.
    std::size_t ReadBlock();

    static constexpr std::size_t BlockRecords = 4096;
    static constexpr std::size_t BlockBytes = BlockRecords * record_layout::Size;

    int handle_ = -1;
    std::int64_t records_at_opening_ = 0;
    std::unique_ptr<std::byte[]> block_;
    std::size_t carried_ = 0;
    std::atomic<std::int64_t> records_read_ = 0;
};

} // namespace catalog::tool
