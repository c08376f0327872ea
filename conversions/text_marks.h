// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace catalog {

// The marks of Unicode text the readers and writers share: the byte-order marks a file
// may start with, and the character that stands for one that cannot be read or shown.
inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";
inline constexpr std::string_view Utf16LeByteOrderMark = "\xFF\xFE";
inline constexpr char32_t ReplacementCharacter = U'\uFFFD';
inline constexpr std::string_view Utf8ReplacementCharacter = "\xEF\xBF\xBD";

// An ASCII letter in lower case; any other byte as it is, so UTF-8 passes unchanged.
constexpr char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace catalog
