// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "windows/keyed_row_sort.h"

#include <algorithm>
#include <utility>

namespace catalog {
namespace {

// Runs this short sort faster by comparison than by another pass over their bytes.
constexpr std::size_t ShortRun = 32;
constexpr std::size_t RecordBytes = sizeof(std::int32_t);
constexpr std::size_t BucketCount = 256;

template <std::size_t Words> bool Before(const TKeyedRow<Words>& a, const TKeyedRow<Words>& b) {
    if (a.Key != b.Key)
        return a.Key < b.Key;
    return a.Record < b.Record;
}

// The byte of a row that a pass looks at: the key's bytes, then the record's.
template <std::size_t Words> class TDigit {
  public:
    TDigit(std::size_t depth, std::size_t key_bytes)
        : in_key_(depth < key_bytes), word_(in_key_ ? depth / 8 : 0),
          shift_(in_key_ ? 56 - 8 * (depth % 8) : 8 * (RecordBytes - 1 - (depth - key_bytes))) {}

    std::size_t operator()(const TKeyedRow<Words>& row) const {
        const std::uint64_t bits =
            in_key_ ? row.Key[word_] : static_cast<std::uint32_t>(row.Record);
        return static_cast<std::size_t>((bits >> shift_) & 0xFFU);
    }

  private:
    bool in_key_;
    std::size_t word_;
    std::size_t shift_;
};

template <std::size_t Words>
void SortFrom(std::span<TKeyedRow<Words>> rows, std::size_t depth, std::size_t key_bytes) {
    const std::size_t last_depth = key_bytes + RecordBytes;
    for (; depth < last_depth && rows.size() > ShortRun; ++depth) {
        const TDigit<Words> digit(depth, key_bytes);
        std::array<std::size_t, BucketCount> sizes{};
        for (const TKeyedRow<Words>& row : rows)
            ++sizes[digit(row)];
        // A byte every row shares splits nothing: the next one may.
        if (sizes[digit(rows.front())] == rows.size())
            continue;
        std::array<std::size_t, BucketCount> next{};
        std::array<std::size_t, BucketCount> ends{};
        std::size_t at = 0;
        for (std::size_t bucket = 0; bucket < BucketCount; ++bucket) {
            next[bucket] = at;
            at += sizes[bucket];
            ends[bucket] = at;
        }
        // Each row is swapped to its bucket's next free place, the row it displaces
        // left for the next round; the swaps do not wait on one another, so their
        // cache misses overlap. When one bucket alone has rows left, they are its own.
        std::array<std::uint8_t, BucketCount> unfinished{};
        std::size_t unfinished_count = 0;
        for (std::size_t bucket = 0; bucket < BucketCount; ++bucket)
            if (sizes[bucket] != 0)
                unfinished[unfinished_count++] = static_cast<std::uint8_t>(bucket);
        while (unfinished_count > 1) {
            std::size_t still = 0;
            for (std::size_t i = 0; i < unfinished_count; ++i) {
                const std::uint8_t bucket = unfinished[i];
                for (std::size_t place = next[bucket], end = ends[bucket]; place < end; ++place)
                    std::swap(rows[place], rows[next[digit(rows[place])]++]);
                if (next[bucket] < ends[bucket])
                    unfinished[still++] = bucket;
            }
            unfinished_count = still;
        }
        for (std::size_t bucket = 0; bucket < BucketCount; ++bucket)
            if (sizes[bucket] > 1)
                SortFrom(rows.subspan(ends[bucket] - sizes[bucket], sizes[bucket]), depth + 1,
                         key_bytes);
        return;
    }
    std::sort(rows.begin(), rows.end(), Before<Words>);
}

} // namespace

template <std::size_t Words>
void SortKeyedRows(std::span<TKeyedRow<Words>> rows, std::size_t key_bytes) {
    SortFrom(rows, 0, std::min(key_bytes, Words * 8));
}

template void SortKeyedRows<1>(std::span<TKeyedRow<1>> rows, std::size_t key_bytes);
template void SortKeyedRows<2>(std::span<TKeyedRow<2>> rows, std::size_t key_bytes);

} // namespace catalog
