// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "tool/check_command.h"

#include "conversions/release_date.h"
#include "conversions/text_field.h"
#include "operations/catalogue_reader.h"
#include "storage/catalogue_replacement.h"
#include "tool/exit_status.h"
#include "tool/progress_line.h"

#include <charconv>
#include <filesystem>
#include <vector>

namespace catalog::tool {
namespace {

std::string NumberText(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return {text, end};
}

void CheckTextField(TRecordView record, std::size_t offset, std::string_view field,
                    std::vector<std::string>& reasons) {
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

int RunCheck(const std::string& catalogue, TOutput& out, TDiagnostics& diagnostics) {
    std::int64_t damaged = 0;
    std::int64_t number = 0;
    TCatalogueReader reader(catalogue);
    {
        const TProgressLine progress(
            diagnostics, "check", [&reader] { return reader.ReadPosition(); },
            reader.BytesAtOpening());
        reader.ForEachRecord([&](TRecordView record) {
            ++number;
            const std::vector<std::string> reasons = DamageOf(record);
            if (reasons.empty())
                return;
            ++damaged;
            std::string line = "record " + std::to_string(number) + ": ";
            for (std::size_t i = 0; i < reasons.size(); ++i)
                line += (i == 0 ? "" : "; ") + reasons[i];
            out.Write(line + "\n");
        });
    }
    const std::size_t stray_bytes = reader.StrayBytes();
    out.Write("records: " + std::to_string(number) + "\n");
    out.Write("damaged records: " + std::to_string(damaged) + "\n");
    out.Write("stray bytes after the last record: " + std::to_string(stray_bytes) + "\n");
    out.Flush();
    // Not damage: the catalogue is whole, but a stopped change left its new file.
    if (const std::string unfinished = UnfinishedFileOf(catalogue);
        !unfinished.empty() && std::filesystem::exists(unfinished))
        diagnostics.Warning(unfinished +
                            " was left by an import or change that was stopped; the catalogue "
                            "is as it was before it, and the next import or change removes it");
    return damaged == 0 && stray_bytes == 0 ? exit_status::Success : exit_status::NothingFound;
}

} // namespace catalog::tool
