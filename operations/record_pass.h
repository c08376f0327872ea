#pragma once

#include "catalogue_file.h"
#include "product_record.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace catalog {

using RecordView = std::span<const std::byte, record_layout::Size>;

// The fields a search compares, read straight from a record's bytes as NameBytes,
// DeveloperBytes, ReleaseDateOf and MemoryKBOf read them. They run for every record of
// a pass, so they are kept here where the compiler can inline them.
namespace pass_fields {

template <typename Number> Number LoadLittle(const std::byte* bytes) {
    Number value{};
    std::memcpy(&value, bytes, sizeof value);
    if constexpr (std::endian::native == std::endian::big) {
        auto raw = std::bit_cast<std::array<std::byte, sizeof value>>(value);
        std::reverse(raw.begin(), raw.end());
        value = std::bit_cast<Number>(raw);
    }
    return value;
}

inline std::string_view TextAt(RecordView record, std::size_t offset) {
    const std::size_t length =
        std::min<std::size_t>(std::to_integer<std::size_t>(record[offset]), TShortText::Capacity);
    return {reinterpret_cast<const char*>(record.data() + offset + 1), length};
}

inline std::string_view Name(RecordView record) {
    return TextAt(record, record_layout::NameOffset);
}
inline std::string_view Developer(RecordView record) {
    return TextAt(record, record_layout::DeveloperOffset);
}
inline double ReleaseDate(RecordView record) {
    return LoadLittle<double>(record.data() + record_layout::ReleaseDateOffset);
}
inline std::int32_t MemoryKB(RecordView record) {
    return LoadLittle<std::int32_t>(record.data() + record_layout::MemoryKBOffset);
}

} // namespace pass_fields

// Closes the file when a pass ends by an error; a pass that ends normally closes it
// itself, so that a failing close is reported.
class CloseOnError {
  public:
    explicit CloseOnError(TCatalogueFile& file) : file_(file) {}
    ~CloseOnError() {
        if (file_.IsOpen()) {
            try {
                file_.Close();
            } catch (...) { // closing an open file does not fail; the first error matters
            }
        }
    }
    CloseOnError(const CloseOnError&) = delete;
    CloseOnError& operator=(const CloseOnError&) = delete;

  private:
    TCatalogueFile& file_;
};

// Hands every record of the open file, from its position to the end, to examine, which
// returns false to stop the pass. The file is read in large blocks of whole records;
// the end is wherever a read finds less than a whole record, so records appended
// while the pass runs are seen and a file that shrinks ends the pass.
template <typename Examine> void ForEachRecord(TCatalogueFile& file, Examine&& examine) {
    constexpr std::size_t BlockRecords = 4096;
    std::vector<std::byte> buffer(BlockRecords * record_layout::Size);
    for (;;) {
        const std::size_t count = file.ReadRecords(buffer);
        if (count == 0)
            return;
        for (std::size_t i = 0; i < count; ++i) {
            const RecordView record(buffer.data() + i * record_layout::Size, record_layout::Size);
            if (!examine(record))
                return;
        }
    }
}

} // namespace catalog
