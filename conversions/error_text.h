// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace catalog {

// The text an error box shows for a message (UTF-8): the message, with a "." appended
// when it is not empty and its last character sorts after "." ("File not found" ->
// "File not found."). The windows and the command-line tool both word errors so.
std::string ErrorBoxText(std::string_view message);

} // namespace catalog
