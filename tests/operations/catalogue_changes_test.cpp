// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
//
// Edits, deletions and replacements of the catalogue: the records they leave, the
// backup of the catalogue as it was, and nothing written for a change that alters
// nothing or that fails.
#include "conversions/convert_error.h"
#include "operations/catalogue_changes.h"
#include "support/catalogue_bytes.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace catalog {
namespace {

namespace fs = std::filesystem;
using testing::Product;
using testing::ReadCatalogue;

// Builds a record whose fields all follow from n, so a misplaced record is easy to tell: 3 gives
// "P3", 1 January 2003, "Dev", 3. The tests start from records 1 to 5 made this way, apply one
// change through the open catalogue file, and compare the catalogue and its backup with what they
// should hold. A change that succeeds leaves the previous bytes in baza.dat~; one that fails or
// alters nothing must leave no trace.
TProductRecord Numbered(int n) {
    return Product("P" + std::to_string(n), 1, 1, 2000 + n, "Dev", n);
}

std::vector<TProductRecord> Numbered(std::initializer_list<int> numbers) {
    std::vector<TProductRecord> records;
    for (const int n : numbers)
        records.push_back(Numbered(n));
    return records;
}

// Gives 0 when the file cannot be examined. A file replaced by a new one with the same bytes can
// be told by its inode, which comparing contents would miss.
ino_t InodeOf(const char* name) {
    struct stat info {};
    return ::stat(name, &info) == 0 ? info.st_ino : 0;
}

class CatalogueChangesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::WriteCatalogue(Numbered({1, 2, 3, 4, 5}));
        // Kept as raw bytes rather than records, so that backups and untouched catalogues are
        // compared byte for byte.
        before_ = testing::ReadAllBytes(CatalogueFileName);
        file_.Bind(CatalogueFileName);
        file_.OpenExisting();
    }

    // The catalogue was left exactly as it was, and no backup or new file made.
    void ExpectUntouched() {
        EXPECT_EQ(testing::ReadAllBytes(CatalogueFileName), before_);
        EXPECT_FALSE(fs::exists("baza.dat~"));
        EXPECT_FALSE(fs::exists("baza.dat.unfinished"));
    }

    testing::TTempWorkingFolder folder_;
    std::vector<unsigned char> before_;
    TCatalogueFile file_;
};

// Numbers start at 1 and a range may not run backwards: "7-7" is accepted, "9-4" is not. Signs,
// spaces, fractions and a number too large for 64 bits are refused rather than trimmed or cut.
TEST(RecordRange, ReadsNumbersAndRangesAndRefusesEverythingElse) {
    const struct {
        const char* Text;
        std::optional<std::pair<std::int64_t, std::int64_t>> Range;
    } cases[] = {
        {"1", {{1, 1}}}, {"4-9", {{4, 9}}}, {"7-7", {{7, 7}}}, {"12", {{12, 12}}},
        {"0", {}},       {"-1", {}},        {"9-4", {}},       {"4-", {}},
        {"-4", {}},      {"a", {}},         {"4-9-10", {}},    {"", {}},
        {" 4", {}},      {"4.5", {}},       {"+4", {}},        {"99999999999999999999", {}}};
    for (const auto& test_case : cases) {
        const std::optional<TRecordRange> range = ParseRecordRange(test_case.Text);
        ASSERT_EQ(range.has_value(), test_case.Range.has_value()) << test_case.Text;
        if (range) {
            EXPECT_EQ(range->First, test_case.Range->first) << test_case.Text;
            EXPECT_EQ(range->Last, test_case.Range->second) << test_case.Text;
        }
    }
}

// Ranges may come in any order and overlap: {4,5}, {1,1}, {4,4} removes 1, 4 and 5 once each and
// leaves 2 and 3. Numbers refer to the catalogue before the deletion, so removing record 1 does
// not shift the others. Deleting everything leaves an empty catalogue.
TEST_F(CatalogueChangesTest, DeleteKeepsTheRestInOrderAndTheOldCatalogueAsBackup) {
    const struct {
        const char* Name;
        std::vector<TRecordRange> Ranges;
        std::vector<TProductRecord> Left;
    } cases[] = {
        {"first", {{1, 1}}, Numbered({2, 3, 4, 5})},
        {"last", {{5, 5}}, Numbered({1, 2, 3, 4})},
        {"middle", {{3, 3}}, Numbered({1, 2, 4, 5})},
        {"range", {{2, 4}}, Numbered({1, 5})},
        {"several, out of order and overlapping", {{4, 5}, {1, 1}, {4, 4}}, Numbered({2, 3})},
        {"all", {{1, 5}}, {}},
    };
    for (const auto& test_case : cases) {
        SCOPED_TRACE(test_case.Name);
        // The case before has changed the catalogue, so the five records are put back and the file
        // opened again; otherwise the backup would not equal before_.
        testing::WriteAllBytes(CatalogueFileName, before_);
        file_.OpenExisting();
        EXPECT_TRUE(DeleteRecords(file_, test_case.Ranges));
        EXPECT_EQ(ReadCatalogue(), test_case.Left);
        EXPECT_EQ(testing::ReadAllBytes("baza.dat~"), before_);
    }
}

