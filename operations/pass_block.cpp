// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "operations/pass_block.h"

#include <utility>

namespace catalog {
namespace {

// The block the last pass on this thread left behind, empty while a pass holds it.
std::unique_ptr<std::byte[]>& SpareBlock() {
    thread_local std::unique_ptr<std::byte[]> spare;
    return spare;
}

} // namespace

TPassBlock::TPassBlock() : block_(std::move(SpareBlock())) {
    // Not zeroed: only the bytes a read filled are looked at.
    if (!block_)
        block_ = std::make_unique_for_overwrite<std::byte[]>(Bytes);
}

TPassBlock::~TPassBlock() {
    std::unique_ptr<std::byte[]>& spare = SpareBlock();
    if (!spare)
        spare = std::move(block_);
}

} // namespace catalog
