// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "operations/appending.h"
#include "operations/searches.h"
#include "support/catalogue_bytes.h"
#include "support/raised_error.h"
#include "support/recording_output.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace catalog {
namespace {

using testing::ErrorOf;
using testing::Product;
using testing::TRecordingOutput;

// Texts that are not numbers, so a search that converts them fails with an error. The tests list
// one developer's products within a period, given as start day, month and year followed by the
// same for the end, and record what reaches the output. They also fix when the period is
// converted: only once a record of that developer is met, the end before the start. The search
// must leave the file closed whether it succeeds or fails.
const TPeriodTexts InitialTexts{"DD", "MM", "YY", "DD", "MM", "YY"};

class DeveloperProgramsTest : public ::testing::Test {
  protected:
    // "Before" and "After" lie one day outside the period 2001 to 2005, and "First" and "Last"
    // exactly on its ends, so an end wrongly left out or a day too many shows up.
    void SetUp() override {
        testing::AppendProducts(
            {Product("Before", 31, 12, 2000, "Фирма", 1), Product("First", 1, 1, 2001, "Фирма", 2),
             Product("Other", 1, 6, 2003, "Other", 3), Product("Middle", 15, 6, 2003, "Фирма", 4),
             Product("Last", 31, 12, 2005, "Фирма", 5), Product("After", 1, 1, 2006, "Фирма", 6)});
    }

    TRecordingOutput List(std::string_view developer, const TPeriodTexts& period) {
        TRecordingOutput sink;
        ListDeveloperPrograms(file_, developer, period, sink);
        // Checked here so that each listing made through this helper also proves the file was
        // closed.
        EXPECT_FALSE(file_.IsOpen());
        return sink;
    }

    testing::TTempWorkingFolder folder_;
    TCatalogueFile file_;
};

TEST_F(DeveloperProgramsTest, ListsThePeriodWithBothEndsIncluded) {
    EXPECT_EQ(
        List("Фирма", {"1", "1", "2001", "31", "12", "2005"}).Lines(),
        (std::vector<std::string>{"First - Фирма - 1.1.2001 - 2", "Middle - Фирма - 15.6.2003 - 4",
                                  "Last - Фирма - 31.12.2005 - 5"}));
}

TEST_F(DeveloperProgramsTest, StartAfterEndListsNothing) {
    EXPECT_TRUE(List("Фирма", {"1", "1", "2005", "1", "1", "2001"}).Lines().empty());
}

// The period takes in all five records of the developer, so only the name can exclude them. The
// near misses differ by letter case, a trailing space, an extra character or length, or cannot be
// stored at all; they match nothing and raise no error.
TEST_F(DeveloperProgramsTest, DeveloperIsComparedExactly) {
    const TPeriodTexts all{"1", "1", "1", "31", "12", "9999"};
    EXPECT_EQ(List("Фирма", all).Lines().size(), 5u);
    for (const char* developer : {"фирма", "Фирма ", "Other1", "ФирмаФирмаФирмаФ", "日本", ""})
        EXPECT_TRUE(List(developer, all).Lines().empty()) << developer;
}

// No record has this developer, so the unusable texts cause no error and the output sees nothing
// but its clearing.
TEST_F(DeveloperProgramsTest, PeriodTextsAreConvertedOnlyForTheDevelopersRecords) {
    const TRecordingOutput sink = List("Nobody", InitialTexts);
    EXPECT_EQ(sink.Events(), std::vector<std::string>{"clear"});
}

struct TPeriodErrorCase {
    TPeriodTexts period;
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const TPeriodErrorCase& c) {
    return out << c.message;
}

class DeveloperPeriodErrors : public DeveloperProgramsTest,
                              public ::testing::WithParamInterface<TPeriodErrorCase> {};

// The end of the period is converted first, day, month, year, then the start.
TEST_P(DeveloperPeriodErrors, FirstWrongTextEndsTheSearch) {
    TRecordingOutput sink;
    EXPECT_EQ(ErrorOf([&] { ListDeveloperPrograms(file_, "Фирма", GetParam().period, sink); }),
              std::string("convert: ") + GetParam().message);
    EXPECT_FALSE(file_.IsOpen());
    // The output is cleared before the texts are converted, so a failed search has already removed
    // the earlier list.
    EXPECT_EQ(sink.Clears(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Order, DeveloperPeriodErrors,
    ::testing::Values(
        TPeriodErrorCase{InitialTexts, "'DD' is not a valid integer value"},
        TPeriodErrorCase{{"a", "b", "c", "1", "e", "f"}, "'e' is not a valid integer value"},
        TPeriodErrorCase{{"a", "b", "c", "1", "1", "f"}, "'f' is not a valid integer value"},
        TPeriodErrorCase{{"a", "b", "c", "31", "4", "2005"}, "Invalid argument to date encode"},
        TPeriodErrorCase{{"a", "b", "c", "1", "1", "2010"}, "'a' is not a valid integer value"},
        TPeriodErrorCase{{"1", "1", "0", "1", "1", "2010"}, "Invalid argument to date encode"}));

TEST_F(DeveloperProgramsTest, StartIsConvertedOnlyForARecordNotAfterTheEnd) {
    // Every record of the developer is after the end, so the start is never needed.
    EXPECT_TRUE(List("Фирма", {"x", "y", "z", "1", "1", "1990"}).Lines().empty());
}

// The file is open for appending when the search fails. It must end up closed all the same, so the
// add that follows is refused with code 5.
TEST_F(DeveloperProgramsTest, FailureWhileAppendingStillClosesTheFile) {
    BeginAppending(file_);
    TRecordingOutput sink;
    EXPECT_EQ(ErrorOf([&] { ListDeveloperPrograms(file_, "Фирма", InitialTexts, sink); }),
              "convert: 'DD' is not a valid integer value");
    EXPECT_FALSE(file_.IsOpen());
    EXPECT_EQ(testing::CodeOf([&] { AddProduct(file_, "N", "1", "1", "2000", "D", "1"); }), 5);
}

} // namespace
} // namespace catalog
