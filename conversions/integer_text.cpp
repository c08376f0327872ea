// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "conversions/integer_text.h"

#include "conversions/convert_error.h"

namespace catalog {
namespace {

// Parses signed 32-bit integers from text without locale or exceptions, and formats them back.
// TryParseInteger strips leading spaces and a sign, then picks hex or decimal by the mark that
// follows; ParseInteger turns its false into an EConvertError. The output value is written only on
// success.
int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool ParseDecimal(std::string_view digits, bool negative, std::int32_t& value) {
    if (digits.empty())
        return false;
    // The negative range reaches one further: "-2147483648" is accepted, "2147483648" is not.
    const std::uint64_t limit = negative ? 2147483648ULL : 2147483647ULL;
    std::uint64_t magnitude = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return false;
        // The limit is tested after each digit, so the 64-bit magnitude cannot overflow however
        // long the text is.
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        if (magnitude > limit)
            return false;
    }
    value = static_cast<std::int32_t>(negative ? 0 - magnitude : magnitude);
    return true;
}

// Hex values are 32-bit patterns read as signed numbers; a minus sign wraps.
bool ParseHex(std::string_view digits, bool negative, std::int32_t& value) {
    if (digits.empty())
        return false;
    std::uint64_t pattern = 0;
    for (const char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return false;
        // Leading zeros add nothing to the pattern, so the value is limited rather than the number
        // of digits.
        pattern = (pattern << 4) | static_cast<std::uint64_t>(digit);
        if (pattern > 0xFFFFFFFFULL)
            return false;
    }
    const auto bits = static_cast<std::uint32_t>(pattern);
    // "$FFFFFFFF" gives -1 and "-$FFFFFFFF" gives 1; unsigned subtraction makes the wrap well
    // defined.
    value = static_cast<std::int32_t>(negative ? 0U - bits : bits);
    return true;
}

} // namespace

bool TryParseInteger(std::string_view text, std::int32_t& value) noexcept {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::string_view rest = text.substr(i);
    if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X'))
        return ParseHex(rest.substr(1), negative, value);
    // A lone "0" goes on to the decimal reader, while "0x" with nothing after it fails there as
    // empty digits.
    if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X'))
        return ParseHex(rest.substr(2), negative, value);
    return ParseDecimal(rest, negative, value);
}

std::int32_t ParseInteger(std::string_view text) {
    std::int32_t value = 0;
    if (!TryParseInteger(text, value))
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return value;
}

std::string FormatInteger(std::int32_t value) {
    return std::to_string(value);
}

} // namespace catalog
