// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "reference_calendar.h"

#include <chrono>
#include <cmath>

namespace catalog::fuzzing {
namespace {

using namespace std::chrono;

// Day numbers count from here: 31 December 1899 is 1, 1 January 1900 is 2, and earlier dates are
// negative.
constexpr sys_days DayZero{year{1899} / December / 30};
constexpr sys_days FirstDay{year{1} / January / 1};
constexpr sys_days LastDay{year{9999} / December / 31};

} // namespace

std::optional<std::int64_t> ReferenceDayNumber(std::int32_t year_number, std::int32_t month_number,
                                               std::int32_t day_number) {
    // The cut happens before the range test, so 65537 counts as 1, while -1 becomes 65535 and is
    // refused.
    const unsigned y = static_cast<std::uint16_t>(year_number);
    const unsigned m = static_cast<std::uint16_t>(month_number);
    const unsigned d = static_cast<std::uint16_t>(day_number);
    // The calendar types hold only small parts; anything larger is no date anyway.
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31)
        return std::nullopt;
    const year_month_day date{year{static_cast<int>(y)}, month{m}, day{d}};
    // Refuses days the month lacks, such as 31 April or 29 February 2023.
    if (!date.ok())
        return std::nullopt;
    return (sys_days{date} - DayZero).count();
}

TDateParts ReferenceSplit(double day_number) {
    // A NaN has to leave here: both range comparisons below would be false for it, and it would
    // reach the integer cast.
    if (!std::isfinite(day_number))
        return {};
    // Truncation goes toward zero, so 0.75 and -0.75 are both day 0, and -1.75 is day -1, 29
    // December 1899.
    const double whole = std::trunc(day_number);
    if (whole < static_cast<double>((FirstDay - DayZero).count()) ||
        whole > static_cast<double>((LastDay - DayZero).count()))
        return {};
    const year_month_day date{DayZero + days{static_cast<std::int64_t>(whole)}};
    return {static_cast<std::uint16_t>(static_cast<int>(date.year())),
            static_cast<std::uint16_t>(static_cast<unsigned>(date.month())),
            static_cast<std::uint16_t>(static_cast<unsigned>(date.day()))};
}

} // namespace catalog::fuzzing
