// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "support/temp_folder.h"

#include "storage/system_calls.h"

#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace catalog::testing {

TTempFolder::TTempFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TTempFolder::~TTempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

TStepInto::TStepInto(const std::filesystem::path& folder)
    : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
}

TStepInto::~TStepInto() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
}

std::vector<unsigned char> ReadAllBytes(const std::filesystem::path& file) {
    std::vector<unsigned char> bytes;
    const TFileHandle handle(OpenFile(file.string(), O_RDONLY));
    if (!handle.IsOpen())
        return bytes;
    unsigned char block[4096];
    for (;;) {
        const ssize_t got =
            RetryOnInterrupt([&] { return ::read(handle.Get(), block, sizeof block); });
        if (got <= 0)
            break;
        bytes.insert(bytes.end(), block, block + got);
    }
    return bytes;
}

void WriteAllBytes(const std::filesystem::path& file, std::span<const unsigned char> bytes) {
    TFileHandle handle(OpenFile(file.string(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
    if (!handle.IsOpen() || WriteStream(handle.Get(), bytes.data(), bytes.size()) != 0 ||
        handle.Close() != 0)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace catalog::testing
