// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "conversions/release_date.h"
#include "storage/product_record.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

// SSE2, which every x86-64 processor has, lets some filters test two records at once;
// elsewhere they test one at a time.
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace catalog {

// The quick tests a search puts to every record, straight on its bytes: each is a few
// instructions with no branch, so that the rare record that passes is the only one
// looked at closely. A filter is called with the address of a record's 48 bytes.

// How many records a pass puts to a filter before it asks whether any passed.
inline constexpr std::size_t FilterGroupRecords = 8;

// Whether any of the FilterGroupRecords records from group passes filter, its verdicts on
// each record joined without a branch.
template <typename Filter> bool AnyInGroup(const Filter& filter, const std::byte* group) {
    bool any_passed = false;
    for (std::size_t i = 0; i < FilterGroupRecords; ++i)
        any_passed |= filter(group + i * record_layout::Size);
    return any_passed;
}

// Whether a pass must look closer at the FilterGroupRecords records from group: never
// false where one of them passes filter. A filter may offer a coarser test of a group
// that costs less than its full one (MayPassGroup), at the price of some groups looked
// at in vain; otherwise this is AnyInGroup.
template <typename Filter> bool MayPassInGroup(const Filter& filter, const std::byte* group) {
    if constexpr (requires { filter.MayPassGroup(group); }) {
        return filter.MayPassGroup(group);
    } else {
        return AnyInGroup(filter, group);
    }
}

// Which of the FilterGroupRecords records from group pass filter, one bit each from the
// lowest up: by the filter's own test of a group where it has one.
template <typename Filter> unsigned PassingInGroup(const Filter& filter, const std::byte* group) {
    if constexpr (requires { filter.PassingOfGroup(group); }) {
        return filter.PassingOfGroup(group);
    } else {
        unsigned passing = 0;
        for (std::size_t i = 0; i < FilterGroupRecords; ++i) {
            const bool passes = filter(group + i * record_layout::Size);
            passing |= unsigned{passes} << i;
        }
        return passing;
    }
}

#if defined(__SSE2__)
// The 8 bytes at offset in a record and in the record after it, as the low and high
// halves of one vector.
inline __m128i PairAt(const std::byte* record, std::size_t offset) {
    const auto* const first = reinterpret_cast<const __m128i*>(record + offset);
    const auto* const second =
        reinterpret_cast<const __m128i*>(record + record_layout::Size + offset);
    return _mm_unpacklo_epi64(_mm_loadl_epi64(first), _mm_loadl_epi64(second));
}
#endif

// Whether a text field may hold a wanted text: the count byte and the characters
// compared as one 16-byte value, the bytes after the text left out by a mask. It never
// misses a field that holds the text; a count byte above 15, which reads as 15
// characters, passes for a text of 15 when the characters agree, so a field that
// passes is compared exactly before it counts.
class TTextFieldFilter {
  public:
    // The wanted text in the code page, for the field at offset in a record; nothing,
    // when no field can hold it, passes none.
    TTextFieldFilter(const std::optional<std::string>& wanted, std::size_t offset)
        : offset_(offset) {
        if (!wanted) {
            passes_none_ = true;
            return;
        }
        unsigned char pattern[TShortText::Capacity + 1] = {};
        unsigned char mask[TShortText::Capacity + 1] = {};
        const std::size_t length = wanted->size();
        // A count byte of 15 or more holds a text of 15: the count is left to the exact test.
        pattern[0] = static_cast<unsigned char>(length);
        mask[0] = length < TShortText::Capacity ? 0xFF : 0x00;
        std::copy(wanted->begin(), wanted->end(), pattern + 1);
        std::memset(mask + 1, 0xFF, length);
        std::memcpy(&low_pattern_, pattern, sizeof low_pattern_);
        std::memcpy(&high_pattern_, pattern + sizeof low_pattern_, sizeof high_pattern_);
        std::memcpy(&low_mask_, mask, sizeof low_mask_);
        std::memcpy(&high_mask_, mask + sizeof low_mask_, sizeof high_mask_);
    }

    bool PassesNone() const { return passes_none_; }

    bool operator()(const std::byte* record) const {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        std::memcpy(&low, record + offset_, sizeof low);
        std::memcpy(&high, record + offset_ + sizeof low, sizeof high);
        return (((low ^ low_pattern_) & low_mask_) | ((high ^ high_pattern_) & high_mask_)) == 0;
    }

#if defined(__SSE2__)
    // Whether a field of the group may hold the text by its first 8 bytes (the count
    // byte and 7 characters), two records at a time: about half the work of the test a
    // record, and as telling for nearly every text.
    bool MayPassGroup(const std::byte* group) const {
        const __m128i pattern = _mm_set1_epi64x(static_cast<long long>(low_pattern_));
        const __m128i mask = _mm_set1_epi64x(static_cast<long long>(low_mask_));
        __m128i may_hold = _mm_setzero_si128();
        for (std::size_t i = 0; i < FilterGroupRecords; i += 2) {
            const __m128i differ = _mm_and_si128(
                _mm_xor_si128(PairAt(group + i * record_layout::Size, offset_), pattern), mask);
            // A field's 8 bytes agree where both their 32-bit halves do.
            const __m128i agree = _mm_cmpeq_epi32(differ, _mm_setzero_si128());
            may_hold = _mm_or_si128(may_hold, _mm_and_si128(agree, _mm_shuffle_epi32(agree, 0xB1)));
        }
        return _mm_movemask_epi8(may_hold) != 0;
    }
#endif

  private:
    std::size_t offset_;
    // Both halves in the machine's byte order, as they are loaded.
    std::uint64_t low_pattern_ = 0;
    std::uint64_t high_pattern_ = 0;
    std::uint64_t low_mask_ = 0;
    std::uint64_t high_mask_ = 0;
    bool passes_none_ = false;
};

// A small program needs less than this many KB of memory.
inline constexpr std::int32_t SmallProgramKB = 64;

// Whether a record needs less than 64 KB and was released in a year: its memory field
// below 64 (negative sizes too) and its release date within the year's day numbers,
// which NaN never is. Exact: a record that passes is one to list.
class TSmallOfYearFilter {
  public:
    explicit TSmallOfYearFilter(const TDayNumberBounds& year) : year_(year) {}

    bool operator()(const std::byte* record) const {
        const TRecordView bytes(record, record_layout::Size);
        const double release_date = ReleaseDateOf(bytes);
        return (MemoryKBOf(bytes) < SmallProgramKB) & (release_date > year_.Above) &
               (release_date < year_.Below);
    }

#if defined(__SSE2__)
    // The group tests take two records at a time with the same comparisons: the dates as
    // one pair, the memory fields (each with the unused 4 bytes after it) as another.

    // Whether a record of the group was released in the year, small or not. In a
    // catalogue of many years few records are of any one year, while many are small, so
    // the dates alone turn away nearly every group, at half the cost of the whole test.
    bool MayPassGroup(const std::byte* group) const {
        __m128d in_year = _mm_setzero_pd();
        for (std::size_t i = 0; i < FilterGroupRecords; i += 2)
            in_year = _mm_or_pd(in_year, PairInYear(group + i * record_layout::Size));
        return _mm_movemask_pd(in_year) != 0;
    }

    // Which records of the group pass, with about half the work of the test a record.
    unsigned PassingOfGroup(const std::byte* group) const {
        unsigned passing = 0;
        for (std::size_t i = 0; i < FilterGroupRecords; i += 2) {
            const auto pair =
                static_cast<unsigned>(_mm_movemask_pd(PairPasses(group + i * record_layout::Size)));
            passing |= pair << i;
        }
        return passing;
    }
#endif

  private:
#if defined(__SSE2__)
    // For a record and the one after it, all bits set in the half of the one that passes.
    __m128d PairPasses(const std::byte* first) const {
        const __m128d in_year = PairInYear(first);
        // Each record's verdict on its memory field spread over the 64 bits of its date's.
        const __m128i is_small =
            _mm_shuffle_epi32(_mm_cmplt_epi32(PairAt(first, record_layout::MemoryKBOffset),
                                              _mm_set1_epi32(SmallProgramKB)),
                              0xA0);
        return _mm_and_pd(in_year, _mm_castsi128_pd(is_small));
    }

    // For a record and the one after it, all bits set in the half of the one released in
    // the year.
    __m128d PairInYear(const std::byte* first) const {
        const __m128d dates = _mm_castsi128_pd(PairAt(first, record_layout::ReleaseDateOffset));
        return _mm_and_pd(_mm_cmpgt_pd(dates, _mm_set1_pd(year_.Above)),
                          _mm_cmplt_pd(dates, _mm_set1_pd(year_.Below)));
    }
#endif

    TDayNumberBounds year_;
};

} // namespace catalog
