// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
//
// A sync the disk fails (an I/O error, as a dying disk gives) is reported as the error
// it is, and the change it was to make durable is given up: an add takes its record
// back, an import leaves the old catalogue and no new file. The failure is made by
// following the child's system calls and turning the sync into a failing one.
#include "operations/appending.h"
#include "sample_catalogue.h"
#include "support/catalogue_bytes.h"
#include "support/raised_error.h"
#include "support/temp_folder.h"
#include "tool_child.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace catalog::hardening {
namespace {

namespace fs = std::filesystem;

class FailedSync : public ::testing::Test {
  protected:
    void SetUp() override {
#if !defined(__x86_64__)
        GTEST_SKIP() << "a system call's result is changed here only on x86-64";
#endif
        AppendNumberedProducts(0, 3);
        before_ = testing::ReadAllBytes("baza.dat");
    }

    testing::TTempWorkingFolder folder_;
    const std::string path_ = fs::canonical(folder_.Path()).string();
    std::vector<unsigned char> before_;
};

TEST_F(FailedSync, AnAddWhoseSyncFailsReportsItAndTakesTheRecordBack) {
    const THeldChildResult result = RunHeldChild(
        [] {
            TCatalogueFile file;
            BeginAppending(file);
            const std::string error = testing::ErrorOf([&] { AddNumberedProduct(file, 3); });
            if (error != "code 1005: I/O error 1005")
                return "expected the I/O error, got '" + error + "'";
            // The next press works again, right after the whole records.
            AddNumberedProduct(file, 3);
            return std::string();
        },
        FailStep(path_, "sync catalogue", EIO), [] { return std::string(); });
    if (result.Child.Skipped)
        GTEST_SKIP() << result.Child.Message;
    EXPECT_TRUE(result.Child.Passed) << result.Child.Message;
    std::vector<unsigned char> expected = before_;
    const auto next = NumberedProductBytes(3);
    expected.insert(expected.end(), next.begin(), next.end());
    EXPECT_EQ(testing::ReadAllBytes("baza.dat"), expected);
}

TEST_F(FailedSync, AnImportWhoseNewFileCannotBeSyncedWritesNothing) {
    const std::string csv = "name,release_date,developer,memory_kb\nNew,2005-06-15,Soft,48\n";
    testing::WriteAllBytes("new.csv", std::vector<unsigned char>(csv.begin(), csv.end()));
    const THeldChildResult result = RunHeldChild(
        [] {
            return BecomeTool({"import", "new.csv"});
        },
        FailStep(path_, "sync new", EIO), [] { return std::string(); });
    if (result.Child.Skipped)
        GTEST_SKIP() << result.Child.Message;
    EXPECT_TRUE(WIFEXITED(result.Status) && WEXITSTATUS(result.Status) != 0)
        << "status " << result.Status;
    const auto err = testing::ReadAllBytes("err.txt");
    EXPECT_NE(std::string(err.begin(), err.end()).find("I/O error 1005"), std::string::npos)
        << std::string(err.begin(), err.end());
    EXPECT_EQ(testing::ReadAllBytes("baza.dat"), before_);
    EXPECT_FALSE(fs::exists("baza.dat.unfinished"));
}

// Once the new catalogue is in place, a failed sync of its folder is no "nothing was
// written": a script told that would import the rows a second time.
TEST_F(FailedSync, AnImportWhoseFolderCannotBeSyncedSaysTheChangeIsMade) {
    const std::string csv = "name,release_date,developer,memory_kb\nNew,2005-06-15,Soft,48\n";
    testing::WriteAllBytes("new.csv", std::vector<unsigned char>(csv.begin(), csv.end()));
    const THeldChildResult result = RunHeldChild(
        [] {
            return BecomeTool({"import", "new.csv"});
        },
        FailStep(path_, "sync folder", EIO), [] { return std::string(); });
    if (result.Child.Skipped)
        GTEST_SKIP() << result.Child.Message;
    EXPECT_TRUE(WIFEXITED(result.Status) && WEXITSTATUS(result.Status) == 2)
        << "status " << result.Status;
    const auto err = testing::ReadAllBytes("err.txt");
    EXPECT_EQ(std::string(err.begin(), err.end()),
              "catalog-tool: baza.dat: I/O error 1005; the change is made, but a power cut "
              "could still take it back\n");
    EXPECT_EQ(testing::ReadAllBytes("baza.dat").size(), before_.size() + 48);
    EXPECT_FALSE(fs::exists("baza.dat.unfinished"));
}

} // namespace
} // namespace catalog::hardening
