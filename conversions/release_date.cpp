// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "conversions/release_date.h"

#include "conversions/convert_error.h"
#include "conversions/integer_text.h"

#include <chrono>
#include <cmath>
#include <limits>

namespace catalog {
bool TryMakeReleaseDate(std::int32_t year, std::int32_t month, std::int32_t day,
                        double& day_number) noexcept {
    const int y = static_cast<std::uint16_t>(year);
    const unsigned m = static_cast<std::uint16_t>(month);
    const unsigned d = static_cast<std::uint16_t>(day);
    // Month and day in range before the calendar sees them: it keeps only their low byte.
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31)
        return false;
    const std::chrono::year_month_day date{std::chrono::year{y}, std::chrono::month{m},
                                           std::chrono::day{d}};
    if (!date.ok())
        return false;
    day_number = static_cast<double>(std::chrono::sys_days{date}.time_since_epoch().count() +
                                     UnixEpochDayNumber);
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
