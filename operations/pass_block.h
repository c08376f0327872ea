// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/product_record.h"

#include <cstddef>
#include <memory>
#include <span>

namespace catalog {

// The block a pass over the catalogue reads into. A pass takes the block the last pass
// on its thread left behind and leaves it for the next, so that passes one after another
// read into pages already in place, rather than each allocating a fresh block and paying
// for its first touch; a pass started while another runs on the same thread makes its
// own. A thread keeps at most one block between passes.
class TPassBlock {
  public:
    // As many whole records as fill 256 KiB: reads of this size were the fastest here;
    // reads of 1 MiB were slower, their block crowding the processor's second-level cache
    // between the system's copy into it and the pass over it.
    static constexpr std::size_t Records = std::size_t{256} * 1024 / record_layout::Size;
    static constexpr std::size_t Bytes = Records * record_layout::Size;

    TPassBlock();
    ~TPassBlock();
    TPassBlock(const TPassBlock&) = delete;
    TPassBlock& operator=(const TPassBlock&) = delete;

    std::span<std::byte> Span() const noexcept { return {block_.get(), Bytes}; }

  private:
    std::unique_ptr<std::byte[]> block_;
};

} // namespace catalog
