// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "conversions/text_field.h"
#include "operations/appending.h"
#include "operations/searches.h"
#include "support/catalogue_bytes.h"
#include "support/raised_error.h"
#include "support/recording_output.h"
#include "support/temp_folder.h"

#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <unistd.h>

namespace catalog {
namespace {

using testing::ErrorOf;
using testing::ReadAllBytes;
using testing::ReadCatalogue;
using testing::TTempWorkingFolder;
using testing::WriteAllBytes;

// Drives the appending of products through one catalogue file object and then reads baza.dat back
// from the disk to see what was stored. A test begins appending, adds products given as texts,
// ends appending, and compares records, raw bytes or the text of the raised error. BeginAppending
// has to come before an add, and whatever closes the shared file object in between, an end or a
// search, makes later adds fail. The catalogue is named by a relative path, so each test depends
// on its temporary working folder.
class AppendingTest : public ::testing::Test {
  protected:
    void Add(std::string_view name, std::string_view day, std::string_view month,
             std::string_view year, std::string_view developer, std::string_view memory) {
        AddProduct(file_, name, day, month, year, developer, memory);
    }

    // Declared before file_, so it is made first and destroyed last: the file object exists only
    // while its folder does.
    TTempWorkingFolder folder_;
    TCatalogueFile file_;
};

TEST_F(AppendingTest, FirstStartCreatesAnEmptyFileAndWritesRecordZero) {
    BeginAppending(file_);
    EXPECT_TRUE(std::filesystem::exists("baza.dat"));
    // Beginning alone writes no header or placeholder; the size stays 0 until the first add.
    EXPECT_EQ(std::filesystem::file_size("baza.dat"), 0u);

    Add("Редактор", "15", "6", "2005", "Фирма", "48");
    // Read before EndAppending on purpose: an added record must already be in the file while
    // appending is still going on.
    const auto records = ReadCatalogue();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(FieldText(records[0].Name), "Редактор");
    // Dates are stored as a count of days, with 1 January 2005 as 38353; 15 June is 165 days
    // later, which gives 38518.
    EXPECT_EQ(records[0].ReleaseDate, 38518.0);
    EXPECT_EQ(FieldText(records[0].Developer), "Фирма");
    EXPECT_EQ(records[0].MemoryKB, 48);
    EndAppending(file_);
}

// With 48-byte records, 100 bytes are two whole records and 4 stray bytes. The new record starts
// at 2 * 48 = 96, covers the stray bytes and ends at 144, so byte 95, the last of the second
// record, must keep its value.
TEST_F(AppendingTest, AppendsAfterTheLastWholeRecordCoveringStrayBytes) {
    WriteAllBytes("baza.dat", std::vector<unsigned char>(100, 0x41));
    BeginAppending(file_);
    Add("New", "1", "1", "2000", "Dev", "1");
    EndAppending(file_);
    const auto bytes = ReadAllBytes("baza.dat");
    ASSERT_EQ(bytes.size(), 144u);
    EXPECT_EQ(ReadCatalogue()[2].Name.View(), "New");
    EXPECT_EQ(bytes[95], 0x41);
}

// The name is exactly 15 characters and fits whole, while the 20-character developer is cut to its
// first 15 without an error. "$10" is hexadecimal, hence 16, and 29 February is accepted because
// 2004 is a leap year.
TEST_F(AppendingTest, SameTextsTwiceGiveIdenticalRecordsAndTextsAreCut) {
    BeginAppending(file_);
    for (int i = 0; i < 3; ++i)
        Add("ABCDEFGHIJKLMNO", "29", "2", "2004", "ABCDEFGHIJKLMNOPQRST", "$10");
    EndAppending(file_);
    const auto records = ReadCatalogue();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], records[1]);
    EXPECT_EQ(records[1], records[2]);
    EXPECT_EQ(records[0].Name.View(), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(records[0].Developer.View(), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(records[0].MemoryKB, 16);
}

// One set of texts with a mistake, and the message expected for it without the "convert: " that
// the test puts in front.
struct TBadTextsCase {
    const char* day;
    const char* month;
    const char* year;
    const char* memory;
    const char* name;
    const char* message;
};

// Lets GoogleTest show a case by its message instead of by its raw bytes.
std::ostream& operator<<(std::ostream& out, const TBadTextsCase& c) {
    return out << c.message;
}

class AddProductFailure : public ::testing::TestWithParam<TBadTextsCase> {
  protected:
    TTempWorkingFolder folder_;
    TCatalogueFile file_;
};

// The failing add stands between two good ones. Finding "After" as the second of two records shows
// that the failure left no partial record and that the file still takes adds.
TEST_P(AddProductFailure, NamesTheFirstWrongTextAndWritesNothing) {
    const TBadTextsCase& c = GetParam();
    BeginAppending(file_);
    AddProduct(file_, "Kept", "1", "1", "2000", "Dev", "1");
    EXPECT_EQ(ErrorOf([&] { AddProduct(file_, c.name, c.day, c.month, c.year, "Dev", c.memory); }),
              std::string("convert: ") + c.message);
    AddProduct(file_, "After", "1", "1", "2000", "Dev", "1");
    EndAppending(file_);
    const auto records = ReadCatalogue();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].Name.View(), "After");
}

