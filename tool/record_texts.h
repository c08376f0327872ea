#pragma once

#include <string>
#include <string_view>

namespace catalog::tool {

// Whether a stored release date is what the program writes: a whole number of days
// from 1 January 1 to 31 December 9999.
bool IsWholeDayInRange(double day_number) noexcept;

// The date as ISO 8601 ("2005-06-15"); empty when it is not a whole day in range.
std::string IsoDateText(double day_number);

// The one byte Windows-1251 leaves undefined; a field holding it cannot be shown as text.
inline constexpr char UndefinedWindows1251Byte = '\x98';

inline bool HoldsUndefinedByte(std::string_view field_bytes) {
    return field_bytes.find(UndefinedWindows1251Byte) != std::string_view::npos;
}

} // namespace catalog::tool
