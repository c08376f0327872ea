#pragma once

#include <string>

namespace catalog::tool {

// The date as ISO 8601 ("2005-06-15"); empty when it is not a whole day within the
// years 1 to 9999 (IsWholeDayInRange).
std::string IsoDateText(double day_number);

} // namespace catalog::tool
