// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "operations/searches.h"
#include "support/catalogue_bytes.h"
#include "support/recording_output.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace catalog {
namespace {

using testing::AppendProducts;
using testing::Product;
using testing::TRecordingOutput;

class SmallProgramsTest : public ::testing::Test {
  protected:
    // Returns the whole recorder, so a test can look at the lines, the clears and the reports of
    // one search.
    TRecordingOutput List(std::string_view year) {
        TRecordingOutput sink;
        ListSmallProgramsOfYear(file_, year, sink);
        EXPECT_FALSE(file_.IsOpen());
        return sink;
    }

    testing::TTempWorkingFolder folder_;
    TCatalogueFile file_;
};

// The limit is exclusive: C with 63 is listed and B with 64 is not. A negative size counts as
// small, so H is listed. F and G lie one day outside 2005 on either side.
TEST_F(SmallProgramsTest, ListsTheYearsProgramsUnder64KInFileOrder) {
    AppendProducts({Product("A", 1, 1, 2005, "D", 10), Product("B", 2, 2, 2005, "D", 64),
                    Product("C", 31, 12, 2005, "D", 63), Product("E", 3, 3, 2005, "D", 100),
                    Product("F", 1, 1, 2006, "D", 1), Product("G", 31, 12, 2004, "D", 1),
                    Product("H", 4, 4, 2005, "D", -5)});
    const TRecordingOutput sink = List("2005");
    EXPECT_EQ(sink.Lines(),
              (std::vector<std::string>{"A - D - 1.1.2005 - 10", "C - D - 31.12.2005 - 63",
                                        "H - D - 4.4.2005 - -5"}));
    EXPECT_EQ(sink.InvalidInputReports(), 0);
    // A leading space and a $ for hexadecimal are accepted: 7 * 256 + 13 * 16 + 5 = 2005.
    EXPECT_EQ(List(" $7D5").Lines().size(), 3u); // any integer form of 2005
}

TEST_F(SmallProgramsTest, YearTextThatIsNotANumberIsReportedOnlyWhenThereAreRecords) {
    AppendProducts({});
    const TRecordingOutput empty = List("XX");
    EXPECT_EQ(empty.InvalidInputReports(), 0);
    EXPECT_EQ(empty.Clears(), 1);
    EXPECT_TRUE(empty.Lines().empty());

    AppendProducts({Product("A", 1, 1, 2005, "D", 10), Product("B", 1, 1, 2005, "D", 10)});
    const TRecordingOutput filled = List("XX");
    // Two records but one report: the bad year is not reported again for each record.
    EXPECT_EQ(filled.InvalidInputReports(), 1);
    EXPECT_TRUE(filled.Lines().empty());
}

TEST_F(SmallProgramsTest, YearsOutsideTheCalendarMatchNothing) {
    AppendProducts({Product("A", 1, 1, 1, "D", 10), Product("B", 31, 12, 9999, "D", 10)});
    EXPECT_EQ(List("1").Lines().size(), 1u);
    EXPECT_EQ(List("9999").Lines().size(), 1u);
    // 65537 is 65536 + 1, so cut to 16 bits it would become year 1 and wrongly match record A.
    for (const char* year : {"65537", "10000", "-1", "0"})
        EXPECT_TRUE(List(year).Lines().empty()) << year;
}

// A sink that appends another product the first time it gets a line, as a second
// program appending to the catalogue during the search would.
class TAppendingSink : public TRecordingOutput {
  public:
    void AddLine(const std::string& line) override {
        TRecordingOutput::AddLine(line);
        // Appends only on the first line. Without this check the line for "Late" would append
        // another product, and the pass, which sees appended records, would go on without end.
        if (Lines().size() == 1)
            testing::AddProductsOneByOne({Product("Late", 1, 1, 2005, "D", 1)});
    }
};

TEST_F(SmallProgramsTest, RecordsAppendedDuringThePassAreSeen) {
    AppendProducts({Product("A", 1, 1, 2005, "D", 10)});
    TAppendingSink sink;
    ListSmallProgramsOfYear(file_, "2005", sink);
    // "Late" was not in the file when the pass began, so the end of the file must not be fixed at
    // the start.
    EXPECT_EQ(sink.Lines(),
              (std::vector<std::string>{"A - D - 1.1.2005 - 10", "Late - D - 1.1.2005 - 1"}));
}

// A sink that empties the catalogue the first time it gets a line, as another program
// cutting the file during the search would.
class TTruncatingSink : public TRecordingOutput {
  public:
    void AddLine(const std::string& line) override {
        TRecordingOutput::AddLine(line);
        // The base class has already stored the line, so a size of 1 means this is the first one.
        if (Lines().size() == 1)
            std::filesystem::resize_file("baza.dat", 0);
    }
};

TEST_F(SmallProgramsTest, CatalogueCutDuringThePassEndsItCleanly) {
    std::vector<TProductRecord> products;
    // Enough records that the cut comes while part of the file is still unread; with a few, all
    // could be in memory already and the upper bound below would fail.
    products.reserve(10000);
    for (int n = 0; n < 10000; ++n)
        products.push_back(Product("P" + std::to_string(n), 1, 1, 2005, "D", 1));
    AppendProducts(products);
    TTruncatingSink sink;
    EXPECT_NO_THROW(ListSmallProgramsOfYear(file_, "2005", sink));
    EXPECT_FALSE(file_.IsOpen());
    // Only records read before the cut are listed; the rest are gone.
    EXPECT_GE(sink.Lines().size(), 1u);
    EXPECT_LT(sink.Lines().size(), products.size());
    EXPECT_EQ(sink.Lines().front(), "P0 - D - 1.1.2005 - 1");
}

TEST_F(SmallProgramsTest, ManyBlocksOfRecordsAreAllExamined) {
    std::vector<TProductRecord> products;
    products.reserve(10000);
    // Year and size follow from n, so matches are spread over the whole file and a skipped or
    // repeated block would show in the list.
    for (int n = 0; n < 10000; ++n)
        products.push_back(Product("P" + std::to_string(n), 1, 1, 2000 + n % 7, "D", n % 100));
    AppendProducts(products);
    std::vector<std::string> expected;
    for (int n = 0; n < 10000; ++n) {
        // Remainder 3 gives the year 2003. For example, n = 10 is listed with 10 KB, while n = 164
        // is also of 2003 but has 64 KB and is left out.
        if (n % 7 == 3 && n % 100 < 64)
            expected.push_back("P" + std::to_string(n) + " - D - 1.1.2003 - " +
                               std::to_string(n % 100));
    }
    EXPECT_EQ(List("2003").Lines(), expected);
}

} // namespace
} // namespace catalog
