// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "windows/catalogue_rows.h"

#include "conversions/release_date.h"
#include "storage/catalogue_file.h"
#include "windows/keyed_row_sort.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <span>

namespace catalog {
namespace {

constexpr std::size_t BlockSize = std::size_t{256} * 1024;
constexpr std::size_t FieldCapacity = TShortText::Capacity;

constexpr std::array<unsigned char, 256> MakeLowerCaseTable() {
    std::array<unsigned char, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        table[static_cast<std::size_t>(byte)] = static_cast<unsigned char>(byte);
    for (int byte = 'A'; byte <= 'Z'; ++byte)
        table[static_cast<std::size_t>(byte)] = static_cast<unsigned char>(byte + 32);
    for (int byte = 0xC0; byte <= 0xDF; ++byte) // А to Я
        table[static_cast<std::size_t>(byte)] = static_cast<unsigned char>(byte + 32);
    // The Cyrillic letters outside the run: Ё, the Serbian, Macedonian, Ukrainian and
    // Belarusian ones.
    constexpr std::array<std::array<unsigned char, 2>, 15> Pairs{{{0xA8, 0xB8},
                                                                  {0x80, 0x90},
                                                                  {0x81, 0x83},
                                                                  {0x8A, 0x9A},
                                                                  {0x8C, 0x9C},
                                                                  {0x8D, 0x9D},
                                                                  {0x8E, 0x9E},
                                                                  {0x8F, 0x9F},
                                                                  {0xA1, 0xA2},
                                                                  {0xA3, 0xBC},
                                                                  {0xA5, 0xB4},
                                                                  {0xAA, 0xBA},
                                                                  {0xAF, 0xBF},
                                                                  {0xB2, 0xB3},
                                                                  {0xBD, 0xBE}}};
    for (const auto& [upper, lower] : Pairs)
        table[upper] = lower;
    return table;
}

std::size_t CountByte(TRecordView record, std::size_t offset) {
    return std::to_integer<std::size_t>(record[offset]);
}

// The field's first characters, folded, packed so that comparing the numbers compares
// the texts: a shorter text sorts before a longer one it begins.
struct TFoldedField {
    std::array<unsigned char, FieldCapacity> Chars{};
    std::size_t Length = 0;

    explicit TFoldedField(std::string_view field) : Length(field.size()) {
        for (std::size_t i = 0; i < Length; ++i)
            Chars[i] = LowerCaseWindows1251[static_cast<unsigned char>(field[i])];
    }
    // The first 8 characters, and the other 7 with the length: the two numbers order
    // as the folded texts do (a text before a longer one it begins).
    std::uint64_t Prefix() const { return Packed(0, 8); }
    std::uint64_t Rest() const { return (Packed(8, 7) << 8) | Length; }

