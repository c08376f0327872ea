// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "conversions/error_text.h"

namespace catalog {

std::string ErrorBoxText(std::string_view message) {
    std::string text(message);
    // Every byte of a character beyond ASCII sorts after ".", as the character does.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

} // namespace catalog
