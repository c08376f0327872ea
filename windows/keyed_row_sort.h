// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace catalog {

// A row with its value as numbers that, compared word by word, order as the values do.
template <std::size_t Words> struct TKeyedRow {
    std::array<std::uint64_t, Words> Key{};
    std::int32_t Record = 0; // not negative
};

// Orders the rows by key, and rows of equal keys by record. Only the key's first
// key_bytes bytes (from the most significant) may differ between rows. A radix sort in
// place, a byte at a time from the most significant, with the record's bytes after the
// key's; short runs go to a comparison sort. It needs no memory but some kilobytes of
// stack for each byte.
template <std::size_t Words>
void SortKeyedRows(std::span<TKeyedRow<Words>> rows, std::size_t key_bytes);

extern template void SortKeyedRows<1>(std::span<TKeyedRow<1>> rows, std::size_t key_bytes);
extern template void SortKeyedRows<2>(std::span<TKeyedRow<2>> rows, std::size_t key_bytes);

} // namespace catalog
