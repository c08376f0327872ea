// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "storage/product_record.h"

#include <optional>
#include <string>
#include <string_view>

namespace catalog {

// The first 15 characters of a UTF-8 text (all of it when shorter); counts
// characters, not bytes.
std::string CutToField(std::string_view text);
// The same, as a view of the text's own bytes.
std::string_view FieldPrefix(std::string_view text) noexcept;

// Whether text is well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing above U+10FFFF, no sequence cut short.
[[nodiscard]] bool IsWellFormedUtf8(std::string_view text) noexcept;

// The two conversions between UTF-8 and the catalogue's single-byte code page
// (Windows-1251) work from the program's own table of the code page, the same on every
// system, so that no converter of the system is needed and none can fail.

// UTF-8 to Windows-1251; nothing when the text holds a character that code page cannot
// store, or is not well-formed UTF-8.
std::optional<std::string> EncodeWindows1251(std::string_view utf8);

// Windows-1251 bytes to UTF-8. The one byte the code page leaves undefined reads as
// U+FFFD.
std::string DecodeWindows1251(std::string_view bytes);

// The most bytes of UTF-8 one Windows-1251 byte becomes.
inline constexpr std::size_t MaxUtf8PerByte = 3;

// The same conversion written at out, which must have room for MaxUtf8PerByte bytes a
// byte of bytes and one more; returns the end of what it wrote. For texts made by the
// hundred thousand, such as result lines.
char* WriteWindows1251AsUtf8(std::string_view bytes, char* out);

// The one byte Windows-1251 leaves undefined. The program never stores it, so a field
// holding it is a damaged record's and cannot be shown as its own text.
inline constexpr char UndefinedWindows1251Byte = '\x98';

inline bool HoldsUndefinedByte(std::string_view field_bytes) {
    return field_bytes.find(UndefinedWindows1251Byte) != std::string_view::npos;
}

// What reading a text as a field found, in the order a row's checks report it.
enum class TFieldReading {
    Stored,       // the field holds the text
    NotUtf8,      // not well-formed UTF-8
    TooLong,      // more than 15 characters
    NotInCodePage // a character Windows-1251 cannot store
};

// Reads UTF-8 text into field in one pass: checks it is well-formed and at most 15
// characters while encoding it. The field holds the text only when Stored.
TFieldReading ReadTextField(std::string_view utf8, TShortText& field);

// A typed name or developer as the field it is stored as: cut to 15 characters and
// encoded. Raises EConvertError naming the text when a character cannot be stored.
TShortText MakeTextField(std::string_view text);

// What a typed query (a name or developer to look for) must equal in a stored field:
// its Windows-1251 bytes, or nothing when no stored field can equal it (a character
// the code page lacks, or more than 15 characters).
std::optional<std::string> StoredFormOf(std::string_view text);

// A stored field as text.
inline std::string FieldText(const TShortText& field) {
    return DecodeWindows1251(field.View());
}

} // namespace catalog
