/*
 * Each object owns one uniquely named folder: the constructor makes it, and the destructor deletes
 * it, passing over file system failures.
 */
#include "bench_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace catalog::bench {

TBenchFolder::TBenchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "catalog-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern names the real folder only after this call.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TBenchFolder::~TBenchFolder() {
    std::error_code ignored;
    // Leave the folder first, as the searches run inside it.
    if (std::filesystem::current_path(ignored).string().starts_with(path_.string()))
        std::filesystem::current_path(path_.parent_path(), ignored);
    std::filesystem::remove_all(path_, ignored);
}

} // namespace catalog::bench
