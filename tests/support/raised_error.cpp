// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "support/raised_error.h"

namespace catalog::testing {

// Turns how an action ended into one line of text: a prefix tells the two errors apart, and no
// error gives "".
std::string TRaised::Text() const {
    switch (Kind) {
    case TKind::Nothing:
        return {};
    case TKind::InOutError:
        return "code " + std::to_string(Code) + ": " + Message;
    case TKind::ConvertError:
        return "convert: " + Message;
    }
    return {};
}

} // namespace catalog::testing
