// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "conversions/release_date.h"

#include <cstdint>
#include <optional>

namespace catalog::fuzzing {

// The release-date rules worked out with the standard library's calendar, as an
// independent answer to compare the catalogue's own arithmetic with.

// The day number of a date after each part is cut to its low 16 bits; nothing when
// that date does not exist in years 1 to 9999.
std::optional<std::int64_t> ReferenceDayNumber(std::int32_t year, std::int32_t month,
                                               std::int32_t day);

// Year, month and day of any double: the whole part of a finite number within years
// 1 to 9999, otherwise 0.0.0.
TDateParts ReferenceSplit(double day_number);

} // namespace catalog::fuzzing
