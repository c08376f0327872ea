#include "record_texts.h"

#include "release_date.h"

#include <cmath>
#include <cstdio>

namespace catalog::tool {

bool IsWholeDayInRange(double day_number) noexcept {
    return std::isfinite(day_number) && std::trunc(day_number) == day_number &&
           day_number >= static_cast<double>(FirstDayNumber) &&
           day_number <= static_cast<double>(LastDayNumber);
}

std::string IsoDateText(double day_number) {
    if (!IsWholeDayInRange(day_number))
        return {};
    const TDateParts date = SplitReleaseDate(day_number);
    char text[24]; // room for any three 16-bit parts
    std::snprintf(text, sizeof text, "%04u-%02u-%02u", unsigned{date.Year}, unsigned{date.Month},
                  unsigned{date.Day});
    return text;
}

} // namespace catalog::tool
