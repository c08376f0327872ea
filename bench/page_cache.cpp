// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "page_cache.h"

#include "open_file.h"

#include <fcntl.h>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace catalog::bench {

// Offset and length 0 cover the whole file. The call is only advice, so success does not prove the
// pages are gone; ShareInPageCache can tell.
void EvictFromPageCache(const std::filesystem::path& file) {
    const TOpenFile open_file(file);
    // Only clean pages are dropped.
    if (::fdatasync(open_file.Handle()) != 0 ||
        ::posix_fadvise(open_file.Handle(), 0, 0, POSIX_FADV_DONTNEED) != 0)
        throw std::runtime_error("cannot evict " + file.string() + " from the page cache");
}

double ShareInPageCache(const std::filesystem::path& file) {
    const TOpenFile open_file(file);
    struct stat info {};
    if (::fstat(open_file.Handle(), &info) != 0)
        throw std::runtime_error("cannot stat " + file.string());
    const auto size = static_cast<std::size_t>(info.st_size);
    // mmap refuses a length of 0, so an empty file counts as wholly cached.
    if (size == 0)
        return 1;
    // Mapping alone reads no data in, so the measurement does not change what it measures.
    void* const mapped = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, open_file.Handle(), 0);
    if (mapped == MAP_FAILED)
        throw std::runtime_error("cannot map " + file.string());
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // One byte per page, rounded up: 10,000 bytes in pages of 4096 need 3.
    std::vector<unsigned char> resident((size + page - 1) / page);
    const int result = ::mincore(mapped, size, resident.data());
    ::munmap(mapped, size);
    if (result != 0)
        throw std::runtime_error("cannot tell which pages of " + file.string() + " are cached");
    std::size_t cached = 0;
    // Only the lowest bit says whether the page is resident; the others are masked off.
    for (const unsigned char flags : resident)
        cached += flags & 1U;
    return static_cast<double>(cached) / static_cast<double>(resident.size());
}

} // namespace catalog::bench
