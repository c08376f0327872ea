// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// The program's own table of Windows-1251 against the C library's converter, which is
// the reference where the system has one.

#include "conversions/text_field.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <optional>
#include <string>

namespace catalog {
namespace {

// text converted by iconv between the two encodings named; nothing where iconv refuses it.
std::optional<std::string> Converted(const char* to, const char* from, const std::string& text) {
    const iconv_t converter = ::iconv_open(to, from);
    // iconv_open reports failure as (iconv_t)-1.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string in_bytes = text;
    char* in = in_bytes.data();
    std::size_t in_left = in_bytes.size();
    char out_bytes[16];
    char* out = out_bytes;
    std::size_t out_left = sizeof out_bytes;
    const bool converted =
        ::iconv(converter, &in, &in_left, &out, &out_left) != static_cast<std::size_t>(-1);
    ::iconv_close(converter);
    if (!converted)
        return std::nullopt;
    return std::string(out_bytes, static_cast<std::size_t>(out - out_bytes));
}

std::string Utf8Of(char32_t code) {
    std::string utf8;
    if (code < 0x80) {
        utf8 += static_cast<char>(code);
    } else if (code < 0x800) {
        utf8 += static_cast<char>(0xC0 | (code >> 6));
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        utf8 += static_cast<char>(0xE0 | (code >> 12));
        utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    }
    return utf8;
}

TEST(CodePageTableTest, DecodesEveryByteAsTheCLibraryDoes) {
    ASSERT_TRUE(Converted("UTF-8", "CP1251", "A")) << "no CP1251 converter";
    for (int byte = 0; byte < 256; ++byte) {
        const std::string stored(1, static_cast<char>(byte));
        // The one byte the C library refuses reads as U+FFFD.
        EXPECT_EQ(DecodeWindows1251(stored),
                  Converted("UTF-8", "CP1251", stored).value_or("\xEF\xBF\xBD"))
            << "byte " << byte;
    }
}

// Every character of the Basic Multilingual Plane: stored as the byte the C library
// gives it, or refused where the C library refuses it.
TEST(CodePageTableTest, EncodesEveryCharacterAsTheCLibraryDoes) {
    for (char32_t code = 0; code < 0x10000; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        const std::string text = Utf8Of(code);
        ASSERT_EQ(EncodeWindows1251(text), Converted("CP1251", "UTF-8", text))
            << "U+" << std::hex << static_cast<unsigned>(code);
    }
}

} // namespace
} // namespace catalog
