// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "operations/searches.h"

#include "conversions/integer_text.h"
#include "conversions/release_date.h"
#include "conversions/text_field.h"
#include "operations/record_filters.h"
#include "operations/record_pass.h"

#include <optional>

namespace catalog {
namespace {

bool NoRecord(const std::byte*) {
    return false;
}

bool EveryRecord(const std::byte*) {
    return true;
}

} // namespace

void FindProductByName(TCatalogueFile& file, std::string_view name, TProductView& view,
                       std::string_view file_name) {
    const std::optional<std::string> wanted = StoredFormOf(name);
    const TTextFieldFilter name_filter(wanted, record_layout::NameOffset);
    const auto clear = [&] { view.ClearFields(); };
    if (name_filter.PassesNone()) {
        RunSearch(file, file_name, clear, NoRecord, [](TRecordView) { return true; });
        return;
    }
    RunSearch(file, file_name, clear, name_filter, [&](TRecordView record) {
        if (NameBytes(record) == *wanted)
            view.ShowRecord(record);
        return true;
    });
}

void ListSmallProgramsOfYear(TCatalogueFile& file, std::string_view year, TLineSink& sink,
                             std::string_view file_name) {
    const auto clear = [&] { sink.Clear(); };
    const auto add_line = [&](TRecordView record) {
        sink.AddRecord(record);
        return true;
    };
    // The year text is converted once, before the pass: being pure, the conversion would
    // give the same for every record. A text that is not a number is reported at the
    // first record, where converting it for each record would first fail.
    std::int32_t year_number = 0;
    if (!TryParseInteger(year, year_number)) {
        RunSearch(file, file_name, clear, EveryRecord, [&](TRecordView) {
            sink.ReportInvalidInput();
            return false;
        });
        return;
    }
    if (const std::optional<TDayNumberBounds> bounds = DayNumbersOfYear(year_number)) {
        RunSearch(file, file_name, clear, TSmallOfYearFilter(*bounds), add_line);
        return;
    }
    if (year_number == 0) {
        // Year 0 is what an unreadable date splits into; no other year out of the
        // calendar is ever split.
        RunSearch(
            file, file_name, clear,
            [](const std::byte* record) {
                return MemoryKBOf(TRecordView(record, record_layout::Size)) < SmallProgramKB;
            },
            [&](TRecordView record) {
                return SplitReleaseDate(ReleaseDateOf(record)).Year == 0 ? add_line(record) : true;
            });
        return;
    }
    RunSearch(file, file_name, clear, NoRecord, add_line);
}

void ListDeveloperPrograms(TCatalogueFile& file, std::string_view developer,
                           const TPeriodTexts& period, TLineSink& sink,
                           std::string_view file_name) {
    const std::optional<std::string> wanted = StoredFormOf(developer);
    const TTextFieldFilter developer_filter(wanted, record_layout::DeveloperOffset);
    const auto clear = [&] { sink.Clear(); };
    if (developer_filter.PassesNone()) {
        RunSearch(file, file_name, clear, NoRecord, [](TRecordView) { return true; });
        return;
    }
    // Each end of the period is made when the first record needs it; a failure then
    // comes at exactly the record where it would come if made for every record.
    std::optional<double> end_date;
    std::optional<double> start_date;
    RunSearch(file, file_name, clear, developer_filter, [&](TRecordView record) {
        if (DeveloperBytes(record) != *wanted)
            return true;
        const double release_date = ReleaseDateOf(record);
        if (!end_date)
            end_date = ParseReleaseDate(period.EndDay, period.EndMonth, period.EndYear);
        if (release_date > *end_date)
            return true;
        if (!start_date)
            start_date = ParseReleaseDate(period.StartDay, period.StartMonth, period.StartYear);
        if (release_date < *start_date)
            return true;
        sink.AddRecord(record);
        return true;
    });
}

} // namespace catalog
