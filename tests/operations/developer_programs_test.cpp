#include "convert_error.h"
#include "in_out_error.h"
#include "recording_outputs.h"
#include "searches.h"

#include <gtest/gtest.h>

namespace catalog {
namespace {

using testing::AppendProducts;
using testing::RecordingSink;

const TPeriodTexts InitialTexts{"DD", "MM", "YY", "DD", "MM", "YY"};

class DeveloperProgramsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AppendProducts({{"Before", 31, 12, 2000, "Фирма", 1},
                        {"First", 1, 1, 2001, "Фирма", 2},
                        {"Other", 1, 6, 2003, "Other", 3},
                        {"Middle", 15, 6, 2003, "Фирма", 4},
                        {"Last", 31, 12, 2005, "Фирма", 5},
                        {"After", 1, 1, 2006, "Фирма", 6}});
    }

    RecordingSink List(std::string_view developer, const TPeriodTexts& period) {
        RecordingSink sink;
        ListDeveloperPrograms(file_, developer, period, sink);
        EXPECT_FALSE(file_.IsOpen());
        return sink;
    }

    testing::TempWorkingFolder folder_;
    TCatalogueFile file_;
};

TEST_F(DeveloperProgramsTest, ListsThePeriodWithBothEndsIncluded) {
    EXPECT_EQ(
        List("Фирма", {"1", "1", "2001", "31", "12", "2005"}).lines,
        (std::vector<std::string>{"First - Фирма - 1.1.2001 - 2", "Middle - Фирма - 15.6.2003 - 4",
                                  "Last - Фирма - 31.12.2005 - 5"}));
}

TEST_F(DeveloperProgramsTest, StartAfterEndListsNothing) {
    EXPECT_TRUE(List("Фирма", {"1", "1", "2005", "1", "1", "2001"}).lines.empty());
}

TEST_F(DeveloperProgramsTest, DeveloperIsComparedExactly) {
    const TPeriodTexts all{"1", "1", "1", "31", "12", "9999"};
    EXPECT_EQ(List("Фирма", all).lines.size(), 5u);
    for (const char* developer : {"фирма", "Фирма ", "Other1", "ФирмаФирмаФирмаФ", "日本", ""})
        EXPECT_TRUE(List(developer, all).lines.empty()) << developer;
}

TEST_F(DeveloperProgramsTest, PeriodTextsAreConvertedOnlyForTheDevelopersRecords) {
    const RecordingSink sink = List("Nobody", InitialTexts);
    EXPECT_EQ(sink.clears, 1);
    EXPECT_TRUE(sink.lines.empty());
}

struct PeriodErrorCase {
    TPeriodTexts period;
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const PeriodErrorCase& c) {
    return out << c.message;
}

class DeveloperPeriodErrors : public DeveloperProgramsTest,
                              public ::testing::WithParamInterface<PeriodErrorCase> {};

// The end of the period is converted first, day, month, year, then the start.
TEST_P(DeveloperPeriodErrors, FirstWrongTextEndsTheSearch) {
    RecordingSink sink;
    try {
        ListDeveloperPrograms(file_, "Фирма", GetParam().period, sink);
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
    EXPECT_FALSE(file_.IsOpen());
    EXPECT_EQ(sink.clears, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Order, DeveloperPeriodErrors,
    ::testing::Values(
        PeriodErrorCase{InitialTexts, "'DD' is not a valid integer value"},
        PeriodErrorCase{{"a", "b", "c", "1", "e", "f"}, "'e' is not a valid integer value"},
        PeriodErrorCase{{"a", "b", "c", "1", "1", "f"}, "'f' is not a valid integer value"},
        PeriodErrorCase{{"a", "b", "c", "31", "4", "2005"}, "Invalid argument to date encode"},
        PeriodErrorCase{{"a", "b", "c", "1", "1", "2010"}, "'a' is not a valid integer value"},
        PeriodErrorCase{{"1", "1", "0", "1", "1", "2010"}, "Invalid argument to date encode"}));

TEST_F(DeveloperProgramsTest, StartIsConvertedOnlyForARecordNotAfterTheEnd) {
    // Every record of the developer is after the end, so the start is never needed.
    EXPECT_TRUE(List("Фирма", {"x", "y", "z", "1", "1", "1990"}).lines.empty());
}

TEST_F(DeveloperProgramsTest, FailureWhileAppendingStillClosesTheFile) {
    BeginAppending(file_);
    RecordingSink sink;
    EXPECT_THROW(ListDeveloperPrograms(file_, "Фирма", InitialTexts, sink), EConvertError);
    EXPECT_FALSE(file_.IsOpen());
    try {
        AddProduct(file_, "N", "1", "1", "2000", "D", "1");
        FAIL();
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.Code(), 5);
    }
}

TEST_F(DeveloperProgramsTest, MissingCatalogueRaisesCodeTwoAndLeavesTheList) {
    std::remove("baza.dat");
    RecordingSink sink;
    EXPECT_THROW(ListDeveloperPrograms(file_, "Фирма", InitialTexts, sink), EInOutError);
    EXPECT_EQ(sink.clears, 0);
}

} // namespace
} // namespace catalog
