// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "sequential_read.h"

#include "open_file.h"
#include "storage/system_calls.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace catalog::bench {
namespace {

// Reads of 128 to 512 KiB are the fastest on the machines measured; 1 MiB reads took
// longer, their buffer crowding the processor's second-level cache.
constexpr std::size_t BlockSize = std::size_t{256} * 1024;
constexpr std::size_t StepSize = 64; // four 16-byte vectors

struct alignas(StepSize) TBlock {
    std::byte Bytes[BlockSize];
};

// The one buffer every read goes into, allocated and touched (zeroed) once, so that no
// read pays for fresh pages.
std::byte* Buffer() {
    static const auto block = std::make_unique<TBlock>();
    return block->Bytes;
}

// XORs a tail shorter than a step into folded, byte by byte.
std::uint64_t FoldTail(const std::byte* data, std::size_t size, std::uint64_t folded) {
    for (std::size_t at = 0; at < size; ++at)
        folded ^= std::to_integer<std::uint64_t>(data[at]) << (at % 8 * 8);
    return folded;
}

#if defined(__SSE2__)
// XORs the block into four 16-byte vectors, 64 bytes a step, with aligned loads (the
// buffer and every step start on 64 bytes).
std::uint64_t FoldBytes(const std::byte* data, std::size_t size) {
    __m128i lanes[4] = {_mm_setzero_si128(), _mm_setzero_si128(), _mm_setzero_si128(),
                        _mm_setzero_si128()};
    std::size_t at = 0;
    for (; at + StepSize <= size; at += StepSize) {
        const auto* const step = reinterpret_cast<const __m128i*>(data + at);
        for (std::size_t lane = 0; lane < 4; ++lane)
            lanes[lane] = _mm_xor_si128(lanes[lane], _mm_load_si128(step + lane));
    }
    const __m128i joined =
        _mm_xor_si128(_mm_xor_si128(lanes[0], lanes[1]), _mm_xor_si128(lanes[2], lanes[3]));
    const __m128i halves = _mm_xor_si128(joined, _mm_unpackhi_epi64(joined, joined));
    const auto folded = static_cast<std::uint64_t>(_mm_cvtsi128_si64(halves));
    return FoldTail(data + at, size - at, folded);
}
#else
// XORs the block into eight 64-bit lanes, 64 bytes a step.
std::uint64_t FoldBytes(const std::byte* data, std::size_t size) {
    std::uint64_t lanes[StepSize / 8] = {};
    std::size_t at = 0;
    for (; at + StepSize <= size; at += StepSize) {
        for (std::size_t lane = 0; lane < StepSize / 8; ++lane) {
            std::uint64_t word = 0;
            std::memcpy(&word, data + at + lane * sizeof word, sizeof word);
            lanes[lane] ^= word;
        }
    }
    std::uint64_t folded = 0;
    for (const std::uint64_t lane : lanes)
        folded ^= lane;
    return FoldTail(data + at, size - at, folded);
}
#endif

} // namespace

std::uint64_t ReadWholeFile(const std::filesystem::path& file) {
    std::byte* const buffer = Buffer();
    const TOpenFile open_file(file);
    std::uint64_t folded = 0;
    for (;;) {
        const ssize_t got =
            RetryOnInterrupt([&] { return ::read(open_file.Handle(), buffer, BlockSize); });
        if (got <= 0)
            break;
        folded ^= FoldBytes(buffer, static_cast<std::size_t>(got));
    }
    return folded;
}

} // namespace catalog::bench
