// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "search_harness.h"

#include "conversions/integer_text.h"
#include "conversions/release_date.h"
#include "conversions/result_line.h"
#include "conversions/text_field.h"
#include "fuzz_check.h"
#include "support/catalogue_bytes.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <span>

namespace catalog::fuzzing {
namespace {

using testing::OutcomeOf;
using testing::TOutcome;
using testing::TRecordingOutput;

// Runs a catalogue search on fuzzed file bytes and checks what it did against a plain in-memory
// reference. The input is split into typed texts and file bytes; a reference function decodes the
// bytes and records the output calls the search should make, and RequireSearchGives puts the same
// bytes on disk, runs the real search and compares the two outcomes. Both sides record through
// OutcomeOf, which is what makes them comparable. The folder and the catalogue object are static,
// so state left in them by one run is met by the next.
std::span<const unsigned char> BytesOf(std::string_view text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

std::vector<TProductRecord> WholeRecords(std::string_view file_bytes) {
    return testing::DecodeCatalogue(BytesOf(file_bytes));
}

// Whether a stored field equals a typed text: the text's Windows-1251 bytes, byte for
// byte; a text the code page cannot hold equals nothing.
bool FieldEquals(const TShortText& field, std::string_view typed) {
    const std::optional<std::string> stored = EncodeWindows1251(typed);
    return stored && field.View() == *stored;
}

} // namespace

// Cuts at the first NUL only, so later NULs stay in the file bytes. With text_count 2, "a\nb\nc",
// a NUL and "XY" give the texts "a" and "b", drop "c" and leave "XY" as the file. Texts are
// copies, but FileBytes points into data, which must outlive the result.
TSearchInput SplitSearchInput(const std::uint8_t* data, std::size_t size, std::size_t text_count) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    TSearchInput split;
    const std::size_t separator = input.find('\0');
    if (separator == std::string_view::npos) {
        split.FileBytes = input;
    } else {
        split.FileBytes = input.substr(separator + 1);
        std::string_view texts = input.substr(0, separator);
        while (split.Texts.size() < text_count) {
            const std::size_t end = texts.find('\n');
            // Without a further newline end is npos and substr takes all that is left. The loop
            // must stop there: npos + 1 wraps to 0, so remove_prefix would remove nothing and the
            // same text would be added again.
            split.Texts.emplace_back(texts.substr(0, end));
            if (end == std::string_view::npos)
                break;
            texts.remove_prefix(end + 1);
        }
    }
    // Pads the missing texts with empty ones, so callers can index up to text_count - 1 whatever
    // the input held.
    split.Texts.resize(text_count);
    return split;
}

void RequireSearchGives(std::string_view file_bytes, const TSearch& search,
                        const TOutcome& expected) {
    // A private folder for the whole fuzzing run, removed at exit. The searches open
    // "baza.dat" in the working folder, so each run steps into this folder and back
    // out, leaving libFuzzer's own relative paths (corpus, artifacts) meaning what
    // they meant.
    static const testing::TTempFolder folder("catalog-fuzz");
    static TCatalogueFile file;
    TOutcome outcome;
    {
        // The inner block ends before the outcomes are compared, so a mismatch is reported from
        // the original working folder.
        const testing::TStepInto step_into(folder.Path());
        testing::WriteAllBytes(CatalogueFileName, BytesOf(file_bytes));
        outcome = OutcomeOf([&](TRecordingOutput& output) { search(file, output); });
        Require(!file.IsOpen(), "a search left the catalogue open");
        const std::vector<unsigned char> after = testing::ReadAllBytes(CatalogueFileName);
        Require(std::ranges::equal(after, BytesOf(file_bytes)), "a search changed the catalogue");
        // A missing file reads as empty, so an empty one must still be there.
        Require(!after.empty() || std::filesystem::exists(CatalogueFileName),
                "baza.dat is gone after a search");
    }
    if (outcome != expected)
        Fail("the search did\n  " + Describe(outcome) + "\nwhere it should have done\n  " +
             Describe(expected));
}

TOutcome ReferenceFind(std::string_view file_bytes, std::string_view name) {
    return OutcomeOf([&](TRecordingOutput& output) {
        // Comes before the loop, so a file without a whole record still expects the fields to be
        // cleared.
        output.ClearFields();
        // There is no stop at the first match: each record with this name is shown, in file order.
        for (const TProductRecord& record : WholeRecords(file_bytes)) {
            if (!FieldEquals(record.Name, name))
                continue;
            const TDateParts date = SplitReleaseDate(record.ReleaseDate);
            output.ShowProduct(date.Year, date.Month, date.Day, FieldText(record.Developer),
                               record.MemoryKB);
        }
    });
}

TOutcome ReferenceSmallPrograms(std::string_view file_bytes, std::string_view year) {
    return OutcomeOf([&](TRecordingOutput& output) {
        output.Clear();
        for (const TProductRecord& record : WholeRecords(file_bytes)) {
            const TDateParts date = SplitReleaseDate(record.ReleaseDate);
            std::int32_t wanted_year = 0;
            // The year is converted inside the loop, so an invalid year is reported only if the
            // file holds at least one whole record, and just once, because the loop then ends.
            if (testing::RaisedBy([&] { wanted_year = ParseInteger(year); }).Kind ==
                testing::TRaised::TKind::ConvertError) {
                output.ReportInvalidInput();
                break;
            }
            // The limit is strict: a program of 63 is listed, one of 64 is not.
            if (wanted_year == date.Year && record.MemoryKB < 64)
                output.AddLine(FormatResultLine(record));
        }
    });
}

TOutcome ReferenceDeveloperPrograms(std::string_view file_bytes, std::string_view developer,
                                    const TPeriodTexts& period) {
    return OutcomeOf([&](TRecordingOutput& output) {
        output.Clear();
        for (const TProductRecord& record : WholeRecords(file_bytes)) {
            if (!FieldEquals(record.Developer, developer))
                continue;
            // The period is converted only for records of the wanted developer, and its end before
            // its start. An unreadable date therefore goes unnoticed when no developer matches,
            // and a bad start also when every match lies after the end. Both comparisons are
            // strict, so records dated on either boundary day are listed.
            if (record.ReleaseDate >
                ParseReleaseDate(period.EndDay, period.EndMonth, period.EndYear))
                continue;
            if (record.ReleaseDate <
                ParseReleaseDate(period.StartDay, period.StartMonth, period.StartYear))
                continue;
            output.AddLine(FormatResultLine(record));
        }
    });
}

} // namespace catalog::fuzzing
