// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "conversions/release_date.h"

#include "conversions/convert_error.h"
#include "conversions/integer_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace catalog {
namespace {

constexpr std::int64_t DaysBeforeYearOne = 693594; // day number of 1 January 1 is 1 - this

bool IsLeapYear(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(std::int64_t year, int month) {
    static constexpr std::array<int, 12> Lengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : Lengths[month - 1];
}

// The days of a year before each month's first, and in all, in a common year and in a
// leap year.
constexpr std::array<std::array<std::uint32_t, 13>, 2> DaysBeforeMonth{{
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
}};

std::int64_t DaysBeforeYear(std::int64_t year) {
    const std::int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

// Takes whole parts of part_days out of days, a count within a cycle of four such
// parts and a leap day: the leap day at the cycle's end belongs to its fourth part.
std::uint32_t TakeQuarters(std::uint32_t& days, std::uint32_t part_days) {
    const std::uint32_t parts = std::min<std::uint32_t>(days / part_days, 3);
    days -= parts * part_days;
    return parts;
}

} // namespace

bool TryMakeReleaseDate(std::int32_t year, std::int32_t month, std::int32_t day,
                        double& day_number) noexcept {
    const int y = static_cast<std::uint16_t>(year);
    const int m = static_cast<std::uint16_t>(month);
    const int d = static_cast<std::uint16_t>(day);
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m))
        return false;
    std::int64_t day_of_year = d;
    for (int earlier = 1; earlier < m; ++earlier)
        day_of_year += DaysInMonth(y, earlier);
    day_number = static_cast<double>(DaysBeforeYear(y) + day_of_year - DaysBeforeYearOne);
    return true;
}

double MakeReleaseDate(std::int32_t year, std::int32_t month, std::int32_t day) {
    double day_number = 0;
    if (!TryMakeReleaseDate(year, month, day, day_number))
        throw EConvertError("Invalid argument to date encode");
    return day_number;
}

double ParseReleaseDate(std::string_view day, std::string_view month, std::string_view year) {
    const std::int32_t day_number = ParseInteger(day);
    const std::int32_t month_number = ParseInteger(month);
    const std::int32_t year_number = ParseInteger(year);
    return MakeReleaseDate(year_number, month_number, day_number);
}

TDateParts SplitReleaseDate(double day_number) noexcept {
    if (!std::isfinite(day_number))
        return {};
    const double whole = std::trunc(day_number);
    if (whole < static_cast<double>(FirstDayNumber) || whole > static_cast<double>(LastDayNumber))
        return {};
    // Days since 1 January 1, split into 400-, 100-, 4- and 1-year cycles; never negative
    // and below 2^32, so unsigned 32-bit numbers, which divide fastest (the result lines
    // of a search split a date each).
    auto days = static_cast<std::uint32_t>(static_cast<std::int64_t>(whole) - FirstDayNumber);
    const std::uint32_t cycles400 = days / 146097;
    days %= 146097;
    const std::uint32_t cycles100 = TakeQuarters(days, 36524);
    const std::uint32_t cycles4 = days / 1461;
    days %= 1461;
    const std::uint32_t years = TakeQuarters(days, 365);
    const std::uint32_t year = cycles400 * 400 + cycles100 * 100 + cycles4 * 4 + years + 1;
    // No month is 32 days long, so the month is the one days / 32 points into or the next.
    const std::array<std::uint32_t, 13>& before = DaysBeforeMonth[IsLeapYear(year) ? 1 : 0];
    std::uint32_t month = days / 32 + 1;
    if (days >= before[month])
        ++month;
    return {static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
            static_cast<std::uint16_t>(days - before[month - 1] + 1)};
}

bool IsWholeDayInRange(double day_number) noexcept {
    return std::isfinite(day_number) && std::trunc(day_number) == day_number &&
           day_number >= static_cast<double>(FirstDayNumber) &&
           day_number <= static_cast<double>(LastDayNumber);
}

std::optional<TDayNumberBounds> DayNumbersOfYear(std::int32_t year) noexcept {
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    double first_day = 0;
    double last_day = 0;
    // Only years 1 to 9999 are ever split from a date (MakeReleaseDate would also take
    // 65537 as year 1, which no date splits into).
    if (year < 1 || year > 9999 || !TryMakeReleaseDate(year, 1, 1, first_day) ||
        !TryMakeReleaseDate(year, 12, 31, last_day))
        return std::nullopt;
    // A date's day is its number truncated toward zero, so a day of at least first_day
    // means a number of at least first_day when that is positive, and above
    // first_day - 1 otherwise; likewise at the other end.
    return TDayNumberBounds{
        .Above = first_day > 0 ? std::nextafter(first_day, -Infinity) : first_day - 1,
        .Below = last_day >= 0 ? last_day + 1 : std::nextafter(last_day, Infinity)};
}

} // namespace catalog
