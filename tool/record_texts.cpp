#include "record_texts.h"

#include "release_date.h"

namespace catalog::tool {

std::string IsoDateText(double day_number) {
    if (!IsWholeDayInRange(day_number))
        return {};
    const TDateParts date = SplitReleaseDate(day_number);
    // Digits written into place: this runs for every record of an export.
    std::string text = "0000-00-00";
    const auto put = [&text](std::size_t end, unsigned value) {
        for (std::size_t at = end; value > 0; value /= 10)
            text[--at] = static_cast<char>('0' + value % 10);
    };
    put(4, date.Year);
    put(7, date.Month);
    put(10, date.Day);
    return text;
}

} // namespace catalog::tool
