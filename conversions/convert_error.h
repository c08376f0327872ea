// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include <stdexcept>
#include <string>

namespace catalog {

// A text that could not be turned into a field; the message says which and why.
class EConvertError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

} // namespace catalog
