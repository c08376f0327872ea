#include "export_formats.h"

#include <algorithm>
#include <charconv>

namespace catalog::tool {
namespace {

// Quoted when a reader would otherwise split it or a spreadsheet trim it.
bool NeedsQuotes(std::string_view field) {
    const auto is_blank = [](char c) { return c == ' ' || c == '\t'; };
    if (!field.empty() && (is_blank(field.front()) || is_blank(field.back())))
        return true;
    return std::any_of(field.begin(), field.end(),
                       [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; });
}

void AppendCsvField(std::string& out, std::string_view field) {
    if (!NeedsQuotes(field)) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void AppendNumber(std::string& out, std::int32_t value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// A JSON string of valid UTF-8: quotes, backslashes and control characters escaped.
void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out += Hex[byte >> 4];
                out += Hex[byte & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

} // namespace

std::string CsvHeader() {
    std::string line;
    for (const std::string_view column : CsvColumns) {
        if (!line.empty())
            line += ',';
        line += column;
    }
    return line;
}

void AppendCsvLine(std::string& out, const TExportedRecord& record) {
    AppendCsvField(out, record.Name);
    out += ',';
    out += record.ReleaseDate;
    out += ',';
    AppendCsvField(out, record.Developer);
    out += ',';
    AppendNumber(out, record.MemoryKB);
    out += CsvLineEnd;
}

void AppendJsonLine(std::string& out, const TExportedRecord& record) {
    out += "{\"name\":";
    AppendJsonString(out, record.Name);
    out += ",\"release_date\":";
    if (record.ReleaseDate.empty())
        out += "null";
    else
        AppendJsonString(out, record.ReleaseDate);
    out += ",\"developer\":";
    AppendJsonString(out, record.Developer);
    out += ",\"memory_kb\":";
    AppendNumber(out, record.MemoryKB);
    out += "}\n";
}

} // namespace catalog::tool
