// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "tool/output.h"

#include "storage/system_calls.h"

#include <algorithm>
#include <cstring>

namespace catalog::tool {

TOutput::TOutput(int handle, std::string name)
    : handle_(handle), name_(std::move(name)),
      buffer_(std::make_unique_for_overwrite<char[]>(Capacity)) {}

void TOutput::Write(std::string_view text) {
    while (!text.empty()) {
        const std::size_t part = std::min(text.size(), MaxRoom);
        char* at = Room(part);
        std::memcpy(at, text.data(), part);
        Commit(at + part);
        text.remove_prefix(part);
    }
}

void TOutput::Flush() {
    if (terminal_partner_ != nullptr)
        terminal_partner_->WriteBeside([this] { WriteBuffer(); });
    else
        WriteBuffer();
}

void TOutput::WriteBuffer() {
    const std::size_t size = used_;
    used_ = 0;
    if (const int error_number = WriteStream(handle_, buffer_.get(), size); error_number != 0)
        throw EOutputError(name_ + ": " + std::strerror(error_number), error_number);
}

void FlushWhatWasRead(TOutput& out) noexcept {
    try {
        out.Flush();
    } catch (const EOutputError&) {
    }
}

} // namespace catalog::tool
