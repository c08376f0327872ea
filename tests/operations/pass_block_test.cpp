// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
// The block a pass reads into: passes one after another on a thread share one block, a
// pass inside another never reads into the outer one's, and another thread has its own.
#include "operations/pass_block.h"

#include <gtest/gtest.h>
#include <thread>

namespace catalog {
namespace {

std::byte* BlockOfAPass() {
    const TPassBlock block;
    return block.Span().data();
}

TEST(PassBlock, PassesInTurnReuseOneBlockAndNestedOrParallelPassesHaveTheirOwn) {
    std::byte* const first = BlockOfAPass();
    EXPECT_EQ(BlockOfAPass(), first);
    {
        const TPassBlock outer;
        EXPECT_EQ(outer.Span().data(), first);
        EXPECT_EQ(outer.Span().size(), TPassBlock::Bytes);
        const TPassBlock inner;
        EXPECT_NE(inner.Span().data(), first);
        std::byte* elsewhere = nullptr;
        std::thread([&] { elsewhere = BlockOfAPass(); }).join();
        EXPECT_NE(elsewhere, first);
    }
    // One of the two is kept for the passes that follow.
    std::byte* const kept = BlockOfAPass();
    EXPECT_EQ(BlockOfAPass(), kept);
}

} // namespace
} // namespace catalog
