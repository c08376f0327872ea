#include "catalogue_bytes.h"

#include "temp_folder.h"

namespace catalog::testing {

void WriteCatalogue(const std::vector<TProductRecord>& records) {
    std::vector<unsigned char> bytes;
    for (const TProductRecord& record : records)
        for (std::byte b : EncodeRecord(record))
            bytes.push_back(std::to_integer<unsigned char>(b));
    WriteAllBytes("baza.dat", bytes);
}

std::vector<TProductRecord> ReadCatalogue() {
    const std::vector<unsigned char> bytes = ReadAllBytes("baza.dat");
    std::vector<TProductRecord> records;
    for (std::size_t at = 0; at + record_layout::Size <= bytes.size(); at += record_layout::Size)
        records.push_back(DecodeRecord(std::span<const std::byte, record_layout::Size>(
            reinterpret_cast<const std::byte*>(bytes.data() + at), record_layout::Size)));
    return records;
}

} // namespace catalog::testing
