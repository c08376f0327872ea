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

std::int64_t DaysBeforeYear(std::int64_t year) {
    const std::int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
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
