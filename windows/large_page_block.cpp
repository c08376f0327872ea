// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "windows/large_page_block.h"

#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace catalog {

void TFreeLargePages::operator()(std::byte* bytes) const noexcept {
    std::free(bytes); // NOLINT(cppcoreguidelines-no-malloc): made by posix_memalign
}

TLargePageBlock AllocateLargePages(std::size_t size) {
    constexpr std::size_t LargePage = 2 << 20;
    void* bytes = nullptr;
    if (::posix_memalign(&bytes, LargePage, size) != 0)
        throw std::bad_alloc();
    if (size >= LargePage)
        (void)::madvise(bytes, size, MADV_HUGEPAGE); // only advice: ignored where not given
    return TLargePageBlock(static_cast<std::byte*>(bytes));
}

} // namespace catalog
