// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "conversions/text_field.h"

#include "conversions/convert_error.h"
#include "conversions/text_marks.h"
#include "conversions/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

namespace catalog {
namespace {

// The bytes of one UTF-8 character (at most 4) as one number.
constexpr std::uint32_t PackedCharacter(std::string_view utf8) {
    std::uint32_t packed = 0;
    for (const char c : utf8)
        packed = (packed << 8) | static_cast<unsigned char>(c);
    return packed;
}

// The code page's upper half: the character of each byte from 0x80 on, 0 for 0x98, the
// one byte it leaves undefined. Its lower half is ASCII.
constexpr std::array<char16_t, 128> UpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Characters of the code page that take 3 bytes of UTF-8 (punctuation, the euro, the
// numero sign).
constexpr std::size_t ThreeByteCount = [] {
    std::size_t count = 0;
    for (const char16_t character : UpperHalf)
        count += character >= 0x800 ? 1 : 0;
    return count;
}();

// The code page both ways: the UTF-8 of each of its 256 bytes (U+FFFD for the one it
// leaves undefined) as 4 bytes, its at most 3 bytes and their count last, so that
// decoding copies 4 bytes a character without a branch; the byte of each two-byte
// character (U+0080 to U+07FF, the Cyrillic letters among them) by its 11 bits, or -1,
// so that most text is encoded without a search; and the byte of each three-byte
// character, by the character's packed UTF-8, sorted.
struct TCodePageTables {
    std::array<std::array<char, 4>, 256> Utf8{};
    std::array<std::int16_t, 2048> TwoByte{};
    std::array<std::pair<std::uint32_t, char>, ThreeByteCount> Encoded{};
};

constexpr TCodePageTables MakeTables() {
    TCodePageTables tables;
    for (std::int16_t& byte : tables.TwoByte)
        byte = -1;
    std::size_t three_byte = 0;
    for (int byte = 0; byte < 256; ++byte) {
        const char16_t character = byte < 0x80 ? static_cast<char16_t>(byte)
                                               : UpperHalf[static_cast<std::size_t>(byte - 0x80)];
        const bool defined = byte < 0x80 || character != 0;
        std::array<char, 4> bytes{};
        const std::string_view utf8 =
            defined ? std::string_view(bytes.data(), EncodeUtf8(character, bytes.data()))
                    : Utf8ReplacementCharacter;
        std::array<char, 4>& entry = tables.Utf8[static_cast<std::size_t>(byte)];
        for (std::size_t k = 0; k < utf8.size(); ++k)
            entry[k] = utf8[k];
        entry[MaxUtf8PerByte] = static_cast<char>(utf8.size());
        if (!defined || byte < 0x80)
            continue;
        if (utf8.size() == 2)
            tables.TwoByte[character] = static_cast<std::int16_t>(byte);
        else
            tables.Encoded[three_byte++] = {PackedCharacter(utf8), static_cast<char>(byte)};
    }
    std::sort(tables.Encoded.begin(), tables.Encoded.end());
    return tables;
}

// Made as the program is compiled: nothing to read, nothing that can fail.
constexpr TCodePageTables Tables = MakeTables();

const TCodePageTables& CodePageTables() noexcept {
    return Tables;
}

} // namespace

TFieldReading ReadTextField(std::string_view utf8, TShortText& field) {
    const TCodePageTables& tables = CodePageTables();
    char* out = field.Chars.data();
    bool storable = true;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        if (characters == TShortText::Capacity)
            return IsWellFormedUtf8(utf8.substr(at)) ? TFieldReading::TooLong
                                                     : TFieldReading::NotUtf8;
        ++characters;
        const auto lead = static_cast<unsigned char>(utf8[at]);
        // ASCII is the code page's own first half.
        if (lead < 0x80) {
            *out++ = utf8[at++];
            continue;
        }
        if (lead >= 0xC2 && lead < 0xE0) {
            if (utf8.size() - at < 2 || !IsContinuationByte(utf8[at + 1]))
                return TFieldReading::NotUtf8;
            const auto next = static_cast<unsigned char>(utf8[at + 1]);
            const std::int16_t byte = tables.TwoByte[((lead & 0x1FU) << 6) | (next & 0x3FU)];
            if (byte < 0)
                storable = false;
            else
                *out++ = static_cast<char>(byte);
            at += 2;
            continue;
        }
        const std::size_t length = FirstCharacter(utf8.substr(at)).Length;
        if (length == 0)
            return TFieldReading::NotUtf8;
        const std::uint32_t character = PackedCharacter(utf8.substr(at, length));
        const auto found = std::lower_bound(
            tables.Encoded.begin(), tables.Encoded.end(), std::pair(character, '\0'),
            [](const auto& a, const auto& b) { return a.first < b.first; });
        if (found == tables.Encoded.end() || found->first != character)
            storable = false;
        else
            *out++ = found->second;
        at += length;
    }
    field.Length = static_cast<std::uint8_t>(out - field.Chars.data());
    return storable ? TFieldReading::Stored : TFieldReading::NotInCodePage;
}

bool IsWellFormedUtf8(std::string_view text) noexcept {
    for (std::size_t at = 0; at < text.size();) {
        // ASCII needs no decoding.
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t length = FirstCharacter(text.substr(at)).Length;
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

std::string_view FieldPrefix(std::string_view text) noexcept {
    // No more bytes than a field holds characters: no more characters either.
    if (text.size() <= TShortText::Capacity)
        return text;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i]))
            continue;
        if (characters == TShortText::Capacity)
            return text.substr(0, i);
        ++characters;
    }
    return text;
}

