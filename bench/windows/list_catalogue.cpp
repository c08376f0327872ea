#include "list_catalogue.h"

#include "product_record.h"
#include "release_date.h"
#include "text_field.h"

#include <fstream>
#include <string>
#include <vector>

namespace catalog::bench {

void WriteListCatalogue(const std::filesystem::path& file, std::int64_t record_count) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    std::vector<char> block;
    block.reserve(4096 * record_layout::Size);
    for (std::int64_t i = 0; i < record_count; ++i) {
        const bool listed = i % ListedEvery == 0;
        const auto n = static_cast<std::int32_t>(i % 1000);
        TProductRecord record;
        record.Name = MakeTextField("Программа " + std::to_string(i % 100000));
        // The others fall in other years (1990 to 2004) or need 64 KB or more.
        record.ReleaseDate = MakeReleaseDate(listed ? 2005 : 1990 + n % 15, 1 + n % 12, 1 + n % 28);
        record.Developer = MakeTextField(listed ? ListedDeveloper : "Другой " + std::to_string(n));
        record.MemoryKB = listed ? n % 64 : 64 + n;
        for (std::byte b : EncodeRecord(record))
            block.push_back(static_cast<char>(b));
        if (block.size() >= 4096 * record_layout::Size || i + 1 == record_count) {
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
            block.clear();
        }
    }
}

} // namespace catalog::bench
