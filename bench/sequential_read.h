#pragma once

#include <cstdint>
#include <filesystem>

namespace catalog::bench {

// The yardstick for a search: opens the file, reads it from start to end in large
// blocks, folds every byte into the returned value so that none goes unread, and
// closes it. Nothing is done per record.
std::uint64_t ReadWholeFile(const std::filesystem::path& file);

} // namespace catalog::bench