std::string CutToField(std::string_view text) {
    return std::string(FieldPrefix(text));
}

std::optional<std::string> EncodeWindows1251(std::string_view utf8) {
    const TCodePageTables& tables = CodePageTables();
    const auto& encoded = tables.Encoded;
    // Never more bytes than the UTF-8 has: written in place, then cut to length.
    std::string bytes(utf8.size(), '\0');
    char* out = bytes.data();
    // Each character is looked up by its exact bytes: the table holds only well-formed
    // UTF-8, so a malformed sequence finds nothing, like a character the code page lacks.
    for (std::size_t at = 0; at < utf8.size();) {
        // ASCII is the code page's own first half: no lookup.
        if (static_cast<unsigned char>(utf8[at]) < 0x80) {
            *out++ = utf8[at++];
            continue;
        }
        const std::size_t length = Utf8LengthOf(utf8[at]);
        if (length == 0 || length > utf8.size() - at)
            return std::nullopt;
        if (length == 2) {
            const auto lead = static_cast<unsigned char>(utf8[at]);
            const auto next = static_cast<unsigned char>(utf8[at + 1]);
            // A byte that does not continue is no character.
            const std::int16_t byte = IsContinuationByte(utf8[at + 1])
                                          ? tables.TwoByte[((lead & 0x1FU) << 6) | (next & 0x3FU)]
                                          : std::int16_t{-1};
            if (byte < 0)
                return std::nullopt;
            *out++ = static_cast<char>(byte);
            at += 2;
            continue;
        }
        const std::uint32_t character = PackedCharacter(utf8.substr(at, length));
        const auto found =
            std::lower_bound(encoded.begin(), encoded.end(), std::pair(character, '\0'),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
        if (found == encoded.end() || found->first != character)
            return std::nullopt;
        *out++ = found->second;
        at += length;
    }
    bytes.resize(static_cast<std::size_t>(out - bytes.data()));
    return bytes;
}

char* WriteWindows1251AsUtf8(std::string_view bytes, char* out) {
    const auto& utf8 = CodePageTables().Utf8;
    for (const char c : bytes) {
        const std::array<char, 4>& character = utf8[static_cast<unsigned char>(c)];
        std::memcpy(out, character.data(), character.size());
        out += character[MaxUtf8PerByte];
    }
    return out;
}

std::string DecodeWindows1251(std::string_view bytes) {
    std::string text(bytes.size() * MaxUtf8PerByte + 1, '\0');
    text.resize(static_cast<std::size_t>(WriteWindows1251AsUtf8(bytes, text.data()) - text.data()));
    return text;
}

TShortText MakeTextField(std::string_view text) {
    TShortText field;
    if (ReadTextField(FieldPrefix(text), field) != TFieldReading::Stored)
        throw EConvertError("'" + std::string(text) +
                            "' contains characters that cannot be stored");
    return field;
}

std::optional<std::string> StoredFormOf(std::string_view text) {
    auto encoded = EncodeWindows1251(text);
    if (!encoded || encoded->size() > TShortText::Capacity)
        return std::nullopt;
    return encoded;
}

} // namespace catalog
