// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "conversions/release_date.h"
#include "support/raised_error.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace catalog {
namespace {

// Checks the conversion between calendar dates and day numbers held as doubles, in both
// directions. Validity tables and known numbers fix what MakeReleaseDate accepts and returns, and
// a walk through the calendar then ties it to SplitReleaseDate. The later tests build on that
// pair: DayNumbersOfYear must agree with the year SplitReleaseDate reports, and ParseReleaseDate
// must give the same numbers from texts.
struct TDateCase {
    std::int32_t year, month, day;
    bool valid;
};

std::ostream& operator<<(std::ostream& out, const TDateCase& c) {
    return out << c.day << '.' << c.month << '.' << c.year;
}

class MakeReleaseDateValidity : public ::testing::TestWithParam<TDateCase> {};

TEST_P(MakeReleaseDateValidity, AcceptsExactlyTheExistingDates) {
    const TDateCase& c = GetParam();
    // ErrorOf gives an empty string when nothing is raised, so one comparison covers both accepted
    // and refused dates.
    EXPECT_EQ(testing::ErrorOf([&] { MakeReleaseDate(c.year, c.month, c.day); }),
              c.valid ? "" : "convert: Invalid argument to date encode");
}

// 1900 divides by 100 but not by 400, so it has no 29 February, while 2000 has one. 257 is 256 +
// 1, so a month or day cut to eight bits would wrongly pass as 1.
INSTANTIATE_TEST_SUITE_P(
    Calendar, MakeReleaseDateValidity,
    ::testing::Values(
        TDateCase{2004, 2, 29, true}, TDateCase{2000, 2, 29, true}, TDateCase{2005, 2, 29, false},
        TDateCase{1900, 2, 29, false}, TDateCase{2005, 4, 31, false}, TDateCase{2005, 12, 31, true},
        TDateCase{0, 1, 1, false}, TDateCase{10000, 1, 1, false}, TDateCase{9999, 12, 31, true},
        TDateCase{1, 1, 1, true}, TDateCase{2005, 13, 1, false}, TDateCase{2005, 0, 1, false},
        TDateCase{2005, 1, 0, false}, TDateCase{2005, 1, 32, false}, TDateCase{-1, 1, 1, false},
        // Parts whose low byte alone would make a date.
        TDateCase{2005, 257, 1, false}, TDateCase{2005, 1, 257, false}));

// Each part is reduced to its low 16 bits before the date is checked.
INSTANTIATE_TEST_SUITE_P(
    SixteenBitParts, MakeReleaseDateValidity,
    ::testing::Values(TDateCase{65537, 1, 1, true}, TDateCase{2005, 65537, 1, true},
                      TDateCase{2005, 1, 65537 + 30, true}, TDateCase{2005, -65535, 1, true},
                      TDateCase{65536 + 2000, 2, 29, true}, TDateCase{-1, 1, 1, false}));

// Day 0 is 30.12.1899 and earlier dates count down from it, so 1.1.0001 is -693593. Year 65537 is
// 65536 + 1 and keeps only 1 in its low 16 bits.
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
                // A date that does not exist is skipped without advancing expected, so a real day
                // wrongly refused shows as a difference of one at the next accepted day.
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
    // The count moves on after each accepted date, so it ends one past the last day. This also
    // catches days refused at the very end, which no later date would reveal.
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

// The fraction is cut towards zero, so day 0 covers everything between -1 and 1, and -1.5 becomes
// -1, which is 29.12.1899, not -2.
TEST(SplitReleaseDateTest, FractionIsTheTimeOfDayAndIsDropped) {
    EXPECT_EQ(SplitReleaseDate(38518.75), (TDateParts{2005, 6, 15}));
    EXPECT_EQ(SplitReleaseDate(-0.0), (TDateParts{1899, 12, 30}));
    EXPECT_EQ(SplitReleaseDate(-0.5), (TDateParts{1899, 12, 30}));
    EXPECT_EQ(SplitReleaseDate(-1.5), (TDateParts{1899, 12, 29}));
    EXPECT_EQ(SplitReleaseDate(LastDayNumber + 0.9), (TDateParts{9999, 12, 31}));
}

// Only the whole days of the years 1 to 9999 are dates the program writes.
TEST(IsWholeDayInRangeTest, TellsWrittenDatesFromDamagedOnes) {
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    // -0.5 and 38518.75 are refused here although SplitReleaseDate reads a date from both.
    // denorm_min is the smallest double above zero, so even the least fraction disqualifies a
    // number.
    const std::pair<double, bool> cases[] = {
        {FirstDayNumber, true},
        {LastDayNumber, true},
        {0, true},
        {-0.0, true},
        {38518, true},
        {FirstDayNumber - 1, false},
        {LastDayNumber + 1, false},
        {38518.75, false},
        {-0.5, false},
        {std::numeric_limits<double>::denorm_min(), false},
        {std::numeric_limits<double>::quiet_NaN(), false},
        {Infinity, false},
        {-Infinity, false},
        {1e300, false},
    };
    for (const auto& [day_number, written] : cases)
        EXPECT_EQ(IsWholeDayInRange(day_number), written) << day_number;
}

// The day, then the month, then the year text, then the date: the first failure names
// what failed.
TEST(ParseReleaseDateTest, ConvertsDayMonthYearThenMakesTheDate) {
    struct TCase {
        const char *day, *month, *year;
        const char* error;
    };
    // 31 April with the year z reports z, not the impossible date: all three texts are converted
    // before the date is checked.
    const TCase cases[] = {
        {"x", "y", "z", "convert: 'x' is not a valid integer value"},
        {"1", "y", "z", "convert: 'y' is not a valid integer value"},
        {"1", "1", "z", "convert: 'z' is not a valid integer value"},
        {"31", "4", "z", "convert: 'z' is not a valid integer value"},
        {"31", "4", "2005", "convert: Invalid argument to date encode"},
        {"", "", "", "convert: '' is not a valid integer value"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(testing::ErrorOf([&] { ParseReleaseDate(c.day, c.month, c.year); }), c.error)
            << c.day << '.' << c.month << '.' << c.year;
    EXPECT_EQ(ParseReleaseDate("15", "6", "2005"), 38518.0);
    EXPECT_EQ(ParseReleaseDate(" $F", "+6", "2005"), 38518.0);
}

// The bounds of a year hold exactly the day numbers SplitReleaseDate puts in that year:
// checked at and around both ends, for years whose ends lie on either side of day 0.
class DayNumbersOfYearBounds : public ::testing::TestWithParam<int> {};

TEST_P(DayNumbersOfYearBounds, HoldExactlyTheNumbersSplitIntoTheYear) {
    const int year = GetParam();
    const std::optional<TDayNumberBounds> bounds = DayNumbersOfYear(year);
    // An empty result must stop the test here, as bounds is dereferenced below.
    ASSERT_TRUE(bounds);
    const double first = MakeReleaseDate(year, 1, 1);
    // Adding 1 to 31 December avoids asking for the next 1 January, which MakeReleaseDate refuses
    // after 9999.
    const double after = MakeReleaseDate(year, 12, 31) + 1;
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> probes{
        0.0, -0.0, 0.5, -0.5, 1.0, -1.0, std::numeric_limits<double>::quiet_NaN(), inf, -inf};
    for (const double end : {first, after}) {
        for (const double step : {-1.0, -0.5, 0.0, 0.5, 1.0})
            probes.push_back(end + step);
        // The neighbouring doubles reveal a bound that is off by the smallest possible step.
        probes.push_back(std::nextafter(end, -inf));
        probes.push_back(std::nextafter(end, inf));
    }
    for (const double number : probes) {
        // Both bounds are exclusive. In 1898, 1 January is -728 and 31 December is -364; cutting
        // towards zero keeps -728.5 in that year but moves -363.5 into 1899, so the bounds are not
        // simply first and after. NaN fails both comparisons, and its split year is 0.
        const bool inside = bounds->Above < number && number < bounds->Below;
        EXPECT_EQ(inside, SplitReleaseDate(number).Year == year)
            << "day number " << number << " in year " << year;
    }
}

INSTANTIATE_TEST_SUITE_P(Years, DayNumbersOfYearBounds,
                         ::testing::Values(1, 2, 4, 100, 1600, 1898, 1899, 1900, 1901, 2000, 2004,
                                           2005, 9998, 9999));

// The year is not reduced to 16 bits here as it is in MakeReleaseDate: 65537 gives no bounds
// rather than those of year 1.
TEST(DayNumbersOfYearTest, NoBoundsForYearsNoDateSplitsInto) {
    for (const std::int32_t year :
         {0, -1, 10000, 65536, 65537, 65536 + 2005, std::numeric_limits<std::int32_t>::min(),
          std::numeric_limits<std::int32_t>::max()})
        EXPECT_FALSE(DayNumbersOfYear(year)) << year;
}

} // namespace
} // namespace catalog
