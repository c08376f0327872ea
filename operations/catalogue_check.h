// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include "operations/catalogue_reader.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace catalog {

// A record the program could not have written: its number (the first is 1) and what is
// wrong with it, each a phrase ("name count byte 200 is above 15").
struct TDamagedRecord {
    std::int64_t Number = 0;
    std::vector<std::string> Reasons;
};

// What a check of the catalogue found.
struct TCheckResult {
    std::int64_t Records = 0;
    std::int64_t Damaged = 0;
    // Bytes after the last whole record.
    std::size_t StrayBytes = 0;

    bool Sound() const noexcept { return Damaged == 0 && StrayBytes == 0; }
};

// Reads every record of the catalogue, changing nothing, and tells damaged of each
// damaged record as it is found (so a catalogue of any size is checked in the same
// memory). Raises EInOutError when the catalogue cannot be read.
TCheckResult CheckCatalogue(TCatalogueReader& reader,
                            const std::function<void(const TDamagedRecord&)>& damaged);

// "record 4: name count byte 200 is above 15; ...".
std::string DamagedRecordMessage(const TDamagedRecord& record);
// "records: 10", "damaged records: 1", "stray bytes after the last record: 0".
std::vector<std::string> CheckSummaryLines(const TCheckResult& result);
// The warning that a stopped change left its new file beside the catalogue, when it did.
std::optional<std::string> UnfinishedChangeWarning(const std::string& catalogue);

} // namespace catalog