  private:
    std::uint64_t Packed(std::size_t from, std::size_t count) const {
        std::uint64_t key = 0;
        for (std::size_t i = from; i < from + count; ++i)
            key = (key << 8) | (i < Length ? Chars[i] : 0U);
        return key;
    }
};

// Whether the field, folded, holds the folded text (not empty), looked for a byte at a
// time with no copy of the field.
bool HoldsFolded(std::string_view field, std::string_view folded_text) {
    const std::size_t length = folded_text.size();
    if (length > field.size())
        return false;
    const auto first = static_cast<unsigned char>(folded_text[0]);
    for (std::size_t at = 0; at + length <= field.size(); ++at) {
        if (LowerCaseWindows1251[static_cast<unsigned char>(field[at])] != first)
            continue;
        std::size_t same = 1;
        while (same < length &&
               LowerCaseWindows1251[static_cast<unsigned char>(field[at + same])] ==
                   static_cast<unsigned char>(folded_text[same]))
            ++same;
        if (same == length)
            return true;
    }
    return false;
}

// A number whose order is that of the doubles, NaN above every other.
std::uint64_t OrderedBits(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    return (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
}

// Sorts the rows by the key each record gives, equal keys by record. The keys are read
// in the file's order whatever the rows' order, so that the reads go forward through
// the bytes rather than jump about them.
template <std::size_t Words, typename KeyOf>
void SortByKey(std::vector<std::int32_t>& rows, std::int32_t record_count, std::size_t key_bytes,
               KeyOf key_of) {
    std::vector<bool> shown(static_cast<std::size_t>(record_count));
    for (const std::int32_t record : rows)
        shown[static_cast<std::size_t>(record)] = true;
    // Tens of megabytes for a large catalogue, in large pages as the file's bytes are.
    const TLargePageBlock block = AllocateLargePages(rows.size() * sizeof(TKeyedRow<Words>));
    const std::span keyed(reinterpret_cast<TKeyedRow<Words>*>(block.get()), rows.size());
    auto next = keyed.begin();
    for (std::int32_t record = 0; record < record_count; ++record)
        if (shown[static_cast<std::size_t>(record)])
            std::construct_at(&*next++, TKeyedRow<Words>{key_of(record), record});
    SortKeyedRows<Words>(keyed, key_bytes);
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = keyed[i].Record;
}

} // namespace

const std::array<unsigned char, 256> LowerCaseWindows1251 = MakeLowerCaseTable();

TRecordDamage DamageOf(TRecordView record) {
    return {.NameLength = CountByte(record, record_layout::NameOffset) > FieldCapacity,
            .ReleaseDate = !IsWholeDayInRange(ReleaseDateOf(record)),
            .DeveloperLength = CountByte(record, record_layout::DeveloperOffset) > FieldCapacity};
}

void TCatalogueRows::Load(const std::string& file_name) {
    TCatalogueFile file;
    file.Bind(file_name);
    file.OpenForReading();
    const std::int64_t length = file.Length();
    constexpr auto RecordSize = static_cast<std::int64_t>(record_layout::Size);
    const auto capacity =
        static_cast<std::size_t>(std::min<std::int64_t>(length / RecordSize, INT32_MAX)) *
        record_layout::Size;
    // Room for a little growth, so that a few appended records are read into it too.
    if (capacity_ < capacity || !bytes_) {
        const std::size_t room = std::max<std::size_t>(capacity + capacity / 8, BlockSize);
        bytes_.reset();
        capacity_ = 0;
        bytes_ = AllocateLargePages(room);
        capacity_ = room;
    }
    std::byte* const bytes = bytes_.get();
    std::size_t done = 0;
    // Records appended after the length was asked wait for the next load.
    while (done < capacity) {
        const std::size_t step = std::min(BlockSize, capacity - done);
        const std::size_t records = file.ReadRecords(std::span(bytes + done, step));
        if (records == 0)
            break;
        done += records * record_layout::Size;
    }
    file.Close();
    record_count_ = static_cast<std::int32_t>(done / record_layout::Size);
    ApplyFilter(false);
}

void TCatalogueRows::Clear() {
    record_count_ = 0;
    rows_.clear();
}

void TCatalogueRows::KeepAll() {
    rows_.resize(static_cast<std::size_t>(record_count_));
    for (std::int32_t record = 0; record < record_count_; ++record)
        rows_[static_cast<std::size_t>(record)] = record;
}

void TCatalogueRows::SetFilter(std::string_view text) {
    std::string folded(text.size(), '\0');
    std::transform(text.begin(), text.end(), folded.begin(), [](char c) {
        return static_cast<char>(LowerCaseWindows1251[static_cast<unsigned char>(c)]);
    });
    const bool within_kept = !filter_keeps_nothing_ && folded.find(filter_) != std::string::npos;
    filter_ = std::move(folded);
    filter_keeps_nothing_ = false;
    ApplyFilter(within_kept);
}

void TCatalogueRows::FilterNothing() {
    filter_keeps_nothing_ = true;
    rows_.clear();
}

void TCatalogueRows::ApplyFilter(bool within_kept) {
    if (filter_keeps_nothing_) {
        rows_.clear();
        return;
    }
    if (!within_kept)
        KeepAll();
    // Filtering keeps the order of the rows it keeps, so only a fresh start is sorted.
    // An empty text keeps every row (an empty filter set again among them).
    if (!filter_.empty())
        std::erase_if(rows_, [this](std::int32_t record) {
            const TRecordView bytes = Record(record);
            return !HoldsFolded(NameBytes(bytes), filter_) &&
                   !HoldsFolded(DeveloperBytes(bytes), filter_);
        });
    if (!within_kept)
        ApplyOrder();
}

void TCatalogueRows::SortBy(TCatalogueColumn column, bool descending) {
    // The rows are always in the order asked last (a filter keeps it, a load applies it
    // anew), and the table view may ask for the same order twice.
    if (column == order_column_ && descending == descending_)
        return;
    order_column_ = column;
    descending_ = descending;
    ApplyOrder();
}

void TCatalogueRows::ApplyOrder() {
    if (rows_.size() < 2)
        return;
    // Each row is sorted by its value as numbers that order as the values do: a text by
    // its folded characters, a date by its bits; equal values by their place in the file.
    const auto text_key = [this](std::size_t offset) {
        return [this, offset](std::int32_t record) {
            const TFoldedField text(record_fields::TextAt(Record(record), offset));
            return std::array{text.Prefix(), text.Rest()};
        };
    };
    switch (order_column_) {
    case TCatalogueColumn::Number:
        if (!std::is_sorted(rows_.begin(), rows_.end()))
            std::sort(rows_.begin(), rows_.end());
        break;
    case TCatalogueColumn::Name:
        SortByKey<2>(rows_, record_count_, 2 * sizeof(std::uint64_t),
                     text_key(record_layout::NameOffset));
        break;
    case TCatalogueColumn::Developer:
        SortByKey<2>(rows_, record_count_, 2 * sizeof(std::uint64_t),
                     text_key(record_layout::DeveloperOffset));
        break;
    case TCatalogueColumn::ReleaseDate:
        SortByKey<1>(rows_, record_count_, sizeof(std::uint64_t), [this](std::int32_t record) {
            return std::array{OrderedBits(ReleaseDateOf(Record(record)))};
        });
        break;
    case TCatalogueColumn::Memory:
        // The signed number's order as an unsigned one's, in the key's upper half.
        SortByKey<1>(rows_, record_count_, sizeof(std::uint32_t), [this](std::int32_t record) {
            const auto memory = static_cast<std::uint32_t>(MemoryKBOf(Record(record)));
            return std::array{std::uint64_t{memory ^ 0x8000'0000U} << 32};
        });
        break;
    }
    if (descending_)
        std::reverse(rows_.begin(), rows_.end());
}

} // namespace catalog
