// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace catalog {

// A count and what it counts, for the tool's messages: "1 record", "2 records". The
// noun takes an "s" for every count but 1.
template <std::integral Count> std::string Counted(Count count, std::string_view noun) {
    std::string text = std::to_string(count);
    text += ' ';
    text += noun;
    if (count != 1)
        text += 's';
    return text;
}

} // namespace catalog
