#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace catalog::tool {

// The texts of one record as exported: UTF-8 name and developer, an ISO date (empty
// when unreadable) and the memory size.
struct TExportedRecord {
    std::string Name;
    std::string ReleaseDate;
    std::string Developer;
    std::int32_t MemoryKB = 0;
};

// The column names of the CSV header line, in order.
inline constexpr std::string_view CsvColumns[] = {"name", "release_date", "developer", "memory_kb"};

// "name,release_date,developer,memory_kb"
std::string CsvHeader();

// The line end of every CSV line, as RFC 4180 has it.
inline constexpr std::string_view CsvLineEnd = "\r\n";

// One CSV line as RFC 4180 has it: fields quoted where needed, ended by CRLF.
void AppendCsvLine(std::string& out, const TExportedRecord& record);

// One JSON object on a line: {"name":...,"release_date":... or null,...}.
void AppendJsonLine(std::string& out, const TExportedRecord& record);

} // namespace catalog::tool
