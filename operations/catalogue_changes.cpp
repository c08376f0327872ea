// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "operations/catalogue_changes.h"

#include "conversions/integer_text.h"
#include "conversions/release_date.h"
#include "conversions/text_field.h"
#include "operations/counted.h"
#include "storage/catalogue_replacement.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace catalog {
namespace {

// Edits, deletes or replaces records by building a whole new catalogue inside a callback given to
// ChangeWhole. Each callback receives the old record count, checks the request against it, and
// then either returns false before writing anything or lays down the new content from front to
// back and returns true. Records are numbered from 1, so record n starts at byte (n - 1) *
// RecordSize. Typed texts are converted before ChangeWhole is called, so a failed conversion
// leaves the catalogue untouched.
constexpr std::int64_t RecordSize = record_layout::Size;

std::optional<std::int64_t> RecordNumber(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars skips no spaces and takes no plus sign, and the end check refuses trailing
    // characters, so " 4", "+4" and "4x" all give nothing. A number too large sets error, and 0
    // fails the last test.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || number < 1)
        return std::nullopt;
    return number;
}

// An empty catalogue has 0 records, so every number raises.
void RequireRecord(std::int64_t number, std::int64_t records) {
    if (number < 1 || number > records)
        throw ERecordNotFound(number, records);
}

// Whether the old catalogue's whole records are these, compared a block at a time.
bool HoldsExactly(const TCatalogueReplacement& replacement,
                  std::span<const TProductRecord> records) {
    // Bounds the memory used: 10000 records are read as blocks of 4096, 4096 and 1808. The old
    // catalogue must hold at least as many records as are given, which the caller ensures by
    // comparing counts first.
    constexpr std::size_t BlockRecords = 4096;
    std::vector<std::byte> old_block;
    for (std::size_t first = 0; first < records.size(); first += BlockRecords) {
        const auto part = records.subspan(first, std::min(BlockRecords, records.size() - first));
        old_block.resize(part.size() * RecordSize);
        replacement.ReadOld(static_cast<std::int64_t>(first) * RecordSize, old_block);
        for (std::size_t i = 0; i < part.size(); ++i) {
            const TRecordBytes bytes = EncodeRecord(part[i]);
            if (!std::equal(bytes.begin(), bytes.end(),
                            old_block.begin() + static_cast<std::ptrdiff_t>(i * RecordSize)))
                return false;
        }
    }
    return true;
}

} // namespace

std::optional<TRecordRange> ParseRecordRange(std::string_view text) {
    // Splits at the first dash. Without one, substr takes the whole text and that number serves as
    // both ends. "4-" leaves an empty last number and "4-9-12" leaves "9-12", so both give
    // nothing, as does "9-4".
    const std::size_t dash = text.find('-');
    const auto first = RecordNumber(text.substr(0, dash));
    const auto last = dash == std::string_view::npos ? first : RecordNumber(text.substr(dash + 1));
    if (!first || !last || *last < *first)
        return std::nullopt;
    return TRecordRange{*first, *last};
}

ERecordNotFound::ERecordNotFound(std::int64_t number, std::int64_t records)
    : std::runtime_error("there is no record " + std::to_string(number) + ": the catalogue holds " +
                         Counted(records, "record")) {}

bool EditRecord(TCatalogueFile& file, std::int64_t number, const TRecordEdit& edit) {
    // Every text converted before the catalogue is touched, in the add window's order.
    std::optional<TShortText> name;
    std::optional<double> date;
    std::optional<TShortText> developer;
    std::optional<std::int32_t> memory;
    if (edit.Name)
        name = MakeTextField(*edit.Name);
    // Giving any one of the three parts converts a whole new date, with an absent part passed as
    // empty text; it is not filled in from the stored record.
    if (edit.Day || edit.Month || edit.Year)
        date = ParseReleaseDate(edit.Day.value_or(""), edit.Month.value_or(""),
                                edit.Year.value_or(""));
    if (edit.Developer)
        developer = MakeTextField(*edit.Developer);
    if (edit.Memory)
        memory = ParseInteger(*edit.Memory);
    return file.ChangeWhole(
        [&](TCatalogueReplacement& replacement, std::int64_t records) {
            // Checked in here because the record count is known only once ChangeWhole supplies it.
            RequireRecord(number, records);
            const std::int64_t at = (number - 1) * RecordSize;
            TRecordBytes old_bytes{};
            replacement.ReadOld(at, old_bytes);
            TProductRecord record = DecodeRecord(old_bytes);
            record.Name = name.value_or(record.Name);
            record.ReleaseDate = date.value_or(record.ReleaseDate);
            record.Developer = developer.value_or(record.Developer);
            record.MemoryKB = memory.value_or(record.MemoryKB);
            // Compared as encoded bytes, and before the first copy, since returning false promises
            // that nothing was written.
            if (EncodeRecord(record) == old_bytes)
                return false;
            // For record 4 of 10 this copies records 1 to 3, writes the edited one, then copies
            // the 6 that follow.
            replacement.CopyOld(0, at);
            replacement.Write(std::span(&record, 1));
            replacement.CopyOld(at + RecordSize, (records - number) * RecordSize);
            return true;
        },
        true);
}

bool DeleteRecords(TCatalogueFile& file, std::span<const TRecordRange> ranges) {
    std::vector<TRecordRange> sorted(ranges.begin(), ranges.end());
    std::sort(sorted.begin(), sorted.end(),
              [](const TRecordRange& a, const TRecordRange& b) { return a.First < b.First; });
    return file.ChangeWhole(
        [&](TCatalogueReplacement& replacement, std::int64_t records) {
            // All ranges are checked before the first copy. Looking at Last alone is enough for
            // ranges whose First lies between 1 and Last, as ParseRecordRange makes them.
            for (const TRecordRange& range : sorted)
                RequireRecord(range.Last, records);
            if (sorted.empty())
                return false;
            // The records before each range, then those after the last.
            std::int64_t next_kept = 1;
            // next_kept is the lowest record not yet copied or removed. With 10 records and the
            // ranges 2-4, 3-6 and 9, it goes from 1 to 5, 7 and 10, copying record 1, then
            // nothing, then 7 and 8; record 10 follows after the loop.
            for (const TRecordRange& range : sorted) {
                if (range.First > next_kept)
                    replacement.CopyOld((next_kept - 1) * RecordSize,
                                        (range.First - next_kept) * RecordSize);
                // The maximum matters for nested ranges: after 2-8, the range 3-4 must not move
                // next_kept back from 9 to 5, which would bring deleted records back.
                next_kept = std::max(next_kept, range.Last + 1);
            }
            // When the last record is deleted, next_kept is records + 1 and the length comes to 0.
            replacement.CopyOld((next_kept - 1) * RecordSize,
                                (records - next_kept + 1) * RecordSize);
            return true;
        },
        true);
}

bool ReplaceRecords(TCatalogueFile& file, std::span<const TProductRecord> records) {
    return file.ChangeWhole(
        [&](TCatalogueReplacement& replacement, std::int64_t old_records) {
            // The cheap count test comes first and also keeps HoldsExactly from reading past the
            // old records.
            if (old_records == static_cast<std::int64_t>(records.size()) &&
                HoldsExactly(replacement, records))
                return false;
            replacement.Write(records);
            return true;
        },
        true);
}

} // namespace catalog
