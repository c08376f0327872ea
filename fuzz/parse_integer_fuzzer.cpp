// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// Any text given to ParseInteger either yields the value the grammar gives it, which
// FormatInteger writes back as a text that parses to the same value, or raises exactly
// "'<text>' is not a valid integer value".
#include "conversions/integer_text.h"
#include "fuzz_check.h"
#include "support/raised_error.h"

#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using catalog::fuzzing::Require;
using catalog::testing::RaisedBy;
using catalog::testing::TRaised;

bool IsDigitOfBase(char c, int base) {
    if (c >= '0' && c <= '9')
        return true;
    return base == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

// The grammar read a second way: strip the spaces, the sign and the hexadecimal mark,
// and let the standard library read the digits.
std::optional<std::int32_t> ReferenceParse(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = text.substr(first);
    const bool negative = rest.front() == '-';
    if (rest.front() == '-' || rest.front() == '+')
        rest.remove_prefix(1);
    int base = 10;
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        base = 16;
        rest.remove_prefix(2);
    } else if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        base = 16;
        rest.remove_prefix(1);
    }
    if (rest.empty() || !IsDigitOfBase(rest.front(), base))
        return std::nullopt;
    std::uint64_t magnitude = 0;
    const auto [end, error] =
        std::from_chars(rest.data(), rest.data() + rest.size(), magnitude, base);
    if (error != std::errc{} || end != rest.data() + rest.size())
        return std::nullopt;
    if (base == 16) {
        if (magnitude > 0xFFFFFFFFULL)
            return std::nullopt;
        const auto bits = static_cast<std::uint32_t>(magnitude);
        return std::bit_cast<std::int32_t>(negative ? 0U - bits : bits);
    }
    if (magnitude > (negative ? 2147483648ULL : 2147483647ULL))
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                              : static_cast<std::int64_t>(magnitude));
}

// "-" only for negative numbers, no leading zeros.
bool IsPlainDecimal(const std::string& text) {
    const std::string_view digits = std::string_view(text).substr(text.starts_with('-') ? 1 : 0);
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0') || text == "-0")
        return false;
    return digits.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = ReferenceParse(text);

    std::int32_t value = 0;
    const bool parsed = catalog::TryParseInteger(text, value);
    Require(parsed == expected.has_value(), "TryParseInteger and the grammar disagree");
    Require(!parsed || value == *expected, "TryParseInteger gives the wrong value");

    std::int32_t thrown_free = 0;
    const TRaised raised = RaisedBy([&] { thrown_free = catalog::ParseInteger(text); });
    if (raised.Kind == TRaised::TKind::Nothing) {
        Require(parsed && thrown_free == value,
                "ParseInteger accepts what TryParseInteger refuses");
        const std::string written = catalog::FormatInteger(value);
        Require(IsPlainDecimal(written), "FormatInteger writes '" + written + "'");
        Require(catalog::ParseInteger(written) == value, "FormatInteger does not parse back");
    } else {
        Require(raised.Kind == TRaised::TKind::ConvertError && !parsed,
                "ParseInteger refuses what TryParseInteger accepts");
        // what() ends at the first NUL byte of the text, so compare up to there.
        const std::string expected = "'" + std::string(text) + "' is not a valid integer value";
        Require(raised.Message == expected.substr(0, expected.find('\0')),
                "wrong message: " + raised.Message);
    }
    return 0;
}
