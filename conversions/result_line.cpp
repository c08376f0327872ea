#include "result_line.h"

#include "integer_text.h"
#include "release_date.h"
#include "text_field.h"

namespace catalog {

std::string FormatResultLine(const TProductRecord& record) {
    const TDateParts date = SplitReleaseDate(record.ReleaseDate);
    std::string line = FieldText(record.Name);
    line += " - ";
    line += FieldText(record.Developer);
    line += " - ";
    line += FormatInteger(date.Day);
    line += '.';
    line += FormatInteger(date.Month);
    line += '.';
    line += FormatInteger(date.Year);
    line += " - ";
    line += FormatInteger(record.MemoryKB);
    return line;
}

} // namespace catalog
