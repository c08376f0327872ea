// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
//
// A batch puts a new catalogue in place of the old one: the file stays the user's (its
// permissions, owner and link kept), nothing of an earlier killed batch stays, and a
// program holding the old file open follows the change.
#include "storage/catalogue_file.h"
#include "storage/process_start.h"
#include "support/catalogue_bytes.h"
#include "support/temp_folder.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace catalog {
namespace {

namespace fs = std::filesystem;
using testing::Product;
using testing::ReadCatalogue;

TProductRecord Record(const std::string& name) {
    return Product(name, 1, 1, 2000, "Dev", 1);
}

class CatalogueReplacementTest : public ::testing::Test {
  protected:
    void SetUp() override { testing::WriteCatalogue({Record("old")}); }

    void AppendBatch(const std::string& file_name = CatalogueFileName) {
        TCatalogueFile importer;
        importer.Bind(file_name);
        importer.OpenExisting();
        importer.AppendRecords(std::vector{Record("batch 1"), Record("batch 2")});
    }

    testing::TTempWorkingFolder folder_;
};

// The add window keeps the catalogue open between presses: a record added before the
// batch is kept in the new catalogue, and one added after goes into it, not into the
// old file no longer in place.
TEST_F(CatalogueReplacementTest, AnAppenderHoldingTheOldFileFollowsTheNewOne) {
    TCatalogueFile adder;
    adder.Bind(CatalogueFileName);
    adder.OpenOrCreate();
    adder.AppendRecord(Record("before"));
    AppendBatch();
    adder.AppendRecord(Record("after"));
    EXPECT_EQ(ReadCatalogue(), (std::vector{Record("old"), Record("before"), Record("batch 1"),
                                            Record("batch 2"), Record("after")}));
}

TEST_F(CatalogueReplacementTest, KeepsThePermissionsAndTheOwner) {
    fs::permissions(CatalogueFileName,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(CatalogueFileName, 65534, 65534), 0);
    }
    struct stat before {};
    ASSERT_EQ(::stat(CatalogueFileName, &before), 0);
    AppendBatch();
    struct stat after {};
    ASSERT_EQ(::stat(CatalogueFileName, &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "the batch was not written as a new file";
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(ReadCatalogue().size(), 3u);
}

// The link stays a link; the file it points to, in another folder, is what changes, and
// the new file is written beside it.
TEST_F(CatalogueReplacementTest, ACatalogueThatIsALinkStaysALinkToTheChangedFile) {
    fs::create_directory("shelf");
    fs::rename(CatalogueFileName, "shelf/real.dat");
    fs::create_symlink("shelf/real.dat", CatalogueFileName);
    AppendBatch();
    EXPECT_TRUE(fs::is_symlink(CatalogueFileName));
    EXPECT_EQ(ReadCatalogue(), (std::vector{Record("old"), Record("batch 1"), Record("batch 2")}));
    EXPECT_EQ(std::distance(fs::directory_iterator("shelf"), fs::directory_iterator{}), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator{}), 2);
}

// What a batch killed part way left is removed by the next one, which then succeeds.
TEST_F(CatalogueReplacementTest, TheNextBatchRemovesWhatAKilledOneLeft) {
    testing::WriteAllBytes("baza.dat.unfinished", std::vector<unsigned char>(100, 0xEE));
    AppendBatch();
    EXPECT_FALSE(fs::exists("baza.dat.unfinished"));
    EXPECT_EQ(ReadCatalogue().size(), 3u);
}

TEST_F(CatalogueReplacementTest, AnEmptyBatchWritesNothing) {
    struct stat before {};
    ASSERT_EQ(::stat(CatalogueFileName, &before), 0);
    TCatalogueFile importer;
    importer.Bind(CatalogueFileName);
    importer.OpenExisting();
    importer.AppendRecords({});
    struct stat after {};
    ASSERT_EQ(::stat(CatalogueFileName, &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

// Started with a standard descriptor closed, a program gets it back on /dev/null, so the
// next file it opens never takes its number; the file-size signal is ignored.
TEST(PrepareProcess, ReopensClosedStandardDescriptorsAndIgnoresTheFileSizeSignal) {
    for (const int closed : {0, 1, 2}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            static_cast<void>(::signal(SIGXFSZ, SIG_DFL));
            ::close(closed);
            PrepareProcess();
            struct stat null_info {};
            struct stat reopened {};
            ::stat("/dev/null", &null_info);
            if (::fstat(closed, &reopened) != 0 || reopened.st_rdev != null_info.st_rdev)
                ::_exit(1);
            if (::open("/proc/self/exe", O_RDONLY) <= 2)
                ::_exit(2);
            struct sigaction action {};
            ::sigaction(SIGXFSZ, nullptr, &action);
            ::_exit(action.sa_handler == SIG_IGN ? 0 : 3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "descriptor " << closed << ": status " << status;
    }
}

} // namespace
} // namespace catalog
