// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace catalog {

struct TDateParts {
    std::uint16_t Year = 0;
    std::uint16_t Month = 0;
    std::uint16_t Day = 0;

    friend bool operator==(const TDateParts&, const TDateParts&) = default;
};

// Day number of the first and last dates the catalogue can hold.
inline constexpr std::int64_t FirstDayNumber = 1 - 693594; // 1 January 1
inline constexpr std::int64_t LastDayNumber = 2958465;     // 31 December 9999

// The day number of 1 January 1970, where the standard library's calendar counts from.
inline constexpr std::int32_t UnixEpochDayNumber = 25569;

// The day number (whole days from 30 December 1899) of a date in the proleptic
// Gregorian calendar. Each part is first reduced to its low 16 bits. Raises
// EConvertError "Invalid argument to date encode" for a date that does not exist.
double MakeReleaseDate(std::int32_t year, std::int32_t month, std::int32_t day);

// The same, without raising: false for a date that does not exist.
[[nodiscard]] bool TryMakeReleaseDate(std::int32_t year, std::int32_t month, std::int32_t day,
                                      double& day_number) noexcept;

// A date typed as three texts: the day, then the month, then the year text converted
// with ParseInteger, then the date made. The first failure raises EConvertError, so
// when several parts are wrong the error names the first of them in that order.
double ParseReleaseDate(std::string_view day, std::string_view month, std::string_view year);

// The parts of a day number already known to be a whole day of years 1 to 9999.
// Inline, as is SplitReleaseDate: export and the searches' result lines split a date
// per record, and a call returns the parts through memory.
inline TDateParts SplitWholeDay(std::int32_t day_number) noexcept {
    const std::chrono::year_month_day date{
        std::chrono::sys_days{std::chrono::days{day_number - UnixEpochDayNumber}}};
    return {static_cast<std::uint16_t>(static_cast<int>(date.year())),
            static_cast<std::uint16_t>(static_cast<unsigned>(date.month())),
            static_cast<std::uint16_t>(static_cast<unsigned>(date.day()))};
}

// Year, month and day of a day number. A fraction is the time of day and is dropped
// (toward zero, as the day-number convention has it). A number that is not finite, or
// lies before 1 January 1 or after 31 December 9999, gives 0.0.0.
inline TDateParts SplitReleaseDate(double day_number) noexcept {
    // NaN fails both comparisons, so it too gives 0.0.0.
    const double whole = std::trunc(day_number);
    if (!(whole >= static_cast<double>(FirstDayNumber) &&
          whole <= static_cast<double>(LastDayNumber)))
        return {};
    return SplitWholeDay(static_cast<std::int32_t>(whole));
}

// Whether a stored release date is one the program writes: a whole number of days from
// 1 January 1 to 31 December 9999. Any other is a damaged record's.
[[nodiscard]] inline bool IsWholeDayInRange(double day_number) noexcept {
    // NaN and the infinities fail the range.
    return day_number >= static_cast<double>(FirstDayNumber) &&
           day_number <= static_cast<double>(LastDayNumber) && std::trunc(day_number) == day_number;
}

// The day numbers SplitReleaseDate puts in one year, as the open interval between two
// bounds: a day number d lies in the year exactly when Above < d < Below. NaN lies in
// no year.
struct TDayNumberBounds {
    double Above = 0;
    double Below = 0;
};

// The bounds of a year from 1 to 9999; nothing for any other year, which no day number
// splits into (year 0, which stands for an unreadable date, included).
[[nodiscard]] std::optional<TDayNumberBounds> DayNumbersOfYear(std::int32_t year) noexcept;

} // namespace catalog
