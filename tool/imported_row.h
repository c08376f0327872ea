#pragma once

#include "csv_reader.h"
#include "product_record.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace catalog::tool {

// Whether row is the header line export writes; the message says what is wrong if not.
std::optional<std::string> HeaderProblem(const TCsvRow& row);

// The release date column "YYYY-MM-DD" split into the texts the add window's date boxes
// would hold; nothing when the text is not of that form.
struct TDateTexts {
    std::string_view Year, Month, Day;
};
std::optional<TDateTexts> SplitIsoDate(std::string_view text);

// The record a CSV row makes, converted as the add window converts its boxes, or the
// message saying why it cannot be stored. Before the add window's conversions the row
// must have four fields, a name and a developer of at most 15 characters of UTF-8
// text, and a date of the form YYYY-MM-DD; the add window's messages then come in its
// order (name, day, month, year, the date, developer, memory).
std::variant<TProductRecord, std::string> RecordOfRow(const TCsvRow& row);

} // namespace catalog::tool
