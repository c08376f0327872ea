#include "convert_error.h"
#include "release_date.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace catalog {
namespace {

struct DateCase {
    std::int32_t year, month, day;
    bool valid;
};

std::ostream& operator<<(std::ostream& out, const DateCase& c) {
    return out << c.day << '.' << c.month << '.' << c.year;
}

class MakeReleaseDateValidity : public ::testing::TestWithParam<DateCase> {};

TEST_P(MakeReleaseDateValidity, AcceptsExactlyTheExistingDates) {
    const DateCase& c = GetParam();
    if (c.valid) {
        EXPECT_NO_THROW(MakeReleaseDate(c.year, c.month, c.day));
        return;
    }
    try {
        MakeReleaseDate(c.year, c.month, c.day);
        FAIL() << "accepted";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "Invalid argument to date encode");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Calendar, MakeReleaseDateValidity,
    ::testing::Values(
        DateCase{2004, 2, 29, true}, DateCase{2000, 2, 29, true}, DateCase{2005, 2, 29, false},
        DateCase{1900, 2, 29, false}, DateCase{2005, 4, 31, false}, DateCase{2005, 12, 31, true},
        DateCase{0, 1, 1, false}, DateCase{10000, 1, 1, false}, DateCase{9999, 12, 31, true},
        DateCase{1, 1, 1, true}, DateCase{2005, 13, 1, false}, DateCase{2005, 0, 1, false},
        DateCase{2005, 1, 0, false}, DateCase{2005, 1, 32, false}, DateCase{-1, 1, 1, false}));

// Each part is reduced to its low 16 bits before the date is checked.
INSTANTIATE_TEST_SUITE_P(
    SixteenBitParts, MakeReleaseDateValidity,
    ::testing::Values(DateCase{65537, 1, 1, true}, DateCase{2005, 65537, 1, true},
                      DateCase{2005, 1, 65537 + 30, true}, DateCase{2005, -65535, 1, true},
                      DateCase{65536 + 2000, 2, 29, true}, DateCase{-1, 1, 1, false}));

TEST(MakeReleaseDateTest, KnownDayNumbers) {
    EXPECT_EQ(MakeReleaseDate(1899, 12, 30), 0.0);
    EXPECT_EQ(MakeReleaseDate(1900, 1, 1), 2.0);
    EXPECT_EQ(MakeReleaseDate(2000, 1, 1), 36526.0);
    EXPECT_EQ(MakeReleaseDate(2005, 6, 15), 38518.0);
    EXPECT_EQ(MakeReleaseDate(1, 1, 1), 1.0 - 693594);
    EXPECT_EQ(MakeReleaseDate(9999, 12, 31), 2958465.0);
    EXPECT_EQ(MakeReleaseDate(65537, 1, 1), MakeReleaseDate(1, 1, 1));
}

TEST(SplitReleaseDateTest, RoundTripsEveryDayOfYearsOneTo9999) {
    double expected = static_cast<double>(FirstDayNumber);
    for (int year = 1; year <= 9999; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 31; ++day) {
                double made = 0;
                if (!TryMakeReleaseDate(year, month, day, made))
                    continue;
                ASSERT_EQ(made, expected) << day << '.' << month << '.' << year;
                const TDateParts parts = SplitReleaseDate(made);
                ASSERT_EQ(parts, (TDateParts{static_cast<std::uint16_t>(year),
                                             static_cast<std::uint16_t>(month),
                                             static_cast<std::uint16_t>(day)}))
                    << day << '.' << month << '.' << year;
                expected += 1;
            }
        }
    }
    EXPECT_EQ(expected, static_cast<double>(LastDayNumber) + 1);
}

TEST(SplitReleaseDateTest, NumbersOutsideTheCalendarGiveZeros) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const double number : {nan, inf, -inf, static_cast<double>(FirstDayNumber) - 1,
                                static_cast<double>(LastDayNumber) + 1, 1e300, -1e300,
                                std::numeric_limits<double>::max()})
        EXPECT_EQ(SplitReleaseDate(number), TDateParts{}) << number;
}

TEST(SplitReleaseDateTest, FractionIsTheTimeOfDayAndIsDropped) {
    EXPECT_EQ(SplitReleaseDate(38518.75), (TDateParts{2005, 6, 15}));
    EXPECT_EQ(SplitReleaseDate(-0.0), (TDateParts{1899, 12, 30}));
    EXPECT_EQ(SplitReleaseDate(-0.5), (TDateParts{1899, 12, 30}));
    EXPECT_EQ(SplitReleaseDate(-1.5), (TDateParts{1899, 12, 29}));
    EXPECT_EQ(SplitReleaseDate(LastDayNumber + 0.9), (TDateParts{9999, 12, 31}));
}

} // namespace
} // namespace catalog
