// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "list_catalogue.h"

#include "support/catalogue_bytes.h"

#include <string>

namespace catalog::bench {

void WriteListCatalogue(const std::filesystem::path& file, std::int64_t record_count) {
    testing::TCatalogueWriter writer(file);
    for (std::int64_t i = 0; i < record_count; ++i) {
        const bool listed = i % ListedEvery == 0;
        const auto n = static_cast<std::int32_t>(i % 1000);
        // The others fall in other years (1990 to 2004) or need 64 KB or more.
        writer.Add(testing::Product("Программа " + std::to_string(i % 100000), 1 + n % 28,
                                    1 + n % 12, listed ? 2005 : 1990 + n % 15,
                                    listed ? ListedDeveloper : "Другой " + std::to_string(n),
                                    listed ? n % 64 : 64 + n));
    }
    writer.Finish();
}

} // namespace catalog::bench
