// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// Any 48 bytes read as a record: decoding never fails, keeps exactly the bytes that
// carry meaning, and the result line is made of the record's own fields only.
#include "conversions/result_line.h"
#include "conversions/text_field.h"
#include "fuzz_check.h"
#include "reference_calendar.h"
#include "storage/product_record.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using catalog::TRecordBytes;
using catalog::fuzzing::Require;
namespace layout = catalog::record_layout;

// The value is built by shifts, so the result is the same whatever the host's byte order. At
// offset, bytes 0x34 0x12 with size 2 give 0x1234. Size must be at most 8, the width of the
// result.
std::uint64_t LittleEndianAt(const TRecordBytes& bytes, std::size_t offset, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= std::to_integer<std::uint64_t>(bytes[offset + i]) << (8 * i);
    return value;
}

// The characters of a text field: the count byte, at most 15, says how many follow.
std::string_view FieldAt(const TRecordBytes& bytes, std::size_t offset) {
    // A count byte of 200 is taken as 15, so the view stays within the characters that follow the
    // count.
    const std::size_t count =
        std::min<std::size_t>(std::to_integer<std::size_t>(bytes[offset]), 15);
    // The view points into bytes and copies nothing, so bytes must outlive it.
    return {reinterpret_cast<const char*>(bytes.data() + offset + 1), count};
}

// Whether text is well-formed UTF-8 holding exactly characters code points.
bool IsUtf8OfLength(std::string_view text, std::size_t characters) {
    std::size_t i = 0;
    std::size_t seen = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Continuation bytes 0x80 to 0xBF also get length 2 here; the next test refuses them as
        // leads.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        // Leads 0xC0 and 0xC1 could only begin overlong forms, and those above 0xF4 pass the last
        // code point, U+10FFFF. The length test has to come before the loop below, which reads
        // text[i + k] without checking it.
        if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += length;
        ++seen;
    }
    // Code points are compared, not bytes: the two bytes 0xC3 0xA9 count as one character.
    return seen == characters;
}

// What writing the record back must give: the meaningful bytes as they were, the
// count cut to 15, and zeros everywhere else.
TRecordBytes CleanCopy(const TRecordBytes& bytes) {
    TRecordBytes clean{};
    for (const std::size_t offset : {layout::NameOffset, layout::DeveloperOffset}) {
        const std::string_view field = FieldAt(bytes, offset);
        // The count written is the one already cut by FieldAt. With a count of 3, the twelve
        // character bytes after the third stay zero from the initialisation of clean, whatever the
        // input held there.
        clean[offset] = static_cast<std::byte>(field.size());
        std::memcpy(clean.data() + offset + 1, field.data(), field.size());
    }
    // The date and memory size are copied as raw bytes, with no number read from them, so even a
    // NaN keeps its exact bits.
    std::memcpy(clean.data() + layout::ReleaseDateOffset, bytes.data() + layout::ReleaseDateOffset,
                8);
    std::memcpy(clean.data() + layout::MemoryKBOffset, bytes.data() + layout::MemoryKBOffset, 4);
    return clean;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Input too short for one record is passed over; bytes after the first layout::Size are
    // ignored.
    if (size < layout::Size)
        return 0;
    TRecordBytes bytes{};
    std::memcpy(bytes.data(), data, layout::Size);

    const catalog::TProductRecord record = catalog::DecodeRecord(bytes);
    const std::string_view name = FieldAt(bytes, layout::NameOffset);
    const std::string_view developer = FieldAt(bytes, layout::DeveloperOffset);
    // The date is held as an integer because comparing doubles would fail for a NaN, which is
    // unequal to itself, and would let 0.0 pass for -0.0.
    const auto date_bits = LittleEndianAt(bytes, layout::ReleaseDateOffset, 8);
    const auto memory = std::bit_cast<std::int32_t>(
        static_cast<std::uint32_t>(LittleEndianAt(bytes, layout::MemoryKBOffset, 4)));
    Require(record.Name.View() == name, "the name is not the counted bytes");
    Require(record.Developer.View() == developer, "the developer is not the counted bytes");
    Require(std::bit_cast<std::uint64_t>(record.ReleaseDate) == date_bits,
            "the date's bits changed");
    Require(record.MemoryKB == memory, "the memory size changed");
    Require(catalog::EncodeRecord(record) == CleanCopy(bytes), "writing back differs");

    const std::string name_text = catalog::FieldText(record.Name);
    const std::string developer_text = catalog::FieldText(record.Developer);
    // A field byte may need several bytes in UTF-8, so the text is measured in code points against
    // the field's byte count.
    Require(IsUtf8OfLength(name_text, name.size()),
            "the name does not read as one character a byte");
    Require(IsUtf8OfLength(developer_text, developer.size()),
            "the developer does not read as one character a byte");

    // A date that is not finite or lies outside years 1 to 9999 comes back as zeros, so the
    // expected line then shows 0.0.0. Day and month are written without padding, as in 5.3.2001.
    const catalog::TDateParts date = catalog::fuzzing::ReferenceSplit(record.ReleaseDate);
    const std::string expected = name_text + " - " + developer_text + " - " +
                                 std::to_string(date.Day) + "." + std::to_string(date.Month) + "." +
                                 std::to_string(date.Year) + " - " + std::to_string(memory);
    const std::string line = catalog::FormatResultLine(record);
    Require(line == expected, "line '" + line + "', expected '" + expected + "'");
    return 0;
}
