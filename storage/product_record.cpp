// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "storage/product_record.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace catalog {
namespace {

// Turns product records into their fixed-size stored bytes and back. Texts are stored as a length
// byte followed by their characters, numbers with the lowest byte first whatever the machine's own
// order. EncodeRecord and DecodeRecord must agree on the layout, or existing files become
// unreadable.
static_assert(std::numeric_limits<double>::is_iec559, "the file stores IEEE 754 doubles");

// Writes the low size bytes of value: 0x01020304 with size 4 becomes 04 03 02 01.
void StoreLittle(std::byte* p, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) {
        p[i] = static_cast<std::byte>(value & 0xFF);
        value >>= 8;
    }
}

void StoreText(std::byte* p, const TShortText& text) {
    // Length can hold a value above Capacity; the cap keeps the copy inside Chars and the stored
    // length true to it.
    const auto length = std::min<std::size_t>(text.Length, TShortText::Capacity);
    p[0] = static_cast<std::byte>(length);
    std::memcpy(p + 1, text.Chars.data(), length);
}

} // namespace

TShortText TShortText::FromBytes(std::string_view bytes) {
    TShortText text;
    // Capped before it is narrowed: 300 cast straight to a byte would become 44.
    text.Length = static_cast<std::uint8_t>(std::min(bytes.size(), Capacity));
    std::memcpy(text.Chars.data(), bytes.data(), text.Length);
    return text;
}

TRecordBytes EncodeRecord(const TProductRecord& record) {
    // Zeroed first, because StoreText leaves the bytes after a short text untouched; equal records
    // thus give equal bytes.
    TRecordBytes bytes{};
    StoreText(bytes.data() + record_layout::NameOffset, record.Name);
    StoreLittle(bytes.data() + record_layout::ReleaseDateOffset,
                std::bit_cast<std::uint64_t>(record.ReleaseDate), 8);
    StoreText(bytes.data() + record_layout::DeveloperOffset, record.Developer);
    StoreLittle(bytes.data() + record_layout::MemoryKBOffset,
                std::bit_cast<std::uint32_t>(record.MemoryKB), 4);
    return bytes;
}

TProductRecord DecodeRecord(TRecordView bytes) {
    TProductRecord record;
    record.Name = TShortText::FromBytes(NameBytes(bytes));
    record.ReleaseDate = ReleaseDateOf(bytes);
    record.Developer = TShortText::FromBytes(DeveloperBytes(bytes));
    record.MemoryKB = MemoryKBOf(bytes);
    return record;
}

} // namespace catalog
