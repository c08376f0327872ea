// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "tool_test_support.h"

#include <vector>

namespace catalog::tool::testing {

void WriteText(const std::filesystem::path& file, std::string_view text) {
    catalog::testing::WriteAllBytes(file, std::vector<unsigned char>(text.begin(), text.end()));
}

} // namespace catalog::tool::testing
