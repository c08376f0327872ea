// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
//
// A change that keeps the old catalogue as baza.dat~, killed as it gives the old file
// that second name: baza.dat~ is still the earlier backup, never missing, and the next
// change leaves nothing of the killed one behind.
#include "support/catalogue_bytes.h"
#include "support/temp_folder.h"
#include "tool_child.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <sys/wait.h>

namespace catalog::hardening {
namespace {

using testing::Product;

TEST(KilledBackup, LeavesTheEarlierBackupInPlace) {
    const testing::TTempWorkingFolder folder;
    const std::vector<unsigned char> earlier =
        testing::CatalogueBytes({Product("Earlier", 1, 1, 2005, "Dev", 1)});
    const std::vector<unsigned char> current =
        testing::CatalogueBytes({Product("Current", 1, 1, 2005, "Dev", 1)});
    testing::WriteAllBytes("baza.dat~", earlier);
    testing::WriteAllBytes("baza.dat", current);
    pid_t child = 0;
    const THeldChildResult result = RunHeldChild(
        [] {
            return BecomeTool({"edit", "1", "--name", "Edited"});
        },
        [&](pid_t traced, const TSystemCallStop& stop) {
            child = traced;
            return stop.Entry && (stop.Number == SYS_link || stop.Number == SYS_linkat);
        },
        [&] {
            ::kill(child, SIGKILL);
            return std::string();
        });
    if (result.Child.Skipped)
        GTEST_SKIP() << result.Child.Message;
    ASSERT_TRUE(result.Held) << "the change never gave the old file a second name";
    EXPECT_EQ(testing::ReadAllBytes("baza.dat"), current);
    EXPECT_EQ(testing::ReadAllBytes("baza.dat~"), earlier);

    ASSERT_EQ(RunToolToEnd({"edit", "1", "--name", "Edited"}), 0);
    EXPECT_EQ(testing::ReadAllBytes("baza.dat~"), current);
    ExpectOnlyFilesNamed({"baza.dat", "baza.dat~"});
}

} // namespace
} // namespace catalog::hardening
