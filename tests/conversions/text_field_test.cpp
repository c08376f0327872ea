// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "conversions/text_field.h"
#include "support/raised_error.h"

#include <gtest/gtest.h>
#include <optional>

namespace catalog {
namespace {

TEST(CutToFieldTest, KeepsTheFirstFifteenCharacters) {
    EXPECT_EQ(CutToField(""), "");
    EXPECT_EQ(CutToField("Editor"), "Editor");
    EXPECT_EQ(CutToField("ABCDEFGHIJKLMNO"), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(CutToField("ABCDEFGHIJKLMNOPQRST"), "ABCDEFGHIJKLMNO");
}

TEST(CutToFieldTest, CountsCharactersNotBytes) {
    // Twenty Cyrillic letters, two bytes each in UTF-8.
    EXPECT_EQ(CutToField("АБВГДЕЖЗИЙКЛМНОПРСТУ"), "АБВГДЕЖЗИЙКЛМНО");
}

TEST(Windows1251Test, CyrillicRoundTrips) {
    const auto encoded = EncodeWindows1251("Ёж ёж Яя №");
    ASSERT_TRUE(encoded);
    EXPECT_EQ(*encoded, "\xA8\xE6 \xB8\xE6 \xDF\xFF \xB9");
    EXPECT_EQ(DecodeWindows1251(*encoded), "Ёж ёж Яя №");
}

TEST(Windows1251Test, CharactersOutsideTheCodePageCannotBeEncoded) {
    EXPECT_FALSE(EncodeWindows1251("日本"));
    EXPECT_FALSE(EncodeWindows1251("a\xFF")); // not UTF-8 at all
}

// Each byte the code page defines comes back from its text; U+FFFD, which the
// undefined byte reads as, is no character of the code page.
TEST(Windows1251Test, EveryDefinedByteRoundTrips) {
    for (int byte = 0; byte < 256; ++byte) {
        const std::string stored(1, static_cast<char>(byte));
        const auto encoded = EncodeWindows1251(DecodeWindows1251(stored));
        if (byte == 0x98)
            EXPECT_FALSE(encoded);
        else
            EXPECT_EQ(encoded, stored) << "byte " << byte;
    }
}

// Text that is not well-formed UTF-8 stores nothing, even where its bytes look like a
// letter the code page has.
TEST(Windows1251Test, MalformedUtf8CannotBeEncoded) {
    const char* const malformed[] = {
        "\x80",             // a continuation byte with no lead
        "\xD0",             // "А" cut short
        "\xD0\x41",         // a lead byte followed by a letter
        "\xC0\x80",         // NUL, overlong
        "\xE0\x90\x90",     // "А" (U+0410), overlong in three bytes
        "\xED\xA0\x80",     // a surrogate half
        "\xF4\x90\x80\x80", // beyond U+10FFFF
        "\xF8\x88\x80\x80\x80",
        "\xFF",
    };
    for (const char* text : malformed)
        EXPECT_FALSE(EncodeWindows1251(std::string("Ok") + text)) << ::testing::PrintToString(text);
}

TEST(Windows1251Test, EveryByteDecodesAndTheUndefinedOneIsAReplacementCharacter) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    const std::string text = DecodeWindows1251(all);
    EXPECT_NE(text.find("\xEF\xBF\xBD"), std::string::npos);
    EXPECT_EQ(DecodeWindows1251("\x98"), "\xEF\xBF\xBD");
    EXPECT_EQ(DecodeWindows1251("\xC0"), "А");
}

TEST(MakeTextFieldTest, CutsAndEncodes) {
    const TShortText field = MakeTextField("Разработчик программ");
    EXPECT_EQ(field.Length, 15);
    EXPECT_EQ(FieldText(field), "Разработчик про");
}

TEST(MakeTextFieldTest, RefusesATextThatCannotBeStored) {
    EXPECT_EQ(testing::ErrorOf([] { MakeTextField("Soft™日本"); }),
              "convert: 'Soft™日本' contains characters that cannot be stored");
}

// A query is compared with the stored bytes; one no stored field can hold has no form.
TEST(StoredFormOfTest, IsTheEncodedQueryWhenAFieldCouldHoldIt) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"", ""},
        {"Editor", "Editor"},
        {"Ёж", "\xA8\xE6"},
        {"АБВГДЕЖЗИЙКЛМНО", "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE"},
        {"АБВГДЕЖЗИЙКЛМНОП", std::nullopt}, // sixteen characters: never cut, never equal
        {"ABCDEFGHIJKLMNOP", std::nullopt},
        {"日本", std::nullopt},
        {"a\xFF", std::nullopt},
    };
    for (const auto& [query, stored] : cases)
        EXPECT_EQ(StoredFormOf(query), stored) << query;
}

TEST(Utf8Text, WellFormedIsTold) {
    for (const char* good : {"", "abc", "Фирма", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"})
        EXPECT_TRUE(IsWellFormedUtf8(good)) << good;
    // A stray continuation, an overlong form, a surrogate, beyond U+10FFFF, cut short.
    for (const char* bad : {"\x80", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xD0"})
        EXPECT_FALSE(IsWellFormedUtf8(bad)) << bad;
}

TEST(Utf8Text, TwoByteCharactersEncodeByTable) {
    EXPECT_EQ(EncodeWindows1251("Фирма"), std::optional<std::string>("\xD4\xE8\xF0\xEC\xE0"));
    EXPECT_EQ(EncodeWindows1251("\xC2\xA0"), std::optional<std::string>("\xA0"));
    EXPECT_EQ(EncodeWindows1251("ñ"), std::nullopt);        // not in the code page
    EXPECT_EQ(EncodeWindows1251("\xC1\x81"), std::nullopt); // an overlong "A"
    EXPECT_EQ(EncodeWindows1251("\xD0"
                                "A"),
              std::nullopt);
}

} // namespace
} // namespace catalog
