// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "support/temp_folder.h"

#include "storage/system_calls.h"

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <random>
#include <stdexcept>

namespace catalog::testing {

// Gives tests folders of their own, a way to step into them, and whole-file reads and writes
// through the storage calls. The constructor tries up to 100 random names and keeps the first that
// create_directory reports as newly made, since it gives false for a folder already there; after
// the last it throws. The destructors pass an error code to the file system calls, so a failed
// cleanup is passed over.
TTempFolder::TTempFolder(const std::string& prefix) {
    // A name no folder has yet, made by this process: the random end differs between
    // processes, the count between the folders of one.
    static std::atomic<unsigned> count = 0;
    static const auto seed =
        std::random_device{}() ^
        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::mt19937 random(seed + count++);
    for (int attempt = 0; attempt < 100; ++attempt) {
        path_ = std::filesystem::temp_directory_path() /
                (prefix + "-" + std::to_string(random() % 1000000000U));
        std::error_code error;
        if (std::filesystem::create_directory(path_, error))
            return;
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TTempFolder::~TTempFolder() {
    std::error_code ignored;
    // Entries cannot be removed from a folder without write and search rights, so the owner's are
    // added back before remove_all.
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
        const std::int64_t got = ReadStream(handle.Get(), block, sizeof block);
        // A count of zero or less ends the loop without raising, so the caller gets whatever was
        // read before it.
        if (got <= 0)
            break;
        bytes.insert(bytes.end(), block, block + got);
    }
    return bytes;
}

void WriteAllBytes(const std::filesystem::path& file, std::span<const unsigned char> bytes) {
    TFileHandle handle(OpenFile(file.string(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
    // A non-zero result from Close raises too, and the order of the tests keeps a handle that did
    // not open from being written to.
    if (!handle.IsOpen() || WriteStream(handle.Get(), bytes.data(), bytes.size()) != 0 ||
        handle.Close() != 0)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace catalog::testing
