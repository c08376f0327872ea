// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace catalog {

// A text field of a record: at most 15 single-byte characters (Windows-1251),
// compared byte for byte.
struct TShortText {
    static constexpr std::size_t Capacity = 15;

    std::uint8_t Length = 0;
    std::array<char, Capacity> Chars{};

    // Makes a field of the first 15 bytes of bytes.
    static TShortText FromBytes(std::string_view bytes);

    std::string_view View() const { return {Chars.data(), Length}; }

    friend bool operator==(const TShortText& a, const TShortText& b) {
        return a.View() == b.View();
    }
};

// One product of the catalogue, as stored in a 48-byte record.
struct TProductRecord {
    TShortText Name;
    double ReleaseDate = 0; // whole days from 30 December 1899
    TShortText Developer;
    std::int32_t MemoryKB = 0;

    friend bool operator==(const TProductRecord&, const TProductRecord&) = default;
};

// The 48-byte layout of a record in the file; all numbers little-endian.
namespace record_layout {
inline constexpr std::size_t Size = 48;
inline constexpr std::size_t NameOffset = 0;
inline constexpr std::size_t ReleaseDateOffset = 16;
inline constexpr std::size_t DeveloperOffset = 24;
inline constexpr std::size_t MemoryKBOffset = 40;
inline constexpr std::size_t PaddingOffset = 44;
} // namespace record_layout

using TRecordBytes = std::array<std::byte, record_layout::Size>;
// The 48 bytes of one record where they lie, in a file's bytes or a read block.
using TRecordView = std::span<const std::byte, record_layout::Size>;

// Writes the record's layout; the bytes that carry no meaning are zeros.
TRecordBytes EncodeRecord(const TProductRecord& record);

// Reads any 48 bytes as a record. A count byte above 15 reads as 15 characters.
TProductRecord DecodeRecord(TRecordView bytes);

// Just the fields a search compares, read straight from the bytes. They run for every
// record of a search, so they are inline.
namespace record_fields {

template <typename Number> Number LoadLittle(const std::byte* bytes) {
    Number value{};
    std::memcpy(&value, bytes, sizeof value);
    if constexpr (std::endian::native == std::endian::big) {
        auto raw = std::bit_cast<std::array<std::byte, sizeof value>>(value);
        std::reverse(raw.begin(), raw.end());
        value = std::bit_cast<Number>(raw);
    }
    return value;
}

// A count byte above 15 reads as 15 characters.
inline std::string_view TextAt(TRecordView bytes, std::size_t offset) {
    const std::size_t length =
        std::min<std::size_t>(std::to_integer<std::size_t>(bytes[offset]), TShortText::Capacity);
    return {reinterpret_cast<const char*>(bytes.data() + offset + 1), length};
}

} // namespace record_fields

inline std::string_view NameBytes(TRecordView bytes) {
    return record_fields::TextAt(bytes, record_layout::NameOffset);
}
inline std::string_view DeveloperBytes(TRecordView bytes) {
    return record_fields::TextAt(bytes, record_layout::DeveloperOffset);
}
inline double ReleaseDateOf(TRecordView bytes) {
    return record_fields::LoadLittle<double>(bytes.data() + record_layout::ReleaseDateOffset);
}
inline std::int32_t MemoryKBOf(TRecordView bytes) {
    return record_fields::LoadLittle<std::int32_t>(bytes.data() + record_layout::MemoryKBOffset);
}

} // namespace catalog
