// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
//
// Taking back the last change: the backup becomes the catalogue byte for byte, the
// catalogue the backup, a second undo makes the change again, and without a backup
// nothing is written.
#include "operations/appending.h"
#include "operations/backup_restore.h"
#include "operations/catalogue_changes.h"
#include "support/catalogue_bytes.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace catalog {
namespace {

namespace fs = std::filesystem;
using testing::Product;
using testing::ReadAllBytes;

class BackupRestoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::WriteCatalogue({Product("One", 1, 1, 2001, "Dev", 1),
                                 Product("Two", 2, 2, 2002, "Dev", 2),
                                 Product("Three", 3, 3, 2003, "Dev", 3)});
        file_.Bind(CatalogueFileName);
        file_.OpenExisting();
    }

    testing::TTempWorkingFolder folder_;
    TCatalogueFile file_;
};

TEST_F(BackupRestoreTest, UndoSwapsTheCatalogueAndItsBackupAndASecondUndoRedoes) {
    // Stray bytes after the last record belong to the catalogue as it was, and come back.
    auto original = ReadAllBytes(CatalogueFileName);
    original.insert(original.end(), {0xAB, 0xCD});
    testing::WriteAllBytes(CatalogueFileName, original);
    const TRecordRange second{2, 2};
    ASSERT_TRUE(DeleteRecords(file_, std::span(&second, 1)));
    const auto changed = ReadAllBytes(CatalogueFileName);

    RestoreBackup(file_);
    EXPECT_EQ(ReadAllBytes(CatalogueFileName), original);
    EXPECT_EQ(ReadAllBytes("baza.dat~"), changed);
    EXPECT_FALSE(fs::exists("baza.dat.unfinished"));

    RestoreBackup(file_);
    EXPECT_EQ(ReadAllBytes(CatalogueFileName), changed);
    EXPECT_EQ(ReadAllBytes("baza.dat~"), original);
}

TEST_F(BackupRestoreTest, AnAppendAfterTheUndoGoesIntoTheCataloguePutInPlace) {
    TCatalogueFile appender;
    BeginAppending(appender);
    const TRecordRange first{1, 1};
    ASSERT_TRUE(DeleteRecords(file_, std::span(&first, 1)));

    RestoreBackup(file_);
    AddProduct(appender, "Four", "4", "4", "2004", "Dev", "4");

    const auto records = testing::ReadCatalogue();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].Name.View(), "One");
    EXPECT_EQ(records[3].Name.View(), "Four");
}

TEST_F(BackupRestoreTest, WithoutABackupNothingIsWrittenAndTheMessageNamesIt) {
    const auto before = ReadAllBytes(CatalogueFileName);
    try {
        RestoreBackup(file_);
        FAIL() << "an undo without a backup went through";
    } catch (const ENoBackup& error) {
        EXPECT_NE(std::string(error.what()).find("baza.dat~ is missing"), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(ReadAllBytes(CatalogueFileName), before);
    EXPECT_FALSE(fs::exists("baza.dat~"));
    EXPECT_FALSE(fs::exists("baza.dat.unfinished"));
}

} // namespace
} // namespace catalog
