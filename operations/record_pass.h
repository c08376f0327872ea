#pragma once

#include "catalogue_file.h"
#include "product_record.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace catalog {

// Closes the file when a pass ends by an error; a pass that ends normally closes it
// itself, so that a failing close is reported.
class TCloseOnError {
  public:
    explicit TCloseOnError(TCatalogueFile& file) : file_(file) {}
    ~TCloseOnError() {
        if (file_.IsOpen()) {
            try {
                file_.Close();
            } catch (...) { // closing an open file does not fail; the first error matters
            }
        }
    }
    TCloseOnError(const TCloseOnError&) = delete;
    TCloseOnError& operator=(const TCloseOnError&) = delete;

  private:
    TCatalogueFile& file_;
};

// Hands every record of the open file, from its position to the end, to examine, which
// returns false to stop the pass. The file is read in large blocks of whole records,
// each record taken from bytes read together, up to the file's length as it is when the
// pass gets there: records appended while the pass runs are seen, a file that shrinks
// ends the pass, and a device or a pipe has no records.
template <typename Examine> void ForEachRecord(TCatalogueFile& file, Examine&& examine) {
    constexpr std::size_t BlockRecords = 4096;
    constexpr std::size_t BlockBytes = BlockRecords * record_layout::Size;
    // Not zeroed: only the bytes a read filled are looked at.
    const auto block = std::make_unique_for_overwrite<std::byte[]>(BlockBytes);
    const std::span<std::byte> buffer(block.get(), BlockBytes);
    for (;;) {
        const std::size_t count = file.ReadRecords(buffer);
        if (count == 0)
            return;
        for (std::size_t i = 0; i < count; ++i) {
            const TRecordView record(buffer.data() + i * record_layout::Size, record_layout::Size);
            if (!examine(record))
                return;
        }
    }
}

// The frame of every search: binds the file to the catalogue and opens it (a missing
// file raises before the output is touched), clears the output, hands every record to
// examine, and closes the file however the pass ends.
template <typename ClearOutput, typename Examine>
void RunSearch(TCatalogueFile& file, std::string_view file_name, ClearOutput&& clear_output,
               Examine&& examine) {
    file.Bind(std::string(file_name));
    file.OpenExisting();
    TCloseOnError close_on_error(file);
    clear_output();
    ForEachRecord(file, examine);
    file.Close();
}

} // namespace catalog
