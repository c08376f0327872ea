// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "conversions/text_field.h"
#include "operations/appending.h"
#include "support/catalogue_bytes.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace catalog {
namespace {

// Two forked processes each append this many records to the same baza.dat at the same time, and
// the parent checks the result once both have ended. The size shows that no record overwrote
// another, and the names show that each process's records kept their order, however the two were
// interleaved.
constexpr int RecordsPerProgram = 3000;

// Appends RecordsPerProgram products named "<prefix><n>" and leaves the process.
[[noreturn]] void AppendAsAnotherProgram(char prefix) {
    int status = 0;
    try {
        // Opened after the fork, so the two processes share no file object.
        TCatalogueFile file;
        BeginAppending(file);
        for (int n = 0; n < RecordsPerProgram; ++n)
            AddProduct(file, prefix + std::to_string(n), "1", "1", "2000", "Dev",
                       std::to_string(n));
        EndAppending(file);
    } catch (...) {
        // An exception must not leave the forked child and run the parent's test code; it becomes
        // an exit status that the parent checks.
        status = 1;
    }
    ::_exit(status);
}

TEST(ConcurrentAppendTest, TwoProgramsAppendingAtOnceLoseNoRecord) {
    testing::TTempWorkingFolder folder;
    std::vector<pid_t> children;
    for (const char prefix : {'A', 'B'}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            AppendAsAnotherProgram(prefix);
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    const auto bytes = testing::ReadAllBytes("baza.dat");
    ASSERT_EQ(bytes.size(), 2u * RecordsPerProgram * 48);
    int next_a = 0;
    int next_b = 0;
    const std::vector<TProductRecord> records = testing::ReadCatalogue();
    for (std::size_t at = 0; at < records.size(); ++at) {
        const std::string name = FieldText(records[at].Name);
        // Each prefix has its own counter: A0, B0, B1, A1 passes, while a lost or repeated record
        // breaks the sequence.
        int& next = name[0] == 'A' ? next_a : next_b;
        ASSERT_EQ(name.substr(1), std::to_string(next)) << "record " << at;
        ASSERT_EQ(records[at].MemoryKB, next);
        ++next;
    }
    EXPECT_EQ(next_a, RecordsPerProgram);
    EXPECT_EQ(next_b, RecordsPerProgram);
}

} // namespace
} // namespace catalog
