// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "operations/catalogue_check.h"

#include "conversions/release_date.h"
#include "conversions/text_field.h"
#include "storage/catalogue_replacement.h"

#include <charconv>
#include <filesystem>

namespace catalog {
namespace {

// Looks through a catalogue for records the program would not have written and puts the findings
// into words. CheckCatalogue takes raw records from the reader, DamageOf gathers the reasons
// against each, and damaged records go to the callback one at a time while only totals are kept.
// The remaining functions turn a finding, the totals or a leftover file into text and leave
// showing it to the caller.
std::string NumberText(double value) {
    char text[32];
    // to_chars writes the shortest text that reads back as the same double, which fits in 32
    // characters, and adds no terminating NUL, so the end pointer is needed.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return {text, end};
}

void CheckTextField(TRecordView record, std::size_t offset, std::string_view field,
                    std::vector<std::string>& reasons) {
    // Works on the raw count byte, so a count beyond the capacity is still seen. Both tests run,
    // so one field can give two reasons.
    const auto count = std::to_integer<unsigned>(record[offset]);
    if (count > TShortText::Capacity)
        reasons.push_back(std::string(field) + " count byte " + std::to_string(count) +
                          " is above 15");
    if (HoldsUndefinedByte(record_fields::TextAt(record, offset)))
        reasons.push_back(std::string(field) +
                          " holds the byte 0x98, which Windows-1251 leaves undefined");
}

// What is wrong with one record, each reason a phrase ("name count byte 200 is above
// 15"); empty for a record the program could have written.
std::vector<std::string> DamageOf(TRecordView record) {
    std::vector<std::string> reasons;
    CheckTextField(record, record_layout::NameOffset, "name", reasons);
    if (const double date = ReleaseDateOf(record); !IsWholeDayInRange(date))
        reasons.push_back("release date " + NumberText(date) +
                          " is not a whole day within the years 1 to 9999");
    CheckTextField(record, record_layout::DeveloperOffset, "developer", reasons);
    return reasons;
}

} // namespace

TCheckResult CheckCatalogue(TCatalogueReader& reader,
                            const std::function<void(const TDamagedRecord&)>& damaged) {
    TCheckResult result;
    TDamagedRecord found;
    reader.ForEachRecord([&](TRecordView record) {
        // Counted before the check, so the total doubles as the number of the current record,
        // starting at 1.
        ++result.Records;
        // The same object is reused for each record, so a callback that wants to keep a finding
        // must copy it.
        found.Reasons = DamageOf(record);
        if (found.Reasons.empty())
            return;
        ++result.Damaged;
        found.Number = result.Records;
        // An empty function is allowed and leaves just the totals.
        if (damaged)
            damaged(found);
    });
    result.StrayBytes = reader.StrayBytes();
    return result;
}

std::string DamagedRecordMessage(const TDamagedRecord& record) {
    std::string line = "record " + std::to_string(record.Number) + ": ";
    // The separator goes before every reason but the first, giving "record 4: a; b".
    for (std::size_t i = 0; i < record.Reasons.size(); ++i)
        line += (i == 0 ? "" : "; ") + record.Reasons[i];
    return line;
}

std::vector<std::string> CheckSummaryLines(const TCheckResult& result) {
    return {"records: " + std::to_string(result.Records),
            "damaged records: " + std::to_string(result.Damaged),
            "stray bytes after the last record: " + std::to_string(result.StrayBytes)};
}

std::optional<std::string> UnfinishedChangeWarning(const std::string& catalogue) {
    // Not damage: the catalogue is whole, but a stopped change left its new file.
    if (const std::string unfinished = UnfinishedFileOf(catalogue);
        !unfinished.empty() && std::filesystem::exists(unfinished))
        return unfinished + " was left by an import or change that was stopped; the catalogue "
                            "is as it was before it, and the next import or change removes it";
    return std::nullopt;
}

} // namespace catalog