// Fields not named in the edit keep their values, which is why the expected records repeat parts
// of P3. The texts are read as when adding a product: "$1F" is hexadecimal for 31.
TEST_F(CatalogueChangesTest, EditSetsEachFieldThroughTheAddWindowsConversions) {
    const struct {
        const char* Name;
        TRecordEdit Edit;
        TProductRecord Edited;
    } cases[] = {
        {"name", {.Name = "Редактор"}, Product("Редактор", 1, 1, 2003, "Dev", 3)},
        {"date", {.Day = "15", .Month = "6", .Year = "2005"}, Product("P3", 15, 6, 2005, "Dev", 3)},
        {"developer", {.Developer = "Мастерская"}, Product("P3", 1, 1, 2003, "Мастерская", 3)},
        {"memory in hexadecimal", {.Memory = "$1F"}, Product("P3", 1, 1, 2003, "Dev", 31)},
        {"every field",
         {.Name = "N", .Day = "2", .Month = "3", .Year = "1999", .Developer = "D", .Memory = "7"},
         Product("N", 2, 3, 1999, "D", 7)},
    };
    for (const auto& test_case : cases) {
        SCOPED_TRACE(test_case.Name);
        testing::WriteAllBytes(CatalogueFileName, before_);
        file_.OpenExisting();
        EXPECT_TRUE(EditRecord(file_, 3, test_case.Edit));
        std::vector<TProductRecord> expected = Numbered({1, 2, 3, 4, 5});
        // Record numbers count from 1 and the vector from 0, so record 3 is element 2.
        expected[2] = test_case.Edited;
        EXPECT_EQ(ReadCatalogue(), expected);
        EXPECT_EQ(testing::ReadAllBytes("baza.dat~"), before_);
    }
}

TEST_F(CatalogueChangesTest, FailingConversionsAndMissingRecordsWriteNothing) {
    const struct {
        const char* Name;
        std::int64_t Number;
        TRecordEdit Edit;
        std::string Error;
    } cases[] = {
        {"impossible date",
         1,
         {.Day = "30", .Month = "2", .Year = "2005"},
         "Invalid argument to date encode"},
        {"memory not a number", 1, {.Memory = "12a"}, "'12a' is not a valid integer value"},
        {"record 0", 0, {.Name = "X"}, "there is no record 0: the catalogue holds 5 records"},
        {"past the last", 6, {.Name = "X"}, "there is no record 6: the catalogue holds 5 records"},
    };
    for (const auto& test_case : cases) {
        SCOPED_TRACE(test_case.Name);
        // Stays empty if nothing is thrown, and then the comparison below fails, so a missing
        // error is caught too.
        std::string error;
        try {
            EditRecord(file_, test_case.Number, test_case.Edit);
        } catch (const std::exception& raised) {
            error = raised.what();
        }
        // Only the beginning is compared, since the message may go on after the expected text.
        EXPECT_EQ(error.substr(0, test_case.Error.size()), test_case.Error);
        ExpectUntouched();
    }
    // The first range is valid and the second reaches past record 5. The whole request must be
    // refused, without record 1 being deleted on the way.
    const std::vector<TRecordRange> past_the_end{{1, 1}, {5, 6}};
    EXPECT_THROW(DeleteRecords(file_, past_the_end), ERecordNotFound);
    ExpectUntouched();
}

TEST_F(CatalogueChangesTest, AChangeThatAltersNothingWritesNothing) {
    const ino_t inode = InodeOf(CatalogueFileName);
    // The given texts convert to what record 2 already holds, so the edit counts as no change and
    // returns false.
    EXPECT_FALSE(EditRecord(file_, 2, {.Name = "P2", .Memory = "2"}));
    EXPECT_FALSE(ReplaceRecords(file_, Numbered({1, 2, 3, 4, 5})));
    ExpectUntouched();
    // Equal bytes alone would not rule out a rewrite; the same inode shows that no new file took
    // the catalogue's place.
    EXPECT_EQ(InodeOf(CatalogueFileName), inode);
}

TEST_F(CatalogueChangesTest, ReplaceMakesTheCatalogueExactlyTheRecords) {
    EXPECT_TRUE(ReplaceRecords(file_, Numbered({9, 8})));
    EXPECT_EQ(ReadCatalogue(), Numbered({9, 8}));
    EXPECT_EQ(testing::ReadAllBytes("baza.dat~"), before_);
    // One level of backup: the next change replaces it.
    const auto replaced = testing::ReadAllBytes(CatalogueFileName);
    // Putting the first records back makes the backup the two-record catalogue, not the original
    // one, and returns the catalogue to its first bytes.
    EXPECT_TRUE(ReplaceRecords(file_, Numbered({1, 2, 3, 4, 5})));
    EXPECT_EQ(testing::ReadAllBytes("baza.dat~"), replaced);
    EXPECT_EQ(testing::ReadAllBytes(CatalogueFileName), before_);
}

} // namespace
} // namespace catalog
