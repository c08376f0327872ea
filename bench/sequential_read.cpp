#include "sequential_read.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace catalog::bench {
namespace {

constexpr std::size_t BlockSize = std::size_t{256} * 1024;

// Adds the block up as 64-bit words (and any tail byte by byte).
std::uint64_t FoldBytes(const unsigned char* data, std::size_t size) {
    std::uint64_t sum = 0;
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= size; i += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, data + i, sizeof word);
        sum += word;
    }
    for (; i < size; ++i)
        sum += data[i];
    return sum;
}

} // namespace

std::uint64_t ReadWholeFile(const std::filesystem::path& file) {
    const int handle = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        throw std::runtime_error("cannot open " + file.string());
    std::vector<unsigned char> buffer(BlockSize);
    std::uint64_t sum = 0;
    for (;;) {
        const ssize_t got = ::read(handle, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        sum += FoldBytes(buffer.data(), static_cast<std::size_t>(got));
    }
    ::close(handle);
    return sum;
}

} // namespace catalog::bench
