// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <memory>

namespace catalog {

// A block of memory in large pages where the system gives them: a first touch of fresh
// memory costs a page fault per page, which for tens of megabytes of 4 KiB pages took
// longer than filling them.
struct TFreeLargePages {
    void operator()(std::byte* bytes) const noexcept;
};
using TLargePageBlock = std::unique_ptr<std::byte[], TFreeLargePages>;

// Raises std::bad_alloc when there is no room.
TLargePageBlock AllocateLargePages(std::size_t size);

} // namespace catalog
