// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace catalog {

// Reads a signed 32-bit integer: leading spaces, an optional sign, then decimal
// digits or a hexadecimal mark ("$", "x", "X", "0x", "0X") and hex digits, and nothing
// after. Raises EConvertError "'<text>' is not a valid integer value" otherwise.
std::int32_t ParseInteger(std::string_view text);

// The same, without raising: false where ParseInteger would raise.
[[nodiscard]] bool TryParseInteger(std::string_view text, std::int32_t& value) noexcept;

// Decimal digits with a leading "-" for negative numbers.
std::string FormatInteger(std::int32_t value);

} // namespace catalog
