// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

// A program killed at any moment while it appends leaves only whole records that it
// appended, in order, and the next append lands right after the last of them.
#include "operations/appending.h"
#include "sample_catalogue.h"
#include "support/temp_folder.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace catalog::hardening {
namespace {

constexpr int MostKills = 150;
constexpr auto LongestRun = std::chrono::seconds(3);
constexpr std::size_t RecordSize = 48;

// Appends numbered products, going on from the number of whole records already in
// the file, until it is killed.
[[noreturn]] void AppendUntilKilled() {
    try {
        struct stat info {};
        const int first =
            ::stat("baza.dat", &info) == 0 ? static_cast<int>(info.st_size / RecordSize) : 0;
        TCatalogueFile file;
        BeginAppending(file);
        for (int n = first;; ++n)
            AddNumberedProduct(file, n);
    } catch (...) {
    }
    ::_exit(1);
}

// Leaves part of a record at the end, as a write cut short by a power failure would;
// only after whole records, so that stray bytes never add up to a record.
void AddStrayBytes(std::mt19937& random) {
    auto bytes = testing::ReadAllBytes("baza.dat");
    if (bytes.size() % RecordSize != 0)
        return;
    const std::size_t count = 1 + random() % (RecordSize - 1);
    for (std::size_t i = 0; i < count; ++i)
        bytes.push_back(static_cast<unsigned char>(random()));
    testing::WriteAllBytes("baza.dat", bytes);
}

TEST(KilledWhileAppending, LeavesOnlyWholeRecordsInOrderAndTheNextAppendFollowsThem) {
    testing::TTempWorkingFolder folder;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("random seed " + std::to_string(seed));
    std::mt19937 random(seed);

    const auto deadline = std::chrono::steady_clock::now() + LongestRun;
    int kills = 0;
    for (; kills < MostKills && std::chrono::steady_clock::now() < deadline; ++kills) {
        if (kills > 0 && random() % 4 == 0)
            AddStrayBytes(random);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            AppendUntilKilled();
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 15000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the appender stopped by itself (status " << status << ")";
    }

    const auto bytes = testing::ReadAllBytes("baza.dat");
    const std::size_t whole = bytes.size() / RecordSize;
    ASSERT_GT(whole, 0u) << "no record was appended in " << kills << " runs";
    const auto record_start = [&](std::size_t n) {
        return bytes.begin() + static_cast<std::ptrdiff_t>(n * RecordSize);
    };
    for (std::size_t n = 0; n < whole; ++n) {
        const std::vector<unsigned char> record(record_start(n), record_start(n + 1));
        ASSERT_EQ(record, NumberedProductBytes(static_cast<int>(n))) << "record " << n;
    }

    AppendNumberedProducts(static_cast<int>(whole), 1);
    auto expected = std::vector<unsigned char>(bytes.begin(), record_start(whole));
    const auto next = NumberedProductBytes(static_cast<int>(whole));
    expected.insert(expected.end(), next.begin(), next.end());
    EXPECT_EQ(testing::ReadAllBytes("baza.dat"), expected);
    RecordProperty("kills", kills);
    RecordProperty("records", static_cast<int>(whole));
}

} // namespace
} // namespace catalog::hardening
