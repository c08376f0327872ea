// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "windows/catalogue_rows.h"

#include "conversions/release_date.h"
#include "storage/catalogue_file.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>

namespace catalog {
namespace {

constexpr std::size_t BlockSize = 256 * 1024;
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
    std::string_view View() const { return {reinterpret_cast<const char*>(Chars.data()), Length}; }
    std::uint64_t Prefix() const {
        std::uint64_t key = 0;
        for (std::size_t i = 0; i < 8; ++i)
            key = (key << 8) | (i < Length ? Chars[i] : 0U);
        return key;
    }
};

bool HoldsFolded(std::string_view field, std::string_view folded_text) {
    if (folded_text.size() > field.size())
        return false;
    return TFoldedField(field).View().find(folded_text) != std::string_view::npos;
}

// A number whose order is that of the doubles, NaN above every other.
std::uint64_t OrderedBits(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    return (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
}

struct TKeyedRow {
    std::uint64_t Key;
    std::int32_t Record;
};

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
    const auto capacity =
        static_cast<std::size_t>(std::min<std::int64_t>(length / record_layout::Size, INT32_MAX)) *
        record_layout::Size;
    auto bytes = std::make_unique_for_overwrite<std::byte[]>(std::max<std::size_t>(capacity, 1));
    std::size_t done = 0;
    // Records appended after the length was asked wait for the next load.
    while (done < capacity) {
        const std::size_t step = std::min(BlockSize, capacity - done);
        const std::size_t records = file.ReadRecords(std::span(bytes.get() + done, step));
        if (records == 0)
            break;
        done += records * record_layout::Size;
    }
    file.Close();
    bytes_ = std::move(bytes);
    record_count_ = static_cast<std::int32_t>(done / record_layout::Size);
    ApplyFilter(false);
}

void TCatalogueRows::Clear() {
    bytes_.reset();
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
    const bool within_kept =
        !filter_keeps_nothing_ && folded.find(filter_) != std::string::npos;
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
    if (!within_kept) {
        KeepAll();
        if (filter_.empty()) {
            ApplyOrder();
            return;
        }
    }
    // Filtering keeps the order of the rows it keeps, so only a fresh start is sorted.
    std::erase_if(rows_, [this](std::int32_t record) {
        const TRecordView bytes = Record(record);
        return !HoldsFolded(NameBytes(bytes), filter_) &&
               !HoldsFolded(DeveloperBytes(bytes), filter_);
    });
    if (!within_kept)
        ApplyOrder();
}

void TCatalogueRows::SortBy(TCatalogueColumn column, bool descending) {
    order_column_ = column;
    descending_ = descending;
    ApplyOrder();
}

void TCatalogueRows::ApplyOrder() {
    // Each row is sorted by a key of 8 bytes; a text whose first 8 characters tie is
    // compared whole, and equal values by their place in the file.
    const auto key_of = [this](std::int32_t record) -> std::uint64_t {
        const TRecordView bytes = Record(record);
        switch (order_column_) {
        case TCatalogueColumn::Number:
            return static_cast<std::uint64_t>(record);
        case TCatalogueColumn::Name:
            return TFoldedField(NameBytes(bytes)).Prefix();
        case TCatalogueColumn::ReleaseDate:
            return OrderedBits(ReleaseDateOf(bytes));
        case TCatalogueColumn::Developer:
            return TFoldedField(DeveloperBytes(bytes)).Prefix();
        case TCatalogueColumn::Memory:
            return static_cast<std::uint32_t>(MemoryKBOf(bytes)) ^ 0x8000'0000U;
        }
        return 0;
    };
    if (order_column_ == TCatalogueColumn::Number) {
        std::sort(rows_.begin(), rows_.end());
    } else {
        std::vector<TKeyedRow> keyed(rows_.size());
        for (std::size_t i = 0; i < rows_.size(); ++i)
            keyed[i] = {key_of(rows_[i]), rows_[i]};
        const bool texts =
            order_column_ == TCatalogueColumn::Name || order_column_ == TCatalogueColumn::Developer;
        const auto field = [this](std::int32_t record) {
            return order_column_ == TCatalogueColumn::Name ? NameBytes(Record(record))
                                                           : DeveloperBytes(Record(record));
        };
        std::sort(keyed.begin(), keyed.end(), [&](const TKeyedRow& a, const TKeyedRow& b) {
            if (a.Key != b.Key)
                return a.Key < b.Key;
            if (texts) {
                const std::string_view field_a = field(a.Record);
                const std::string_view field_b = field(b.Record);
                const TFoldedField folded_a(field_a);
                const TFoldedField folded_b(field_b);
                if (const int order = folded_a.View().compare(folded_b.View()); order != 0)
                    return order < 0;
                if (const int order = field_a.compare(field_b); order != 0)
                    return order < 0;
            }
            return a.Record < b.Record;
        });
        for (std::size_t i = 0; i < rows_.size(); ++i)
            rows_[i] = keyed[i].Record;
    }
    if (descending_)
        std::reverse(rows_.begin(), rows_.end());
}

} // namespace catalog
