// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "operations/block_output.h"

#include "storage/system_calls.h"

#include <algorithm>
#include <cstring>

namespace catalog {

// Collects output in a buffer and writes it to the handle in blocks, with long text cut into parts
// of at most MaxRoom bytes.
TBlockOutput::TBlockOutput(int handle)
    : handle_(handle), buffer_(std::make_unique_for_overwrite<char[]>(Capacity)) {}

void TBlockOutput::Write(std::string_view text) {
    while (!text.empty()) {
        const std::size_t part = std::min(text.size(), MaxRoom);
        char* at = Room(part);
        std::memcpy(at, text.data(), part);
        Commit(at + part);
        text.remove_prefix(part);
    }
}

void TBlockOutput::WriteBuffer() {
    const std::size_t size = used_;
    // Reset before writing, so that when Failed raises, a later flush does not write the same
    // bytes again.
    used_ = 0;
    if (const int error_number = WriteStream(handle_, buffer_.get(), size); error_number != 0)
        Failed(error_number);
}

} // namespace catalog
