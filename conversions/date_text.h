// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include "conversions/release_date.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace catalog {

// Dates as texts, both ways, in the two forms the program uses: D.M.YYYY as the
// windows show and take them ("15.6.2005") and ISO 8601 ("2005-06-15") for files.

// The most bytes a date text takes: three parts of up to 5 digits and two marks.
inline constexpr std::size_t MaxDateTextSize = 17;

// "15.6.2005": day and month without a leading zero, the year as it is ("1.1.1"), or
// padded to four digits ("1.1.0001") where a reader wants them. Written at out, which
// has room for MaxDateTextSize bytes; returns the end of what was written.
enum class TYearDigits { AsItIs, Four };
char* WriteDottedDate(char* out, TDateParts date, TYearDigits year = TYearDigits::AsItIs);

// "2005-06-15", the year of four digits.
char* WriteIsoDate(char* out, TDateParts date);

std::string DottedDateText(TDateParts date, TYearDigits year = TYearDigits::AsItIs);
std::string IsoDateText(TDateParts date);

// A date as the three date boxes hold it: day, month and year texts, which the
// windows' conversions then read.
struct TDateTexts {
    std::string_view Day, Month, Year;
};

// "D.M.Y" split at its two dots into the boxes' texts, whatever they hold; nothing
// unless there are exactly two dots.
std::optional<TDateTexts> SplitDottedDate(std::string_view text);

// A date of a file: YYYY-MM-DD, or D.M.YYYY with a day and month of one or two digits.
// Its texts, or why it is neither ("the year must have four digits", say, for
// 1.1.04, which could mean 1904 or 2004).
std::variant<TDateTexts, std::string> ReadDateText(std::string_view text);

} // namespace catalog
