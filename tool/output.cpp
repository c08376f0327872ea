// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "tool/output.h"

#include <cstring>

namespace catalog::tool {

// With a partner set, the write is handed to WriteBeside as a callback, so that diagnostics can
// fit it around its progress line.
void TOutput::WriteBlock() {
    if (terminal_partner_ != nullptr)
        terminal_partner_->WriteBeside([this] { WriteBuffer(); });
    else
        WriteBuffer();
}

void TOutput::Failed(int error_number) const {
    throw EOutputError(name_ + ": " + std::strerror(error_number), error_number);
}

// Only EOutputError is dropped; noexcept ends the program on any other exception.
void FlushWhatWasRead(TOutput& out) noexcept {
    try {
        out.Flush();
    } catch (const EOutputError&) {
    }
}

} // namespace catalog::tool
