// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace catalog {

// UTF-8 read and written one character at a time, for the field encoder, the import's
// readers and the column names alike.

constexpr bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// How many bytes the UTF-8 character that starts with lead has: 1 for ASCII, 2 to 4
// otherwise; 0 when lead can start no character (a continuation byte, the overlong
// leads C0 and C1, F5 and above).
constexpr std::size_t Utf8LengthOf(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    return byte < 0x80                   ? 1
           : byte >= 0xC2 && byte < 0xE0 ? 2
           : byte >= 0xE0 && byte < 0xF0 ? 3
           : byte >= 0xF0 && byte < 0xF5 ? 4
                                         : 0;
}

// The well-formed character at text's start (not overlong, no surrogate, nothing above
// U+10FFFF, not cut short); Length is 0 when there is none.
struct TUtf8Character {
    char32_t Code = 0;
    std::size_t Length = 0;
};
constexpr TUtf8Character FirstCharacter(std::string_view text) {
    const std::size_t length = text.empty() ? 0 : Utf8LengthOf(text[0]);
    if (length == 0 || text.size() < length)
        return {};
    char32_t code = static_cast<unsigned char>(text[0]);
    if (length == 1)
        return {code, 1};
    code &= 0x7FU >> length;
    for (std::size_t k = 1; k < length; ++k) {
        if (!IsContinuationByte(text[k]))
            return {};
        code = (code << 6) | (static_cast<unsigned char>(text[k]) & 0x3FU);
    }
    if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || code > 0x10FFFF ||
        (code >= 0xD800 && code <= 0xDFFF))
        return {};
    return {code, length};
}

// Writes code as UTF-8 at out, which has room for 4 bytes; returns how many it wrote.
constexpr std::size_t EncodeUtf8(char32_t code, char* out) {
    if (code < 0x80) {
        out[0] = static_cast<char>(code);
        return 1;
    }
    if (code < 0x800) {
        out[0] = static_cast<char>(0xC0 | (code >> 6));
        out[1] = static_cast<char>(0x80 | (code & 0x3F));
        return 2;
    }
    if (code < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (code >> 12));
        out[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (code & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (code >> 18));
    out[1] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (code & 0x3F));
    return 4;
}

inline void AppendUtf8(std::string& text, char32_t code) {
    char bytes[4];
    text.append(bytes, EncodeUtf8(code, bytes));
}

} // namespace catalog
