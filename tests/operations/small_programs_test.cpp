#include "in_out_error.h"
#include "recording_outputs.h"
#include "searches.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace catalog {
namespace {

using testing::AppendProducts;
using testing::RecordingSink;

class SmallProgramsTest : public ::testing::Test {
  protected:
    RecordingSink List(std::string_view year) {
        RecordingSink sink;
        ListSmallProgramsOfYear(file_, year, sink);
        EXPECT_FALSE(file_.IsOpen());
        return sink;
    }

    testing::TempWorkingFolder folder_;
    TCatalogueFile file_;
};

TEST_F(SmallProgramsTest, MissingCatalogueRaisesCodeTwoAndLeavesTheList) {
    RecordingSink sink;
    EXPECT_THROW(ListSmallProgramsOfYear(file_, "2005", sink), EInOutError);
    EXPECT_EQ(sink.clears, 0);
    EXPECT_EQ(sink.lines.size(), 1u);
}

TEST_F(SmallProgramsTest, ListsTheYearsProgramsUnder64KInFileOrder) {
    AppendProducts({{"A", 1, 1, 2005, "D", 10},
                    {"B", 2, 2, 2005, "D", 64},
                    {"C", 31, 12, 2005, "D", 63},
                    {"E", 3, 3, 2005, "D", 100},
                    {"F", 1, 1, 2006, "D", 1},
                    {"G", 31, 12, 2004, "D", 1},
                    {"H", 4, 4, 2005, "D", -5}});
    const RecordingSink sink = List("2005");
    EXPECT_EQ(sink.lines,
              (std::vector<std::string>{"A - D - 1.1.2005 - 10", "C - D - 31.12.2005 - 63",
                                        "H - D - 4.4.2005 - -5"}));
    EXPECT_EQ(sink.invalid_input_reports, 0);
    EXPECT_EQ(List(" $7D5").lines.size(), 3u); // any integer form of 2005
}

TEST_F(SmallProgramsTest, YearTextThatIsNotANumberIsReportedOnlyWhenThereAreRecords) {
    AppendProducts({});
    RecordingSink empty = List("XX");
    EXPECT_EQ(empty.invalid_input_reports, 0);
    EXPECT_EQ(empty.clears, 1);
    EXPECT_TRUE(empty.lines.empty());

    AppendProducts({{"A", 1, 1, 2005, "D", 10}, {"B", 1, 1, 2005, "D", 10}});
    RecordingSink filled = List("XX");
    EXPECT_EQ(filled.invalid_input_reports, 1);
    EXPECT_TRUE(filled.lines.empty());
}

TEST_F(SmallProgramsTest, YearsOutsideTheCalendarMatchNothing) {
    AppendProducts({{"A", 1, 1, 1, "D", 10}, {"B", 31, 12, 9999, "D", 10}});
    EXPECT_EQ(List("1").lines.size(), 1u);
    EXPECT_EQ(List("9999").lines.size(), 1u);
    for (const char* year : {"65537", "10000", "-1", "0"})
        EXPECT_TRUE(List(year).lines.empty()) << year;
}

// A sink that appends another product the first time it gets a line, as a second
// program appending to the catalogue during the search would.
class AppendingSink : public RecordingSink {
  public:
    void AddLine(const std::string& line) override {
        RecordingSink::AddLine(line);
        if (lines.size() == 1)
            AppendProducts({{"Late", 1, 1, 2005, "D", 1}});
    }
};

TEST_F(SmallProgramsTest, RecordsAppendedDuringThePassAreSeen) {
    AppendProducts({{"A", 1, 1, 2005, "D", 10}});
    AppendingSink sink;
    ListSmallProgramsOfYear(file_, "2005", sink);
    EXPECT_EQ(sink.lines,
              (std::vector<std::string>{"A - D - 1.1.2005 - 10", "Late - D - 1.1.2005 - 1"}));
}

// A sink that empties the catalogue the first time it gets a line, as another program
// cutting the file during the search would.
class TruncatingSink : public RecordingSink {
  public:
    void AddLine(const std::string& line) override {
        RecordingSink::AddLine(line);
        if (lines.size() == 1)
            std::filesystem::resize_file("baza.dat", 0);
    }
};

TEST_F(SmallProgramsTest, CatalogueCutDuringThePassEndsItCleanly) {
    std::vector<testing::Product> products;
    for (int n = 0; n < 10000; ++n)
        products.push_back({"P" + std::to_string(n), 1, 1, 2005, "D", 1});
    AppendProducts(products);
    TruncatingSink sink;
    EXPECT_NO_THROW(ListSmallProgramsOfYear(file_, "2005", sink));
    EXPECT_FALSE(file_.IsOpen());
    // Only records read before the cut are listed; the rest are gone.
    EXPECT_GE(sink.lines.size(), 1u);
    EXPECT_LT(sink.lines.size(), products.size());
    EXPECT_EQ(sink.lines.front(), "P0 - D - 1.1.2005 - 1");
}

TEST_F(SmallProgramsTest, ManyBlocksOfRecordsAreAllExamined) {
    std::vector<testing::Product> products;
    for (int n = 0; n < 10000; ++n)
        products.push_back({"P" + std::to_string(n), 1, 1, 2000 + n % 7, "D", n % 100});
    AppendProducts(products);
    std::vector<std::string> expected;
    for (int n = 0; n < 10000; ++n) {
        if (n % 7 == 3 && n % 100 < 64)
            expected.push_back("P" + std::to_string(n) + " - D - 1.1.2003 - " +
                               std::to_string(n % 100));
    }
    EXPECT_EQ(List("2003").lines, expected);
}

} // namespace
} // namespace catalog
