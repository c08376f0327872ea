#include "appending.h"
#include "catalogue_bytes.h"
#include "raised_error.h"
#include "recording_output.h"
#include "searches.h"
#include "temp_folder.h"
#include "text_field.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace catalog {
namespace {

using testing::ErrorOf;
using testing::ReadAllBytes;
using testing::ReadCatalogue;
using testing::TTempWorkingFolder;
using testing::WriteAllBytes;

class AppendingTest : public ::testing::Test {
  protected:
    void Add(std::string_view name, std::string_view day, std::string_view month,
             std::string_view year, std::string_view developer, std::string_view memory) {
        AddProduct(file_, name, day, month, year, developer, memory);
    }

    TTempWorkingFolder folder_;
    TCatalogueFile file_;
};

TEST_F(AppendingTest, FirstStartCreatesAnEmptyFileAndWritesRecordZero) {
    BeginAppending(file_);
    EXPECT_TRUE(std::filesystem::exists("baza.dat"));
    EXPECT_EQ(std::filesystem::file_size("baza.dat"), 0u);

    Add("Редактор", "15", "6", "2005", "Фирма", "48");
    const auto records = ReadCatalogue();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(FieldText(records[0].Name), "Редактор");
    EXPECT_EQ(records[0].ReleaseDate, 38518.0);
    EXPECT_EQ(FieldText(records[0].Developer), "Фирма");
    EXPECT_EQ(records[0].MemoryKB, 48);
    EndAppending(file_);
}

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

struct TBadTextsCase {
    const char* day;
    const char* month;
    const char* year;
    const char* memory;
    const char* name;
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const TBadTextsCase& c) {
    return out << c.message;
}

class AddProductFailure : public ::testing::TestWithParam<TBadTextsCase> {
  protected:
    TTempWorkingFolder folder_;
    TCatalogueFile file_;
};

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

} // namespace
} // namespace catalog