// Several cases hold more than one wrong text, which fixes the order of the checks: day, month,
// year, then the date as a whole, then memory. With 31 April and memory "x", for instance, the
// date is what gets reported.
INSTANTIATE_TEST_SUITE_P(
    Texts, AddProductFailure,
    ::testing::Values(
        TBadTextsCase{"", "", "", "", "N", "'' is not a valid integer value"},
        TBadTextsCase{"DD", "MM", "YY", "1", "N", "'DD' is not a valid integer value"},
        TBadTextsCase{"1", "MM", "YY", "x", "N", "'MM' is not a valid integer value"},
        TBadTextsCase{"1", "1", "YY", "x", "N", "'YY' is not a valid integer value"},
        TBadTextsCase{"31", "4", "2005", "x", "N", "Invalid argument to date encode"},
        TBadTextsCase{"1", "1", "2005", "abc", "N", "'abc' is not a valid integer value"},
        TBadTextsCase{"12a", "1", "2005", "1", "N", "'12a' is not a valid integer value"},
        TBadTextsCase{"1", "1", "2005", "1", "日本",
                      "'日本' contains characters that cannot be stored"}));

TEST_F(AppendingTest, EndingTwiceFailsWithCode103) {
    BeginAppending(file_);
    EndAppending(file_);
    EXPECT_EQ(ErrorOf([&] { EndAppending(file_); }), "code 103: I/O error 103");
}

// The search works on the same file object and leaves it closed, so both the next add and the end
// fail, while the record added before the search stays in the catalogue.
TEST_F(AppendingTest, SearchBetweenTwoAddsEndsAppending) {
    BeginAppending(file_);
    Add("One", "1", "1", "2000", "Dev", "1");
    testing::TRecordingOutput view;
    FindProductByName(file_, "One", view);
    EXPECT_EQ(ErrorOf([&] { Add("Two", "1", "1", "2000", "Dev", "1"); }),
              "code 5: File access denied");
    EXPECT_EQ(ErrorOf([&] { EndAppending(file_); }), "code 103: I/O error 103");
    EXPECT_EQ(ReadCatalogue().size(), 1u);
}

// The same closed file gives two different errors: a wrong text is reported first, and only texts
// that all convert get as far as the file.
TEST_F(AppendingTest, ConversionErrorsComeBeforeTheClosedFile) {
    BeginAppending(file_);
    EndAppending(file_);
    EXPECT_EQ(ErrorOf([&] { Add("N", "x", "1", "2000", "Dev", "1"); }),
              "convert: 'x' is not a valid integer value");
    EXPECT_EQ(ErrorOf([&] { Add("N", "1", "1", "2000", "Dev", "1"); }),
              "code 5: File access denied");
}

TEST_F(AppendingTest, BeginningAgainStartsAfreshAtTheEnd) {
    BeginAppending(file_);
    Add("One", "1", "1", "2000", "Dev", "1");
    BeginAppending(file_);
    Add("Two", "1", "1", "2000", "Dev", "1");
    EndAppending(file_);
    const auto records = ReadCatalogue();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].Name.View(), "Two");
}

TEST_F(AppendingTest, FolderInPlaceOfTheCatalogueIsRefused) {
    std::filesystem::create_directory("baza.dat");
    EXPECT_EQ(ErrorOf([&] { BeginAppending(file_); }), "code 5: File access denied");
    EXPECT_FALSE(file_.IsOpen());
}

// A catalogue of more records than the record count can tell (it stops at 2^31 - 1),
// made as a sparse file: appending still goes after its last record and overwrites
// none.
TEST_F(AppendingTest, CatalogueOfMoreThanTwoToThe31RecordsTakesTheNextRecordAtItsEnd) {
    constexpr std::int64_t RecordSize = 48;
    // Two records beyond the largest 32-bit count. An append placed by that count would land on
    // index 2^31 - 1, which is Records - 2, and destroy "Last but one".
    constexpr std::int64_t Records = (std::int64_t{1} << 31) + 1;
    const auto bytes_of = [](std::string_view name) {
        return testing::CatalogueBytes({testing::Product(name, 1, 1, 2000, "Dev", 1)});
    };
    const int handle = ::open("baza.dat", O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(handle, 0);
    const auto put = [&](std::int64_t record, std::string_view name) {
        const auto bytes = bytes_of(name);
        return ::pwrite(handle, bytes.data(), bytes.size(), record * RecordSize) ==
               static_cast<ssize_t>(bytes.size());
    };
    const auto at = [&](std::int64_t record) {
        std::vector<unsigned char> bytes(RecordSize);
        const ssize_t got = ::pread(handle, bytes.data(), bytes.size(), record * RecordSize);
        // A short or failed read leaves fewer bytes, so the comparison fails instead of matching
        // against zeros.
        bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        return bytes;
    };
    // Extending the file first leaves a hole of about 103 GB that takes up next to no disk space
    // where sparse files are supported; only the last two records are really written.
    if (::ftruncate(handle, Records * RecordSize) != 0 || !put(Records - 2, "Last but one") ||
        !put(Records - 1, "Last")) {
        ::close(handle);
        // GTEST_SKIP returns from the test, so the handle has to be closed before it.
        GTEST_SKIP() << "this file system holds no file of " << Records << " records";
    }

    BeginAppending(file_);
    EXPECT_EQ(file_.RecordCount(), std::numeric_limits<std::int32_t>::max());
    Add("New", "1", "1", "2000", "Dev", "1");
    EndAppending(file_);
    EXPECT_EQ(std::filesystem::file_size("baza.dat"),
              static_cast<std::uintmax_t>((Records + 1) * RecordSize));
    EXPECT_EQ(at(Records - 2), bytes_of("Last but one"));
    EXPECT_EQ(at(Records - 1), bytes_of("Last"));
    EXPECT_EQ(at(Records), bytes_of("New"));
    ::close(handle);
}

} // namespace
} // namespace catalog
